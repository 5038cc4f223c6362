// CDiaryReplyItem: One comment of a diary entry.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Every field is a text, the sequence numbers included, so a cleared record holds empty texts and
// no zero that could pass for a real number.
class CDiaryReplyItem : public CApiRecord
{
public:
    void Clear() override
    {
        diary_reply_seq.Empty();
        diary_parent_reply_seq.Empty();
        diary_reply_date.Empty();
        diary_reply_id.Empty();
        diary_reply_nm.Empty();
        diary_reply_message.Empty();
    }

    CString diary_reply_seq;
    CString diary_parent_reply_seq;
    CString diary_reply_date;
    CString diary_reply_id;
    CString diary_reply_nm;
    CString diary_reply_message;
};
