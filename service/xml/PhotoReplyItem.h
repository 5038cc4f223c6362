// CPhotoReplyItem: one comment of a photo's comment page.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Holds one comment with its parent's number and its own time. com_no is text here, while
// CPhotoCommentItem keeps it as an int.
class CPhotoReplyItem : public CApiRecord
{
public:
    void Clear() override
    {
        com_no.Empty();
        com_parent_no.Empty();
        com_msg.Empty();
        w_id.Empty();
        w_name.Empty();
        voice_flag.Empty();
        w_time.Empty();
    }

    CString com_no;
    CString com_parent_no;
    CString com_msg;
    CString w_id;
    CString w_name;
    CString voice_flag;
    CString w_time;
};
