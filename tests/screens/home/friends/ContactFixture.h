// The member minji logged in over an opener page, with the phone's contacts store empty and the
// contacts application installed: what the contact screens' tests start from. Helpers read what
// the phone recorded.
#pragma once

#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"
#include "service/api/RequestManager.h"

#include "shell/ContactManager.h"

#include "platform/DeviceContacts.h"

#include <filesystem>
#include <fstream>
#include <vector>

class CContactFixture : public CScreenTest
{
public:
    void SetUp() override
    {
        CScreenTest::SetUp();
        platform::ClearDeviceContacts();
        LogInAs(kMinji);
        InstallContactsProgram();
        m_opener = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr, EOpen::Alone));
    }
    void TearDown() override
    {
        CScreenTest::TearDown();
        m_driver.EndLaunchedPrograms();
        CContactManager::GetInstance()->CloseStores();
        platform::ClearDeviceContacts();
    }

    void InstallContactsProgram()
    {
        std::ofstream(m_root.HostPath("My Storage/Program Files/Quenta/PiloContact.exe")) << "program";
    }
    void RemoveContactsProgram()
    {
        std::filesystem::remove(m_root.HostPath("My Storage/Program Files/Quenta/PiloContact.exe"));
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

    static std::vector<platform::CContactWrite> Writes() { return platform::GetContactWrites(); }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
};
