// The photo-album launch's screens against the local service: the entry screen's routing by the
// main id, the folder picker of the album and of the blog, the photo list's page of thumbnails and
// its page changes, the picture shown in the detail view a second after its download, and the
// launch's end handed to the screen that began it.
#include "AlbumLaunchFixture.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "shell/NavKinds.h"
#include "ui/PageNavigator.h"

#include "platform/File.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Runs the photo launch from its entry to its end over m_caller, the page that stands for the
// screen that began it. Each test calls BeginLaunch first, because it logs the member in and
// registers m_caller as the target the end returns to. Calls are checked by taking the number
// received so far and comparing what came after it. The detail view depends on a timer, so those
// tests let the download be answered first and then move the clock forward themselves.
class AlbumLaunch : public CAlbumLaunchFixture
{};

// The main id decides: a blog's leads to its menus, any other to the member's album folders.
struct SEntryRow
{
    const char* name;
    const SMember* member;
    ELaunchPhotoSource mode;
    const char16_t* owner;
    // The value the setting TidBlogMe must hold after routing: the blog's id when the main id is a
    // blog's, empty when it is a home page's.
    const char16_t* blogSetting;
    const char* foldersCall;
};

class AlbumEntryRouting : public AlbumLaunch, public testing::WithParamInterface<SEntryRow>
{};

// The way back is checked as well as the way in: if the entry screen had stayed below the picker,
// one tap on back would show it and not m_caller.
TEST_P(AlbumEntryRouting, ReplacesItselfByThePickerOfTheMainHome)
{
    const SEntryRow& row = GetParam();
    BeginLaunch(*row.member);
    // Counted after the login and before the opening, so the comparison below covers just what the
    // launch itself asks for.
    const std::size_t before = ServiceCalls().size();
    Manager().OpenScreen(NewScreen(SAlbumEntryOpening{}), nullptr);
    // Waits for the picker by its class, because the entry screen opened above gives way to it
    // once the main id is answered.
    ASSERT_TRUE(WaitForScreen(u"CPhotoFolderPickerScreen"));
    CPhotoFolderPickerScreen* picker = Picker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->GetMode(), row.mode);
    EXPECT_EQ(picker->GetOwnerId(), CString(row.owner));
    EXPECT_EQ(ReadSettingValue(u"TidBlogMe"), CString(row.blogSetting));
    // The order counts: the main id must be asked for before the folders, since it decides whose
    // folders or menus they are.
    EXPECT_EQ(CallsSince(before), (Lines{"GET /vidiziv.azi/mainid", row.foldersCall}));
    // The entry screen is gone: back from the picker's page is the page below it.
    EXPECT_EQ(Manager().GetTopScreen(), picker);
    TapBack();
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_caller; }));
    ASSERT_NE(m_caller->GetLast(), nullptr);
    // The receiver was returned to, but without an argument, which is how the caller can tell that
    // nothing was chosen.
    EXPECT_EQ(m_caller->GetLast()->argumentClass, nullptr); // no picture
}

INSTANTIATE_TEST_SUITE_P(Rows, AlbumEntryRouting,
                         testing::Values(SEntryRow{"homePage", &kMinji, ELaunchPhotoSource::Album, u"minji",
                                                   u"", "GET /hmyd.svc/minji/photo/folder/list"},
                                         SEntryRow{"blog", &kJunho, ELaunchPhotoSource::Blog, u"ajunho",
                                                   u"ajunho", "GET /blog.svc/ajunho/board/lmenu/list"}),
                         [](const testing::TestParamInfo<SEntryRow>& row) {
                             // Becomes part of the test's name, so it has to be unique within the
                             // suite and hold just letters, digits or underscores.
                             return std::string(row.param.name);
                         });

// The picker's page of either source.
struct SPickerRow
{
    const char* name;
    const SMember* member;
    ELaunchPhotoSource mode;
    const char16_t* owner;
    // The page's direct children in the order they are dumped, one line each.
    Lines page;
    std::vector<const char16_t*> rows;
};

class AlbumPickerPages : public AlbumLaunch, public testing::WithParamInterface<SPickerRow>
{};

TEST_P(AlbumPickerPages, ShowTheFoldersUnderThePrompt)
{
    const SPickerRow& row = GetParam();
    BeginLaunch(*row.member);
    ASSERT_NE(OpenPicker(row.mode, row.owner), nullptr);
    Screenshot(std::string("album-launch-picker-") + row.name);
    Lines page;
    for (const SControlRow& control : DumpChildren(TopPage())) {
        page.push_back(FormatRow(control, 0));
    }
    // Compares both lists as a whole, so an extra control, a missing one or a changed order fails
    // as well as a moved one.
    EXPECT_EQ(page, row.page);
    EXPECT_EQ(TitleBar()->m_title.m_text,
              CString(row.mode == ELaunchPhotoSource::Blog ? u"오리보 블로그" : u"홈뜰 사진첩"));
    for (const char16_t* name : row.rows) {
        EXPECT_NE(Row(name), nullptr) << platform::utf8::FromWideLossy(name);
    }
}

// Both sources expect the same layout and differ in the title and the rows. The two labels share
// one rectangle, from 72 to 147, and the list begins at 143, so it overlaps their last four
// pixels.
INSTANTIATE_TEST_SUITE_P(
    Rows, AlbumPickerPages,
    testing::Values(SPickerRow{"album",
                               &kMinji,
                               ELaunchPhotoSource::Album,
                               u"minji",
                               {"CTitleBar 1 (0,0,480,72) \"\" #0", "CLabel auto (0,72,480,147) \"\" #260",
                                "CLabel 2 (0,72,480,147) \"사진 보기 할 폴더를 선택해 주세요.\" #0",
                                "CFolderList 3 (0,143,480,748) \"\" #0"},
                               {u"전체보기", u"제주 여행", u"일상"}},
                    SPickerRow{"blog",
                               &kJunho,
                               ELaunchPhotoSource::Blog,
                               u"ajunho",
                               {"CTitleBar 1 (0,0,480,72) \"\" #0", "CLabel auto (0,72,480,147) \"\" #260",
                                "CLabel 2 (0,72,480,147) \"사진 보기 할 폴더를 선택해 주세요.\" #0",
                                "CFolderList 3 (0,143,480,748) \"\" #0"},
                               {u"일상 이야기"}}),
    [](const testing::TestParamInfo<SPickerRow>& row) { return std::string(row.param.name); });

TEST_F(AlbumLaunch, AFolderOpensItsPhotosAndOneWithoutPhotosIsRefusedBeforeAnyCall)
{
    BeginLaunch(kHyunwoo);
    CPhotoFolderPickerScreen* picker = OpenPicker(ELaunchPhotoSource::Album, u"hyunwoo");
    ASSERT_NE(picker, nullptr);
    // Taken once the picker has its folders, so that its own request isn't counted and the empty
    // list expected at the end means the refusal needed no call.
    const std::size_t before = ServiceCalls().size();
    Tap(Row(u"사진첩"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"등록된 사진이 없습니다.");
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() == nullptr; }));
    EXPECT_EQ(TopPage(), picker);
    EXPECT_EQ(CallsSince(before), Lines{});
}

// A tapped folder or menu and the page call its photo list makes.
struct SOpenRow
{
    const char* name;
    const SMember* member;
    ELaunchPhotoSource mode;
    const char16_t* owner;
    // The text of the row to tap, without the number of photos; that number appears just in the
    // title of the list it opens.
    const char16_t* row;
    const char* call;
    // The title with the total in brackets. It counts the whole folder, not the page: "전체보기 (20)"
    // is shown over a first page of fifteen.
    const char16_t* title;
};

class AlbumPickerOpens : public AlbumLaunch, public testing::WithParamInterface<SOpenRow>
{};

// Covers the step from picker to list: the tapped row must set the source, the first page, the
// title and exactly one page call.
TEST_P(AlbumPickerOpens, ThePhotoListOfTheTappedRow)
{
    const SOpenRow& row = GetParam();
    BeginLaunch(*row.member);
    ASSERT_NE(OpenPicker(row.mode, row.owner), nullptr);
    const std::size_t before = ServiceCalls().size();
    Tap(Row(row.row));
    ASSERT_TRUE(WaitForScreen(u"CPhotoListScreen"));
    ASSERT_TRUE(WaitForPictures());
    EXPECT_EQ(List()->GetMode(), row.mode);
    EXPECT_EQ(List()->GetPage(), 1);
    EXPECT_EQ(TitleBar()->m_title.m_text, CString(row.title));
    EXPECT_EQ(CallsSince(before), Lines{row.call});
    // Back to the picker, which asks for its folders again.
    TapBack();
    // Looks for the picker by its class and so doesn't require it to be the same object as before.
    ASSERT_TRUE(WaitForScreen(u"CPhotoFolderPickerScreen"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AlbumPickerOpens,
    testing::Values(SOpenRow{"folder", &kMinji, ELaunchPhotoSource::Album, u"minji", u"제주 여행",
                             "GET /hmyd.svc/minji/photo/folder/1?page=1", u"제주 여행 (8)"},
                    SOpenRow{"everyPhoto", &kMinji, ELaunchPhotoSource::Album, u"minji", u"전체보기",
                             "GET /hmyd.svc/minji/photo?page=1", u"전체보기 (20)"},
                    SOpenRow{"blogMenu", &kJunho, ELaunchPhotoSource::Blog, u"ajunho", u"일상 이야기",
                             "GET /blog.svc/ajunho/board/thumbnail?lmenuno=3&pageno=1&perpage=15&showall=n",
                             u"일상 이야기 (5)"}),
    [](const testing::TestParamInfo<SOpenRow>& row) { return std::string(row.param.name); });

// The photo list's page: the title bar over the scrolled grid and navigator.
struct SListRow
{
    const char* name;
    bool blog;
    // The folder number for the album or the menu number for the blog, depending on the flag
    // above. An empty folder number stands for every photo.
    const char16_t* number;
    // Given to the screen without the total; the expected tree has it with the total added, as in
    // "일상 이야기 (5)".
    const char16_t* title;
    // The page from the outside, where the scroll view is listed without its content. That content
    // is dumped separately and compared with the lines below.
    Lines tree;
    Lines panel;
};

class AlbumLaunchLists : public AlbumLaunch, public testing::WithParamInterface<SListRow>
{};

TEST_P(AlbumLaunchLists, ShowThePageAsThumbnails)
{
    const SListRow& row = GetParam();
    BeginLaunch(row.blog ? kJunho : kMinji);
    if (row.blog) {
        ASSERT_NE(OpenBlogList(row.number, row.title), nullptr);
    } else {
        ASSERT_NE(OpenAlbumList(row.number, row.title), nullptr);
    }
    // The cells get their pictures by further requests, so the screenshot waits for these.
    ASSERT_TRUE(WaitForPictures());
    Screenshot(std::string("album-launch-list-") + row.name);
    EXPECT_EQ(DumpTree(TopPage()), row.tree);
    EXPECT_EQ(DumpTree(Panel()), row.panel);
}

// The navigator is centred with buttons 50 wide. Two pages make six buttons, 300 in all, starting
// at (480 - 300) / 2 = 90; one page makes five, 250 in all, starting at 115. It sits 11 below the
// grid: 586 + 11 = 597 for the album, 236 + 11 = 247 for the blog. The blog's five pictures still
// give six cells, as its second row is filled up to three.
INSTANTIATE_TEST_SUITE_P(
    Rows, AlbumLaunchLists,
    testing::Values(
        SListRow{
            "album",
            false,
            u"",
            u"전체보기",
            {"CScrollView 5 (0,72,480,748) \"\" #0", "CTitleBar 1 (0,0,480,72) \"\" #0",
             "  CImageButton 2 (14,9,95,61) \"\" #179", "  CImageButton 3 (385,9,466,61) \"\" #0",
             "  CLabel 4 (100,17,380,52) \"전체보기 (20)\" #0"},
            {"CWebImageGrid 17 (0,11,480,586) \"\" #0",      "  CWebImageCell 1 (16,10,154,113) \"\" #0",
             "  CWebImageCell 2 (170,10,308,113) \"\" #0",   "  CWebImageCell 3 (324,10,462,113) \"\" #0",
             "  CWebImageCell 4 (16,123,154,226) \"\" #0",   "  CWebImageCell 5 (170,123,308,226) \"\" #0",
             "  CWebImageCell 6 (324,123,462,226) \"\" #0",  "  CWebImageCell 7 (16,236,154,339) \"\" #0",
             "  CWebImageCell 8 (170,236,308,339) \"\" #0",  "  CWebImageCell 9 (324,236,462,339) \"\" #0",
             "  CWebImageCell 10 (16,349,154,452) \"\" #0",  "  CWebImageCell 11 (170,349,308,452) \"\" #0",
             "  CWebImageCell 12 (324,349,462,452) \"\" #0", "  CWebImageCell 13 (16,462,154,565) \"\" #0",
             "  CWebImageCell 14 (170,462,308,565) \"\" #0", "  CWebImageCell 15 (324,462,462,565) \"\" #0",
             "CPageNavigator 18 (0,597,480,689) \"\" #0",    "  CImageButton 1 (90,0,140,59) \"\" #603",
             "  CImageButton 2 (140,0,190,59) \"\" #629",    "  CTextButton 100 (190,0,240,59) \"[1]\" #0",
             "  CTextButton 101 (240,0,290,59) \"2\" #0",    "  CImageButton 3 (290,0,340,59) \"\" #617",
             "  CImageButton 4 (340,0,390,59) \"\" #613"}},
        SListRow{"blog",
                 true,
                 u"3",
                 u"일상 이야기",
                 {"CScrollView 5 (0,72,480,748) \"\" #0", "CTitleBar 1 (0,0,480,72) \"\" #0",
                  "  CImageButton 2 (14,9,95,61) \"\" #179", "  CImageButton 3 (385,9,466,61) \"\" #0",
                  "  CLabel 4 (100,17,380,52) \"일상 이야기 (5)\" #0"},
                 {"CWebImageGrid 17 (0,11,480,236) \"\" #0", "  CWebImageCell 1 (15,5,155,110) \"\" #0",
                  "  CWebImageCell 2 (170,5,310,110) \"\" #0", "  CWebImageCell 3 (325,5,465,110) \"\" #0",
                  "  CWebImageCell 4 (15,115,155,220) \"\" #0", "  CWebImageCell 5 (170,115,310,220) \"\" #0",
                  "  CWebImageCell 6 (325,115,465,220) \"\" #0", "CPageNavigator 18 (0,247,480,339) \"\" #0",
                  "  CImageButton 1 (115,0,165,59) \"\" #603", "  CImageButton 2 (165,0,215,59) \"\" #629",
                  "  CTextButton 100 (215,0,265,59) \"[1]\" #0", "  CImageButton 3 (265,0,315,59) \"\" #617",
                  "  CImageButton 4 (315,0,365,59) \"\" #613"}}),
    [](const testing::TestParamInfo<SListRow>& row) { return std::string(row.param.name); });

// Three thumbnails a row: a page's grid is as high as its rows.
TEST_F(AlbumLaunch, TheGridIsAsHighAsItsRows)
{
    BeginLaunch(kMinji);
    ASSERT_NE(OpenAlbumList(u"", u"전체보기"), nullptr);
    // Fifteen photos at three a row are five rows, so 5 * 118 - 15 = 575, the same as the album
    // grid above that runs from 11 to 586.
    EXPECT_EQ(Grid()->GetHeight(), 5 * 118 - 15); // fifteen photos
    Manager().GoBack(0, nullptr);
    ASSERT_NE(OpenAlbumList(u"", u"전체보기", 2), nullptr);
    // The second page holds the remaining five of twenty photos. They need two rows, the last one
    // partly filled, so the height is 2 * 118 - 15 = 221.
    EXPECT_EQ(Grid()->GetHeight(), 2 * 118 - 15); // five photos
}

TEST_F(AlbumLaunch, APageChangeReplacesTheListAndStopsAtTheLastPage)
{
    BeginLaunch(kMinji);
    CPhotoListScreen* first = OpenAlbumList(u"", u"전체보기");
    ASSERT_NE(first, nullptr);
    const std::size_t before = ServiceCalls().size();
    // Asks for page 7 of a list that has two: twenty photos at fifteen a page. The list that
    // follows must be on page 2.
    CPageChoice choice{0, 0, 7};
    auto* navigator = dynamic_cast<CPageNavigator*>(InPanel(CPhotoListScreen::kNavigatorId));
    ASSERT_NE(navigator, nullptr);
    // Raises the navigator's event directly, as its buttons offer no page as far as 7.
    EXPECT_TRUE(navigator->m_pageChosen.Call(choice));
    ASSERT_TRUE(WaitForRequests());
    // A list of the same class is on top before and after, so the wait compares the objects; the
    // old one's address is just compared and never followed.
    ASSERT_TRUE(
        WaitFor([this, first] { return Manager().IsIdle() && List() != nullptr && List() != first; }));
    EXPECT_EQ(List()->GetPage(), 2);
    EXPECT_EQ(TitleBar()->m_title.m_text, CString(u"전체보기 (20)"));
    // One call, and it already names page 2: the page is limited before the request, not after an
    // answer to page 7.
    EXPECT_EQ(CallsSince(before), Lines{"GET /hmyd.svc/minji/photo?page=2"});
}

// Follows one picture from the tap to the saved file, and checks on the way that a second tap
// during the delay doesn't lead to a second detail view.
TEST_F(AlbumLaunch, ATappedThumbnailIsShownInTheDetailViewASecondLaterAndItsPartSavedForTheCaller)
{
    BeginLaunch(kMinji);
    CPhotoListScreen* list = OpenAlbumList(u"1", u"제주 여행");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitForPictures());
    CWebImageGrid::CClickPosition tapped{0, 0, 0};
    EXPECT_TRUE(Grid()->m_cellChosen.Call(tapped));
    ASSERT_TRUE(WaitForRequests());
    Pump();
    // The answered download has armed the timer, but nothing is shown until the clock is moved.
    EXPECT_NE(list->GetArmedTimer(), 0U);
    // A second download answered before the first timer fires opens no second view.
    tapped.absoluteIndex = 1;
    EXPECT_TRUE(Grid()->m_cellChosen.Call(tapped));
    ASSERT_TRUE(WaitForRequests());
    Pump();
    // Both downloads are answered by now and the list is still on top, since no time has passed on
    // the test's clock.
    EXPECT_EQ(TopPage(), list);
    AdvanceClock(CPhotoListScreen::kDetailDelay);
    ASSERT_TRUE(WaitForScreen(u"CPhotoDetailScreen"));
    auto* detail = dynamic_cast<CPhotoDetailScreen*>(TopPage());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->GetTitle(), CString(u"상세보기"));
    EXPECT_NE(detail->GetPicture(), nullptr);
    // Gives a timer left over from the second download ample time to fire; the same detail view
    // must still be on top afterwards.
    AdvanceClock(CPhotoListScreen::kDetailDelay * 3);
    Pump();
    EXPECT_EQ(TopPage(), detail);
    Screenshot("album-launch-detail");

    Tap(&detail->GetTitleBar()->m_rightButton);
    // The end goes straight to the registered m_caller, past the list that lies between it and the
    // detail view.
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_caller; }));
    const SPhotoPath* saved = m_caller->GetKept<SPhotoPath>();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->path.Right(4) == CString(u".jpg"));
    // The path alone proves little, so the file itself is looked up on the disk.
    EXPECT_NE(GetFileAttributesW(saved->path.GetString()), INVALID_FILE_ATTRIBUTES);
    // Removes the saved picture, which would otherwise stay on the disk after the test.
    DeleteFileW(saved->path.GetString());
}

TEST_F(AlbumLaunch, TheDetailViewsBackButtonReturnsToTheListWhichAsksForItsPageAgain)
{
    BeginLaunch(kJunho);
    CPhotoListScreen* list = OpenBlogList(u"3", u"일상 이야기");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(WaitForPictures());
    // Cells are numbered from 1 in the grid, so this is the first thumbnail. The tap goes through
    // the control itself here, not through the grid's event as in the test above.
    Tap(FindById(1, Grid()));
    // The delay starts once the download is answered, so the clock must not be moved before that;
    // time passed earlier wouldn't count towards it.
    ASSERT_TRUE(WaitForRequests());
    AdvanceClock(CPhotoListScreen::kDetailDelay);
    ASSERT_TRUE(WaitForScreen(u"CPhotoDetailScreen"));
    // Counted while the detail view is shown, so the one call expected below is the list's request
    // on being returned to.
    const std::size_t before = ServiceCalls().size();
    Tap(&dynamic_cast<CPhotoDetailScreen*>(TopPage())->GetTitleBar()->m_leftButton);
    // Checks the class alone and leaves open whether it is the same list object.
    ASSERT_TRUE(WaitForScreen(u"CPhotoListScreen"));
    EXPECT_EQ(CallsSince(before),
              Lines{"GET /blog.svc/ajunho/board/thumbnail?lmenuno=3&pageno=1&perpage=15&showall=n"});
    // Another tap may show a picture again.
    ASSERT_TRUE(WaitForPictures());
    // The second thumbnail. A list that still held on to its first view would open nothing here,
    // because taps during a pending view are limited to one.
    Tap(FindById(2, Grid()));
    ASSERT_TRUE(WaitForRequests());
    AdvanceClock(CPhotoListScreen::kDetailDelay);
    EXPECT_TRUE(WaitForScreen(u"CPhotoDetailScreen"));
}

} // namespace
