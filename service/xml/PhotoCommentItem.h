// CPhotoCommentItem: one comment shown with a photo.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CPhotoCommentItem : public CApiRecord
{
public:
    void Clear() override
    {
        voice_flag.Empty();
        com_no = 0;
        com_msg.Empty();
        w_name.Empty();
        w_id.Empty();
    }

    CString voice_flag;
    int com_no = 0;
    CString com_msg;
    // The comment writer's name.
    CString w_name;
    CString w_id;
};
