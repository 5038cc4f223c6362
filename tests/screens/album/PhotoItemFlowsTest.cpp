// The photo item's commands against the local service: the previous and next photos in place,
// across a page of the album list and at both ends; a step that fails leaves the photo usable;
// the badge to the comments or the first comment's entry; deleting; the album and slideshow tabs;
// going back; and every failure row of its calls.
#include "PhotoItemFixture.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoCommentsScreen.h"
#include "screens/album/PhotoViewerScreen.h"
#include "screens/album/SlideshowBottomBar.h"
#include "screens/album/SlideshowScreen.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "screens/writing/forms/InputFormScreen.h"

#include "service/api/RequestManager.h"

#include "support/Printers.h"

#include "platform/DisplaySettings.h"
#include "platform/GdiBitmap.h"
#include "platform/GdiObjects.h"
#include "platform/Window.h"
#include "ui/MainWindow.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

std::string TextOf(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom) + ")";
}

constexpr int kDoneX = 425; // the text entry's done button
constexpr int kDoneY = 35;

class PhotoItemFlows : public CPhotoItemFixture
{
protected:
    // 정지우's first photo of her third folder opened for 김민지 with the kind; its number kept.
    CPhotoItemScreen* OpenJiwoosFirstPhoto(EPhotoItemKind kind)
    {
        const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"jiwoo", u"3");
        if (photos.empty()) {
            ADD_FAILURE() << "정지우's folder lists no photo";
            return nullptr;
        }
        m_number = photos[0].number;
        return OpenPhoto(kMinji, u"jiwoo", m_number, NavKind(kind), u"3");
    }
    // The picture tapped: the full-screen viewer's top bar, whose first button closes it; null
    // when the viewer did not open.
    CContainer* OpenViewer()
    {
        TapInScrollView(PhotoView(), InPhoto(CPhotoItemScreen::ID_PICTURE));
        if (!WaitForScreen(u"CPhotoViewerScreen")) {
            return nullptr;
        }
        return dynamic_cast<CContainer*>(FindWithin(
            TopPage(), [](CControl* control) { return control->m_id == CPhotoViewerScreen::kTopBarId; }));
    }

    // The slideshow tab tapped: the show once its first picture is in; null when it did not come.
    // The clock moves on between its calls (its steps run on timers), never while one is under
    // way, whose time-out it would otherwise run out on a slow machine.
    CSlideshowScreen* OpenSlideshow()
    {
        Tap(Tabs()->GetTab(CPhotoItemScreen::TAB_SLIDESHOW));
        CSlideshowScreen* slideshow = nullptr;
        const bool shown = WaitFor([this, &slideshow] {
            if (!CRequestManager::GetInstance()->IsBusy()) {
                m_driver.AdvanceClock(100);
            }
            slideshow = dynamic_cast<CSlideshowScreen*>(TopPage());
            return Manager().IsIdle() && slideshow != nullptr && slideshow->GetPicture() != nullptr;
        });
        return shown ? slideshow : nullptr;
    }

    CString m_number;
};

TEST_F(PhotoItemFlows, PreviousAndNextStepInPlaceAcrossTheAlbumsPages)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    ASSERT_GE(photos.size(), 17U);
    // The last photo of the first page of fifteen: its next photo heads the second page.
    CPhotoItemScreen* screen = OpenPhoto(kMinji, u"minji", photos[14].number);
    ASSERT_NE(screen, nullptr);
    const std::size_t before = ServiceCalls().size();
    TapTab(CPhotoItemScreen::TAB_NEXT);
    EXPECT_EQ(Photo(), screen);
    EXPECT_EQ(ShownTitle(), photos[15].title);
    EXPECT_EQ(screen->GetItemNo(), photos[15].number);
    EXPECT_EQ(CallsSince(before),
              (Lines{"GET /hmyd.svc/minji/photo/item/" + ToUtf8(photos[15].number.Str())}));
    EXPECT_FALSE(screen->IsStepping());
    TapTab(CPhotoItemScreen::TAB_PREVIOUS);
    TapTab(CPhotoItemScreen::TAB_PREVIOUS);
    EXPECT_EQ(Photo(), screen);
    EXPECT_EQ(ShownTitle(), photos[13].title);
    EXPECT_EQ(screen->GetItemNo(), photos[13].number);
    TapTab(CPhotoItemScreen::TAB_NEXT);
    EXPECT_EQ(ShownTitle(), photos[14].title);
    EXPECT_FALSE(screen->IsStepping());
}

TEST_F(PhotoItemFlows, AFailedStepLeavesThePhotoUsable)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    CPhotoItemScreen* screen = OpenPhoto(kMinji, u"minji", photos[3].number);
    ASSERT_NE(screen, nullptr);
    AddFault("kind=refuse&status=500&description=점검 중입니다&count=1&path=hmyd.svc/minji/photo/item/" +
             ToUtf8(photos[4].number.Str()));
    Tap(Tabs()->GetTab(CPhotoItemScreen::TAB_NEXT));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    EXPECT_EQ(BoxText(), kServiceUnavailableText);
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() == nullptr; }));
    EXPECT_EQ(Photo(), screen);
    EXPECT_FALSE(screen->IsStepping());
    EXPECT_EQ(ShownTitle(), photos[3].title);
    // The next tap goes on.
    TapTab(CPhotoItemScreen::TAB_NEXT);
    EXPECT_EQ(ShownTitle(), photos[4].title);
}

TEST_F(PhotoItemFlows, TheBadgeOpensTheCommentsWithThePicture)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    const auto commented = std::find_if(photos.begin(), photos.end(),
                                        [](const SListedPhoto& photo) { return photo.comments > 0; });
    ASSERT_NE(commented, photos.end());
    ASSERT_NE(OpenPhoto(kMinji, u"minji", commented->number), nullptr);
    TapInScrollView(PhotoView(), Badge());
    ASSERT_TRUE(WaitForScreen(u"CPhotoCommentsScreen"));
    // The comments take the photo as it was loaded: its title and its picture.
    const auto* comments = dynamic_cast<CPhotoCommentsScreen*>(TopPage());
    ASSERT_NE(comments, nullptr);
    EXPECT_EQ(comments->GetPhotoTitle(), commented->title);
    EXPECT_FALSE(comments->GetPicture().empty());
}

// What the comments hand back names the photo, not the way the photo was opened: a photo opened by
// id still goes back to the home page after its comments were left.
TEST_F(PhotoItemFlows, LeavingTheCommentsKeepsTheWayBack)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    const auto commented = std::find_if(photos.begin(), photos.end(),
                                        [](const SListedPhoto& photo) { return photo.comments > 0; });
    ASSERT_NE(commented, photos.end());
    CPhotoItemScreen* screen = OpenPhoto(kMinji, u"minji", commented->number, NavKind(EPhotoItemKind::ById));
    ASSERT_NE(screen, nullptr);
    m_opener->Keep<SHomeOpening>();
    TapInScrollView(PhotoView(), Badge());
    ASSERT_TRUE(WaitForScreen(u"CPhotoCommentsScreen"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle(); }));
    Tap(FindById(CTitleBar::kLeftButtonId, FindById(CPhotoCommentsScreen::ID_TITLE_BAR)));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this, screen] { return Manager().IsIdle() && TopPage() == screen; }));
    EXPECT_EQ(screen->GetOpeningKind(), NavKind(EPhotoItemKind::ById));
    EXPECT_EQ(screen->GetItemNo(), commented->number);
    Tap(&PhotoTitleBar()->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SHomeOpening* home = m_opener->GetKept<SHomeOpening>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->kind, EHomeKind::Return);
    EXPECT_EQ(home->ownerId, CString(u"minji"));
}

TEST_F(PhotoItemFlows, TheFirstCommentIsWrittenThenTheCommentsShow)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kJiwoo, u"jiwoo", u"5");
    ASSERT_EQ(photos.size(), 2U);
    CPhotoItemScreen* screen =
        OpenPhoto(kJiwoo, u"jiwoo", photos[1].number, NavKind(EPhotoItemKind::FromAlbumList), u"5");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Badge()->ShowsPlus());
    TapInScrollView(PhotoView(), Badge());
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    // Left without a text: the photo is asked for again and stays.
    Tap(FindById(CTitleBar::kLeftButtonId, FindById(CInputFormScreen::kTitleBarId)));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this, screen] { return Manager().IsIdle() && TopPage() == screen; }));

    TapInScrollView(PhotoView(), Badge());
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    const std::size_t before = ServiceCalls().size();
    Type(u"첫 댓글이에요");
    TapAt(kDoneX, kDoneY);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CPhotoCommentsScreen"));
    // The comment, then the comments' first page, which shows it.
    EXPECT_EQ(CallsSince(before),
              (Lines{"POST /hmyd.svc/jiwoo/photo/folder/5/item/" + ToUtf8(photos[1].number.Str()) + "/reply",
                     "GET /hmyd.svc/jiwoo/photo/" + ToUtf8(photos[1].number.Str()) + "/reply?page=1"}));
    // The comments took the entry's place: the photo lies right under them.
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), screen);
    EXPECT_EQ(ListPhotos(kJiwoo, u"jiwoo", u"5")[1].comments, 1);
}

// The first comment's form refused, sent again: the comment is written and the comments open.
TEST_F(PhotoItemFlows, ARefusedFormSentAgainReachesTheScreen)
{
    ExpectSentAgainAfterRefusal({"photo-item-first-comment",
                                 [this] {
                                     const std::vector<SListedPhoto> photos =
                                         ListPhotos(kJiwoo, u"jiwoo", u"5");
                                     ASSERT_EQ(photos.size(), 2U);
                                     ASSERT_NE(OpenPhoto(kJiwoo, u"jiwoo", photos[1].number,
                                                         NavKind(EPhotoItemKind::FromAlbumList), u"5"),
                                               nullptr);
                                     ASSERT_TRUE(Badge()->ShowsPlus());
                                     TapInScrollView(PhotoView(), Badge());
                                 },
                                 "hmyd.svc/jiwoo/photo/folder/5/item/",
                                 [this] { return IsScreenOfClass(TopPage(), u"CPhotoCommentsScreen"); }});
}

TEST_F(PhotoItemFlows, AFailedCommentLeavesTheEntryWhoseNextAnswerStillCounts)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kJiwoo, u"jiwoo", u"5");
    ASSERT_EQ(photos.size(), 2U);
    CPhotoItemScreen* screen =
        OpenPhoto(kJiwoo, u"jiwoo", photos[1].number, NavKind(EPhotoItemKind::FromAlbumList), u"5");
    ASSERT_NE(screen, nullptr);
    TapInScrollView(PhotoView(), Badge());
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    CPage* entry = TopPage();
    AddFault("kind=refuse&status=500&count=1&method=POST&path=hmyd.svc/jiwoo/photo/");
    Type(u"실패할 댓글");
    TapAt(kDoneX, kDoneY);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    EXPECT_EQ(BoxText(), kServiceUnavailableText);
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitFor([this, entry] { return Manager().IsIdle() && TopPage() == entry; }));
    // Sent again, it is written.
    TapAt(kDoneX, kDoneY);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CPhotoCommentsScreen"));
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), screen);
}

TEST_F(PhotoItemFlows, TheOwnerDeletesThePhoto)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kJiwoo, u"jiwoo", u"5");
    ASSERT_EQ(photos.size(), 2U);
    ASSERT_NE(OpenPhoto(kJiwoo, u"jiwoo", photos[0].number, NavKind(EPhotoItemKind::FromAlbumList), u"5"),
              nullptr);
    Tap(&PhotoTitleBar()->m_rightButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"정말 삭제 하시겠습니까?");
    EXPECT_EQ(Box()->GetTitle(), CString(u"삭제"));
    // No keeps it.
    Tap(FindByText(u"아니오"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Photo() != nullptr; }));
    EXPECT_EQ(ListPhotos(kJiwoo, u"jiwoo", u"5").size(), 2U);

    const std::size_t before = ServiceCalls().size();
    Tap(&PhotoTitleBar()->m_rightButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"삭제 되었습니다.");
    EXPECT_EQ(CallsSince(before),
              (Lines{"DELETE /hmyd.svc/jiwoo/photo/folder/5/item/" + ToUtf8(photos[0].number.Str())}));
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    EXPECT_EQ(ListPhotos(kJiwoo, u"jiwoo", u"5").size(), 1U);
}

TEST_F(PhotoItemFlows, TheTabsOpenTheAlbumAndTheSlideshow)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"jiwoo", u"3");
    ASSERT_EQ(photos.size(), 4U);
    CPhotoItemScreen* screen =
        OpenPhoto(kMinji, u"jiwoo", photos[1].number, NavKind(EPhotoItemKind::FromAlbumList), u"3");
    ASSERT_NE(screen, nullptr);
    // The show starts at the photo shown; its steps run on the clock.
    CSlideshowScreen* slideshow = OpenSlideshow();
    ASSERT_NE(slideshow, nullptr);
    EXPECT_EQ(slideshow->GetPhotoNo(), photos[1].number);
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this, screen] { return Manager().IsIdle() && TopPage() == screen; }));
    EXPECT_EQ(ShownTitle(), photos[1].title);

    Tap(Tabs()->GetTab(CPhotoItemScreen::TAB_ALBUM));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CAlbumListScreen"));
    CAlbumListScreen* album = Album();
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->GetKind(), EAlbumListKind::FromPhoto);
    EXPECT_EQ(album->GetFolderNo(), CString(u"3"));
    // Its back button returns to the photo.
    Tap(&TitleBar()->m_leftButton);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this, screen] { return Manager().IsIdle() && TopPage() == screen; }));
}

// The picture opens the full-screen viewer with a copy of it; either of its buttons comes back.
TEST_F(PhotoItemFlows, ThePictureOpensTheViewer)
{
    CPhotoItemScreen* screen = OpenJiwoosFirstPhoto(EPhotoItemKind::FromAlbumList);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(OpenViewer(), nullptr);
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this, screen] { return Manager().IsIdle() && TopPage() == screen; }));
}

// A photo shown anew (opened, or back from the full-screen viewer) sets the display upright and
// the main window to the work area once its picture is in, the back buffer as large as the
// window; a step to the previous or next photo leaves them as they are.
TEST_F(PhotoItemFlows, APhotoShownAnewSetsTheDisplayAndTheWindowUpright)
{
    const RECT workArea{0, 52, 480, 800};
    const auto windowRect = [] {
        RECT rect{};
        ::GetWindowRect(GetMainWindow(), &rect);
        return TextOf(rect);
    };
    const auto backBufferSize = [this] {
        BITMAP bitmap{};
        ::GetObjectW(::GetCurrentObject(Manager().GetBackBufferDC(), OBJ_BITMAP), sizeof(BITMAP), &bitmap);
        return std::to_string(bitmap.bmWidth) + "x" + std::to_string(bitmap.bmHeight);
    };
    const int changes = m_driver.GetShellState().orientationChanges;
    CPhotoItemScreen* screen = OpenJiwoosFirstPhoto(EPhotoItemKind::FromAlbumList);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(WaitForRequests());
    Pump();
    EXPECT_EQ(m_driver.GetShellState().orientationChanges, changes + 1);
    EXPECT_EQ(m_driver.GetShellState().orientation, static_cast<DWORD>(DMDO_0));
    EXPECT_EQ(windowRect(), TextOf(workArea));

    // In place: the next photo leaves the display alone.
    ASSERT_NE(screen->GetNextPhoto(), 0);
    TapTab(CPhotoItemScreen::TAB_NEXT);
    Pump();
    EXPECT_EQ(m_driver.GetShellState().orientationChanges, changes + 1);

    // The phone turned the window while the viewer showed the picture: back on the photo, upright.
    CContainer* bar = OpenViewer();
    ASSERT_NE(bar, nullptr);
    ::MoveWindow(GetMainWindow(), 0, 0, 800, 480, TRUE);
    ASSERT_EQ(windowRect(), "(0,0,800,480)");
    Manager().GoBack(0, nullptr); // as its close button does
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this, screen] { return Manager().IsIdle() && TopPage() == screen; }));
    Pump();
    EXPECT_EQ(m_driver.GetShellState().orientationChanges, changes + 2);
    EXPECT_EQ(windowRect(), TextOf(workArea));
    EXPECT_EQ(backBufferSize(), "480x748");
}

// Closing the viewer shows the photo again as it was opened: its back button still goes where the
// opening says (a photo by id: back to the home page), not where an unknown opening would.
TEST_F(PhotoItemFlows, ClosingTheViewerKeepsTheWayBack)
{
    CPhotoItemScreen* screen = OpenJiwoosFirstPhoto(EPhotoItemKind::ById);
    ASSERT_NE(screen, nullptr);
    m_opener->Keep<SHomeOpening>();
    CContainer* bar = OpenViewer();
    ASSERT_NE(bar, nullptr);
    Tap(bar->GetChildren().GetHead());
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this, screen] { return Manager().IsIdle() && TopPage() == screen; }));
    EXPECT_EQ(screen->GetOpeningKind(), NavKind(EPhotoItemKind::ById));
    EXPECT_EQ(screen->GetItemNo(), m_number);
    Tap(&PhotoTitleBar()->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    ASSERT_NE(m_opener->GetLast(), nullptr);
    EXPECT_TRUE(CResultReceiverPage::Carries<SHomeOpening>(*m_opener->GetLast()->argumentClass));
    const SHomeOpening* home = m_opener->GetKept<SHomeOpening>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->kind, EHomeKind::Return);
}

// A photo refused (403) when the member comes back to it from the viewer: the box shows over the
// photo's place, and closing it leaves for the screen the photo was opened from, once.
TEST_F(PhotoItemFlows, APhotoRefusedOnTheWayBackLeavesForItsOpener)
{
    CPhotoItemScreen* screen = OpenJiwoosFirstPhoto(EPhotoItemKind::FromAlbumList);
    ASSERT_NE(screen, nullptr);
    CContainer* bar = OpenViewer();
    ASSERT_NE(bar, nullptr);
    AddFault("kind=bare&status=403&path=hmyd.svc/jiwoo/photo/");
    Tap(bar->GetChildren().GetHead());
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"해당 게시물에 대한 접근권한이 없습니다.");
    // Under the box, the photo; the viewer is gone.
    ASSERT_EQ(Manager().GetShownCount(), 2);
    EXPECT_EQ(Manager().GetShownAt(0), screen);
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    EXPECT_EQ(Box(), nullptr);
}

TEST_F(PhotoItemFlows, BackToTheListWithWhatItShowed)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    ASSERT_NE(OpenPhoto(kMinji, u"minji", photos[2].number), nullptr);
    m_opener->Keep<SPhotoBackResult>();
    Tap(&PhotoTitleBar()->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    EXPECT_TRUE(CResultReceiverPage::Carries<SPhotoBackResult>(*m_opener->GetLast()->argumentClass));
    const SPhotoBackResult* back = m_opener->GetKept<SPhotoBackResult>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->key.itemNo, photos[2].number);
    EXPECT_EQ(back->shown.folderName, CString(u"전체보기"));
    EXPECT_EQ(back->list.page, 1);
}

// A photo chosen in the slideshow takes the photo item's place as the show's photo, and the list
// the item was opened from stays: going back hands it to the opener, as without the show.
TEST_F(PhotoItemFlows, APhotoChosenInTheSlideshowKeepsTheListItWasOpenedFrom)
{
    struct SOpenerCase
    {
        const char* name;
        EPhotoItemKind kind;
        bool reselect;
    };
    const SOpenerCase cases[] = {{"album list", EPhotoItemKind::FromAlbumList, false},
                                 {"friends' updates", EPhotoItemKind::FromIeumUpdates, true}};
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"jiwoo", u"3");
    ASSERT_EQ(photos.size(), 4U);
    for (const SOpenerCase& opener : cases) {
        SCOPED_TRACE(opener.name);
        LogInOverOpener(kMinji);
        ASSERT_TRUE(OpenAndSettle(
            NewPhotoItem({.kind = opener.kind,
                          .key = {.ownerId = u"jiwoo",
                                  .ownerName = u"정지우",
                                  .folderNo = u"3",
                                  .itemNo = photos[1].number},
                          .shown = {.folderName = u"여행"},
                          .list = {.page = 2, .listFolderNo = u"3", .ieumId = u"jiwoo", .ieumPage = 4}}),
            nullptr));
        CPhotoItemScreen* screen = Photo();
        ASSERT_NE(screen, nullptr);
        CSlideshowScreen* slideshow = OpenSlideshow();
        ASSERT_NE(slideshow, nullptr);
        const CString chosen = slideshow->GetPhotoNo();
        CControl* select = FindWithin(slideshow->GetBottomBar(), [](CControl* control) {
            return control->m_id == CSlideshowBottomBar::kSelectId;
        });
        ASSERT_NE(select, nullptr);
        Tap(select);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitFor([this, screen] { return Manager().IsIdle() && TopPage() == screen; }));

        m_opener->Keep<SPhotoBackResult>();
        Tap(&PhotoTitleBar()->m_leftButton);
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
        const SPhotoBackResult* back = m_opener->GetKept<SPhotoBackResult>();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->key.itemNo, chosen);
        EXPECT_EQ(back->list.listFolderNo, CString(u"3"));
        EXPECT_EQ(back->shown.folderName, CString(u"여행"));
        EXPECT_EQ(back->list.ieumId, CString(u"jiwoo"));
        EXPECT_EQ(back->list.ieumPage, 4);
        EXPECT_EQ(back->reselect, opener.reselect);
    }
}

// An opening that names the owner alone (as the news of new comments would) names no photo: the
// opening ends, nothing is asked for.
TEST_F(PhotoItemFlows, AnOpeningThatNamesNoPhotoEndsTheOpening)
{
    LogInOverOpener(kMinji);
    const std::size_t before = ServiceCalls().size();
    Manager().OpenScreen(
        new CPhotoItemScreen(SPhotoItemOpening<EPhotoItemKind::FromComments>{.key = {.ownerId = u"minji"}}),
        nullptr);
    Pump();
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle(); }));
    EXPECT_EQ(TopPage(), m_opener);
    EXPECT_EQ(ServiceCalls().size(), before);
}

// The photo's call: the service's words for its own refusals (the generic text without any), the
// generic text for anything else, the opening ending with the screen below usable; a photo the
// member may not see is told so, and its box leads back to the list.
constexpr SFailureRow kPhotoRows[] = {
    {"noContent", "kind=nocontent", kServiceUnavailableText},
    {"described306", "kind=refuse&status=306&description=사진을 준비 중입니다", u"사진을 준비 중입니다"},
    {"bare400", "kind=bare&status=400", kServiceUnavailableText},
    {"described503", "kind=refuse&status=503&description=닫힌 사진첩입니다", u"닫힌 사진첩입니다"},
    {"refused500", "kind=refuse&status=500&description=점검 중입니다", kServiceUnavailableText},
    {"refused409", "kind=refuse&status=409&description=충돌", kServiceUnavailableText},
    {"noAccess", "kind=bare&status=403", u"해당 게시물에 대한 접근권한이 없습니다.", u"CResultReceiverPage"},
    {"malformed", "kind=malformed", kServiceUnavailableText},
    {"cut", "kind=cut", kServiceUnavailableText},
};

TEST_F(PhotoItemFlows, EveryFailureOfThePhotoCall)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    LogInOverOpener(kMinji);
    const auto openPhoto = [this, &photos] {
        Manager().OpenScreen(
            NewPhotoItem({.kind = EPhotoItemKind::FromAlbumList,
                          .key = {.ownerId = u"minji", .folderNo = u"0", .itemNo = photos[0].number}}),
            nullptr);
        Pump();
    };
    std::vector<std::string> keep;
    keep.reserve(std::size(kPhotoRows));
    for (const SFailureRow& row : kPhotoRows) {
        SCOPED_TRACE(row.name);
        keep.push_back(std::string(row.fault) + "&count=1&path=hmyd.svc/minji/photo/item/");
        SFailureRow placed = row;
        placed.fault = keep.back().c_str();
        ExpectFailure(placed, openPhoto);
        EXPECT_EQ(TopPage(), m_opener);
    }
    ExpectFailure({"down", kServiceDown, kServiceUnavailableText}, openPhoto);
}

TEST_F(PhotoItemFlows, ABlockedMembersPhotoIsToldAsOutOfReach)
{
    const std::vector<SListedPhoto> photos = ListPhotos(kMinji, u"minji");
    LogInOverOpener(kMinji);
    // The block notice comes as a 403, which this screen reads as a photo out of reach.
    ExpectFailure({"blocked", "kind=block&member=minji", u"해당 게시물에 대한 접근권한이 없습니다.",
                   u"CResultReceiverPage"},
                  [this, &photos] {
                      Manager().OpenScreen(
                          NewPhotoItem({.kind = EPhotoItemKind::FromAlbumList,
                                        .key = {.ownerId = u"minji", .itemNo = photos[0].number}}),
                          nullptr);
                      Pump();
                  });
    EXPECT_EQ(TopPage(), m_opener);
}

} // namespace
