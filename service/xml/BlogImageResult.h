// CBlogImageResult: the answer to a blog picture upload of one file.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CBlogImageResult : public CApiRecord
{
public:
    void Clear() override
    {
        errcode.Empty();
        attachname.Empty();
        attachsize.Empty();
    }

    CString errcode;
    CString attachname;
    CString attachsize;
};
