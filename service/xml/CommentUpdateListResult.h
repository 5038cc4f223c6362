// CCommentUpdateListResult: the new comments on the member's posts, one page of them.
#pragma once

#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/CommentUpdateItem.h"

class CCommentUpdateListResult : public CApiRecord
{
public:
    void Clear() override
    {
        tot_count = 0;
        count = 0;
        tot_page = 0;
        page = 0;
        comments.RemoveAll();
    }

    int tot_count = 0;
    int count = 0;
    int tot_page = 0;
    int page = 0;
    CSimpleArray<CCommentUpdateItem> comments;
};
