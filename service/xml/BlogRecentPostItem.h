// CBlogRecentPostItem: One recent post of a blog's main page.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Holds one recent post as text only, with the counts and sequence numbers left unconverted, so a
// missing count differs from "0"; Clear empties all seven fields.
class CBlogRecentPostItem : public CApiRecord
{
public:
    void Clear() override
    {
        id.Empty();
        title.Empty();
        comment_cnt.Empty();
        write_cnt.Empty();
        lmenu_seq.Empty();
        smenu_seq.Empty();
        post_seq.Empty();
    }

    CString id;
    CString title;
    CString comment_cnt;
    CString write_cnt;
    CString lmenu_seq;
    CString smenu_seq;
    CString post_seq;
};
