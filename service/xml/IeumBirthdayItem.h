// CIeumBirthdayItem: One friend whose birthday is near.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// All fields are texts, birthday_limit, birthday_real and solar included, so whoever reads the
// record must do any conversion to a date or number.
class CIeumBirthdayItem : public CApiRecord
{
public:
    void Clear() override
    {
        ie_id.Empty();
        ie_name.Empty();
        birthday_limit.Empty();
        birthday_real.Empty();
        solar.Empty();
        relationname.Empty();
        door_img.Empty();
    }

    CString ie_id;
    CString ie_name;
    CString birthday_limit;
    CString birthday_real;
    CString solar;
    CString relationname;
    CString door_img;
};
