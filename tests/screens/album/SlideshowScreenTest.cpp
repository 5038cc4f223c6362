// The slideshow against the local service on the manual clock: where the shown photo stands, the
// two-second advance and the wrap after the last photo, pause and resume, previous and next at
// both ends, select, a picture that does not read, and the failures of its calls.
#include "screens/album/SlideshowFixture.h"

#include "platform/Bitmap.h"
#include "platform/Dc.h"
#include "platform/File.h"
#include "platform/StreamDevice.h"
#include "screens/album/SlideshowBottomBar.h"
#include "screens/album/SlideshowTopBar.h"
#include "screens/album/SlideshowTurn.h"
#include "screens/common/AnswerPolicy.h"
#include "shell/AccelSensor.h"
#include "ui/BitmapCreation.h"
#include "ui/ImageButton.h"
#include "ui/Palette.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Slideshow = SlideshowTest;

// A picture of the pixels given row by row (0x00RRGGBB).
std::unique_ptr<CImage> MakePicture(int width, int height, const DWORD* pixels)
{
    CBitmap bitmap;
    DWORD* bits = nullptr;
    if (CreateTopDownDib32(bitmap, width, height, &bits) == nullptr) {
        return nullptr;
    }
    std::memcpy(bits, pixels, sizeof(DWORD) * static_cast<std::size_t>(width * height));
    return std::make_unique<CImage>(bitmap.Detach());
}

// The picture's pixels row by row, as drawn (0x00RRGGBB).
std::vector<DWORD> ReadPixels(CImage& picture, int width, int height)
{
    CBitmap target;
    DWORD* bits = nullptr;
    std::vector<DWORD> pixels(static_cast<std::size_t>(width * height));
    if (CreateTopDownDib32(target, width, height, &bits) == nullptr) {
        return pixels;
    }
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc.m_hDC, target.m_hBitmap);
    picture.DrawToDC(dc.m_hDC, 0, 0, 0);
    SelectObject(dc.m_hDC, old);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = bits[i] & 0xFFFFFF;
    }
    return pixels;
}

TEST(SlideshowSteps, ForwardAndBack)
{
    struct SRow
    {
        const char* name;
        bool forward;
        int position;
        const char16_t* neighbour; // the next or previous number of the shown photo
        int expectedPosition;
        const char16_t* expectedNo;
    };
    const SRow rows[] = {
        {"forward to the next", true, 3, u"41", 4, u"41"},
        {"forward after the last: the first", true, 20, u"", 1, u"FIRST"},
        {"forward in a one-photo album: itself", true, 1, u"", 1, u"FIRST"},
        {"back to the previous", false, 4, u"39", 3, u"39"},
        {"back without a previous: the last", false, 10, u"", 20, u"LAST"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CSlideshowScreen::SStep step =
            row.forward ? CSlideshowScreen::StepForward(row.position, row.neighbour, u"FIRST")
                        : CSlideshowScreen::StepBack(row.position, 20, row.neighbour, u"LAST");
        EXPECT_EQ(step.position, row.expectedPosition);
        EXPECT_EQ(step.photoNo, CString(row.expectedNo));
    }
}

TEST_F(Slideshow, LocatesTheShownPhotoThenLoadsItsPicture)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_EQ(album.size(), 20U); // two pages of the local service's fifteen
    struct SRow
    {
        const char* name;
        std::size_t index;
        int position;
    };
    const SRow rows[] = {
        {"the album's first photo", 0, 1},
        {"the fourth on the first page", 3, 4},
        {"the last on the first page", 14, 15},
        {"not on the first page: after its photos", 17, 16},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t before = ReceivedCalls().size();
        ASSERT_TRUE(OpenShow(kMinji, u"minji", album[row.index]));
        EXPECT_EQ(Show()->GetPosition(), row.position);
        EXPECT_EQ(Show()->GetTotalPhotos(), 20);
        EXPECT_EQ(Show()->GetFirstPhotoNo(), CString(album.front().c_str()));
        EXPECT_EQ(Show()->GetLastPhotoNo(), CString(album.back().c_str()));
        EXPECT_EQ(Show()->GetPhotoNo(), CString(album[row.index].c_str()));
        EXPECT_EQ(Show()->GetPendingStep(), CSlideshowScreen::kAdvanceTimer);
        const std::vector<std::string> calls = CallsSince(before);
        ASSERT_EQ(calls.size(), 5U);
        EXPECT_EQ(calls[0], "GET /hmyd.svc/minji/photo?page=1");
        EXPECT_EQ(calls[1], "GET /hmyd.svc/minji/photo?page=1");
        EXPECT_EQ(calls[2], "GET /hmyd.svc/minji/photo?page=2");
        EXPECT_EQ(calls[3], "GET /hmyd.svc/minji/photo/folder/0/item/" +
                                platform::utf8::FromWideLossy(album[row.index]));
        EXPECT_EQ(
            calls[4].rfind("GET /photo/minji/" + platform::utf8::FromWideLossy(album[row.index]) + "_", 0),
            0U)
            << calls[4];
    }
}

TEST_F(Slideshow, ShowsTheFittedPictureBetweenTheStrips)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_TRUE(OpenShow(kMinji, u"minji", album[0]));
    Screenshot("slideshow-first");
    CImage* picture = Show()->GetPicture();
    ASSERT_NE(picture, nullptr);
    SIZE size{};
    picture->GetSize(&size);
    EXPECT_LE(size.cx, 480);
    EXPECT_LE(size.cy, 748);
    auto* button = dynamic_cast<CImageButton*>(ById(CSlideshowScreen::kPictureId));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_rect.left, (480 - size.cx) / 2);
    EXPECT_EQ(button->m_rect.top, (748 - size.cy) / 2);
    EXPECT_EQ(button->GetWidth(), size.cx);
    EXPECT_EQ(button->GetHeight(), size.cy);
    // The stage above and below the picture, darkened under the strips.
    if (button->m_rect.top > 100) {
        EXPECT_EQ(GetPixel(240, 90), kViewerBackground);
    }
    EXPECT_EQ(GetPixel(5, 30), RGB(0x39, 0x39, 0x39));
    CSlideshowTopBar* top = Show()->GetTopBar();
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->GetTitle().IsEmpty());
    const std::u16string title = top->GetTitle().Str();
    EXPECT_NE(FindWithin(top, [&title](CControl* control) { return GetControlText(control) == title; }),
              nullptr);
    // At the first photo: no previous, select and next.
    CControl* bar = ById(CSlideshowScreen::kBottomBarId);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ById(CSlideshowBottomBar::kPreviousId, bar)->m_visible, 0);
    EXPECT_EQ(ById(CSlideshowBottomBar::kSelectId, bar)->m_visible, 1);
    EXPECT_EQ(ById(CSlideshowBottomBar::kNextId, bar)->m_visible, 1);
}

TEST_F(Slideshow, AdvancesTwoSecondsAfterEachPictureAndWrapsAfterTheLast)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_TRUE(OpenShow(kMinji, u"minji", album[18]));
    EXPECT_EQ(Show()->GetPosition(), 16);
    // Nothing is asked before the two seconds are up.
    std::size_t before = ReceivedCalls().size();
    AdvanceClock(1950);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(CallsSince(before).empty());
    ASSERT_TRUE(RunToNextPicture());
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[19].c_str()));
    EXPECT_EQ(Show()->GetPosition(), 17);
    // The last photo has no next one: the show starts again at the first.
    ASSERT_TRUE(RunToNextPicture());
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[0].c_str()));
    EXPECT_EQ(Show()->GetPosition(), 1);
    ASSERT_TRUE(RunToNextPicture());
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[1].c_str()));
    EXPECT_EQ(Show()->GetPosition(), 2);
    EXPECT_TRUE(Show()->IsPlaying());
}

TEST_F(Slideshow, ATapPausesAndAnotherGoesOnWithTheNextPhotoAtOnce)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_TRUE(OpenShow(kMinji, u"minji", album[0]));
    Tap(ById(CSlideshowScreen::kPictureId));
    Pump();
    EXPECT_TRUE(Show()->AreBarsHidden());
    EXPECT_EQ(Show()->GetPendingStep(), 0U);
    Screenshot("slideshow-paused");
    CControl* bar = ById(CSlideshowScreen::kBottomBarId);
    EXPECT_EQ(ById(CSlideshowBottomBar::kSelectId, bar)->m_visible, 0);
    EXPECT_EQ(ById(CSlideshowTopBar::kHolderId, ById(CSlideshowScreen::kTopBarId))->m_visible, 0);
    const std::size_t before = ReceivedCalls().size();
    AdvanceClock(5000);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(CallsSince(before).empty());
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[0].c_str()));

    Tap(ById(CSlideshowScreen::kPictureId));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_FALSE(Show()->AreBarsHidden());
    const std::vector<std::string> calls = CallsSince(before);
    ASSERT_EQ(calls.size(), 1U); // the next photo, without waiting
    EXPECT_EQ(calls[0], "GET /hmyd.svc/minji/photo/folder/0/item/" + platform::utf8::FromWideLossy(album[1]));
    ASSERT_TRUE(RunToNextPicture());
    EXPECT_EQ(Show()->GetPosition(), 2);
    EXPECT_EQ(Show()->GetPendingStep(), CSlideshowScreen::kAdvanceTimer);
}

TEST_F(Slideshow, PreviousAndNextStepAndStopThePlayingAtBothEnds)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_TRUE(OpenShow(kMinji, u"minji", album[0]));
    // Previous at the first photo does nothing, even when tapped where it would be.
    const std::size_t before = ReceivedCalls().size();
    TapAt(14 + 51, 748 - 81 + 14 + 27);
    Pump();
    EXPECT_TRUE(CallsSince(before).empty());

    TapBottomButton(CSlideshowBottomBar::kNextId);
    ASSERT_TRUE(RunToNextPicture());
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[1].c_str()));
    EXPECT_EQ(Show()->GetPosition(), 2);
    EXPECT_FALSE(Show()->IsPlaying());
    EXPECT_EQ(Show()->GetPendingStep(), 0U);
    CControl* bar = ById(CSlideshowScreen::kBottomBarId);
    EXPECT_EQ(ById(CSlideshowBottomBar::kPreviousId, bar)->m_visible, 1);
    EXPECT_EQ(ById(CSlideshowBottomBar::kNextId, bar)->m_visible, 1);
    // No advance any more once the member steps.
    const std::size_t stepped = ReceivedCalls().size();
    AdvanceClock(5000);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(CallsSince(stepped).empty());

    TapBottomButton(CSlideshowBottomBar::kPreviousId);
    ASSERT_TRUE(RunToNextPicture()) << "busy " << CRequestManager::GetInstance()->IsBusy() << " box "
                                    << platform::utf8::FromWideLossy(BoxText()) << " top " << TopPageName();
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[0].c_str()));
    EXPECT_EQ(Show()->GetPosition(), 1);
}

TEST_F(Slideshow, FromAPhotoOffTheFirstPagePreviousAndNextReachTheEnds)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_TRUE(OpenShow(kMinji, u"minji", album[19]));
    EXPECT_EQ(Show()->GetPosition(), 16);
    // The last photo has no next: next goes to the first.
    TapBottomButton(CSlideshowBottomBar::kNextId);
    ASSERT_TRUE(RunToNextPicture());
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[0].c_str()));
    EXPECT_EQ(Show()->GetPosition(), 1);
    // From the first, previous is hidden; next then previous bring back the first.
    TapBottomButton(CSlideshowBottomBar::kNextId);
    ASSERT_TRUE(RunToNextPicture());
    TapBottomButton(CSlideshowBottomBar::kPreviousId);
    ASSERT_TRUE(RunToNextPicture()) << "busy " << CRequestManager::GetInstance()->IsBusy() << " box "
                                    << platform::utf8::FromWideLossy(BoxText()) << " top " << TopPageName();
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[0].c_str()));
}

TEST_F(Slideshow, AOnePhotoAlbumShowsItsPhotoAgainAndAgain)
{
    const std::vector<std::u16string> album = AlbumOf(kSora, u"sora");
    ASSERT_EQ(album.size(), 1U);
    ASSERT_TRUE(OpenShow(kSora, u"sora", album[0]));
    CControl* bar = ById(CSlideshowScreen::kBottomBarId);
    EXPECT_EQ(ById(CSlideshowBottomBar::kPreviousId, bar)->m_visible, 0);
    EXPECT_EQ(ById(CSlideshowBottomBar::kNextId, bar)->m_visible, 1);
    // Next does nothing (the position is the total).
    std::size_t before = ReceivedCalls().size();
    TapBottomButton(CSlideshowBottomBar::kNextId);
    Pump();
    EXPECT_TRUE(CallsSince(before).empty());
    EXPECT_TRUE(Show()->IsPlaying());
    // The advance loads the same photo again.
    ASSERT_TRUE(RunToNextPicture());
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[0].c_str()));
    EXPECT_EQ(Show()->GetPosition(), 1);
}

TEST_F(Slideshow, SelectHandsTheShownPhotoBack)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_TRUE(OpenShow(kMinji, u"minji", album[2]));
    ASSERT_TRUE(RunToNextPicture());
    TapBottomButton(CSlideshowBottomBar::kSelectId);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SSlideshowResult* result = m_opener->GetKept<SSlideshowResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->key.ownerId, CString(u"minji"));
    EXPECT_EQ(result->key.folderNo, CString(u"0"));
    EXPECT_EQ(result->key.itemNo, CString(album[3].c_str()));
    EXPECT_EQ(result->key.ownerName, CString(u"김민지"));
    EXPECT_EQ(result->page, 1);
}

TEST_F(Slideshow, LeavingWhileAPictureDownloadsWaitsForNothing)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_TRUE(OpenShow(kMinji, u"minji", album[0]));
    // The next picture's download hangs; select withdraws it and leaves at once, with the photo
    // shown meanwhile (the next one is the show's only once its picture has come).
    AddFault("kind=late&path=photo/minji/" + platform::utf8::FromWideLossy(album[1]) + "_&delay=60000");
    const CString shown(album[0].c_str());
    ASSERT_TRUE(WaitFor([&] {
        const bool busy = CRequestManager::GetInstance()->IsBusy();
        if (busy && m_server->GetHeldAnswerCount() > 0 && Show()->GetPendingStep() == 0) {
            return true; // the picture's download is under way
        }
        if (!busy) {
            AdvanceClock(100);
        }
        return false;
    }));
    EXPECT_EQ(Show()->GetPhotoNo(), shown);
    TapBottomButton(CSlideshowBottomBar::kSelectId);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    // The download was withdrawn, not waited for: the service has not answered it yet.
    EXPECT_FALSE(CRequestManager::GetInstance()->IsBusy());
    const std::string picturePath = "/photo/minji/" + platform::utf8::FromWideLossy(album[1]) + "_";
    for (const auto& call : ReceivedCallRecords()) {
        EXPECT_NE(call.path.rfind(picturePath, 0), 0U) << call.path;
    }
    const SSlideshowResult* result = m_opener->GetKept<SSlideshowResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->key.itemNo, shown);
    AdvanceClock(5000);
    Pump();
    EXPECT_EQ(TopPage(), m_opener);
}

TEST_F(Slideshow, APictureThatDoesNotReadIsPassedOverAfterTheTwoSeconds)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_TRUE(OpenShow(kMinji, u"minji", album[0]));
    AddFault("kind=malformed&path=photo/minji/" + platform::utf8::FromWideLossy(album[1]) + "_&count=1");
    ASSERT_TRUE(RunToNextPicture());
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[1].c_str()));
    EXPECT_EQ(Show()->GetPicture(), nullptr);
    // The next photo follows after the two seconds of any picture, not at once.
    EXPECT_EQ(Show()->GetPendingStep(), CSlideshowScreen::kAdvanceTimer);
    const std::size_t before = ReceivedCalls().size();
    AdvanceClock(1950);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(CallsSince(before).empty());
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[1].c_str()));
    ASSERT_TRUE(RunToNextPicture());
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[2].c_str()));
    EXPECT_NE(Show()->GetPicture(), nullptr);
}

TEST_F(Slideshow, FailedCallsShowTheStatusAndLeaveTheBarsToGoOn)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    const std::string item = "hmyd.svc/minji/photo/folder/0/item/";
    const SFailureRow rows[] = {
        {"album page refused", "kind=refuse&path=hmyd.svc/minji/photo&status=503&count=1",
         u"503 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
         u"CSlideshowScreen"},
        {"album page 204", "kind=nocontent&path=hmyd.svc/minji/photo&count=1",
         u"204 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
         u"CSlideshowScreen"},
        {"photo refused", "kind=refuse&path=hmyd.svc/minji/photo/folder/0/item/&status=500",
         u"500 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
         u"CSlideshowScreen"},
        {"photo malformed", "kind=malformed&path=hmyd.svc/minji/photo/folder/0/item/",
         kServiceUnavailableText, u"CSlideshowScreen"},
        {"photo cut", "kind=cut&path=hmyd.svc/minji/photo/folder/0/item/",
         u"-1000 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
         u"CSlideshowScreen"},
        {"picture refused", "kind=bare&path=photo/minji/&status=404",
         u"404 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
         u"CSlideshowScreen"},
        {"blocked", "kind=block&path=hmyd.svc/minji/photo/folder/0/item/&member=minji", nullptr},
        {"service down", kServiceDown,
         u"-1000 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
         u"CSlideshowScreen"},
    };
    for (const SFailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        LogInAs(kMinji);
        m_opener = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr, EOpen::Alone));
        ExpectFailure(row, [&] {
            Manager().OpenScreen(
                new CSlideshowScreen(
                    nullptr,
                    {.key = {.ownerId = u"minji", .folderNo = u"0", .itemNo = CString(album[0].c_str())}}),
                nullptr);
            RunShow([this] { return Box() != nullptr || !IsScreenOfClass(TopPage(), u"CSlideshowScreen"); });
        });
        if (row.text != nullptr) {
            // The member has the bars again: select leaves.
            ASSERT_NE(Show(), nullptr);
            EXPECT_NE(ById(CSlideshowScreen::kBottomBarId), nullptr);
            TapBottomButton(CSlideshowBottomBar::kSelectId);
            ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
        }
        AskAdmin("POST", "clear");
        AskAdmin("POST", "release", "member=minji");
    }
}

TEST_F(Slideshow, RunsTheMotionSensorWhileItExists)
{
    const std::vector<std::u16string> album = AlbumOf(kSora, u"sora");
    // The program's own sensor: the device admits one opener, and a show opened by an earlier test
    // keeps it.
    CAccelSensor& sensor = *GetAccelSensor();
    for (int show = 1; show <= 2; ++show) {
        SCOPED_TRACE(show);
        LogInAs(kSora);
        m_opener = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr, EOpen::Alone));
        Manager().OpenScreen(new CSlideshowScreen(&sensor, {.key = {.ownerId = u"sora",
                                                                    .folderNo = u"0",
                                                                    .itemNo = CString(album[0].c_str())}}),
                             nullptr);
        ASSERT_TRUE(RunShow([this] { return Show() != nullptr && Show()->GetPicturesShown() > 0; }));
        // Started: the phone's turns reach the device.
        m_driver.TurnPhone(1000, 0, 0);
        ACCELREADING readings[2] = {};
        DWORD read = 0;
        ASSERT_TRUE(ReadFile(sensor.GetHandle(), readings, sizeof(readings), &read, nullptr));
        ASSERT_EQ(read, sizeof(ACCELREADING));
        EXPECT_EQ(readings[0].x, 1000);
        // Left: the sensor is stopped and turns are no longer kept; the next show starts it again.
        TapBottomButton(CSlideshowBottomBar::kSelectId);
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
        m_driver.TurnPhone(0, 1000, 0);
        ASSERT_TRUE(ReadFile(sensor.GetHandle(), readings, sizeof(readings), &read, nullptr));
        EXPECT_EQ(read, 0U);
    }
}

// The sensor's readings as the phone's poses: which way is down turns the picture by quarter
// turns; lying flat, or a reading without a clear side down, keeps the turn.
TEST(SlideshowTurns, ThePhonesPoseGivesThePicturesTurn)
{
    struct SRow
    {
        const char* name;
        ACCELREADING reading;
        int current;
        int turn;
    };
    const SRow rows[] = {
        {"upright", {0, -1000, 0}, 3, 0},
        {"on its left side", {-1000, 0, 0}, 0, 1},
        {"upside down", {0, 1000, 0}, 0, 2},
        {"on its right side", {1000, 0, 0}, 0, 3},
        {"tilted, mostly on its left side", {-700, -400, -300}, 0, 1},
        {"lying flat keeps the turn", {0, 0, -1000}, 3, 3},
        {"face down keeps the turn", {100, -50, 1000}, 1, 1},
        {"no side clearly down", {200, -300, 0}, 2, 2},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TurnOfReading(row.reading, row.current), row.turn);
    }
}

// A picture of three by two distinct pixels, turned by each quarter turn.
TEST(SlideshowTurns, APictureTurnsPixelForPixel)
{
    const DWORD pixels[] = {0x110000, 0x220000, 0x330000, 0x000044, 0x000055, 0x000066};
    auto picture = MakePicture(3, 2, pixels);
    ASSERT_NE(picture, nullptr);
    struct SRow
    {
        int turn;
        int width;
        int height;
        std::vector<DWORD> expected;
    };
    const SRow rows[] = {
        {0, 3, 2, {0x110000, 0x220000, 0x330000, 0x000044, 0x000055, 0x000066}},
        // Clockwise: the bottom row becomes the left column.
        {1, 2, 3, {0x000044, 0x110000, 0x000055, 0x220000, 0x000066, 0x330000}},
        {2, 3, 2, {0x000066, 0x000055, 0x000044, 0x330000, 0x220000, 0x110000}},
        {3, 2, 3, {0x330000, 0x000066, 0x220000, 0x000055, 0x110000, 0x000044}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.turn);
        std::unique_ptr<CImage> turned = TurnPicture(*picture, row.turn);
        ASSERT_NE(turned, nullptr);
        SIZE size{};
        turned->GetSize(&size);
        EXPECT_EQ(size.cx, row.width);
        EXPECT_EQ(size.cy, row.height);
        EXPECT_EQ(ReadPixels(*turned, row.width, row.height), row.expected);
    }
    CImage empty;
    EXPECT_EQ(TurnPicture(empty, 1), nullptr);
}

// The phone turned while the show runs (paused, so that the photo stays): the picture turns with
// it, fitted to the screen as it now stands. Album pictures are 640 x 480: upright or upside
// down 480 x 360, on either side 480 x 640; upside down is upright turned half round about the
// screen's centre, and so is the left side against the right.
TEST_F(Slideshow, TheSensorsTurnsTurnThePicture)
{
    // The program's own sensor: the device admits one opener, and a show opened by an earlier test
    // keeps it.
    CAccelSensor& sensor = *GetAccelSensor();
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_TRUE(OpenShow(kMinji, u"minji", album[0], u"0", &sensor));
    Tap(ById(CSlideshowScreen::kPictureId));
    Pump();
    ASSERT_TRUE(Show()->AreBarsHidden());
    struct SPose
    {
        const char* name;
        ACCELREADING reading;
        int turn;
        RECT place;
    };
    const SPose poses[] = {
        {"upright", {0, -1000, 0}, 0, {0, 194, 480, 554}},
        {"upside down", {0, 1000, 0}, 2, {0, 194, 480, 554}},
        {"on its left side", {-1000, 0, 0}, 1, {0, 54, 480, 694}},
        {"lying flat: as it was", {0, 0, -1000}, 1, {0, 54, 480, 694}},
        {"on its right side", {1000, 0, 0}, 3, {0, 54, 480, 694}},
    };
    // Points well inside the picture and clear of the strips, and what the screen showed there.
    // Each with its opposite about the screen's centre (479 - x, 747 - y).
    std::vector<POINT> points;
    for (int y = 210; y <= 370; y += 40) {
        for (int x = 20; x <= 220; x += 50) {
            for (const POINT point :
                 {POINT{x, y}, POINT{479 - x, y}, POINT{x, 747 - y}, POINT{479 - x, 747 - y}}) {
                points.push_back(point);
            }
        }
    }
    std::map<int, std::vector<COLORREF>> shown;
    for (const SPose& pose : poses) {
        SCOPED_TRACE(pose.name);
        m_driver.TurnPhone(pose.reading.x, pose.reading.y, pose.reading.z);
        AdvanceClock(CSlideshowScreen::kSensorMilliseconds);
        Pump();
        EXPECT_EQ(Show()->GetTurn(), pose.turn);
        auto* button = dynamic_cast<CImageButton*>(ById(CSlideshowScreen::kPictureId));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->m_rect.left, pose.place.left);
        EXPECT_EQ(button->m_rect.top, pose.place.top);
        EXPECT_EQ(button->m_rect.right, pose.place.right);
        EXPECT_EQ(button->m_rect.bottom, pose.place.bottom);
        SIZE size{};
        Show()->GetPicture()->GetSize(&size);
        EXPECT_EQ(size.cx, pose.place.right - pose.place.left);
        EXPECT_EQ(size.cy, pose.place.bottom - pose.place.top);
        std::vector<COLORREF> colors;
        for (const POINT& point : points) {
            colors.push_back(GetPixel(point.x, point.y));
        }
        shown[pose.turn] = colors;
        Screenshot(std::string("slideshow-turned-") + std::to_string(pose.turn));
    }
    // Half a turn apart: each point shows what the other turn showed at the point opposite it.
    const auto opposite = [&points](const std::vector<COLORREF>& colors, POINT point) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (points[i].x == 479 - point.x && points[i].y == 747 - point.y) {
                return colors[i];
            }
        }
        return COLORREF{0xFFFFFFFF};
    };
    for (const auto& [one, other] : {std::pair{0, 2}, std::pair{1, 3}}) {
        SCOPED_TRACE(one);
        int compared = 0;
        int differing = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const COLORREF there = opposite(shown[other], points[i]);
            if (there == COLORREF{0xFFFFFFFF}) {
                continue;
            }
            ++compared;
            EXPECT_EQ(shown[one][i], there) << points[i].x << "," << points[i].y;
            differing += shown[one][i] != shown[other][i] ? 1 : 0;
        }
        EXPECT_GT(compared, 20);
        EXPECT_GT(differing, 0); // the turn did change what the screen shows
    }
    // The next photo comes turned as the phone is held.
    Tap(ById(CSlideshowScreen::kPictureId));
    ASSERT_TRUE(RunToNextPicture());
    EXPECT_EQ(Show()->GetTurn(), 3);
    SIZE size{};
    Show()->GetPicture()->GetSize(&size);
    EXPECT_EQ(size.cx, 480);
    EXPECT_EQ(size.cy, 640);
    // Left before the sensor goes.
    TapBottomButton(CSlideshowBottomBar::kSelectId);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
}

} // namespace
