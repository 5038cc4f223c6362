// CCommentUpdateListParser: the new comments on the member's posts into
// CCommentUpdateListResult. Every entry field read since the last "comment_info" end belongs to
// the entry that the next "comment_info" end appends.
#pragma once

#include "service/xml/CommentUpdateItem.h"
#include "service/xml/XmlResponseParser.h"

class CCommentUpdateListParser : public CXmlResponseParser
{
public:
    CCommentUpdateListParser();

private:
    void AddEntryText(const char* name, CString CCommentUpdateItem::*field);
    void AddEntryNumber(const char* name, int CCommentUpdateItem::*field);

    CCommentUpdateItem m_entry;
};
