// CHomeBoardCommentView: a new comment on a home page board post.
// The record behind it is one whole new-comment entry: clearing or deleting through this view
// clears or deletes all of it.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/CommentView.h"

class CHomeBoardCommentView : public virtual CApiRecord, public CCommentView
{
public:
    virtual CString GetCommentTid() const = 0;
    virtual int GetCommentBoardNo() const = 0;
    virtual CString GetCommentBoardType() const = 0;
    virtual int GetCommentItemSeq() const = 0;
    virtual int GetCommentItemReplySeq() const = 0;
    virtual int GetCommentParentReplySeq() const = 0;
};
