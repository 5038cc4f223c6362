// CDiaryListParser: one page of diary entries into CDiaryListResult; an entry is appended at
// the end of its "diary_message2" element.
#pragma once

#include "service/xml/DiaryListItem.h"
#include "service/xml/XmlResponseParser.h"

class CDiaryListParser : public CXmlResponseParser
{
public:
    CDiaryListParser();

private:
    CDiaryListItem m_entry;
};
