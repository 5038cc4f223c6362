// CIeumGroup: One group of the friend list; group_default holds the text of its "default" element.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CIeumGroup : public CApiRecord
{
public:
    void Clear() override
    {
        group_number.Empty();
        group_name.Empty();
        group_default.Empty();
    }

    CString group_number;
    CString group_name;
    CString group_default;
};
