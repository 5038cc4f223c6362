// CBlogThumbnailResult: One page of a blog's picture thumbnails: the groups and, in one list, all
// their pictures.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/BlogPhotoItem.h"
#include "service/xml/BlogThumbGroupItem.h"

class CBlogThumbnailResult : public CApiRecord
{
public:
    void Clear() override
    {
        totalcount.Empty();
        totalpages.Empty();
        groups.RemoveAll();
        images.RemoveAll();
    }

    CString totalcount;
    CString totalpages;
    CSimpleArray<CBlogThumbGroupItem> groups;
    CSimpleArray<CBlogPhotoItem> images;
};
