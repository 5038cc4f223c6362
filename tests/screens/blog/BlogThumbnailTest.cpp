// The blog's "사진만 보기" against the local service: the default menu found before the first
// page, fifteen thumbnails a page, the pages and the back button replacing the screen, the photo
// viewer opened on the touched photo and the page it hands back, the menu picker and its answer,
// the empty page, the write button, and every failure row of its calls.
#include "BlogFixture.h"
#include "screens/ResultReceiverPage.h"

#include "screens/blog/BlogMenuPickerResult.h"
#include "screens/blog/BlogMenuPickerScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPhotoViewerScreen.h"
#include "screens/blog/BlogThumbnailScreen.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ResultArg.h"
#include "shell/NavKinds.h"
#include "ui/PageNavigator.h"
#include "ui/PopupMenu.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/ViewerBar.h"
#include "ui/WebImageCell.h"
#include "ui/WebImageGrid.h"

#include "service/api/RequestManager.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the thumbnail screen as a member would, then checks the controls shown, the page history
// and the calls the service recorded. Open logs in, puts a result receiver page underneath and
// opens the screen over it from m_argument. Changing the page or the menu puts another screen on
// top, so the tests go through Screen, Grid and Navigator again after each such step instead of
// keeping pointers. Every step has to end its requests before the next one, since taps start calls
// and the answers decide which page comes up. The failure tests run one table of faults against
// the menu list and the thumbnail call.
constexpr const char16_t* kBlog = u"aseoyeon2";

// The lookups return null when the top page is another screen or lacks the control, so a test
// asserts the result before using it. An ASSERT inside a void helper leaves only that helper; the
// test itself runs on.
class BlogThumbnails : public CBlogFixture
{
protected:
    // Returns whatever thumbnail screen is on top at the end, not the one created here, so a
    // failed opening gives null. The pictures are awaited too, which lets a test compare or tap
    // the grid straight away.
    CBlogThumbnailScreen* Open(const SMember& member, const char16_t* blogId = kBlog)
    {
        LogInAs(member);
        m_opener = new CResultReceiverPage;
        // Readies the receiver for a blog home opening, which the back button test later reads
        // with GetKept.
        m_opener->Keep<SBlogHomeOpening>();
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        FillHome(blogId);
        EXPECT_TRUE(OpenAndSettle(new CBlogThumbnailScreen(m_argument), nullptr));
        EXPECT_TRUE(WaitForPictures());
        return Screen();
    }
    void FillHome(const char16_t* blogId)
    {
        // Assigns the whole opening, so a menuNo or menuName set for an earlier opening is reset.
        // Without a menuNo the screen has to ask for the menu list first. The owner's name and
        // home id stay the same whatever blog is passed.
        m_argument = {.blogId = blogId, .ownerName = u"박서연", .ownerHomeId = u"seoyeon", .page = 1};
    }
    CBlogThumbnailScreen* Screen() { return dynamic_cast<CBlogThumbnailScreen*>(TopPage()); }
    // Null on the empty page, which has no scroll view; InPanel, Grid and Navigator are then null
    // as well.
    CControl* Panel()
    {
        auto* view = dynamic_cast<CScrollView*>(FindById(CBlogThumbnailScreen::ID_SCROLL_VIEW));
        return view != nullptr ? view->m_content : nullptr;
    }
    // Searches below the scrolled content only, so a control with the same id elsewhere on the
    // page is not picked up.
    CControl* InPanel(int id)
    {
        CControl* panel = Panel();
        return panel != nullptr ? FindWithin(panel, [id](CControl* control) { return control->m_id == id; })
                                : nullptr;
    }
    CWebImageGrid* Grid() { return dynamic_cast<CWebImageGrid*>(InPanel(CBlogThumbnailScreen::ID_GRID)); }
    CPageNavigator* Navigator()
    {
        return dynamic_cast<CPageNavigator*>(InPanel(CBlogThumbnailScreen::ID_NAVIGATOR));
    }
    void TapInPanel(CControl* control)
    {
        TapInScrollView(dynamic_cast<CScrollView*>(FindById(CBlogThumbnailScreen::ID_SCROLL_VIEW)), control);
        Settle();
    }
    // Until the calls have ended, those that follow others on short timers too.
    void Settle()
    {
        // A timer fired by one advance may start a call, which the next round waits for. Four
        // rounds move the clock on by 600 in all; the wait after the loop covers a call started by
        // the last advance.
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(WaitForRequests());
            AdvanceClock(150);
        }
        ASSERT_TRUE(WaitForRequests());
        Pump();
    }
    // Moves the clock on in short steps until the screen of the class is on top, settled.
    bool SettleUntil(const char16_t* className)
    {
        return WaitFor([this, className] {
            // The clock stands still while a call runs: its time limit is the device's.
            if (CRequestManager::GetInstance()->IsBusy()) {
                return false;
            }
            AdvanceClock(50);
            // Asks for the busy state again because the advance just made may have fired a timer
            // that started another call.
            return Manager().IsIdle() && !CRequestManager::GetInstance()->IsBusy() &&
                   IsScreenOfClass(TopPage(), className);
        });
    }
    CViewerBar* ViewerBar(int id)
    {
        auto* page = dynamic_cast<CContainer*>(TopPage());
        return page != nullptr ? dynamic_cast<CViewerBar*>(page->FindChild(id)) : nullptr;
    }
    // Replaces the screen by the page as its navigator does.
    void ChoosePage(int page)
    {
        CBlogThumbnailScreen* screen = Screen();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(Navigator(), nullptr);
        // Calls the navigator's handler directly instead of tapping a number. The navigator counts
        // from 0 and the screen from 1, so page 3 is sent as index 2.
        EXPECT_TRUE(Navigator()->m_pageChosen.Call(CPageChoice{0, 0, page - 1}));
        ASSERT_TRUE(WaitForScreen(u"CBlogThumbnailScreen"));
        ASSERT_TRUE(WaitForPictures());
    }
    void TapTitleLeft()
    {
        // Taps by position, at the left end of the title bar.
        TapAt(50, 35);
        ASSERT_TRUE(WaitForRequests());
        Pump();
    }
    // Keeps the order of the calls and drops the others, so that a picture or another request
    // cannot disturb a comparison with the last entry. The options menu's fetch of the menu list
    // is kept too.
    std::vector<std::string> ThumbnailCalls()
    {
        std::vector<std::string> calls;
        for (const std::string& call : ServiceCalls()) {
            if (call.find("/board/thumbnail") != std::string::npos ||
                call.find("/lmenu/list") != std::string::npos) {
                calls.push_back(call);
            }
        }
        return calls;
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
    // What the next screen is built from: FillHome resets it, and a test may add a menu before
    // opening.
    SBlogThumbnailOpening m_argument;
};

TEST_F(BlogThumbnails, FindsTheFirstOrdinaryMenuThenShowsFifteenThumbnailsAPage)
{
    CBlogThumbnailScreen* screen = Open(kMinji);
    ASSERT_NE(screen, nullptr);
    // The opening names no menu, so the list is asked for first, and the menu number 2 in the
    // second call comes from its answer.
    EXPECT_EQ(ThumbnailCalls(),
              (std::vector<std::string>{
                  "GET /blog.svc/aseoyeon2/board/lmenu/list",
                  "GET /blog.svc/aseoyeon2/board/thumbnail?lmenuno=2&pageno=1&perpage=15&showall=",
              }));
    EXPECT_EQ(ToUtf8(screen->GetMenuName().Str()), "사진 일기");
    Shoot("blog-thumbnails-page-1");
    const std::vector<std::string> top = DumpTree(TopPage());
    // rfind from position 0 compares the start of the row only, so the text and image after the
    // rectangle do not matter.
    EXPECT_EQ(top[0].rfind("CTabBar 2 (0,667,480,748)", 0), 0U) << top[0];
    auto* title = dynamic_cast<CTitleBar*>(FindById(CBlogThumbnailScreen::ID_TITLE_BAR));
    ASSERT_NE(title, nullptr);
    EXPECT_NE(FindByText(u"사진만 보기"), nullptr);
    EXPECT_EQ(title->m_hasRightButton, 0) << "no write button on another member's blog";
    EXPECT_EQ(DumpTree(InPanel(CBlogThumbnailScreen::ID_MENU_HEADER)),
              (std::vector<std::string>{
                  "CLabel auto (0,0,480,75) \"\" #260",
                  "CLabel auto (29,0,129,75) \"폴더선택\" #0",
                  "CContainer 8 (134,11,464,61) \"\" #0",
                  "  CLabel auto (0,0,330,50) \"\" #254",
                  "  CLabel auto (14,14,289,41) \"사진 일기\" #0",
                  "  CImageButton 9 (302,21,323,42) \"\" #230",
                  "  CImageButton 10 (0,0,330,50) \"\" #0",
              }));
    CWebImageGrid* grid = Grid();
    ASSERT_NE(grid, nullptr);
    // Three cells a row: 15 cells make five rows, 5 x 120 = 600 high.
    EXPECT_EQ(grid->GetCellCount(), 15);
    EXPECT_EQ(grid->m_rect.bottom - grid->m_rect.top, 600) << "five rows of 120";
    ASSERT_NE(Navigator(), nullptr);
    // Two full pages of 15 and a last one of 7 make 37 photos, hence three pages.
    EXPECT_EQ(Navigator()->GetPageCount(), 3);
    EXPECT_EQ(Navigator()->GetCurrentPage(), 0);

    // The last page: seven photos in three rows, the last with one.
    ChoosePage(3);
    // Looked up again, because grid belongs to the screen that page 3 replaced.
    ASSERT_NE(Grid(), nullptr);
    // Cells come in whole rows: 7 photos need three rows of three, so 9 cells of which two hold no
    // photo, and 3 x 120 = 360.
    EXPECT_EQ(Grid()->GetCellCount(), 9) << "three rows of cells";
    EXPECT_EQ(Grid()->m_rect.bottom - Grid()->m_rect.top, 360);
    EXPECT_EQ(Screen()->GetPageAnswer().images.GetSize(), 7);
    EXPECT_EQ(Navigator()->GetCurrentPage(), 2);
    Shoot("blog-thumbnails-page-3");
}

TEST_F(BlogThumbnails, TheBackButtonGoesToPageOneThenLeavesWithTheBlogHomesKind)
{
    ASSERT_NE(Open(kMinji), nullptr);
    ChoosePage(3);
    EXPECT_EQ(Screen()->GetPage(), 3);
    // Taken on page 3, after one replacement, so that going back to page 1 must leave the count
    // unchanged.
    const int history = Manager().GetHistoryCount();
    EXPECT_EQ(ToUtf8(Screen()->GetOwnerName().Str()), "박서연") << "the name goes with the page";
    EXPECT_EQ(ToUtf8(Screen()->GetOwnerHomeId().Str()), "seoyeon");
    // The first tap, from page 3, leads to page 1 of the same menu; only the second, from page 1,
    // leaves the screen.
    TapTitleLeft();
    ASSERT_TRUE(WaitForScreen(u"CBlogThumbnailScreen"));
    ASSERT_TRUE(WaitForPictures());
    EXPECT_EQ(Screen()->GetPage(), 1);
    EXPECT_EQ(ToUtf8(Screen()->GetMenuNo().Str()), "2");
    EXPECT_EQ(Manager().GetHistoryCount(), history) << "replaced, not stacked";
    TapTitleLeft();
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SBlogHomeOpening* home = m_opener->GetKept<SBlogHomeOpening>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->kind, EBlogHomeKind::FromContent);
    // ownerId carries the blog's id, not the owner's home id, which is seoyeon.
    EXPECT_EQ(ToUtf8(home->ownerId.Str()), "aseoyeon2");
}

TEST_F(BlogThumbnails, AThumbnailOpensTheViewerWhichSteppedHandsItsPageBack)
{
    ASSERT_NE(Open(kMinji), nullptr);
    ChoosePage(2);
    ASSERT_NE(Grid(), nullptr);
    TapInPanel(Grid()->GetCell(2));
    ASSERT_TRUE(WaitForScreen(u"CBlogPhotoViewerScreen"));
    auto* viewer = dynamic_cast<CBlogPhotoViewerScreen*>(TopPage());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->GetPage(), 2);
    EXPECT_EQ(viewer->GetPhotoIndex(), 2);
    // Back three photos: over the page's start to photo 14 of page 1, and to the list.
    for (int step = 0; step < 3; ++step) {
        CViewerBar* bar = ViewerBar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR);
        ASSERT_NE(bar, nullptr);
        Tap(bar->FindButton(CBlogPhotoViewerScreen::ID_PREVIOUS_BUTTON));
        Settle();
    }
    EXPECT_EQ(viewer->GetPage(), 1);
    EXPECT_EQ(viewer->GetPhotoIndex(), 14);
    CViewerBar* bar = ViewerBar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR);
    ASSERT_NE(bar, nullptr);
    Tap(bar->FindButton(CBlogPhotoViewerScreen::ID_LIST_BUTTON));
    Settle();
    ASSERT_TRUE(WaitForScreen(u"CBlogThumbnailScreen"));
    ASSERT_TRUE(WaitForPictures());
    EXPECT_EQ(Screen()->GetPage(), 1) << "the page the viewer handed back";
    EXPECT_EQ(Navigator()->GetCurrentPage(), 0);
    EXPECT_EQ(ToUtf8(Screen()->GetOwnerHomeId().Str()), "seoyeon");
    const std::vector<std::string> calls = ThumbnailCalls();
    EXPECT_EQ(calls.back(), "GET /blog.svc/aseoyeon2/board/thumbnail?lmenuno=2&pageno=1&perpage=15&showall=");
}

TEST_F(BlogThumbnails, TheViewersPostButtonOpensThePostOverTheList)
{
    ASSERT_NE(Open(kMinji), nullptr);
    TapInPanel(Grid()->GetCell(0));
    ASSERT_TRUE(WaitForScreen(u"CBlogPhotoViewerScreen"));
    CViewerBar* bar = ViewerBar(CBlogPhotoViewerScreen::ID_TOP_BAR);
    ASSERT_NE(bar, nullptr);
    Tap(bar->FindButton(CBlogPhotoViewerScreen::ID_POST_BUTTON));
    ASSERT_TRUE(SettleUntil(u"CBlogPostScreen")) << testing::PrintToString(ServiceCalls());
    // The last history entry is the page right below the post: the list, so the viewer did not
    // stay in between.
    EXPECT_TRUE(
        IsScreenOfClass(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), u"CBlogThumbnailScreen"));
}

TEST_F(BlogThumbnails, TheMenuPickersChoiceShowsThatMenuAndAnEmptyMenuItsEmptyPage)
{
    ASSERT_NE(Open(kMinji), nullptr);
    TapInPanel(InPanel(CBlogThumbnailScreen::ID_MENU_BUTTON));
    ASSERT_TRUE(WaitForScreen(u"CBlogMenuPickerScreen"));
    auto* picker = dynamic_cast<CBlogMenuPickerScreen*>(TopPage());
    ASSERT_NE(picker, nullptr);
    EXPECT_GT(picker->GetRowCount(), 1) << "aseoyeon2's menus listed";

    // What the picker hands back for its "빈 메뉴" row (its own tests tap the rows).
    CResultArg<SBlogMenuPickerResult> pick;
    CBlogMenuRecord empty;
    empty.lmenu_seq = 3;
    empty.menu_nm = u"빈 메뉴";
    pick.m_result.menu = empty;
    // The result is passed by address; pick lives until the test ends, so it outlasts the waiting
    // below. Its lmenu_seq of 3 becomes the screen's menu number and the lmenuno of the next call.
    Manager().GoBack(0, &pick);
    ASSERT_TRUE(WaitForScreen(u"CBlogThumbnailScreen"));
    EXPECT_EQ(ToUtf8(Screen()->GetMenuNo().Str()), "3");
    EXPECT_EQ(ThumbnailCalls().back(),
              "GET /blog.svc/aseoyeon2/board/thumbnail?lmenuno=3&pageno=1&perpage=15&showall=");
    Shoot("blog-thumbnails-empty");
    EXPECT_EQ(FindById(CBlogThumbnailScreen::ID_SCROLL_VIEW), nullptr) << "no header on the empty page";
    CControl* label = FindById(CBlogThumbnailScreen::ID_EMPTY_PAGE);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(GetControlText(label), u"작성된 게시물이 없습니다.");
    EXPECT_NE(FindById(CBlogThumbnailScreen::ID_TAB_BAR), nullptr);
}

TEST_F(BlogThumbnails, TheWriteButtonIsTheBlogOwnersOnly)
{
    // The opening still carries seoyeon as the owner's home id, so the write button expected here
    // cannot depend on that id matching the member logged in.
    ASSERT_NE(Open(kJunho, u"ajunho"), nullptr);
    auto* title = dynamic_cast<CTitleBar*>(FindById(CBlogThumbnailScreen::ID_TITLE_BAR));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->m_hasRightButton, 0);
    Tap(FindById(CTitleBar::kRightButtonId, title));
    Settle();
    EXPECT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
}

constexpr const char16_t* kTabbed = kServiceUnavailableTabbedText;
// Shown for a 403 whatever description the service sends; the row below sends a different one to
// prove it.
constexpr const char16_t* kMenuOff =
    u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다.";

// The descriptions sent with 503, 306, 400 and 401 are shown as they are, and a bare 503 or 400
// falls back to the general text. A 500 shows the tabbed notice despite its description. A null
// text marks the block, which opens a screen instead of a notice. Another test picks rows by
// index, so inserting or reordering rows changes what it covers.
const SFailureRow kPageFailures[] = {
    {"503-described", "kind=refuse&status=503&description=닫혀 있습니다", u"닫혀 있습니다"},
    {"503-bare", "kind=bare&status=503", kServiceUnavailableText},
    {"306-described", "kind=refuse&status=306&description=옮겨졌습니다", u"옮겨졌습니다"},
    {"400-described", "kind=refuse&status=400&description=잘못된 요청", u"잘못된 요청"},
    {"400-bare", "kind=bare&status=400", kServiceUnavailableText},
    {"401-described", "kind=refuse&status=401&description=다시 로그인", u"다시 로그인"},
    {"403", "kind=refuse&status=403&description=다른 말", kMenuOff},
    {"500-described", "kind=refuse&status=500&description=점검 중", kTabbed},
    {"404-bare", "kind=bare&status=404", kTabbed},
    {"malformed", "kind=malformed", kTabbed},
    {"cut", "kind=cut", kTabbed},
    {"late", "kind=late&delay=12000", kTabbed, nullptr, true},
    {"blocked", "kind=block", nullptr},
};

TEST_F(BlogThumbnails, AFailedOpeningLeavesTheMemberWhereTheyWere)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    for (const char* path : {"blog.svc/aseoyeon2/board/lmenu/list", "blog.svc/aseoyeon2/board/thumbnail"}) {
        for (const SFailureRow& row : WithPath(kPageFailures, path)) {
            SCOPED_TRACE(std::string(path) + " " + row.name);
            // Decides which call comes first: with the menu given, the thumbnail call is reached
            // without a menu list before it.
            const bool menuNamed = std::string(path).find("thumbnail") != std::string::npos;
            ExpectFailure(row, [this, menuNamed] {
                FillHome(kBlog);
                if (menuNamed) {
                    // The menu given: the thumbnails are the opening's first call.
                    m_argument.menuNo = u"2";
                    m_argument.menuName = u"사진 일기";
                }
                Manager().OpenScreen(new CBlogThumbnailScreen(m_argument), nullptr);
                Pump();
            });
            // The blocked screen lies over an opening that did complete, so the thumbnail screen
            // is still there once it is left. It has to be closed as well, or the next row would
            // start from the wrong page.
            if (row.text == nullptr) {
                LeaveBlockedScreen();
                Settle();
                ASSERT_TRUE(WaitForScreen(u"CBlogThumbnailScreen"));
                Manager().GoBack(0, nullptr);
                ASSERT_TRUE(WaitForRequests());
            }
            EXPECT_EQ(TopPage(), m_opener);
        }
    }
}

// The options menu's fetch answered empty opens no menu and shows the generic notice, titled "알림".
TEST_F(BlogThumbnails, AFailedMenuFetchOpensNoMenuAndAnEmptyDefaultMenuShowsTheEmptyPage)
{
    CBlogThumbnailScreen* screen = Open(kMinji);
    ASSERT_NE(screen, nullptr);
    // By index: the described 503, the 403, the bare 404, the malformed and the cut answer, and an
    // empty answer added for this call.
    const SFailureRow rows[] = {kPageFailures[0],  kPageFailures[6],
                                kPageFailures[8],  kPageFailures[9],
                                kPageFailures[10], {"204", "kind=nocontent", kServiceUnavailableText}};
    for (const SFailureRow& row : WithPath(rows, "blog.svc/aseoyeon2/board/lmenu/list")) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] {
            auto* tabs = dynamic_cast<CTabBar*>(FindById(CBlogThumbnailScreen::ID_TAB_BAR));
            ASSERT_NE(tabs, nullptr);
            Tap(tabs->GetTab(3));
        });
        // The same screen object, so the failed fetch neither replaced nor reloaded the page.
        EXPECT_EQ(TopPage(), screen);
    }
    // The empty answer once more, this time by hand, so that the title of the box can be read
    // before it is dismissed.
    AddFault("kind=nocontent&count=1&path=blog.svc/aseoyeon2/board/lmenu/list");
    auto* tabs = dynamic_cast<CTabBar*>(FindById(CBlogThumbnailScreen::ID_TAB_BAR));
    ASSERT_NE(tabs, nullptr);
    Tap(tabs->GetTab(3));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetTitle(), CString(kNoticeTitle));
    EXPECT_EQ(BoxText(), kServiceUnavailableText);
    Tap(FindByText(u"확인"));
    EXPECT_EQ(TopPage(), screen);
    // The same empty answer during an opening without a menu: there is no default menu to show, so
    // the opening succeeds with the empty page instead of a notice.
    AddFault("kind=nocontent&count=1&path=blog.svc/aseoyeon2/board/lmenu/list");
    FillHome(kBlog);
    ASSERT_TRUE(OpenAndSettle(new CBlogThumbnailScreen(m_argument), nullptr));
    ASSERT_NE(FindById(CBlogThumbnailScreen::ID_EMPTY_PAGE), nullptr);
}

// The options menu on another member's blog: the guide entry does nothing, the blog home opens on
// top of the thumbnails.
TEST_F(BlogThumbnails, TheMenusGuideDoesNothingAndItsBlogHomeOpensOnTop)
{
    CBlogThumbnailScreen* screen = Open(kMinji);
    ASSERT_NE(screen, nullptr);
    auto* tabs = dynamic_cast<CTabBar*>(FindById(CBlogThumbnailScreen::ID_TAB_BAR));
    ASSERT_NE(tabs, nullptr);
    Tap(tabs->GetTab(3));
    // The menu tab fetches the menus first; the popup is on top only after the answer.
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(dynamic_cast<CPopupMenu*>(TopPage()), nullptr);
    TapAt(40, 300); // beside the menu: it closes
    // The helper below is given this screen, so the menu must be closed and the screen back on top
    // before it starts.
    ASSERT_EQ(TopPage(), screen);
    ExpectGuideInertAndBlogHomeOnTop(screen, CString(kBlog), true);
}

} // namespace
