// CLoginReturnArg: what the login screens hand back to the screen below them in the contacts
// application's flows: a code (100 back, 101 the second import tab, 103 logged in) and, after a
// login, whether another member logged in than before.
#pragma once

#include "ui/NavArg.h"

enum ELoginReturnCode
{
    LOGIN_RETURN_BACK = 100,
    LOGIN_RETURN_SECOND_TAB = 101,
    LOGIN_RETURN_LOGGED_IN = 103,
};

class CLoginReturnArg : public CNavArg
{
public:
    CLoginReturnArg() = default;
    ~CLoginReturnArg() override = default;

    void Clear() override
    {
        m_code = 0;
        m_value = 0;
    }

    int m_code = 0;
    int m_value = 0;
};
