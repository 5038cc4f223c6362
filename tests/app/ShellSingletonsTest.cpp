/*
 * Makes the shell singletons, lets DeleteShellSingletons delete them, and uses its callback to
 * record which are left after each deletion. Both tests write the survivors as a string of eight
 * letters and compare the recorded strings with one expected list. The second test also runs the
 * busy animation and checks that it has stopped by the first callback.
 */
#include "app/ShellSingletons.h"
#include "support/ProgramDevice.h"

#include "shell/NotificationLauncher.h"
#include "shell/PictureDownloadPool.h"
#include "ui/ThumbnailDecoder.h"

#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Which singletons exist, one letter each: Thumbnail decoder, Picture download pool, Settings store,
// cache Queue, Images, Busy indicator, Fonts, notification Launcher; "-" for one that is gone.
std::string DescribeLiving()
{
    std::string living;
    living += CThumbnailDecoder::FindInstance() ? 'T' : '-';
    living += CPictureDownloadPool::FindInstance() ? 'P' : '-';
    living += CSettingsStore::FindInstance() ? 'S' : '-';
    living += CCacheQueue::FindInstance() ? 'Q' : '-';
    living += CImageResourceStore::FindInstance() ? 'I' : '-';
    living += CBusyIndicator::FindInstance() ? 'B' : '-';
    living += CFontTable::FindInstance() ? 'F' : '-';
    living += CNotificationLauncher::FindInstance() ? 'L' : '-';
    return living;
}

// A failed ASSERT leaves this function alone and the calling test goes on, so the first test
// checks for "TPSQIBFL" before it deletes anything.
void MakeEverySingleton()
{
    ASSERT_NE(CThumbnailDecoder::GetInstance(), nullptr);
    ASSERT_NE(CPictureDownloadPool::GetInstance(), nullptr);
    ASSERT_NE(CSettingsStore::GetInstance(), nullptr);
    ASSERT_NE(CCacheQueue::GetInstance(), nullptr);
    ASSERT_TRUE(CProgramDevice::OpenImageStore());
    ASSERT_NE(CBusyIndicator::GetInstance(), nullptr);
    ASSERT_NE(CFontTable::GetInstance(), nullptr);
    ASSERT_NE(CNotificationLauncher::GetInstance(), nullptr);
}

// Entry i is the state after i + 1 deletions: "---QIBFL" is the third, with T, P and S gone. The
// full string is absent because the callback first runs after a deletion.
const std::vector<std::string> kDeletionOrder{"-PSQIBFL", "--SQIBFL", "---QIBFL", "----IBFL",
                                              "-----BFL", "------FL", "-------L", "--------"};

TEST(ShellSingletons, AreDeletedOneByOneInTheShutdownOrder)
{
    CProgramDevice device;
    MakeEverySingleton();
    ASSERT_EQ(DescribeLiving(), "TPSQIBFL");
    std::vector<std::string> seen;
    DeleteShellSingletons([&] { seen.push_back(DescribeLiving()); });
    EXPECT_EQ(seen, kDeletionOrder);
}

TEST(ShellSingletonsThreads, TheAnimationEndsBeforeTheImagesItDrawsGo)
{
    CManualClock clock;
    CProgramDevice device;
    MakeEverySingleton();
    CBusyIndicator* busy = CBusyIndicator::GetInstance();
    busy->SetEnabled(1);
    busy->Start();
    ASSERT_TRUE(busy->IsAnimating());
    std::vector<std::string> seen;
    // Starts as true so that the check below fails if the callback never runs.
    bool animatingWhenTheSettingsWent = true;
    DeleteShellSingletons([&] {
        // Only the first call may use busy: B is still there in "-PSQIBFL", but from the sixth
        // call on the pointer dangles.
        if (seen.empty()) {
            animatingWhenTheSettingsWent = busy->IsAnimating();
        }
        seen.push_back(DescribeLiving());
    });
    EXPECT_FALSE(animatingWhenTheSettingsWent);
    EXPECT_EQ(seen, kDeletionOrder);
}

} // namespace
