// CBlogGuestbookCommentView: a new reply in a blog guestbook.
// The record behind it is one whole new-comment entry: clearing or deleting through this view
// clears or deletes all of it.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/CommentView.h"

class CBlogGuestbookCommentView : public virtual CApiRecord, public CCommentView
{
public:
    virtual CString GetCommentHomeId() const = 0;
    virtual int GetCommentItemSeq() const = 0;
    virtual int GetCommentItemReplySeq() const = 0;
    virtual int GetCommentYear() const = 0;
};
