// The member minji signed in (a key of the service in the settings) over an opener screen, with
// the phone's contacts store empty and the contacts application installed: what the contact
// screens' tests start from. Helpers read what the phone recorded and what is shown.
#pragma once

#include "screens/ScreenTest.h"

#include "screens/common/PlaceholderScreen.h"
#include "shell/ContactManager.h"
#include "shell/SettingsStore.h"
#include "ui/MessageBox.h"
#include "ui/ScreenHost.h"

#include "service/api/LoginRequest.h"
#include "service/api/RequestManager.h"

#include "platform/DeviceContacts.h"
#include "platform/Utf8.h"

#include <fstream>
#include <string>
#include <vector>

class CContactFixture : public CScreenTest
{
public:
    static constexpr const char16_t* kMember = u"minji";

    void SetUp() override
    {
        CScreenTest::SetUp();
        platform::ClearDeviceContacts();
        const CString key = SignIn(u"minji@orivo.test", u"minji1234");
        ASSERT_FALSE(key.IsEmpty());
        CSettingsStore* settings = CSettingsStore::GetInstance();
        settings->SetValue(u"AuthorityKeyOrivo", key);
        settings->SetValue(u"TidOrivoMe", kMember);
        InstallContactsProgram();
        m_opener = new CPlaceholderScreen(u"COpenerScreen", u"opener");
        Manager().OpenScreenClearHistory(m_opener, nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
    void TearDown() override
    {
        CScreenTest::TearDown();
        m_driver.EndLaunchedPrograms();
        CContactManager::GetInstance()->CloseStores();
        platform::ClearDeviceContacts();
    }

    // The member's key, from a login through the program's request manager; empty on a refusal.
    CString SignIn(const char16_t* id, const char16_t* password)
    {
        CLoginRequest login;
        login.SetCredentials(id, password);
        login.SetCacheMode(CApiRequest::kCacheNever);
        CRequestManager* requests = CRequestManager::GetInstance();
        if (!requests->SetCallback(this, [](void*, CApiRequest*) { return 0; }) ||
            !requests->Submit(&login, 0) || !WaitForRequests() || login.GetStatus() != 200) {
            return CString();
        }
        return login.GetTokens().auth_orivo;
    }

    void InstallContactsProgram()
    {
        std::ofstream(m_root.HostPath("My Storage/Program Files/Quenta/PiloContact.exe")) << "program";
    }
    void RemoveContactsProgram()
    {
        std::filesystem::remove(m_root.HostPath("My Storage/Program Files/Quenta/PiloContact.exe"));
    }

    // Opens the screen and waits until its opening has ended (shown, or given up).
    void Open(CPage* screen, CNavArg* argument)
    {
        Manager().OpenScreen(screen, argument);
        Settle();
    }
    // Runs the screen's calls to their end, the clock moving on for the timers between them, and
    // waits until every picture cell has its picture (the bars take no pen while anything is
    // busy). The cells fetch on threads of their own, which may not have begun when the calls
    // end, and hand their pictures over on a timer: WaitForPictures moves the clock on until
    // none is loading.
    void Settle()
    {
        for (int round = 0; round < 20; ++round) {
            ASSERT_TRUE(WaitForRequests());
            if (Manager().IsIdle() && !CRequestManager::GetInstance()->IsBusy()) {
                ASSERT_TRUE(WaitForPictures());
                return;
            }
            AdvanceClock(50);
        }
        FAIL() << "the opening did not end";
    }

    std::string BoxText()
    {
        CMessageBox* box = Box();
        return box != nullptr ? platform::utf8::FromWideLossy(box->GetText().Str()) : std::string();
    }
    void AnswerBox(const char16_t* button) { Tap(FindByText(button)); }
    // The base page under any box.
    CPage* BaseScreen() { return Manager().GetShownAt(0); }

    static std::vector<platform::CContactWrite> Writes() { return platform::GetContactWrites(); }

    CPlaceholderScreen* m_opener = nullptr; // not owned: the navigation manager's
};
