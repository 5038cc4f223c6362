// CHomeGuestbookCommentView: a new reply in a home page guestbook.
// The record behind it is one whole new-comment entry: clearing or deleting through this view
// clears or deletes all of it.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/CommentView.h"

class CHomeGuestbookCommentView : public virtual CApiRecord, public CCommentView
{
public:
    virtual CString GetCommentTid() const = 0;
    virtual int GetCommentItemSeq() const = 0;
    virtual int GetCommentItemReplySeq() const = 0;
    virtual int GetCommentYear() const = 0;
};
