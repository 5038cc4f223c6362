// CDiaryReplyListResult: One page of a diary entry's comments; the paging values stay texts.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/DiaryReplyItem.h"

class CDiaryReplyListResult : public CApiRecord
{
public:
    void Clear() override
    {
        tot_cnt.Empty();
        tot_page.Empty();
        page_no.Empty();
        now_cnt.Empty();
        comments.RemoveAll();
    }

    CString tot_cnt;
    CString tot_page;
    CString page_no;
    CString now_cnt;
    CSimpleArray<CDiaryReplyItem> comments;
};
