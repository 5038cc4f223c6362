// CPhotoReplyListResult: one page of a photo's comments.
#pragma once

#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/PhotoReplyItem.h"

class CPhotoReplyListResult : public CApiRecord
{
public:
    // Every field, p_coms included: a count kept from an earlier page would describe a list
    // that is no longer there.
    void Clear() override
    {
        tot_coms = 0;
        tot_page = 0;
        photoreplycnt = 0;
        p_page_cnt = 0;
        p_page = 0;
        p_coms = 0;
        comments.RemoveAll();
    }

    int tot_coms = 0;
    int tot_page = 0;
    int photoreplycnt = 0;
    int p_page_cnt = 0;
    int p_page = 0;
    int p_coms = 0;
    CSimpleArray<CPhotoReplyItem> comments;
};
