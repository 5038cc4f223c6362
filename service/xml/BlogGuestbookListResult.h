// CBlogGuestbookListResult: One page of a blog's guestbook.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/BlogGuestbookItem.h"

// Holds the paging and notice values once for the page, and its entries by value. Clear resets
// them together, so a page without a notice does not keep the previous page's text.
class CBlogGuestbookListResult : public CApiRecord
{
public:
    void Clear() override
    {
        totalcount = 0;
        totalpage = 0;
        pageno = 0;
        perpage = 0;
        noticeopen = 0;
        notice.Empty();
        entries.RemoveAll();
    }

    int totalcount = 0;
    int totalpage = 0;
    int pageno = 0;
    int perpage = 0;
    int noticeopen = 0;
    CString notice;
    CSimpleArray<CBlogGuestbookItem> entries;
};
