// The fixture of the list-row tests: the local service on a free port with two members logged in,
// for the records the rows show and the pictures their cells download; the device with a main
// window whose top page keeps the rows a test puts on it and records every command they report;
// the image resource file the build drew and the URL cache, in the program folder below the
// test's device root.
#pragma once

#include "tools/devservice/DevServiceFixture.h"
#include "ui/harness/RowsPage.h"
#include "ui/harness/Screenshot.h"
#include "ui/harness/UiTestWindow.h"

#include "shell/CacheQueue.h"
#include "shell/ImageResourceStore.h"
#include "shell/PictureDownloadPool.h"
#include "shell/WebPictureDownload.h"

#include "platform/TestDriver.h"

#include "support/Patience.h"
#include "support/PhoneDatabase.h"
#include "support/TestPaths.h"

#include "ui/CommandCallback.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// A tap a control handed its owner's function: the control and what the function was given (the
// part tapped, the group chosen ...) as a number, or the number the test named for a function
// given nothing.
struct STapNoted
{
    CControl* control;
    int part;
    bool operator==(const STapNoted&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const STapNoted& tap)
    {
        return out << "{" << static_cast<const void*>(tap.control) << ", " << tap.part << "}";
    }
};

class CRowsFixture : public CTwoMembersFixture
{
protected:
    static constexpr int kStatusBarHeight = 52;

    void SetUp() override
    {
        CTwoMembersFixture::SetUp();
        // The resource file and the URL cache's file lie in the program folder below the test's
        // device root: once the phone VFS is registered (for the rest of the process), SQLite
        // opens files by phone path only.
        platform::RegisterPhoneSqliteVfs();
        m_device.MakeHostFolder(CTemporaryProgramFolder::kFolder);
        std::filesystem::copy_file(
            ORIVO_RESOURCE_FILE,
            m_device.HostPath(std::string(CTemporaryProgramFolder::kFolder) + "/MobileOrivoIr"));
        ASSERT_TRUE(CImageResourceStore::GetInstance()->Open(
            CTemporaryProgramFolder::PhonePath("MobileOrivoIr").c_str()));
        CCacheQueue::GetInstance()->SetFileName(u"\\HmydCache");
        InstallWebPictureDownloads();
        m_page = new CRowsPage(m_log);
        m_window.Manager().OpenScreen(m_page, nullptr);
        m_driver.PumpUntilIdle();
        ASSERT_EQ(m_window.Manager().GetTopScreen(), m_page);
    }
    void TearDown() override
    {
        m_window.Manager().Shutdown();
        CPictureDownloadPool::DeleteInstance();
        CCacheQueue::DeleteInstance();
        CImageResourceStore::DeleteInstance();
        CTwoMembersFixture::TearDown();
    }

    // One exchange of the request with minji's key; asserts that the service answered 200.
    void Fetch(CApiRequest& request)
    {
        request.SetAuthToken(m_minji);
        ASSERT_TRUE(Send(request));
        ASSERT_EQ(request.GetStatus(), 200);
    }
    // A tap at a point of the main window's client area (below the status bar).
    void Tap(int x, int y)
    {
        m_driver.Tap(x, y + kStatusBarHeight);
        m_driver.PumpUntilIdle();
    }
    // A tap at a point of the control's area.
    void TapRow(CControl* control, int x, int y)
    {
        RECT area{};
        control->GetAbsoluteRect(&area);
        Tap(area.left + x, area.top + y);
    }
    // Pumps the window's messages, moving the manual clock on by the step each time so that the
    // rows' timers and the picture hand-overs run, until the condition holds or the patience runs
    // out. The picture tests step one millisecond at a time, so that the downloads under way are
    // watched as they come.
    template <typename Condition>
    bool WaitFor(Condition condition, DWORD step = 50)
    {
        return WaitUntil([&] {
            m_driver.AdvanceClock(step);
            m_driver.PumpUntilIdle();
            return condition();
        });
    }
    // The pictures are in (the condition holds) and nothing is busy any more: until then the busy
    // count the downloads raise holds the pen back.
    template <typename Condition>
    bool WaitForPictures(Condition pictures)
    {
        return WaitFor([&] { return pictures() && GetBusyCount() == 0; });
    }
    bool WaitForCacheWrites()
    {
        return WaitUntil([] { return CCacheQueue::GetInstance()->GetPendingCount() == 0; });
    }
    // The commands that reached the page since the last call.
    std::vector<CCommand> TakeCommands()
    {
        std::vector<CCommand> commands;
        commands.swap(m_page->m_commands);
        return commands;
    }
    // Sets the control's function to note each call for TakeTaps: the value it is given, or the
    // part named here for a function given nothing.
    template <typename... TArgs>
    void NoteTaps(CControl* control, CCommandCallback<TArgs...>& function, int part = 0)
    {
        function.Set([this, control, part](TArgs... given) {
            m_taps.push_back(STapNoted{control, (part + ... + static_cast<int>(given))});
        });
    }
    // The tap noted of a function given the part.
    template <typename TPart>
    static STapNoted Noted(CControl* control, TPart part)
    {
        return STapNoted{control, static_cast<int>(part)};
    }
    // The taps noted since the last call.
    std::vector<STapNoted> TakeTaps()
    {
        std::vector<STapNoted> taps;
        taps.swap(m_taps);
        return taps;
    }
    // The page drawn again and saved under the build's screenshots.
    void Screenshot(const std::string& name) { EXPECT_TRUE(SavePageScreenshot(m_driver, *m_page, name)); }

    platform::CTestDriver m_driver;
    std::vector<std::string> m_log;
    CUiTestWindow m_window;
    CRowsPage* m_page = nullptr; // owned by the navigation manager
    std::vector<STapNoted> m_taps;
};
