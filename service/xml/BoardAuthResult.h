// CBoardAuthResult: the answer to the access check of a home page post.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CBoardAuthResult : public CApiRecord
{
public:
    void Clear() override
    {
        auth.Empty();
        board_no.Empty();
    }

    CString auth;
    CString board_no;
};
