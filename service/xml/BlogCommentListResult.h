// CBlogCommentListResult: One page of a blog post's comments.
#pragma once

#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/BlogCommentItem.h"

class CBlogCommentListResult : public CApiRecord
{
public:
    void Clear() override { comments.RemoveAll(); }

    CSimpleArray<CBlogCommentItem> comments;
};
