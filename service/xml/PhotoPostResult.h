// CPhotoPostResult: the answer to a photo posted into an album folder: the new item's number,
// or the service's error elements.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CPhotoPostResult : public CApiRecord
{
public:
    // All three fields: an error text of an earlier post must not be shown for this one.
    void Clear() override
    {
        item_seq = 0;
        description.Empty();
        httpstatusdata.Empty();
    }

    int item_seq = 0;
    CString description;
    CString httpstatusdata;
};
