// The blog photo viewer: stepping through the photo list across its pages both ways (as a table,
// and against the local service), the page and the post handed back, the picture placed by its
// size with its pixels on the dark stage, and every failure of its two calls.
#include "BlogFixture.h"
#include "screens/ResultReceiverPage.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPhotoViewerScreen.h"
#include "shell/NavKinds.h"
#include "ui/ImageButton.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/ScreenDrawing.h"
#include "ui/ScrollView.h"
#include "ui/ViewerBar.h"

#include "service/api/RequestManager.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <map>
#include <span>
#include <string>
#include <utility>

namespace {

using EStep = CBlogPhotoViewerScreen::EStep;

struct SStepRow
{
    const char* name;
    bool next;
    int page;
    int index;
    int totalCount;
    int pageCount;
    EStep action;
    int newPage;
    int newIndex;
};

TEST(BlogPhotoViewerSteps, StepAcrossPagesBothWaysAndStopAtTheEnds)
{
    const SStepRow rows[] = {
        {"next within a page", true, 1, 3, 37, 3, EStep::Download, 1, 4},
        {"next from photo 14 of page 2: page 3", true, 2, 14, 37, 3, EStep::RequestPage, 3, 0},
        {"previous from photo 0 of page 2: page 1, photo 14", false, 2, 0, 37, 3, EStep::RequestPage, 1, 14},
        {"previous within a page", false, 3, 5, 37, 3, EStep::Download, 3, 4},
        {"previous on the very first photo", false, 1, 0, 37, 3, EStep::None, 1, 0},
        {"next on the last of 37 (photo 6 of page 3)", true, 3, 6, 37, 3, EStep::None, 3, 6},
        {"next before the last of 37", true, 3, 5, 37, 3, EStep::Download, 3, 6},
        {"next on the last of 30 (photo 14 of page 2)", true, 2, 14, 30, 2, EStep::None, 2, 14},
        {"next on a one-photo list", true, 1, 0, 1, 1, EStep::None, 1, 0},
        {"next past a full page the counts call the last", true, 2, 14, 40, 2, EStep::None, 2, 14},
        {"next with no counts at all", true, 1, 0, 0, 0, EStep::None, 1, 0},
        {"next with counts near the int's end", true, 1, 3, INT_MAX, INT_MAX, EStep::Download, 1, 4},
        {"next over a page with counts near the int's end", true, 1, 14, INT_MAX, INT_MAX, EStep::RequestPage,
         2, 0},
        {"next on the last of the int's pages", true, INT_MAX, 3, INT_MAX, INT_MAX, EStep::None, INT_MAX, 3},
    };
    for (const SStepRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CBlogPhotoViewerScreen::SStep step =
            row.next ? CBlogPhotoViewerScreen::StepNext(row.page, row.index, row.totalCount, row.pageCount)
                     : CBlogPhotoViewerScreen::StepPrevious(row.page, row.index);
        EXPECT_EQ(static_cast<int>(step.action), static_cast<int>(row.action));
        EXPECT_EQ(step.page, row.newPage);
        EXPECT_EQ(step.index, row.newIndex);
    }
}

struct SPlaceRow
{
    const char* name;
    SIZE picture;
    RECT place;
};

// Where each picture size of the sample blog is shown on the 480 x 748 screen.
const SPlaceRow kPlaces[] = {
    {"landscape, scaled to the width, four lower", {640, 480}, {0, 198, 480, 558}},
    {"small, centred", {300, 200}, {90, 274, 390, 474}},
    {"portrait that fits", {360, 700}, {60, 24, 420, 724}},
    {"large landscape", {1024, 768}, {0, 198, 480, 558}},
    {"tiny", {8, 6}, {236, 371, 244, 377}},
    {"taller than the screen: from the top", {400, 1000}, {40, 0, 440, 1000}},
};

TEST(BlogPhotoViewerPlace, PlacesThePictureByItsSizeWithoutDividingByZeroOrOverflowing)
{
    for (const SPlaceRow& row : kPlaces) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextOf(CBlogPhotoViewerScreen::PlacePhoto(row.picture, SIZE{480, 748})), TextOf(row.place));
    }
    const SPlaceRow edges[] = {
        {"nothing decoded", {0, 0}, {240, 374, 240, 374}},
        {"no width", {0, 500}, {240, 374, 240, 374}},
        {"negative", {-5, 10}, {240, 374, 240, 374}},
        {"a thin line a thousand screens wide keeps a pixel", {480000, 3}, {0, 377, 480, 378}},
        {"the largest picture there is", {INT_MAX, INT_MAX}, {0, 138, 480, 618}},
        {"wide as the int's end, one high", {INT_MAX, 1}, {0, 377, 480, 378}},
    };
    for (const SPlaceRow& row : edges) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextOf(CBlogPhotoViewerScreen::PlacePhoto(row.picture, SIZE{480, 748})), TextOf(row.place));
    }
    EXPECT_EQ(TextOf(CBlogPhotoViewerScreen::PlacePhoto(SIZE{640, 480}, SIZE{0, 0})),
              TextOf(RECT{0, 0, 0, 0}));
}

constexpr const char16_t* kBlog = u"aseoyeon2";
constexpr const char16_t* kPhotoMenu = u"2";

class BlogPhotoViewer : public CBlogFixture
{
protected:
    CBlogPhotoViewerScreen* OpenOnList(int page, int index, bool settle = true)
    {
        LogInAs(kMinji);
        m_opener = new CResultReceiverPage;
        m_opener->Keep<SBlogThumbnailOpening>();
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        FillList(page, index);
        if (!settle) {
            return nullptr;
        }
        return OpenViewer();
    }
    // The viewer on one picture of post 77, over a page that keeps the post handed back.
    CBlogPhotoViewerScreen* OpenOnPostPicture()
    {
        LogInAs(kMinji);
        m_opener = new CResultReceiverPage;
        m_opener->Keep<SBlogPictureLeft>();
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        m_argument = SBlogPostPictureOpening{
            .blogId = kBlog,
            .ownerName = u"박서연",
            .ownerHomeId = u"seoyeon",
            .postNo = u"77",
            .postTitle = u"글",
            .pictureUrl = u"http://pictures.orivo.test:8080/blog/aseoyeon2/9_1_300x200.jpg"};
        return OpenViewer();
    }
    // Opens a viewer with the argument and moves the clock on until it shows, settled (its
    // picture follows its page 100 ms later).
    CBlogPhotoViewerScreen* OpenViewer()
    {
        Manager().OpenScreen(new CBlogPhotoViewerScreen(m_argument), nullptr);
        EXPECT_TRUE(WaitFor([this] {
            // The clock stands still while a call runs: its time limit is the device's.
            if (CRequestManager::GetInstance()->IsBusy()) {
                return false;
            }
            AdvanceClock(50);
            return Manager().IsIdle() && !CRequestManager::GetInstance()->IsBusy() && Viewer() != nullptr;
        }));
        Pump();
        return Viewer();
    }
    void FillList(int page, int index)
    {
        m_argument = SBlogListPhotoOpening{.blogId = kBlog,
                                           .ownerName = u"박서연",
                                           .ownerHomeId = u"seoyeon",
                                           .page = page,
                                           .perPage = u"15",
                                           .photoIndex = index,
                                           .menuNo = kPhotoMenu,
                                           .menuName = u"사진 일기"};
    }
    CBlogPhotoViewerScreen* Viewer() { return dynamic_cast<CBlogPhotoViewerScreen*>(TopPage()); }
    CControl* ById(int id)
    {
        return FindWithin(TopPage(), [id](CControl* control) { return control->m_id == id; });
    }
    // A bar of the viewer (its ids repeat among the buttons inside the bars).
    CViewerBar* Bar(int id)
    {
        auto* page = dynamic_cast<CContainer*>(TopPage());
        return page != nullptr ? dynamic_cast<CViewerBar*>(page->FindChild(id)) : nullptr;
    }
    // Until the calls have ended and the download that follows a page (after 100 ms) too.
    void Settle()
    {
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(WaitForRequests());
            AdvanceClock(150);
        }
        ASSERT_TRUE(WaitForRequests());
        Pump();
    }
    void TapBar(int bar, int button)
    {
        CViewerBar* container = Bar(bar);
        ASSERT_NE(container, nullptr);
        Tap(container->FindButton(button));
        Settle();
    }
    // The pages asked for and the pictures downloaded, in order: "page N" or the picture's size.
    std::vector<std::string> ViewerCalls()
    {
        std::vector<std::string> calls;
        for (const auto& call : ReceivedCallRecords()) {
            const std::size_t page = call.target.find("pageno=");
            if (call.path.find("/board/thumbnail") != std::string::npos && page != std::string::npos) {
                calls.push_back("page " +
                                call.target.substr(page + 7, call.target.find('&', page) - page - 7));
            } else if (call.path.find("aseoyeon2/") != std::string::npos &&
                       call.path.find(".jpg") != std::string::npos) {
                calls.push_back(SizeOf(call.path));
            }
        }
        return calls;
    }
    // "640x480" of ".../12_1_640x480.jpg".
    static std::string SizeOf(const std::string& path)
    {
        const std::size_t end = path.rfind(".jpg");
        const std::size_t start = path.rfind('_', end);
        return path.substr(start + 1, end - start - 1);
    }
    std::string LastPictureSize()
    {
        const std::vector<std::string> calls = ViewerCalls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->rfind("page ", 0) != 0) {
                return *it;
            }
        }
        return {};
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
    TBlogPhotoViewerOpening m_argument;
};

TEST_F(BlogPhotoViewer, OpensOnThePhotoOfItsPageBetweenTheBars)
{
    CBlogPhotoViewerScreen* viewer = OpenOnList(1, 0);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ServiceCalls(),
              (std::vector<std::string>{
                  "GET /blog.svc/aseoyeon2/board/thumbnail?lmenuno=2&pageno=1&perpage=15&showall="}));
    const std::vector<std::string> tree = DumpTree(TopPage());
    ASSERT_GE(tree.size(), 4U);
    // The view from a row above the screen; in it the dark frame of a whole phone screen with a
    // second of the same size inside, and the photo.
    EXPECT_EQ(tree[0], "CScrollView 5 (0,-1,480,747) \"\" #0");
    auto* view = dynamic_cast<CScrollView*>(ById(CBlogPhotoViewerScreen::ID_SCROLL_VIEW));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->m_content, nullptr);
    EXPECT_EQ(view->m_content->m_id, CBlogPhotoViewerScreen::ID_PANEL);
    // The frame appended a row down in the panel: the view scrolls over 801 rows.
    EXPECT_EQ(view->m_content->GetHeight(), 801);
    const std::vector<std::string> stage = DumpTree(view->m_content);
    ASSERT_EQ(stage.size(), 3U);
    EXPECT_EQ(stage[0], "CContainer 4 (0,1,480,801) \"\" #0");
    EXPECT_EQ(stage[1], "  CContainer auto (0,0,480,800) \"\" #0");
    // The photo is a picture label.
    EXPECT_EQ(stage[2].rfind("  CLabel 6 ", 0), 0U) << stage[2];
    const std::vector<std::string> bars(tree.end() - 7, tree.end());
    EXPECT_EQ(bars, (std::vector<std::string>{
                        "CViewerBar 1 (0,0,480,81) \"\" #0",
                        "  CImageButton 2 (15,15,94,69) \"\" #179",
                        "  CImageButton 1 (387,15,466,69) \"\" #587",
                        "CViewerBar 2 (0,667,480,748) \"\" #0",
                        "  CImageButton 100 (14,14,116,68) \"\" #625",
                        "  CImageButton 101 (188,14,290,68) \"\" #621",
                        "  CImageButton 102 (362,14,464,68) \"\" #623",
                    }));
    EXPECT_NE(ById(CBlogPhotoViewerScreen::ID_PHOTO), nullptr);
    Shoot("blog-photo-viewer-first");
}

TEST_F(BlogPhotoViewer, ShowsEachPictureOfThePageFittedWithItsPixelsOnTheStage)
{
    std::map<std::string, RECT> expected;
    for (const SPlaceRow& row : kPlaces) {
        expected[std::to_string(row.picture.cx) + "x" + std::to_string(row.picture.cy)] = row.place;
    }
    CBlogPhotoViewerScreen* viewer = OpenOnList(1, 0);
    ASSERT_NE(viewer, nullptr);
    std::map<std::string, int> seen;
    // The newest post first: its one photo, then three of the post before, ... seven photos show
    // every size of the sample.
    for (int index = 0; index < 7; ++index) {
        const std::string size = LastPictureSize();
        SCOPED_TRACE(size);
        ASSERT_EQ(expected.count(size), 1U);
        const RECT place = expected[size];
        EXPECT_EQ(TextOf(viewer->GetPhotoRect()), TextOf(place));
        auto* photo = dynamic_cast<CLabel*>(ById(CBlogPhotoViewerScreen::ID_PHOTO));
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(TextOf(photo->m_rect), TextOf(place));
        EXPECT_EQ(photo->m_image, viewer->GetPhoto());
        SIZE shown{};
        ASSERT_NE(viewer->GetPhoto(), nullptr);
        viewer->GetPhoto()->GetSize(&shown);
        EXPECT_EQ(shown.cx, place.right - place.left);
        EXPECT_EQ(shown.cy, place.bottom - place.top);
        TopPage()->Invalidate();
        Pump();
        Screenshot("blog-photo-viewer-" + size);
        // The stage around the picture (between the bars), the picture inside it: the view starts
        // a row above the screen and the stage a row down in it, so the picture shows at its place.
        const int middleY = std::min<int>((place.top + place.bottom) / 2, 600);
        if (place.left > 0) {
            EXPECT_EQ(GetPixel(place.left - 1, middleY), kViewerBackground);
            EXPECT_EQ(GetPixel(place.right, middleY), kViewerBackground);
        }
        if (place.top > 81) {
            EXPECT_EQ(GetPixel((place.left + place.right) / 2, place.top - 1), kViewerBackground);
            EXPECT_NE(GetPixel((place.left + place.right) / 2, place.top), kViewerBackground);
            EXPECT_EQ(GetPixel((place.left + place.right) / 2, place.bottom), kViewerBackground);
        }
        EXPECT_NE(GetPixel((place.left + place.right) / 2, middleY), kViewerBackground);
        EXPECT_NE(GetPixel(place.left, middleY), kViewerBackground);
        EXPECT_NE(GetPixel(place.right - 1, middleY), kViewerBackground);
        ++seen[size];
        TapBar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR, CBlogPhotoViewerScreen::ID_NEXT_BUTTON);
        viewer = Viewer();
        ASSERT_NE(viewer, nullptr);
    }
    EXPECT_EQ(seen.size(), 6U) << "every size of the sample";
}

TEST_F(BlogPhotoViewer, StepsAcrossThePagesBothWaysAndHandsThePageBack)
{
    CBlogPhotoViewerScreen* viewer = OpenOnList(1, 13);
    ASSERT_NE(viewer, nullptr) << TopPageName() << " " << ToUtf8(BoxText())
                               << testing::PrintToString(ViewerCalls());
    // Previous at the first photo changes nothing; the steps go to photo 14 of page 1, then page 2.
    TapBar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR, CBlogPhotoViewerScreen::ID_NEXT_BUTTON);
    EXPECT_EQ(Viewer()->GetPage(), 1);
    EXPECT_EQ(Viewer()->GetPhotoIndex(), 14);
    TapBar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR, CBlogPhotoViewerScreen::ID_NEXT_BUTTON);
    EXPECT_EQ(Viewer()->GetPage(), 2);
    EXPECT_EQ(Viewer()->GetPhotoIndex(), 0);
    Shoot("blog-photo-viewer-page-2");
    TapBar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR, CBlogPhotoViewerScreen::ID_PREVIOUS_BUTTON);
    EXPECT_EQ(Viewer()->GetPage(), 1);
    EXPECT_EQ(Viewer()->GetPhotoIndex(), 14);
    const std::vector<std::string> calls = ViewerCalls();
    ASSERT_EQ(calls.size(), 7U) << testing::PrintToString(calls);
    EXPECT_EQ(calls[0], "page 1");
    EXPECT_EQ(calls[3], "page 2");
    EXPECT_EQ(calls[5], "page 1");
    // The steps downloaded the pictures after their pages: the photo 14 shown twice is the same.
    EXPECT_EQ(calls[2], calls[6]);

    // The list button hands the page back, marked as returned, with the list's menu and owner.
    TapBar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR, CBlogPhotoViewerScreen::ID_LIST_BUTTON);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SBlogThumbnailOpening* back = m_opener->GetKept<SBlogThumbnailOpening>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->page, 1);
    EXPECT_EQ(ToUtf8(back->blogId.Str()), "aseoyeon2");
    EXPECT_EQ(ToUtf8(back->ownerName.Str()), "박서연");
    EXPECT_EQ(ToUtf8(back->ownerHomeId.Str()), "seoyeon");
    EXPECT_EQ(ToUtf8(back->menuNo.Str()), "2");
    EXPECT_EQ(ToUtf8(back->menuName.Str()), "사진 일기");
}

TEST_F(BlogPhotoViewer, StopsAtBothEndsOfTheList)
{
    ASSERT_NE(OpenOnList(1, 0), nullptr);
    TapBar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR, CBlogPhotoViewerScreen::ID_PREVIOUS_BUTTON);
    EXPECT_EQ(Viewer()->GetPage(), 1);
    EXPECT_EQ(Viewer()->GetPhotoIndex(), 0);
    EXPECT_EQ(ViewerCalls().size(), 2U) << "nothing asked for";

    // 37 photos: photo 6 of page 3 is the last.
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    FillList(3, 5);
    ASSERT_NE(OpenViewer(), nullptr);
    TapBar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR, CBlogPhotoViewerScreen::ID_NEXT_BUTTON);
    EXPECT_EQ(Viewer()->GetPhotoIndex(), 6);
    const std::size_t before = ViewerCalls().size();
    TapBar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR, CBlogPhotoViewerScreen::ID_NEXT_BUTTON);
    EXPECT_EQ(Viewer()->GetPage(), 3);
    EXPECT_EQ(Viewer()->GetPhotoIndex(), 6);
    EXPECT_EQ(ViewerCalls().size(), before);
}

TEST_F(BlogPhotoViewer, ThePostButtonHandsThePhotosPostBack)
{
    ASSERT_NE(OpenOnList(2, 4), nullptr);
    m_opener->Keep<SBlogPhotoPost>();
    TapBar(CBlogPhotoViewerScreen::ID_TOP_BAR, CBlogPhotoViewerScreen::ID_POST_BUTTON);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SBlogPhotoPost* post = m_opener->GetKept<SBlogPhotoPost>();
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(ToUtf8(post->blogId.Str()), "aseoyeon2");
    EXPECT_FALSE(post->postNo.IsEmpty());
    EXPECT_EQ(ToUtf8(post->ownerHomeId.Str()), "seoyeon");
}

TEST_F(BlogPhotoViewer, APostsPictureHasNoBottomBarAndGoesBackToThePost)
{
    ASSERT_NE(OpenOnPostPicture(), nullptr);
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_EQ(Bar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR), nullptr);
    EXPECT_EQ(TextOf(Viewer()->GetPhotoRect()), "(90,274,390,474)");
    EXPECT_EQ(ServiceCalls(), std::vector<std::string>{}) << "no page asked for";
    Shoot("blog-photo-viewer-post-picture");
    TapBar(CBlogPhotoViewerScreen::ID_TOP_BAR, CBlogPhotoViewerScreen::ID_BACK_BUTTON);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SBlogPictureLeft* post = m_opener->GetKept<SBlogPictureLeft>();
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(ToUtf8(post->postNo.Str()), "77");
}

// Shown again without an argument (the screen over it gone), a post's picture is fetched again:
// it has no page of the photo list to ask for.
TEST_F(BlogPhotoViewer, APostsPictureShownAgainFetchesThePictureNotAPage)
{
    CBlogPhotoViewerScreen* viewer = OpenOnPostPicture();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(OpenAndSettle(new CResultReceiverPage, nullptr));
    const std::size_t before = ReceivedCallRecords().size();
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitFor([this, viewer] {
        if (CRequestManager::GetInstance()->IsBusy()) {
            return false;
        }
        AdvanceClock(50);
        return Manager().IsIdle() && TopPage() == viewer;
    }));
    const auto calls = ReceivedCallRecords();
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().path, "/blog/aseoyeon2/9_1_300x200.jpg");
    EXPECT_EQ(TextOf(viewer->GetPhotoRect()), "(90,274,390,474)");
}

TEST_F(BlogPhotoViewer, APostsPictureOpensItsPostFromThePostButton)
{
    ASSERT_NE(OpenOnPostPicture(), nullptr);
    // The post button wears the picture of the album viewer's close button (587, 588).
    const std::vector<std::string> tree = DumpTree(TopPage());
    const std::vector<std::string> bar(tree.end() - 3, tree.end());
    EXPECT_EQ(bar, (std::vector<std::string>{
                       "CViewerBar 1 (0,0,480,81) \"\" #0",
                       "  CImageButton 2 (15,15,94,69) \"\" #179",
                       "  CImageButton 1 (387,15,466,69) \"\" #587",
                   }));
    m_opener->Keep<SBlogPhotoPost>();
    TapBar(CBlogPhotoViewerScreen::ID_TOP_BAR, CBlogPhotoViewerScreen::ID_POST_BUTTON);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SBlogPhotoPost* post = m_opener->GetKept<SBlogPhotoPost>();
    ASSERT_NE(post, nullptr) << "the post screen opens the post anew";
    EXPECT_EQ(ToUtf8(post->postNo.Str()), "77");
    EXPECT_EQ(ToUtf8(post->blogId.Str()), "aseoyeon2");
}

constexpr const char16_t* kGeneric = kServiceUnavailableText;

// Either call: one notice whatever the status or the description.
const SFailureRow kViewerFailures[] = {
    {"500-described", "kind=refuse&status=500&description=점검 중", kGeneric},
    {"400-described", "kind=refuse&status=400&description=잘못된 요청", kGeneric},
    {"403", "kind=refuse&status=403", kGeneric},
    {"404-bare", "kind=bare&status=404", kGeneric},
    {"204", "kind=nocontent", kGeneric},
    {"malformed", "kind=malformed", kGeneric},
    {"cut", "kind=cut", kGeneric},
    {"late", "kind=late&delay=12000", kGeneric, nullptr, true},
    {"blocked", "kind=block", nullptr},
};

TEST_F(BlogPhotoViewer, AFailedOpeningLeavesTheMemberOnTheList)
{
    OpenOnList(1, 0, false);
    for (const char* path : {"blog.svc/aseoyeon2/board/thumbnail", "blog/aseoyeon2/"}) {
        for (const SFailureRow& row : WithPath(kViewerFailures, path)) {
            SCOPED_TRACE(std::string(path) + " " + row.name);
            const std::string name = row.name;
            if (std::string(path) == "blog/aseoyeon2/" && (row.text == nullptr || name == "malformed")) {
                continue; // the picture host blocks nobody; its bytes are no document
            }
            const bool picture = std::string(path) == "blog/aseoyeon2/";
            ExpectFailure(row, [this, picture] {
                Manager().OpenScreen(new CBlogPhotoViewerScreen(m_argument), nullptr);
                Pump();
                if (picture) {
                    // The picture is asked for 100 ms after the page's answer.
                    WaitForRequests();
                    AdvanceClock(150);
                    Pump();
                }
            });
            if (row.text == nullptr) {
                LeaveBlockedScreen();
                Settle();
                ASSERT_TRUE(WaitForScreen(u"CBlogPhotoViewerScreen"));
                Manager().GoBack(0, nullptr);
                ASSERT_TRUE(WaitForRequests());
            }
            EXPECT_EQ(TopPage(), m_opener);
        }
    }
}

TEST_F(BlogPhotoViewer, AFailedStepGoesBackToTheListWhenTheNoticeCloses)
{
    const SFailureRow rows[] = {
        kViewerFailures[0],
        kViewerFailures[3],
        kViewerFailures[5],
        kViewerFailures[6],
    };
    OpenOnList(1, 14, false);
    for (const char* path : {"blog.svc/aseoyeon2/board/thumbnail", "blog/aseoyeon2/"}) {
        const bool picture = std::string(path) == "blog/aseoyeon2/";
        for (const SFailureRow& row : WithPath(std::span(rows, picture ? 2 : 4), path)) {
            SCOPED_TRACE(std::string(path) + " " + row.name);
            ASSERT_NE(OpenViewer(), nullptr);
            CPage* viewer = TopPage();
            SFailureRow leaving = row;
            leaving.screenAfter = u"CResultReceiverPage";
            ExpectFailure(leaving, [this, viewer] {
                CViewerBar* bar = Bar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR);
                ASSERT_NE(bar, nullptr);
                Tap(bar->FindButton(CBlogPhotoViewerScreen::ID_NEXT_BUTTON));
                Pump();
                // Photo 14: the next is on page 2, whose page call comes first; its picture 100 ms later.
                WaitForRequests();
                AdvanceClock(150);
                Pump();
                EXPECT_NE(viewer, nullptr);
            });
            EXPECT_EQ(TopPage(), m_opener);
        }
    }
}

TEST_F(BlogPhotoViewer, APictureWhoseBytesDoNotReadShowsTheEmptyStage)
{
    // The picture host answers 200 with bytes that are no picture: the call did not fail, there
    // is nothing to show; the stage and the bars stay usable.
    OpenOnList(1, 0, false);
    AddFault("kind=malformed&count=1&path=blog/aseoyeon2/");
    ASSERT_NE(OpenViewer(), nullptr);
    CBlogPhotoViewerScreen* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(viewer->GetPhoto(), nullptr);
    EXPECT_EQ(TextOf(viewer->GetPhotoRect()), "(240,374,240,374)");
    EXPECT_EQ(GetPixel(240, 374), kViewerBackground);
    TapBar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR, CBlogPhotoViewerScreen::ID_NEXT_BUTTON);
    ASSERT_EQ(Viewer(), viewer);
    EXPECT_NE(viewer->GetPhoto(), nullptr) << "the next picture reads";
}

TEST_F(BlogPhotoViewer, LeavingWhileAPictureDownloadHangsDoesNotWait)
{
    ASSERT_NE(OpenOnList(1, 0), nullptr);
    AddFault("kind=late&delay=30000&count=1&path=blog/aseoyeon2/");
    CViewerBar* bar = Bar(CBlogPhotoViewerScreen::ID_BOTTOM_BAR);
    ASSERT_NE(bar, nullptr);
    Tap(bar->FindButton(CBlogPhotoViewerScreen::ID_NEXT_BUTTON));
    Pump();
    ASSERT_TRUE(CRequestManager::GetInstance()->IsBusy()) << "the picture hangs";
    // The viewer leaves while its picture hangs (the member's pen waits behind the busy
    // indicator; the program may still change screens): it is gone at once, its call withdrawn,
    // and nothing of it reaches the list.
    const auto start = std::chrono::steady_clock::now();
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    ASSERT_TRUE(WaitFor([] { return !CRequestManager::GetInstance()->IsBusy(); }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    AdvanceClock(31000);
    Pump();
    EXPECT_EQ(TopPage(), m_opener);
    EXPECT_EQ(m_opener->GetReceived().size(), 2U);
    EXPECT_EQ(Box(), nullptr);
}

} // namespace
