// CDiaryListItem: One diary entry of a page of entries.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// CDiaryListParser fills one such record again and again, so a new field needs its reset in Clear
// as well.
class CDiaryListItem : public CApiRecord
{
public:
    void Clear() override
    {
        diary_seq.Empty();
        diary_date.Empty();
        diary_write_dt.Empty();
        diary_message.Empty();
        diary_reply_cnt = 0;
        diary_folder_no = 0;
        diary_face_cd = 0;
        diary_weather_cd = 0;
        diary_message2.Empty();
    }

    CString diary_seq;
    CString diary_date;
    CString diary_write_dt;
    CString diary_message;
    int diary_reply_cnt = 0;
    int diary_folder_no = 0;
    // A number here, as is diary_weather_cd, while CDiaryItemResult holds both as texts; moving
    // them between the two records needs a conversion.
    int diary_face_cd = 0;
    int diary_weather_cd = 0;
    CString diary_message2;
};
