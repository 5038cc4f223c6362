// CUpdateResultArg: what the update check hands back to the login screen when the member
// declined the upgrade in the import flow: the kind is the launch mode, the flag 1 tells the
// login screen to skip the version check at its next submit.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CUpdateResultArg : public CNavArg
{
public:
    CUpdateResultArg() = default;
    ~CUpdateResultArg() override = default;

    void Clear() override
    {
        m_flag = 0;
        m_text.Empty();
    }

    CString m_text;
    int m_flag = 0;
};
