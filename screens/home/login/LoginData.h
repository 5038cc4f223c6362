// CLoginData: what the member typed into the login form, handed from the login screen to the
// update check and the login progress screen. The password lives only in these records: it is
// never written to the settings store or a log, and it is wiped when a record is cleared or
// destroyed. It travels to the next screen in that screen's opening (SLoginProgressOpening,
// SUpdateBeforeLoginOpening), which copies it.
#pragma once

#include "platform/CString.h"

class CLoginData
{
public:
    CLoginData() = default;
    CLoginData(const CLoginData& other) { Assign(other); }
    CLoginData& operator=(const CLoginData& other)
    {
        Assign(other);
        return *this;
    }
    ~CLoginData() { WipePassword(); }

    void Assign(const CLoginData& other)
    {
        if (this == &other) {
            return;
        }
        Id = other.Id;
        WipePassword();
        Password = CString(other.Password.GetString());
        SaveId = other.SaveId;
        AutoLogin = other.AutoLogin;
    }
    // Overwrites the password's characters before letting it go.
    void WipePassword()
    {
        const int length = Password.GetLength();
        if (length > 0) {
            WCHAR* characters = Password.GetBuffer(length);
            for (int i = 0; i < length; ++i) {
                characters[i] = 0;
            }
            Password.ReleaseBuffer(0);
        }
        Password.Empty();
    }

    CString Id;
    CString Password;
    int SaveId = 1;
    int AutoLogin = 0;
};

// The opening a screen keeps (CTypedScreen) when it takes the login data into a record of its own:
// the password stays in that record alone, which wipes it once it has done its work.
template <class TOpening>
TOpening WithoutPassword(TOpening opening)
{
    if constexpr (requires { opening.login.has_value(); }) {
        if (opening.login.has_value()) {
            opening.login->WipePassword();
        }
    } else {
        opening.login.WipePassword();
    }
    return opening;
}
