// CBlogGuestbookItem: One entry of a blog guestbook page.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Carries one guestbook entry with every value as text, including sequence numbers and the secret
// mark. An absent element therefore stays an empty string and differs from a sent "0", and code
// that needs a number has to convert it. Clear empties all fields for reuse.
class CBlogGuestbookItem : public CApiRecord
{
public:
    void Clear() override
    {
        item_seq.Empty();
        writer_id.Empty();
        writer_nm.Empty();
        writer_main_id.Empty();
        deco_src.Empty();
        content.Empty();
        write_dt.Empty();
        list_no.Empty();
        reply_no.Empty();
        ip_addr.Empty();
        link_code.Empty();
        carrier.Empty();
        season_no.Empty();
        deco_type.Empty();
        is_secret.Empty();
    }

    CString item_seq;
    CString writer_id;
    CString writer_nm;
    CString writer_main_id;
    CString deco_src;
    CString content;
    CString write_dt;
    CString list_no;
    CString reply_no;
    CString ip_addr;
    CString link_code;
    CString carrier;
    CString season_no;
    CString deco_type;
    CString is_secret;
};
