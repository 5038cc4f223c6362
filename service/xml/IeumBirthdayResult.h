// CIeumBirthdayResult: The friends whose birthday is near, one page of them.
#pragma once

#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/IeumBirthdayItem.h"

class CIeumBirthdayResult : public CApiRecord
{
public:
    void Clear() override
    {
        tot_num = 0;
        tot_page = 0;
        p_page = 0;
        p_num = 0;
        birthdays.RemoveAll();
    }

    int tot_num = 0;
    int tot_page = 0;
    int p_page = 0;
    int p_num = 0;
    CSimpleArray<CIeumBirthdayItem> birthdays;
};
