// CLoginReasonRecord: Why a login was refused (the answer's "UNAUTHORIZED-REASON").
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CLoginReasonRecord : public CApiRecord
{
public:
    void Clear() override { reason.Empty(); }

    CString reason;
};
