// The photo picker left, covered, paged and replaced while its thumbnails are still being decoded:
// leaving never waits for a decoding, nothing decoded reaches a picker that is gone, and no
// hand-over timer is left behind.
#include "PhotoPickerFixture.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/common/ScreenFactory.h"

#include "ui/ControlTimers.h"
#include "ui/harness/HeldDecodings.h"

#include <gtest/gtest.h>

namespace {

class PhotoPickerThreads : public CPhotoPickerTest
{
protected:
    bool WaitUntilDecoderIdle()
    {
        CThumbnailDecoder* decoder = CThumbnailDecoder::GetInstance();
        return WaitUntil(
            [decoder] { return decoder->GetWaitingCount() == 0 && decoder->GetDecodingCount() == 0; });
    }
};

TEST_F(PhotoPickerThreads, LeavingThePickerNeverWaitsForItsThumbnails)
{
    for (int i = 1; i <= 40; ++i) {
        WritePicture(photofolder::NumberedName(i), 800, 600);
    }
    const std::size_t timersBefore = GetControlTimerCount();
    CHeldDecodings held;
    Open(NewUnawaitedScreen(SPhotoPickerOpening{.origin = EPhotoPickerKind::ForUpload, .ownerId = kOwner}),
         nullptr);
    ASSERT_TRUE(held.AwaitHeld(CThumbnailDecoder::kWorkerCount));

    // The member leaves while the first thumbnails are held in the decoder.
    EXPECT_TRUE(held.RunWithoutWaiting([this] { TapTitleLeft(); }));
    ASSERT_EQ(TopPage(), m_receiver);
    ASSERT_NE(HandedBackLeft(), nullptr);
    CThumbnailDecoder* decoder = CThumbnailDecoder::GetInstance();
    EXPECT_EQ(decoder->GetWaitingCount(), 0);
    EXPECT_EQ(held.GetHeld(), CThumbnailDecoder::kWorkerCount);

    held.Release();
    ASSERT_TRUE(WaitUntilDecoderIdle());
    AdvanceClock(CThumbnailDecoder::kHandOverMilliseconds);
    Pump();
    EXPECT_EQ(GetControlTimerCount(), timersBefore);
    EXPECT_EQ(TopPage(), m_receiver);
}

TEST_F(PhotoPickerThreads, PickersComeAndGoWhileTheirThumbnailsDecode)
{
    for (int i = 1; i <= 40; ++i) {
        WritePicture(photofolder::NumberedName(i), 640, 480);
    }
    WritePicture("여행/T1.jpg", 640, 480);
    const std::size_t timersBefore = GetControlTimerCount();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        Open(NewUnawaitedScreen(SPhotoPickerOpening{
                 .origin = round % 2 == 0 ? EPhotoPickerKind::ForDiary : EPhotoPickerKind::FromAlbumList,
                 .ownerId = kOwner}),
             nullptr);
        // At once each time, before the thumbnails are in: into the sub-folder and up, to the
        // second page, a picture, back, and out.
        auto* picker = TopPicker();
        ASSERT_NE(picker, nullptr);
        Tap(picker->GetGrid().GetCell(0));
        ASSERT_NE(TopPicker(), nullptr);
        ASSERT_EQ(TopPicker()->GetDepth(), 1);
        TapTitleLeft();
        ASSERT_NE(TopPicker(), nullptr);
        CScrollView& view = TopPicker()->GetScrollView();
        view.m_offset = view.GetLastPosition();
        Pump();
        ASSERT_NE(TopPicker()->GetNavigator(), nullptr);
        Tap(FindByText(u"2", TopPicker()->GetNavigator()));
        ASSERT_NE(TopPicker(), nullptr);
        ASSERT_EQ(TopPicker()->GetPage(), 1);
        Tap(TopPicker()->GetGrid().GetCell(round));
        ASSERT_NE(TopPreview(), nullptr);
        TapTitleLeft();
        ASSERT_NE(TopPicker(), nullptr);
        TapTitleLeft();
        ASSERT_EQ(TopPage(), m_receiver);
    }
    ASSERT_TRUE(WaitUntilDecoderIdle());
    AdvanceClock(CThumbnailDecoder::kHandOverMilliseconds);
    Pump();
    EXPECT_EQ(GetControlTimerCount(), timersBefore);
}

} // namespace
