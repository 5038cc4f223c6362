// The login path from a fresh device: a start screen opened as the program opens it, the login
// form over it, and helpers that fill and submit the form and close boxes.
#pragma once

#include "screens/ScreenTest.h"

#include "screens/home/login/DataChargePopup.h"
#include "screens/home/login/LoginScreen.h"
#include "screens/home/login/MobileAuthScreen.h"
#include "screens/home/login/StartScreen.h"
#include "shell/SettingsStore.h"
#include "ui/EditField.h"
#include "ui/MessageBox.h"

#include "service/api/RequestManager.h"

#include <tuple>

class CLoginFixture : public CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        CDataChargePopup::ForgetRunFlags();
    }

    // A start screen as the program's launch opens it; the login form is then on top.
    void Launch(int autoLogin = 1)
    {
        Manager().OpenScreenClearHistory(new CStartScreen({.autoLogin = autoLogin, .commandLine = CString()}),
                                         nullptr);
        ASSERT_TRUE(WaitForRequests());
    }

    CLoginScreen* LoginForm() { return dynamic_cast<CLoginScreen*>(TopPage()); }
    // A rectangle's edges, left, top, right, bottom, to compare at once.
    static std::tuple<LONG, LONG, LONG, LONG> Edges(const RECT& rect)
    {
        return {rect.left, rect.top, rect.right, rect.bottom};
    }
    static CString Setting(const char16_t* key) { return CSettingsStore::GetInstance()->GetValue(key); }
    static void SetSetting(const char16_t* key, const char16_t* value)
    {
        CSettingsStore::GetInstance()->SetValue(key, value);
    }

    // Types into a field the way the member does: a tap gives it the focus, then the text.
    void TypeInto(CEditField* field, const std::u16string& text)
    {
        Tap(field);
        Type(text);
    }
    void FillForm(const std::u16string& id, const std::u16string& password)
    {
        CLoginScreen* form = LoginForm();
        ASSERT_NE(form, nullptr);
        TypeInto(form->GetIdField(), id);
        TypeInto(form->GetPasswordField(), password);
    }
    void Submit() { Tap(FindById(CLoginScreen::kLoginButtonId)); }
    // The member logs in with the form, the network notice passed for good before; the stored-key
    // start then goes on through the mobile-auth screen.
    void LogInWithForm(const SMember& member)
    {
        SetSetting(u"OrivoAutoNetWorkPass", u"True");
        Launch();
        FillForm(member.login, member.password);
        Submit();
        ASSERT_TRUE(WaitForLaunchContinue());
    }
    // The OK of the box on top.
    void ConfirmBox() { Tap(FindByText(u"확인")); }
    static bool IsMobileAuth(CPage* page) { return dynamic_cast<CMobileAuthScreen*>(page) != nullptr; }
    // The stored-key start has gone on: the mobile-auth screen is on top, nothing is pending (no
    // transition, no call's worker still ending), and the main window was told to go on
    // (WM_LAUNCH_CONTINUE) the count-th time.
    bool WaitForLaunchContinue(std::size_t count = 1)
    {
        return WaitFor([&] {
            return IsMobileAuth(TopPage()) && Manager().IsIdle() &&
                   !CRequestManager::GetInstance()->IsBusy() &&
                   CUiTestWindow::GetLaunchContinues().size() >= count;
        });
    }
};
