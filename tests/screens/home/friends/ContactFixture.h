// The member minji logged in over an opener page, with the phone's contacts store empty and the
// contacts application installed: what the contact screens' tests start from. Helpers read what
// the phone recorded.
#pragma once

#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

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

    // Runs the calls under way to their end, the clock moving on for the timers between them and
    // for the pictures.
    void Settle()
    {
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitForPictures());
    }

    static std::vector<platform::CContactWrite> Writes() { return platform::GetContactWrites(); }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
};
