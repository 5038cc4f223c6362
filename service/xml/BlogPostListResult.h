// CBlogPostListResult: One page of the posts of a blog menu or folder.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/BlogPostListItem.h"

class CBlogPostListResult : public CApiRecord
{
public:
    void Clear() override
    {
        totalcount = 0;
        totalpage = 0;
        pageno = 0;
        perpage = 0;
        writeauth.Empty();
        posts.RemoveAll();
    }

    int totalcount = 0;
    int totalpage = 0;
    int pageno = 0;
    int perpage = 0;
    CString writeauth;
    CSimpleArray<CBlogPostListItem> posts;
};
