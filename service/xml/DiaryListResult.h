// CDiaryListResult: One page of diary entries.
#pragma once

#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/DiaryListItem.h"

// The three numbers come from the answer and are not derived from entries, so they need not equal
// the list's length.
class CDiaryListResult : public CApiRecord
{
public:
    void Clear() override
    {
        tot_cnt = 0;
        tot_page = 0;
        now_cnt = 0;
        entries.RemoveAll();
    }

    int tot_cnt = 0;
    int tot_page = 0;
    int now_cnt = 0;
    CSimpleArray<CDiaryListItem> entries;
};
