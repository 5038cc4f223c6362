// The phone album picker left, covered and listed again while its thumbnail loaders still decode:
// every grid waits for its loaders as it goes, and what the member chose still arrives.
#include "screens/writing/WritingToolTest.h"

#include "screens/writing/pickers/AttachPreviewScreen.h"
#include "screens/writing/pickers/PhoneAlbumPicked.h"
#include "screens/writing/pickers/PhoneAlbumPicker.h"

#include "shell/NavKinds.h"
#include "ui/ControlTimers.h"
#include "ui/harness/PhotoFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PhoneAlbumPickerThreads = CWritingToolTest;

TEST_F(PhoneAlbumPickerThreads, PickersComeAndGoWhileTheirThumbnailsLoad)
{
    const std::string camera = photofolder::kCameraFolder;
    for (int i = 1; i <= 30; ++i) {
        photofolder::WritePicture(m_root, camera + "/" + photofolder::NumberedName(i), 800, 600);
    }
    photofolder::WritePicture(m_root, camera + "/sub/S1.jpg", 800, 600);
    const std::size_t timersBefore = GetControlTimerCount();
    m_receiver->Keep<SPhoneAlbumPicked>();

    for (int round = 0; round < 4; ++round) {
        auto* picker = new CPhoneAlbumPicker(SPhoneAlbumPickerOpening{});
        Open(picker);
        // At once, before the thumbnails are there: into the sub-folder, to a picture, back up.
        Tap(picker->GetGrid().GetCell(0));
        auto* nested = dynamic_cast<CPhoneAlbumPicker*>(TopPage());
        ASSERT_NE(nested, nullptr);
        Tap(nested->GetGrid().GetCell(0));
        ASSERT_NE(dynamic_cast<CAttachPreviewScreen*>(TopPage()), nullptr);
        TapAt(240, 707); // the preview's list tab: back to the nested picker, listed again
        ASSERT_EQ(TopPage(), nested);
        TapAt(54, 35); // up to the first picker, listed again
        ASSERT_EQ(TopPage(), picker);
        Tap(picker->GetGrid().GetCell(round + 1));
        ASSERT_NE(dynamic_cast<CAttachPreviewScreen*>(TopPage()), nullptr);
        TapAt(425, 35); // attach
        ASSERT_EQ(TopPage(), m_receiver);
        ASSERT_NE(HandedBack<SPhoneAlbumPicked>(), nullptr);
        EXPECT_EQ(HandedBack<SPhoneAlbumPicked>()->paths.GetSize(), 1);
        m_driver.AdvanceClock(CThumbnailCell::kHandOverMilliseconds);
        Pump();
        EXPECT_EQ(GetControlTimerCount(), timersBefore) << round;
    }
}

} // namespace
