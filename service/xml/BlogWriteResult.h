// CBlogWriteResult: The answer of the blog writes (post, comment, guestbook entry and reply).
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CBlogWriteResult : public CApiRecord
{
public:
    void Clear() override
    {
        response_no = 0;
        response_detail = 0;
        data.Empty();
    }

    int response_no = 0;
    int response_detail = 0;
    CString data;
};
