// CMainIdResult: A member's main id.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CMainIdResult : public CApiRecord
{
public:
    void Clear() override { main_id.Empty(); }

    CString main_id;
};
