// The local service on a free port together with the toolkit's test window, the image resource
// file and the URL cache, for tests that build rows and picture cells from the service's answers.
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

#include <filesystem>
#include <string>

class CRowsServiceFixture : public CTwoMembersFixture
{
protected:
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
    }
    void TearDown() override
    {
        m_window.Manager().Shutdown();
        CPictureDownloadPool::DeleteInstance();
        CCacheQueue::DeleteInstance();
        CImageResourceStore::DeleteInstance();
        CTwoMembersFixture::TearDown();
    }

    // Pumps the window, letting hand-over timers run, until the condition holds or the patience
    // runs out.
    template <typename Condition>
    bool PumpUntil(Condition condition)
    {
        return WaitUntil([&] {
            m_driver.AdvanceClock(1);
            m_driver.PumpUntilIdle();
            return condition();
        });
    }
    bool WaitForCacheWrites()
    {
        return WaitUntil([] { return CCacheQueue::GetInstance()->GetPendingCount() == 0; });
    }
    void Shoot(const std::string& name)
    {
        m_page->Invalidate();
        m_driver.PumpUntilIdle();
        EXPECT_TRUE(SaveScreenshot(m_driver, name));
    }

    platform::CTestDriver m_driver;
    std::vector<std::string> m_log;
    CUiTestWindow m_window;
    CRowsPage* m_page = nullptr; // owned by the navigation manager
};
