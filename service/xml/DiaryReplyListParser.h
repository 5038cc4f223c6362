// CDiaryReplyListParser: one page of a diary entry's comments into CDiaryReplyListResult; a
// comment is appended at the end of its "diary_reply_message" element.
#pragma once

#include "service/xml/DiaryReplyItem.h"
#include "service/xml/XmlResponseParser.h"

class CDiaryReplyListParser : public CXmlResponseParser
{
public:
    CDiaryReplyListParser();

private:
    CDiaryReplyItem m_comment;
};
