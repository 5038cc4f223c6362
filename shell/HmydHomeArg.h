// CHmydHomeArg: a member's home page as the shell opens it: a deep link's page (kind
// NAVKIND_HOME_DEEP_LINK), which is also the home factory's user value for the rest of the run.
// The program reads it as the home page's opening (app/LaunchOpenings.h).
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CHmydHomeArg : public CNavArg
{
public:
    CHmydHomeArg() = default;
    ~CHmydHomeArg() override = default;

    void Clear() override { m_ownerId.Empty(); }

    CString m_ownerId;
};
