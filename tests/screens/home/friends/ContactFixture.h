// The member minji logged in over an opener page, with the phone's contacts store empty and the
// contacts application installed: what the contact screens' tests start from. Helpers read what
// the phone recorded.
#pragma once

#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"
#include "service/api/RequestManager.h"

#include "screens/common/ContactPage.h"
#include "shell/ContactManager.h"
#include "ui/ScrollView.h"

#include "platform/DeviceContacts.h"
#include "platform/Time.h"

#include "support/Printers.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

// A row of a contact page whose tap reaches the phone, and what the phone records.
struct SPhoneActionCase
{
    int buttonId;
    const char* how;
    const char* program;
    const char* parameters;
};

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
    // The value a written property holds: the text, the date "YYYY-MM-DD" of a time (the
    // birthday), or the number.
    static std::string DescribeContactProperty(const platform::CContactProperty& property)
    {
        constexpr CEPROPID kBirthday = 0x00F00040;
        if (property.id == kBirthday) {
            SYSTEMTIME time{};
            FileTimeToSystemTime(&property.time, &time);
            char date[32];
            std::snprintf(date, sizeof(date), "%04d-%02d-%02d", time.wYear, time.wMonth, time.wDay);
            return date;
        }
        if (TYPEFROMPROPID(property.id) == CEVT_LPWSTR) {
            return ToUtf8(property.text);
        }
        return std::to_string(property.number);
    }

    // The rows of a contact page (the contact-a-friend screen, the blog owner's profile).
    CControl* ContactPanel(CPage* screen)
    {
        auto* view = dynamic_cast<CScrollView*>(FindById(CONTACT_SCROLL_VIEW, screen));
        return view != nullptr ? view->m_content : nullptr;
    }
    CControl* ContactRow(CPage* screen, int buttonId) { return FindById(buttonId, ContactPanel(screen)); }
    // The icon of the row whose button has the id.
    CControl* ContactIcon(CPage* screen, int buttonId)
    {
        CControl* button = ContactRow(screen, buttonId);
        return FindControl([&](CControl* c) { return c->m_tag == buttonId && c != button; },
                           button->m_parent);
    }
    // A tap on each row's button and on its icon starts the phone's program as the case says; the
    // page stays.
    void ExpectPhoneActions(CPage* screen, std::span<const SPhoneActionCase> cases)
    {
        for (const SPhoneActionCase& item : cases) {
            SCOPED_TRACE(item.buttonId);
            for (CControl* target : {ContactRow(screen, item.buttonId), ContactIcon(screen, item.buttonId)}) {
                const std::size_t before = m_driver.GetLaunches().size();
                Tap(target);
                const std::vector<platform::CProgramLaunch> launches = m_driver.GetLaunches();
                ASSERT_EQ(launches.size(), before + 1);
                EXPECT_EQ(ToUtf8(launches.back().how), item.how);
                EXPECT_EQ(ToUtf8(launches.back().program), item.program);
                EXPECT_EQ(ToUtf8(launches.back().parameters), item.parameters);
                EXPECT_EQ(TopPage(), screen);
            }
        }
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
};
