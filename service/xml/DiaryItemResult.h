// CDiaryItemResult: One diary entry. Its answer names the entry's comments but does not keep them;
// the comment list is read through the comment page call.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/DiaryReplyItem.h"

class CDiaryItemResult : public CApiRecord
{
public:
    void Clear() override
    {
        folder_nm.Empty();
        diary_seq.Empty();
        diary_writer_id.Empty();
        diary_writer_nm.Empty();
        diary_write_date.Empty();
        diary_date.Empty();
        diary_weather_cd.Empty();
        diary_face_cd.Empty();
        diary_message.Empty();
        reply_cnt = 0;
        prev_seq.Empty();
        next_seq.Empty();
        diray_more.Empty();
        diary_bopen.Empty();
        comments.RemoveAll();
    }

    CString folder_nm;
    CString diary_seq;
    CString diary_writer_id;
    CString diary_writer_nm;
    CString diary_write_date;
    CString diary_date;
    CString diary_weather_cd;
    CString diary_face_cd;
    CString diary_message;
    int reply_cnt = 0;
    CString prev_seq;
    CString next_seq;
    CString diray_more;
    CString diary_bopen;
    CSimpleArray<CDiaryReplyItem> comments;
};
