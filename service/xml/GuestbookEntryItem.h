// CGuestbookEntryItem: one guestbook entry with its replies.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/GuestbookReplyItem.h"

// Owns a nested list: CGuestbookListParser adds replies to its working entry while that entry is
// still being read, and they enter the page's list together with it.
class CGuestbookEntryItem : public CApiRecord
{
public:
    void Clear() override
    {
        is_secret = 0;
        search_year = 0;
        year_no = 0;
        list_no = 0;
        item_seq.Empty();
        write_dt.Empty();
        writer_id.Empty();
        writer_nm.Empty();
        content.Empty();
        // Without this a cleared entry would carry its old replies into the next one.
        replies.RemoveAll();
    }

    int is_secret = 0;
    int search_year = 0;
    int year_no = 0;
    int list_no = 0;
    CString item_seq;
    CString write_dt;
    CString writer_id;
    CString writer_nm;
    CString content;
    CSimpleArray<CGuestbookReplyItem> replies;
};
