// CBlogPostCommentView: a new comment on a blog post.
// The record behind it is one whole new-comment entry: clearing or deleting through this view
// clears or deletes all of it.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/CommentView.h"

class CBlogPostCommentView : public virtual CApiRecord, public CCommentView
{
public:
    virtual CString GetCommentHomeId() const = 0;
    virtual int GetCommentPostSeq() const = 0;
    virtual int GetCommentCommentSeq() const = 0;
    virtual int GetCommentUpperCommentSeq() const = 0;
};
