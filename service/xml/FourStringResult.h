// CFourStringResult: Four texts: a friend's news entry (id, name, relation name, door picture) or a version
// answer (application id, last version, address, whether the update is required).
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CFourStringResult : public CApiRecord
{
public:
    void Clear() override
    {
        text1.Empty();
        text2.Empty();
        text3.Empty();
        text4.Empty();
    }

    CString text1;
    CString text2;
    CString text3;
    CString text4;
};
