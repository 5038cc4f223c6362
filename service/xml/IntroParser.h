// CIntroParser: the start summary into CIntroResult, with the friends' birthdays and the
// relation requests as lists.
#pragma once

#include "service/xml/IntroBirthdayItem.h"
#include "service/xml/IntroContactItem.h"
#include "service/xml/XmlResponseParser.h"

class CIntroParser : public CXmlResponseParser
{
public:
    CIntroParser();

private:
    CIntroBirthdayItem m_birthday;
    CIntroContactItem m_contact;
};
