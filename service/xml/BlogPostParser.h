// CBlogPostParser: one blog post with its neighbours and a page of its comments into
// CBlogPostResult.
//
// Two flags, next and previous, say whether the post's number, folder number and title being
// read belong to the next or the previous post. Both start clear and are cleared by a start tag
// named exactly "list"; a "next" start sets the next flag (clearing the previous one), or clears
// it when it was already set, and "prev" does the same the other way round. End tags leave them.
// While a "comment" element is open, the comment fields (and the post number) fill the comment
// being read; a "comment" end appends it.
#pragma once

#include "service/xml/BlogPostCommentItem.h"
#include "service/xml/XmlResponseParser.h"

#include <functional>

class CBlogPostResult;

class CBlogPostParser : public CXmlResponseParser
{
public:
    CBlogPostParser();

    bool IsNextFlagSet() const { return m_next; }
    bool IsPrevFlagSet() const { return m_prev; }

protected:
    void OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count) override;

private:
    // A text element that fills the comment's field inside a comment, else the post's.
    void AddCommentOrPostText(const char* name, CString CBlogPostCommentItem::*commentField,
                              CString CBlogPostResult::*postField);
    bool InComment() const { return IsOpen(m_commentId); }
    CBlogPostResult& Result() const;

    CBlogPostCommentItem m_comment;
    int m_commentId = -1;
    bool m_next = false;
    bool m_prev = false;
};
