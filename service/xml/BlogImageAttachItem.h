// CBlogImageAttachItem: one picture of a blog picture upload of several files.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CBlogImageAttachItem : public CApiRecord
{
public:
    void Clear() override
    {
        name.Empty();
        size.Empty();
    }

    CString name;
    CString size;
};
