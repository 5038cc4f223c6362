// CBlogPhotoItem: One picture post of a thumbnail page. The two spare texts come first; the
// thumbnail answer never fills them and Clear leaves them.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CBlogPhotoItem : public CApiRecord
{
public:
    void Clear() override
    {
        post_title.Empty();
        post_date.Empty();
        original_url.Empty();
        thumbnail_url.Empty();
        home_id.Empty();
        post_seq.Empty();
    }

    CString spare1;
    CString spare2;
    CString post_title;
    CString post_date;
    CString original_url;
    CString thumbnail_url;
    CString home_id;
    CString post_seq;
};
