// CGuestbookListResult: one page of a guestbook.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/GuestbookEntryItem.h"

class CGuestbookListResult : public CApiRecord
{
public:
    void Clear() override
    {
        tot_num = 0;
        tot_page = 0;
        p_page = 0;
        p_vi_num = 0;
        new_cnt = 0;
        visitbook_notice.Empty();
        entries.RemoveAll();
        ie_flag = 0;
    }

    int tot_num = 0;
    int tot_page = 0;
    int p_page = 0;
    int p_vi_num = 0;
    int new_cnt = 0;
    CString visitbook_notice;
    CSimpleArray<CGuestbookEntryItem> entries;
    // 1 when the reader is a friend of the owner ("y").
    int ie_flag = 0;
};
