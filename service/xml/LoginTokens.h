// CLoginTokens: The keys a successful login answer carries in its headers.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CLoginTokens : public CApiRecord
{
public:
    void Clear() override
    {
        auth_orivo.Empty();
        cmn_orivo.Empty();
    }

    CString auth_orivo;
    CString cmn_orivo;
};
