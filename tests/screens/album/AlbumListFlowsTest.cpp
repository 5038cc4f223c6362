// The album list's commands against the local service: a page from the navigator, a photo from a
// thumbnail, the folder round trip, going back by the kind it was opened with, the upload popup's
// phone album and camera, the tabs and the options menu.
#include "AlbumFixture.h"

#include "screens/album/AlbumFolderScreen.h"
#include "screens/album/DiaryListScreen.h"
#include "screens/album/PhotoItemScreen.h"
#include "screens/album/PhotoPickerScreen.h"
#include "screens/album/PhotoUploadScreen.h"
#include "screens/common/ContentFrameChecks.h"
#include "screens/common/OptionsMenu.h"
#include "ui/PageNavigator.h"
#include "ui/PopupMenu.h"
#include "ui/TabBar.h"
#include "ui/WebImageCell.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "support/Printers.h"
#include "ui/harness/PhotoFolder.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

class AlbumListFlows : public CAlbumFixture
{
protected:
    void TapPanel(CControl* control) { TapInScrollView(View(), control); }
    // Taps the control showing the text, also inside lists and menus.
    void TapText(const std::u16string& text)
    {
        CControl* control =
            FindWithin(TopPage(), [&text](CControl* shown) { return GetControlText(shown) == text; });
        ASSERT_NE(control, nullptr) << platform::utf8::FromWideLossy(text);
        Tap(control);
    }
    void TapThumbnail(int index)
    {
        ASSERT_NE(Grid(), nullptr);
        TapPanel(Grid()->GetCell(index));
    }
    CPopupMenu* ShowMenu()
    {
        auto* tabs = dynamic_cast<CTabBar*>(FindById(CAlbumListScreen::ID_TAB_BAR));
        if (tabs == nullptr) {
            return nullptr;
        }
        Tap(tabs->GetTab(3));
        return dynamic_cast<CPopupMenu*>(TopPage());
    }
    // Every entry of the menu's table, hidden ones included.
    static Lines MenuTexts(CAlbumListScreen& album)
    {
        Lines texts;
        COptionsMenu& menu = album.GetOptionsMenu();
        for (int i = 0; i < menu.GetEntryCount(); ++i) {
            texts.push_back(platform::utf8::FromWideLossy(menu.GetEntryText(i).Str()));
        }
        return texts;
    }
};

TEST_F(AlbumListFlows, TheNavigatorReplacesTheListByTheChosenPage)
{
    CAlbumListScreen* first = Open(kMinji, u"minji", u"김민지", NavKind(EAlbumListKind::ById));
    ASSERT_NE(first, nullptr);
    const std::size_t before = ServiceCalls().size();
    TapPanel(FindByText(u"2", Content()));
    CAlbumListScreen* second = Settled();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetPage(), 2);
    EXPECT_EQ(second->GetKind(), EAlbumListKind::ById);
    EXPECT_EQ(CallsSince(before),
              (Lines{"GET /hmyd.svc/minji/photo/folder/list", "GET /hmyd.svc/minji/photo?page=2"}));
    // Back from a later page of a home page's album: page 1 again, in a new list.
    Tap(&TitleBar()->m_leftButton);
    CAlbumListScreen* again = Settled();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetPage(), 1);
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), m_opener);
    // And from page 1 back to the home page below, told whose album it was.
    m_opener->Keep<SHomeOpening>();
    Tap(&TitleBar()->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    ASSERT_NE(m_opener->GetLast(), nullptr);
    ASSERT_EQ(m_opener->GetLast()->argumentClass, &typeid(CResultArg<SHomeOpening>));
    const SHomeOpening* home = m_opener->GetKept<SHomeOpening>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->kind, EHomeKind::Return);
    EXPECT_EQ(home->ownerId, CString(u"minji"));
}

TEST_F(AlbumListFlows, AThumbnailOpensItsPhotoWithTheListItCameFrom)
{
    ASSERT_NE(Open(kMinji, u"minji", u"김민지"), nullptr);
    const CString photoNo = [] {
        // The photo the second thumbnail stands for, as the service lists it.
        CAlbumListRequest list;
        list.SetAuthToken(KeyOf(kMinji));
        list.SetOwnerId(u"minji");
        list.SetPageNumber(1);
        return Exchange(list) ? list.GetList().photos[1].pph_no : CString();
    }();
    const std::size_t before = ServiceCalls().size();
    TapThumbnail(1);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CPhotoItemScreen"));
    auto* photo = dynamic_cast<CPhotoItemScreen*>(TopPage());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->GetOpeningKind(), NavKind(EPhotoItemKind::FromAlbumList));
    // Every folder: the photo is asked for without one.
    EXPECT_EQ(photo->GetFolderNo(), CString(u"0"));
    EXPECT_EQ(photo->GetItemNo(), photoNo);
    EXPECT_EQ(CallsSince(before),
              (Lines{"GET /hmyd.svc/minji/photo/item/" + platform::utf8::FromWideLossy(photoNo.Str())}));
    // Back on the list's page, told which photo it was.
    Tap(FindById(CTitleBar::kLeftButtonId, FindById(CPhotoItemScreen::ID_TITLE_BAR)));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CAlbumListScreen"));
    EXPECT_EQ(Album()->GetPage(), 1);
}

// A quick flick that starts on a thumbnail (the first move 40 ms after the press, then one every
// 40 ms, the pen lifted 100 ms after the last) runs past the end of the short list: the list
// comes to rest at its end, no photo opens, and a tap afterwards still opens its photo.
TEST_F(AlbumListFlows, AQuickFlickFromAThumbnailScrollsTheListToItsEnd)
{
    ASSERT_NE(Open(kMinji, u"minji", u"김민지"), nullptr);
    ASSERT_TRUE(WaitForPictures());
    CScrollView* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->GetLastPosition(), 0);
    struct Case
    {
        int cell;
        int step;
        int moves;
    };
    const Case cases[] = {{10, -33, 7}, {10, -33, 12}, {9, -40, 10}, {4, -33, 9}};
    for (const Case& item : cases) {
        const std::string name =
            "cell " + std::to_string(item.cell) + ", " + std::to_string(item.moves) + " moves";
        view->m_offset = 0;
        view->Invalidate();
        Pump();
        RECT cell{};
        Grid()->GetCell(item.cell)->GetScreenRect(&cell);
        FlickAt(view, POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2}, item.step,
                item.moves);
        EXPECT_EQ(view->GetScrollState(), SCROLL_IDLE) << name;
        EXPECT_EQ(view->m_offset, view->GetLastPosition()) << name;
        EXPECT_EQ(Grid()->GetCell(item.cell)->GetState(), WIDGET_NORMAL) << name;
        EXPECT_NE(Album(), nullptr) << name;
    }
    TapThumbnail(1);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(WaitForScreen(u"CPhotoItemScreen"));
}

// The photo a thumbnail opens is asked for in the folder shown at the tap: a photo opened before
// the folder changed does not hold the list's later photos to its folder.
TEST_F(AlbumListFlows, TheFolderRoundTripShowsTheChosenFolderInTheSameList)
{
    CAlbumListScreen* album = Open(kMinji, u"minji", u"김민지");
    ASSERT_NE(album, nullptr);
    TapThumbnail(0);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CPhotoItemScreen"));
    auto* firstPhoto = dynamic_cast<CPhotoItemScreen*>(TopPage());
    ASSERT_NE(firstPhoto, nullptr);
    EXPECT_EQ(firstPhoto->GetFolderNo(), CString(u"0"));
    Tap(FindById(CTitleBar::kLeftButtonId, FindById(CPhotoItemScreen::ID_TITLE_BAR)));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CAlbumListScreen"));
    album = Album();
    ASSERT_NE(album, nullptr);
    TapPanel(InPanel(CAlbumListScreen::ID_FOLDER_BUTTON));
    ASSERT_TRUE(WaitForScreen(u"CAlbumFolderScreen"));
    EXPECT_EQ(dynamic_cast<CAlbumFolderScreen*>(TopPage())->GetKind(), EAlbumFolderKind::FromAlbumList);
    const std::size_t before = ServiceCalls().size();
    TapText(u"일상");
    ASSERT_TRUE(WaitForScreen(u"CAlbumListScreen"));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(Album(), album);
    EXPECT_EQ(CallsSince(before), (Lines{"GET /hmyd.svc/minji/photo/folder/2?page=1"}));
    EXPECT_EQ(album->GetFolderNo(), CString(u"2"));
    EXPECT_NE(FindByText(u"일상", Content()), nullptr);
    EXPECT_EQ(Grid()->GetCellCount(), 3 * 3);
    // A photo of a folder is asked for in its folder.
    const std::size_t shown = ServiceCalls().size();
    TapThumbnail(0);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CPhotoItemScreen"));
    auto* photo = dynamic_cast<CPhotoItemScreen*>(TopPage());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->GetFolderNo(), CString(u"2"));
    const std::vector<std::string> calls = CallsSince(shown);
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].rfind("GET /hmyd.svc/minji/photo/folder/2/item/", 0), 0U) << calls[0];
}

// Going back, by the kind the list was opened with.
struct SBack
{
    const char* name;
    int kind;
    const std::type_info* handedBack; // null: nothing
    int kindBack;
};

class AlbumBack : public AlbumListFlows, public testing::WithParamInterface<SBack>
{
protected:
    // The opener keeps the opening of the type the row expects.
    void KeepHanded(const std::type_info& handed)
    {
        if (handed == typeid(CResultArg<SHomeOpening>)) {
            m_opener->Keep<SHomeOpening>();
        } else if (handed == typeid(CResultArg<SGuestbookOpening>)) {
            m_opener->Keep<SGuestbookOpening>();
        } else if (handed == typeid(CResultArg<SDiaryListOpening>)) {
            m_opener->Keep<SDiaryListOpening>();
        }
    }
    // The kind of the opening the opener kept, with its owner; -1 without one.
    int HandedKind(const CString& ownerId) const
    {
        if (const auto* home = m_opener->GetKept<SHomeOpening>()) {
            EXPECT_EQ(home->ownerId, ownerId);
            return NavKind(home->kind);
        }
        if (const auto* guestbook = m_opener->GetKept<SGuestbookOpening>()) {
            EXPECT_EQ(guestbook->ownerId, ownerId);
            return NavKind(guestbook->kind);
        }
        if (const auto* diary = m_opener->GetKept<SDiaryListOpening>()) {
            EXPECT_EQ(diary->ownerId, ownerId);
            return NavKind(diary->kind);
        }
        return -1;
    }
};

TEST_P(AlbumBack, HandsTheOpenerWhatItExpects)
{
    const SBack& row = GetParam();
    ASSERT_NE(Open(kMinji, u"jiwoo", u"정지우", row.kind), nullptr);
    if (row.handedBack != nullptr) {
        KeepHanded(*row.handedBack);
    }
    Tap(&TitleBar()->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    ASSERT_NE(m_opener->GetLast(), nullptr);
    EXPECT_EQ(m_opener->GetLast()->argumentClass, row.handedBack);
    if (row.handedBack != nullptr) {
        EXPECT_EQ(HandedKind(u"jiwoo"), row.kindBack);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, AlbumBack,
    testing::Values(SBack{"homePage", NavKind(EAlbumListKind::ById), &typeid(CResultArg<SHomeOpening>),
                          NavKind(EHomeKind::Return)},
                    // The upload's kind only ever reaches a list already open (registered): a
                    // list opened with it plainly has no opener that takes anything.
                    SBack{"afterUpload", NavKind(EAlbumListKind::FromUpload), nullptr, 0},
                    SBack{"guestbook", NavKind(EAlbumListKind::FromContent),
                          &typeid(CResultArg<SGuestbookOpening>), NavKind(EGuestbookKind::FromAlbum)},
                    SBack{"diary", NavKind(EAlbumListKind::FromDiary), &typeid(CResultArg<SDiaryListOpening>),
                          NavKind(EDiaryListKind::FromAlbum)},
                    SBack{"photo", NavKind(EAlbumListKind::FromPhoto), nullptr, 0},
                    SBack{"contact", NavKind(EAlbumListKind::FromContact), nullptr, 0}),
    [](const testing::TestParamInfo<SBack>& row) { return std::string(row.param.name); });

TEST_F(AlbumListFlows, ThePhoneAlbumOpensThePickerForTheShownFolder)
{
    ASSERT_NE(Open(kMinji, u"minji", u"김민지", NavKind(EAlbumListKind::ById), u"2"), nullptr);
    Tap(&TitleBar()->m_rightButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    EXPECT_EQ(Box()->GetTitle(), CString(u"사진선택"));
    Screenshot("album-upload-popup");
    Tap(FindByText(u"폰앨범"));
    ASSERT_TRUE(WaitForScreen(u"CPhotoPickerScreen"));
    auto* picker = dynamic_cast<CPhotoPickerScreen*>(TopPage());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetOriginKind(), NavKind(EPhotoPickerKind::FromAlbumList));
}

TEST_F(AlbumListFlows, TheCameraTakesAPictureForTheUploadScreen)
{
    ASSERT_NE(Open(kHyunwoo, u"hyunwoo", u"최현우"), nullptr);
    // The member closes the camera without a picture.
    m_driver.SetCameraPicture(std::nullopt);
    TapPanel(InPanel(CAlbumListScreen::ID_CAMERA_BUTTON));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    Tap(FindByText(u"사진찍기"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"카메라가 종료 되었습니다.");
    EXPECT_EQ(Box()->GetTitle(), CString(u"사진촬영"));
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Album() != nullptr; }));

    // Then takes one.
    photofolder::WritePicture(m_root, "My Storage/Samples/snap.jpg", 640, 480);
    m_driver.SetCameraPicture(std::u16string(u"\\My Storage\\Samples\\snap.jpg"));
    TapPanel(InPanel(CAlbumListScreen::ID_CAMERA_BUTTON));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    Tap(FindByText(u"사진찍기"));
    ASSERT_TRUE(WaitForScreen(u"CPhotoUploadScreen"));
    const auto* upload = dynamic_cast<CPhotoUploadScreen*>(TopPage());
    ASSERT_NE(upload, nullptr);
    EXPECT_EQ(upload->GetOwnerId(), CString(u"hyunwoo"));
    const std::string path = platform::utf8::FromWideLossy(upload->GetPhotoPath().Str());
    EXPECT_EQ(path.rfind("\\My Storage\\DCIM\\100SSCAM\\", 0), 0U) << path;
}

// An upload cancelled goes back to the album list it was asked from, which shows its first page.
TEST_F(AlbumListFlows, ACancelledUploadShowsTheFirstPageAgain)
{
    CAlbumListScreen* album = Open(kMinji, u"minji", u"김민지", NavKind(EAlbumListKind::ById), u"", 2);
    ASSERT_NE(album, nullptr);
    ASSERT_EQ(album->GetPage(), 2);
    photofolder::WritePicture(m_root, "My Storage/Samples/snap.jpg", 640, 480);
    m_driver.SetCameraPicture(std::u16string(u"\\My Storage\\Samples\\snap.jpg"));
    Tap(&TitleBar()->m_rightButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    Tap(FindByText(u"사진찍기"));
    ASSERT_TRUE(WaitForScreen(u"CPhotoUploadScreen"));
    Tap(&dynamic_cast<CTitleBar*>(FindById(CPhotoUploadScreen::ID_TITLE_BAR))->m_leftButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitFor([this, album] { return Manager().IsIdle() && TopPage() == album; }));
    EXPECT_EQ(album->GetPage(), 1);
    EXPECT_EQ(album->GetOwnerId(), CString(u"minji"));
}

TEST_F(AlbumListFlows, CancellingThePopupChangesNothing)
{
    CAlbumListScreen* album = Open(kMinji, u"minji", u"김민지");
    ASSERT_NE(album, nullptr);
    const std::size_t before = ServiceCalls().size();
    Tap(&TitleBar()->m_rightButton);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    Tap(FindByText(u"취소"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() == nullptr; }));
    EXPECT_EQ(TopPage(), album);
    EXPECT_EQ(ServiceCalls().size(), before);
}

TEST_F(AlbumListFlows, TheMenuOffersTheOwnersBoards)
{
    CAlbumListScreen* album = Open(kMinji, u"minji", u"김민지");
    ASSERT_NE(album, nullptr);
    CPopupMenu* own = ShowMenu();
    ASSERT_NE(own, nullptr);
    Screenshot("album-menu-own");
    // Planned 465 pixels above the screen's foot for six rows; the hidden upload-tool entry
    // moves it down a row.
    EXPECT_EQ(own->m_popupRect.top, 748 - 465 + 64);
    EXPECT_EQ(MenuTexts(*album), (Lines{"  내 방명록", "  내 다이어리", "  Snap 업로드", "  알리미 설정",
                                        "  버젼정보", "  로그아웃"}));
    TapText(u"  내 방명록");
    ASSERT_TRUE(WaitForScreen(u"CGuestbookScreen"));
}

TEST_F(AlbumListFlows, AnotherMembersMenuNamesTheOwner)
{
    CAlbumListScreen* album = Open(kMinji, u"jiwoo", u"정지우");
    ASSERT_NE(album, nullptr);
    CPopupMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_popupRect.top, 748 - 529 + 64);
    EXPECT_EQ(MenuTexts(*album), (Lines{"  정지우  홈뜰 홈", "  정지우  방명록", "  정지우  다이어리",
                                        "  Snap 업로드", "  알리미 설정", "  버젼정보", "  로그아웃"}));
    TapText(u"  정지우  다이어리");
    // The diary shows once its entries' pictures are in.
    ASSERT_TRUE(WaitForPictures());
    ASSERT_TRUE(WaitForScreen(u"CDiaryListScreen"));
    const auto* diary = dynamic_cast<CDiaryListScreen*>(TopPage());
    ASSERT_NE(diary, nullptr);
    EXPECT_EQ(diary->GetKind(), EDiaryListKind::FromAlbum);
    EXPECT_EQ(diary->GetOwnerId(), CString(u"jiwoo"));
}

// The frame as the album gives it.
class AlbumListFrame : public CContentFrameChecks<CAlbumFixture>
{};

// The news and the friend list alone; the member's own home page by id or blog as a blog, over
// the album.
TEST_F(AlbumListFrame, TheTabsOpenTheNewsTheMembersHomeAndFriends)
{
    ExpectTabWays(
        [this](const STabWay& way) -> CPage* {
            return Open(way.blogMember ? kJunho : kMinji, u"jiwoo", u"정지우");
        },
        CAlbumListScreen::ID_TAB_BAR, MainHomeTabWays(true, EHomeKind::ById, EBlogHomeKind::Blog));
}

TEST_F(AlbumListFrame, TheTabOfThePageIsSelectedAgainOnceTheMenuClosed)
{
    CAlbumListScreen* own = Open(kMinji, u"minji", u"김민지");
    ASSERT_NE(own, nullptr);
    ExpectSelectedTabs(own, CAlbumListScreen::ID_TAB_BAR, 1);
    CAlbumListScreen* friends = Open(kMinji, u"jiwoo", u"정지우");
    ASSERT_NE(friends, nullptr);
    ExpectSelectedTabs(friends, CAlbumListScreen::ID_TAB_BAR, 2);
}

// Asked titled "알림" whether the automatic login goes, with the family's programs; the login at
// once after Yes.
TEST_F(AlbumListFrame, TheLogoutAsksAboutTheAutomaticLogin)
{
    CAlbumListScreen* album = Open(kMinji, u"minji", u"김민지");
    ASSERT_NE(album, nullptr);
    ExpectLogout(album, CAlbumListScreen::ID_TAB_BAR, {kAutoLoginOffWords, u"알림", false});
}

// A tap on the strip right of and under the folder field opens the folders too.
TEST_F(AlbumListFrame, TheFolderButtonReachesOverTheStripBesideTheField)
{
    ASSERT_NE(Open(kMinji, u"minji", u"김민지"), nullptr);
    CControl* button = InPanel(CAlbumListScreen::ID_FOLDER_BUTTON);
    ASSERT_NE(button, nullptr);
    RECT field{};
    button->GetScreenRect(&field);
    TapAt(470, field.top + 55);
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(WaitForScreen(u"CAlbumFolderScreen"));
}

} // namespace
