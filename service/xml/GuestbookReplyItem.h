// CGuestbookReplyItem: One reply to a guestbook entry.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// CGuestbookListParser appends this record at the end of "reply_voice_flag", so the other fields
// must have been read by then to belong to the same reply.
class CGuestbookReplyItem : public CApiRecord
{
public:
    void Clear() override
    {
        reply_no = 0;
        reply_item_seq.Empty();
        reply_writer_id.Empty();
        reply_writer_nm.Empty();
        reply_write_dt.Empty();
        reply_content.Empty();
        deco_type.Empty();
        reply_voice_flag = 0;
    }

    int reply_no = 0;
    CString reply_item_seq;
    CString reply_writer_id;
    CString reply_writer_nm;
    CString reply_write_dt;
    CString reply_content;
    CString deco_type;
    int reply_voice_flag = 0;
};
