// CIeumBirthdayParser: the friends whose birthday is near into CIeumBirthdayResult; each
// "birthday" end appends one friend.
#pragma once

#include "service/xml/IeumBirthdayItem.h"
#include "service/xml/XmlResponseParser.h"

class CIeumBirthdayParser : public CXmlResponseParser
{
public:
    CIeumBirthdayParser();

private:
    CIeumBirthdayItem m_entry;
};
