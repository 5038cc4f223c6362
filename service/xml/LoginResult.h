// CLoginResult: The login answer.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Keeps the user id and name as text and cmn as a number, 0 until one is read.
class CLoginResult : public CApiRecord
{
public:
    void Clear() override
    {
        userid.Empty();
        cmn = 0;
        name.Empty();
    }

    CString userid;
    int cmn = 0;
    CString name;
};
