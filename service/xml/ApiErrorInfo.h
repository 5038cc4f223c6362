// CApiErrorInfo: the service's error answer. A code together with an image path means the
// service has blocked the member and asks for a captcha.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CApiErrorInfo : public CApiRecord
{
public:
    void Clear() override
    {
        Description.Empty();
        HttpStatusCode.Empty();
        Code.Empty();
        ImagePath.Empty();
        ReturnType.Empty();
    }

    CString Description;
    CString HttpStatusCode;
    CString Code;
    CString ImagePath;
    // "1" when the block has been lifted.
    CString ReturnType;
};
