// The photo grid's thumbnails, decoded by the program's thumbnail decoder: they reach the UI thread
// scaled within the cell, a file without a picture leaves the dark box, and a grid released or
// deleted while its pictures are still being decoded goes at once: nothing runs into a deleted
// cell and no hand-over timer is left behind.
#include "PhotoGridFixture.h"

#include "ui/ControlTimers.h"
#include "ui/Image.h"
#include "ui/harness/HeldDecodings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using PhotoGridThreads = CPhotoGridTest;

SIZE SizeOf(CImage* picture)
{
    SIZE size{};
    if (picture != nullptr) {
        picture->GetSize(&size);
    }
    return size;
}

TEST_F(PhotoGridThreads, ThumbnailsArriveScaledWithinTheCellAndABrokenFileLeavesNone)
{
    Write("1-wide.jpg", 640, 480);
    Write("2-tall.jpg", 480, 640);
    Write("3-small.png", 120, 90);
    Write("4-square.jpg", 300, 300);
    m_root.WriteHostFile(std::string(photofolder::kCameraFolder) + "/5-broken.jpg", "not a picture at all");
    CPhotoGrid grid;
    SetupGrid(grid, CString(photofolder::kPhoneCameraFolder));
    ASSERT_EQ(grid.GetCellCount(), 5);
    ASSERT_TRUE(photofolder::WaitForThumbnails(m_driver, grid));

    const SIZE expected[] = {{138, 103}, {77, 103}, {120, 90}, {103, 103}};
    for (int i = 0; i < 4; ++i) {
        const SIZE size = SizeOf(grid.GetCell(i)->GetPicture());
        EXPECT_EQ(size.cx, expected[i].cx) << i;
        EXPECT_EQ(size.cy, expected[i].cy) << i;
    }
    EXPECT_EQ(grid.GetCell(4)->GetPicture(), nullptr);
    EXPECT_EQ(GetControlTimerCount(), 0u);
}

TEST_F(PhotoGridThreads, AGridReleasedOrDeletedWhileItsPicturesDecodeLeavesNothingBehind)
{
    for (int i = 1; i <= 30; ++i) {
        Write(photofolder::NumberedName(i), 800, 600);
    }
    const std::size_t timersBefore = GetControlTimerCount();
    for (int round = 0; round < 12; ++round) {
        auto grid = std::make_unique<CPhotoGrid>();
        SetupGrid(*grid, CString(photofolder::kPhoneCameraFolder));
        ASSERT_EQ(grid->GetCellCount(), 30);
        // Some rounds let a part of the thumbnails be handed over first.
        for (int step = 0; step < round % 4; ++step) {
            m_driver.AdvanceClock(CThumbnailCell::kHandOverMilliseconds);
            m_driver.PumpUntilIdle();
        }
        if (round % 2 == 0) {
            grid->Release();
            EXPECT_EQ(grid->GetCellCount(), 0);
            EXPECT_EQ(grid->GetAllPaths().GetSize(), 0);
        }
        grid.reset();
        // Hand-overs that were due reach nothing now.
        m_driver.AdvanceClock(CThumbnailCell::kHandOverMilliseconds);
        m_driver.PumpUntilIdle();
        EXPECT_EQ(GetControlTimerCount(), timersBefore) << round;
    }
}

TEST_F(PhotoGridThreads, AGridGoesWithoutWaitingForThePicturesBeingDecoded)
{
    for (int i = 1; i <= 30; ++i) {
        Write(photofolder::NumberedName(i), 800, 600);
    }
    const std::size_t timersBefore = GetControlTimerCount();
    CHeldDecodings held;
    auto grid = std::make_unique<CPhotoGrid>();
    SetupGrid(*grid, CString(photofolder::kPhoneCameraFolder));
    ASSERT_TRUE(held.AwaitHeld(CThumbnailDecoder::kWorkerCount));
    CThumbnailDecoder* decoder = CThumbnailDecoder::GetInstance();
    EXPECT_EQ(decoder->GetWaitingCount(), 30 - CThumbnailDecoder::kWorkerCount);

    // The decodings under way can end only once the test lets them: a grid that waited for them
    // would never go.
    EXPECT_TRUE(held.RunWithoutWaiting([&grid] {
        grid->Release();
        grid.reset();
    }));
    EXPECT_EQ(decoder->GetWaitingCount(), 0); // the rest are never decoded
    EXPECT_EQ(held.GetHeld(), CThumbnailDecoder::kWorkerCount);
    held.Release();
    ASSERT_TRUE(WaitUntil([decoder] { return decoder->GetDecodingCount() == 0; }));
    m_driver.AdvanceClock(CThumbnailCell::kHandOverMilliseconds);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(GetControlTimerCount(), timersBefore);
}

TEST_F(PhotoGridThreads, ACellGivenANewPathWhileLoadingShowsTheNewPicture)
{
    Write("a.jpg", 640, 480);
    Write("b.jpg", 120, 90);
    CPhotoGrid grid;
    SetupGrid(grid, CString(photofolder::kPhoneCameraFolder));
    ASSERT_EQ(grid.GetCellCount(), 2);
    CThumbnailCell* cell = grid.GetCell(0);
    for (int round = 0; round < 10; ++round) {
        cell->SetPath(Phone(u"\\a.jpg"));
        cell->SetPath(Phone(u"\\b.jpg"));
    }
    ASSERT_TRUE(photofolder::WaitForThumbnails(m_driver, grid));
    const SIZE size = SizeOf(cell->GetPicture());
    EXPECT_EQ(size.cx, 120);
    EXPECT_EQ(size.cy, 90);
}

} // namespace
