// CBlogRecentCommentItem: One recent comment of a blog's main page.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Holds one recent comment entirely as text, its sequence numbers included, so they need
// converting before use as the int numbers of CBlogPostListItem; Clear empties all six fields.
class CBlogRecentCommentItem : public CApiRecord
{
public:
    void Clear() override
    {
        id.Empty();
        content.Empty();
        write_dt.Empty();
        post_seq.Empty();
        lmenu_seq.Empty();
        smenu_seq.Empty();
    }

    CString id;
    CString content;
    CString write_dt;
    CString post_seq;
    CString lmenu_seq;
    CString smenu_seq;
};
