// CBlogGuestbookListParser: one page of a blog's guestbook into CBlogGuestbookListResult; each
// "visitbookdivlist" end appends an entry.
#pragma once

#include "service/xml/BlogGuestbookItem.h"
#include "service/xml/XmlResponseParser.h"

class CBlogGuestbookListParser : public CXmlResponseParser
{
public:
    CBlogGuestbookListParser();

private:
    CBlogGuestbookItem m_entry;
};
