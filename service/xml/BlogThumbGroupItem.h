// CBlogThumbGroupItem: One menu group of a thumbnail page.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CBlogThumbGroupItem : public CApiRecord
{
public:
    void Clear() override
    {
        name.Empty();
        lmenu_seq = 0;
        count.Empty();
    }

    CString name;
    int lmenu_seq = 0;
    CString count;
};
