// A picture the picture host is slow to give, or never gives, on the manual clock: the photo and the
// slideshow show only once their picture has come, a photo shown before staying, whole, until then;
// one that never comes gives up at the download's time-out, its notice shows, and the member goes
// on from where they were.
#include "PhotoItemFixture.h"
#include "SlideshowFixture.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/SlideshowBottomBar.h"
#include "screens/album/SlideshowTopBar.h"
#include "screens/common/AnswerPolicy.h"
#include "shell/PictureDownloadPool.h"
#include "ui/ImageButton.h"

#include "service/api/RequestManager.h"
#include "service/http/HttpClient.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr const char* kHangingPictures = "kind=late&path=photo/minji/&delay=60000";
// Slow, but well within the time-out: the clock stands still while the service holds it.
constexpr const char* kSlowPictures = "kind=late&path=photo/minji/&delay=1500";
constexpr DWORD kTimeOut = CRequestManager::kAnswerWaitMilliseconds;
// The time-out counts from the program's own wait for the answer, which begins a moment after the
// service has the call, while the test moves the clock on many steps in the time a loaded machine
// may take to schedule the waiting thread: the notice comes at the time-out of that wait, never
// before the time-out counted from the call, and here within a generous limit. (When exactly a
// wait gives up is the HTTP client's and the picture pool's own tests', which know when it began.)
constexpr DWORD kClockLimit = 6 * kTimeOut;
constexpr DWORD kStep = 100;

// The fixture of the album screens with the clock moved on a step at a time while the service holds
// pictures back.
template <class TBase>
class CHangingPictureFixture : public TBase
{
protected:
    // The answers the service holds back now: a picture's call waits for one.
    int HeldAnswers() const { return this->m_server->GetHeldAnswerCount(); }
    // The calls the service has met the pictures' fault with (held back, or let go).
    std::size_t FaultedCalls() const { return this->m_server->GetFaults().GetTakenCount(); }
    // Moves the clock on while no call is under way, until the service holds a picture back.
    bool UntilAPictureIsHeld()
    {
        return this->WaitFor([this] {
            if (!CRequestManager::GetInstance()->IsBusy()) {
                this->AdvanceClock(kStep);
            }
            return HeldAnswers() > 0;
        });
    }
    // Moves the clock on a step at a time until the condition holds, checking what must hold
    // meanwhile at each step before; gives the device time it took (or the limit when it never
    // held). The clock moves only while the program waits on it: with no call under way, or with
    // the calls under way waiting for answers the service holds back; a call's other work (its
    // start, the end of a call given up, the hand-over of its answer) is awaited first.
    DWORD RunClockUntil(DWORD limit, const std::function<bool()>& done,
                        const std::function<void()>& meanwhile)
    {
        const ULONGLONG start = platform::GetClockMilliseconds();
        for (;;) {
            EXPECT_TRUE(this->WaitFor([this] { return WaitsOnTheClock(); }));
            const auto elapsed = static_cast<DWORD>(platform::GetClockMilliseconds() - start);
            if (done()) {
                return elapsed;
            }
            if (elapsed >= limit) {
                return limit;
            }
            meanwhile();
            this->AdvanceClock(kStep);
        }
    }
    // Every call under way waits for an answer the service holds back, and no call is starting or
    // ending: the program's call, when one is under way, is at its exchange, and no call shows the
    // busy state but those exchanges (and a screen change waiting for them). (That each exchange waits
    // on the clock already is the clock's own condition to move: CScreenTest::AdvanceClock.)
    bool WaitsOnTheClock()
    {
        const int exchanges = CHttpClient::GetExchangesUnderWay();
        const LONG pending = this->Manager().IsIdle() ? 0 : 1;
        // The picture pool's lanes whose tickets gave up end their calls (they run no ticket that
        // shows the busy state, but are not free yet).
        CPictureDownloadPool* pool = CPictureDownloadPool::FindInstance();
        const bool lanesEnding = pool != nullptr && !pool->IsIdle() && !pool->HasBusyDownload();
        return (!CRequestManager::GetInstance()->IsBusy() || exchanges > 0) && exchanges <= HeldAnswers() &&
               GetBusyCount() <= exchanges + pending && !lanesEnding;
    }
};

class HangingPhotoPicture : public CHangingPictureFixture<CPhotoItemFixture>
{
protected:
    SOpenedPhotoItem Opening(const CString& number)
    {
        return {.kind = EPhotoItemKind::FromAlbumList,
                .key = {.ownerId = u"minji", .ownerName = u"김민지", .folderNo = u"0", .itemNo = number},
                .shown = {.folderName = u"전체보기"},
                .list = {.page = 1}};
    }
    // The photo shown, at rest, nothing busy, no box.
    bool ShowsPhoto(const CString& number)
    {
        return WaitFor([&] {
            return Manager().IsIdle() && Photo() != nullptr && Photo()->GetItemNo() == number &&
                   !Photo()->IsStepping() && GetBusyCount() == 0;
        });
    }
    // The picture's button of the shown photo, with its picture.
    SIZE ShownPicture()
    {
        auto* picture = dynamic_cast<CImageButton*>(InPhoto(CPhotoItemScreen::ID_PICTURE));
        if (picture == nullptr) {
            return SIZE{};
        }
        return SIZE{picture->m_rect.right - picture->m_rect.left,
                    picture->m_rect.bottom - picture->m_rect.top};
    }
};

// Opened, the photo waits for its picture, the pen held, and shows nothing of itself; at the
// download's time-out the notice shows over the screen it was opened from, which the member uses.
TEST_F(HangingPhotoPicture, ThePhotoWaitsForItsPictureAndGivesUpAtTheTimeOut)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    ASSERT_FALSE(photos.empty());
    LogInOverOpener(kMinji);
    AddFault(kHangingPictures);
    RunClockOverHeldAnswers(true);
    Manager().OpenScreen(NewPhotoItem(Opening(photos[0].number)), nullptr);
    ASSERT_TRUE(UntilAPictureIsHeld());
    const DWORD shownAt = RunClockUntil(
        kClockLimit, [this] { return Box() != nullptr; },
        [this] {
            EXPECT_FALSE(Manager().IsIdle());
            EXPECT_GT(GetBusyCount(), 0);
        });
    EXPECT_GE(shownAt, kTimeOut);
    EXPECT_LT(shownAt, kClockLimit);
    EXPECT_EQ(FaultedCalls(), 1U);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), kServiceUnavailableText);
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(
        WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener && GetBusyCount() == 0; }));
}

// The next photo: the shown one stays, whole and locked, while the next one's picture hangs; at the
// time-out the notice, and the shown photo is the screen's photo again, its tabs taken.
TEST_F(HangingPhotoPicture, TheShownPhotoStaysWhileTheNextOnesPictureHangs)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    ASSERT_GE(photos.size(), 3u);
    ASSERT_NE(OpenPhoto(kMinji, u"minji", photos[0].number), nullptr);
    ASSERT_TRUE(ShowsPhoto(photos[0].number));
    const SIZE picture = ShownPicture();
    ASSERT_GT(picture.cx, 0);
    const int next = Photo()->GetNextPhoto();
    AddFault(std::string(kHangingPictures) + "&count=1");
    RunClockOverHeldAnswers(true);
    Tap(Tabs()->GetTab(CPhotoItemScreen::TAB_NEXT));
    ASSERT_TRUE(UntilAPictureIsHeld());
    const DWORD shownAt = RunClockUntil(
        kClockLimit, [this] { return Box() != nullptr; },
        [&] {
            ASSERT_NE(Photo(), nullptr);
            EXPECT_TRUE(Photo()->IsStepping());
            EXPECT_EQ(Photo()->GetItemNo(), photos[0].number);
            EXPECT_EQ(ShownTitle(), photos[0].title);
            EXPECT_EQ(ShownPicture().cy, picture.cy);
        });
    EXPECT_GE(shownAt, kTimeOut);
    EXPECT_LT(shownAt, kClockLimit);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxText(), kServiceUnavailableText);
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(ShowsPhoto(photos[0].number));
    EXPECT_EQ(ShownTitle(), photos[0].title);
    EXPECT_EQ(Photo()->GetNextPhoto(), next);
    Screenshot("photo-item-next-picture-gave-up");
    // The next photo again, its picture given this time.
    TapTab(CPhotoItemScreen::TAB_NEXT);
    CString nextNumber;
    nextNumber.Format(u"%d", next);
    ASSERT_TRUE(ShowsPhoto(nextNumber));
}

// A slow picture: the photo shows once it has come, with it, and the next photo replaces the
// shown one once its own has come.
TEST_F(HangingPhotoPicture, ASlowPictureShowsWithItsPhoto)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    ASSERT_GE(photos.size(), 2u);
    LogInOverOpener(kMinji);
    AddFault(kSlowPictures);
    Manager().OpenScreen(NewPhotoItem(Opening(photos[0].number)), nullptr);
    // Held by the service, the picture keeps the photo from showing.
    ASSERT_TRUE(UntilAPictureIsHeld());
    EXPECT_FALSE(Manager().IsIdle());
    ASSERT_TRUE(ShowsPhoto(photos[0].number));
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(ShownTitle(), photos[0].title);
    const SIZE first = ShownPicture();
    EXPECT_GT(first.cx, 0);
    EXPECT_GT(first.cy, 0);
    Screenshot("photo-item-slow-picture");

    Tap(Tabs()->GetTab(CPhotoItemScreen::TAB_NEXT));
    ASSERT_TRUE(UntilAPictureIsHeld());
    ASSERT_NE(Photo(), nullptr);
    EXPECT_TRUE(Photo()->IsStepping());
    EXPECT_EQ(ShownTitle(), photos[0].title);
    ASSERT_TRUE(ShowsPhoto(photos[1].number));
    EXPECT_EQ(ShownTitle(), photos[1].title);
    EXPECT_GT(ShownPicture().cy, 0);
    EXPECT_EQ(Box(), nullptr);
}

class HangingSlideshowPicture : public CHangingPictureFixture<SlideshowTest>
{
protected:
    void OpenShowOf(const std::u16string& photo)
    {
        LogInAs(kMinji);
        m_opener = new CResultReceiverPage;
        m_opener->Keep<SSlideshowResult>();
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr, EOpen::Alone));
        Manager().OpenScreen(new CSlideshowScreen(nullptr, {.key = {.ownerId = u"minji",
                                                                    .ownerName = u"김민지",
                                                                    .folderNo = u"0",
                                                                    .itemNo = CString(photo.c_str())}}),
                             nullptr);
    }
};

// The show opens with its first picture: one that never comes holds the opening, the pen with it,
// until the download's time-out; then the notice with the status over the show, whose bars the
// member then has (select hands the photo back).
TEST_F(HangingSlideshowPicture, TheShowWaitsForItsFirstPictureAndGivesUpAtTheTimeOut)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_GE(album.size(), 2u);
    AddFault(kHangingPictures);
    RunClockOverHeldAnswers(true);
    OpenShowOf(album[0]);
    // The album's pages and the photo come in on the clock; the picture never does.
    ASSERT_TRUE(UntilAPictureIsHeld());
    ASSERT_EQ(Box(), nullptr);
    const DWORD shownAt = RunClockUntil(
        kClockLimit, [this] { return Box() != nullptr; },
        [this] {
            EXPECT_FALSE(Manager().IsIdle());
            EXPECT_EQ(ById(CSlideshowScreen::kBottomBarId), nullptr);
        });
    EXPECT_GE(shownAt, kTimeOut);
    EXPECT_LT(shownAt, kClockLimit);
    EXPECT_EQ(FaultedCalls(), 1U);
    ASSERT_NE(Box(), nullptr);
    CString notice;
    notice.Format(kServiceUnavailableStatusFirstText, -1000);
    EXPECT_EQ(BoxText(), notice.Str());
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Show() != nullptr; }));
    EXPECT_EQ(Show()->GetPicture(), nullptr);
    ASSERT_NE(ById(CSlideshowScreen::kBottomBarId), nullptr);
    Screenshot("slideshow-first-picture-gave-up");
    TapBottomButton(CSlideshowBottomBar::kSelectId);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SSlideshowResult* result = m_opener->GetKept<SSlideshowResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->key.itemNo, CString(album[0].c_str()));
}

// Next, its picture hanging: the photo shown stays the one the show stands at, its title, its place
// and what select hands back; at the time-out the notice, and the show goes on from that photo.
TEST_F(HangingSlideshowPicture, TheShownPhotoStaysWhileTheNextOnesPictureHangs)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_GE(album.size(), 3u);
    ASSERT_TRUE(OpenShow(kMinji, u"minji", album[0]));
    const CString title = Show()->GetTopBar()->GetTitle();
    AddFault(std::string(kHangingPictures) + "&count=1");
    RunClockOverHeldAnswers(true);
    TapBottomButton(CSlideshowBottomBar::kNextId);
    ASSERT_TRUE(UntilAPictureIsHeld());
    const DWORD shownAt = RunClockUntil(
        kClockLimit, [this] { return Box() != nullptr; },
        [&] {
            ASSERT_NE(Show(), nullptr);
            EXPECT_EQ(Show()->GetPhotoNo(), CString(album[0].c_str()));
            EXPECT_EQ(Show()->GetPosition(), 1);
            EXPECT_EQ(Show()->GetTopBar()->GetTitle(), title);
        });
    EXPECT_GE(shownAt, kTimeOut);
    EXPECT_LT(shownAt, kClockLimit);
    ASSERT_NE(Box(), nullptr);
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Show() != nullptr; }));
    EXPECT_EQ(Show()->GetTopBar()->GetTitle(), title);
    EXPECT_NE(Show()->GetPicture(), nullptr);
    EXPECT_EQ(Show()->GetPosition(), 1);
    TapBottomButton(CSlideshowBottomBar::kSelectId);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SSlideshowResult* result = m_opener->GetKept<SSlideshowResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->key.itemNo, CString(album[0].c_str()));
}

// A slow first picture: the show opens with it.
TEST_F(HangingSlideshowPicture, ASlowFirstPictureOpensTheShowWithIt)
{
    const std::vector<std::u16string> album = AlbumOf(kMinji, u"minji");
    ASSERT_FALSE(album.empty());
    AddFault(std::string(kSlowPictures) + "&count=1");
    OpenShowOf(album[0]);
    ASSERT_TRUE(UntilAPictureIsHeld());
    EXPECT_FALSE(Manager().IsIdle());
    EXPECT_EQ(ById(CSlideshowScreen::kBottomBarId), nullptr);
    ASSERT_TRUE(RunShow([this] { return Show() != nullptr && Show()->GetPicturesShown() > 0; }));
    EXPECT_NE(Show()->GetPicture(), nullptr);
    EXPECT_NE(ById(CSlideshowScreen::kBottomBarId), nullptr);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Show()->GetPhotoNo(), CString(album[0].c_str()));
}

// An album list whose thumbnails hang: the page shows, and its thumbnails' downloads hold the pen
// (they show the busy state) for one call's time-out, not one after another: the thumbnails that
// wait for a download lane give up with the lanes, without a call of their own. Back then leaves.
class HangingThumbnails : public CHangingPictureFixture<CAlbumFixture>
{};

TEST_F(HangingThumbnails, HoldThePenForOneTimeOutAndBackLeaves)
{
    LogInOverOpener(kMinji);
    AddFault(kHangingPictures);
    RunClockOverHeldAnswers(true);
    Manager().OpenScreen(
        new CAlbumListScreen(
            {.kind = EAlbumListKind::FromContent, .ownerId = u"minji", .ownerName = u"김민지"}),
        nullptr);
    ASSERT_TRUE(WaitFor([this] {
        if (!CRequestManager::GetInstance()->IsBusy() && !Manager().IsIdle()) {
            AdvanceClock(kStep);
        }
        return Manager().IsIdle() && Album() != nullptr && Grid() != nullptr;
    }));
    ASSERT_GT(Grid()->GetCellCount(), CPictureDownloadPool::kLaneCount);
    // Every lane waits for a thumbnail the service holds back; the rest wait for a lane.
    ASSERT_TRUE(WaitFor([this] { return HeldAnswers() == CPictureDownloadPool::kLaneCount; }));
    CPictureDownloadPool* pool = CPictureDownloadPool::FindInstance();
    ASSERT_NE(pool, nullptr);
    const auto holdsThePen = [pool] { return GetBusyCount() > 0 || pool->HasBusyDownload(); };
    // The pen held for the whole time-out...
    const DWORD heldFor = RunClockUntil(
        kTimeOut, [&] { return !holdsThePen(); }, [&] { EXPECT_TRUE(holdsThePen()); });
    EXPECT_EQ(heldFor, kTimeOut);
    // ... and let go once it is over, with the clock standing still: not one time-out after
    // another (the thumbnails waiting for a lane waiting one more). On a loaded machine the lanes
    // come to their time-out late in real time, so the clock must not run on meanwhile.
    EXPECT_TRUE(WaitFor([&] { return !holdsThePen(); })) << "the pen still held after one time-out";
    EXPECT_EQ(FaultedCalls(), static_cast<std::size_t>(CPictureDownloadPool::kLaneCount));
    Screenshot("album-list-thumbnails-gave-up");
    Tap(&TitleBar()->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
}

} // namespace
