// CIeumUpdateListResult: friends whose pages have news, one page of them.
#pragma once

#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/FourStringResult.h"

class CIeumUpdateListResult : public CApiRecord
{
public:
    void Clear() override
    {
        f_up_no = 0;
        f_pg_no = 0;
        p_pg_no = 0;
        p_ie_no = 0;
        entries.RemoveAll();
    }

    int f_up_no = 0;
    int f_pg_no = 0;
    int p_pg_no = 0;
    int p_ie_no = 0;
    CSimpleArray<CFourStringResult> entries;
};
