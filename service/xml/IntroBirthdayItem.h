// CIntroBirthdayItem: One friend's birthday in the start summary.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Holds one birthday while CIntroParser fills it and, once appended, as an element of
// CIntroResult's birthdays.
class CIntroBirthdayItem : public CApiRecord
{
public:
    void Clear() override
    {
        birthday_ieum_id.Empty();
        birthday_ieum_name.Empty();
        birthday_ieum_r_name.Empty();
        birthday_ieum_d_day = 0;
        birthday_ieum_door_img.Empty();
    }

    CString birthday_ieum_id;
    CString birthday_ieum_name;
    CString birthday_ieum_r_name;
    // 0 also stands for a day count that was not read.
    int birthday_ieum_d_day = 0;
    CString birthday_ieum_door_img;
};
