// The home page against the local service: the member's own page and other members' pages in
// each of their layouts, what the board buttons, the photo story, the recent posts, the tabs and
// the logout lead to, and every kind of answer ending the opening with the screen usable.
#include "HomeFixture.h"

#include "screens/album/GuestbookScreen.h"
#include "screens/blog/BlogHomeScreen.h"

#include "screens/common/AnswerPolicy.h"
#include "screens/common/Logout.h"
#include "screens/home/ieum/IeumListScreen.h"
#include "screens/home/news/NotificationScreen.h"
#include "screens/home/page/ContactFriendScreen.h"
#include "shell/SettingsStore.h"
#include "ui/Container.h"
#include "ui/PhotoMosaicPanel.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

#include "service/xml/HomeMainResult.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace {

class HomePage : public CHomeFixture
{
protected:
    std::vector<std::string> Block(int index) { return BlockOf(Panel(), index); }
    // The rows of the panel's block at the index (its own row first, then its children).
    std::vector<std::string> BlockOf(CControl* panel, int index)
    {
        auto* container = dynamic_cast<CContainer*>(panel);
        if (container == nullptr || index >= container->GetChildCount()) {
            return {};
        }
        const CControlPointerList& children = container->GetChildren();
        POSITION at = children.GetHeadPosition();
        for (int i = 0; i < index; ++i) {
            children.GetNext(at);
        }
        std::vector<std::string> lines{FormatRow(DumpChildren(panel)[static_cast<std::size_t>(index)], 0)};
        for (std::string& line : DumpTree(children.GetAt(at), 1)) {
            lines.push_back(std::move(line));
        }
        return lines;
    }
    CTabBar* Tabs() { return dynamic_cast<CTabBar*>(FindById(CHomeScreen::kTabBarId)); }
    std::vector<ENewsKind> RowKinds()
    {
        std::vector<ENewsKind> kinds;
        for (int row = 0; row < CHomeScreen::kReactingRows; ++row) {
            if (FindById(CHomeScreen::kFirstRowId + row, Panel()) != nullptr) {
                kinds.push_back(Home()->GetRowKind(row));
            }
        }
        return kinds;
    }
};

TEST_F(HomePage, TheMembersOwnPageHasItsBoardsTheLogoutAndTheHomeTab)
{
    LogInAs(kMinji);
    OpenHome(EHomeKind::ById, u"");
    ASSERT_NE(Home(), nullptr);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(ServiceCalls(), std::vector<std::string>{"GET /hmyd.svc/minji/main"});
    EXPECT_EQ(DumpTree(Home()), (std::vector<std::string>{
                                    "CTitleBar 1 (0,0,480,136) \"\" #0",
                                    "  CImageButton 2 (14,9,95,61) \"\" #179",
                                    "  CImageButton 3 (385,9,466,61) \"\" #0",
                                    "  CLabel 4 (100,17,380,52) \"김민지님의 홈뜰\" #0",
                                    "  CContainer auto (0,68,480,136) \"\" #0",
                                    "    CLabel 2 (0,0,480,57) \"민지의 작은 정원\" #676",
                                    "CScrollView 8 (0,124,480,712) \"\" #0",
                                    "CTabBar 4 (0,667,480,748) \"\" #0",
                                    "  CImageButton 1 (12,4,116,77) \"\" #122",
                                    "  CImageButton 2 (132,4,236,77) \"\" #125",
                                    "  CImageButton 3 (252,4,356,77) \"\" #128",
                                    "  CImageButton 4 (372,4,476,77) \"\" #116",
                                }));
    EXPECT_EQ(Tabs()->GetSelectedTab(), 1);
    EXPECT_EQ(Block(0),
              (std::vector<std::string>{
                  "CContainer auto (0,14,471,151) \"\" #0",
                  "  CWebImageGrid 3 (20,0,125,90) \"\" #0",
                  "    CWebImageCell 1 (0,0,105,90) \"\" #0",
                  "  CLabel 11 (139,0,459,90) \"여행과 사진을 좋아하는 민지입니다. 자주 놀러 오세요!\" #0",
                  "  CLabel 12 (19,105,240,127) \"Today\" #0",
                  "  CLabel 14 (25,105,246,127) \"34\" #0",
                  "  CLabel 13 (242,105,463,127) \"Total\" #0",
                  "  CLabel 14 (250,105,471,127) \"12873\" #0",
              }));
    EXPECT_EQ(Block(1), (std::vector<std::string>{
                            "CContainer auto (0,156,480,343) \"\" #0",
                            "  CHomeMenuButton 16 (15,16,237,85) \"방명록 (5/24)\" #711",
                            "  CHomeMenuButton 17 (244,16,466,85) \"다이어리 (3/12)\" #711",
                            "  CHomeMenuButton 18 (15,95,237,164) \"사진첩 (1/20)\" #711",
                        }));
    // Three photo-story pictures, then five recent posts, then the logout button.
    EXPECT_EQ(Block(2).front(), "CContainer 20 (0,358,496,558) \"\" #0");
    EXPECT_EQ(Block(2).size(), 6u);
    EXPECT_EQ(Block(3).front(), "CContainer 20 (0,572,485,811) \"\" #0");
    EXPECT_EQ(RowKinds(),
              (std::vector<ENewsKind>{NEWS_DIARY, NEWS_NONE, NEWS_DIARY, NEWS_PHOTO, NEWS_DIARY}));
    EXPECT_EQ(Block(4), (std::vector<std::string>{"CImageButton 36 (173,832,308,883) \"\" #709"}));
    ShowPage("home-own-minji");
}

struct SOtherPage
{
    const char* name;
    const SMember* owner;
    std::vector<std::string> profile; // the block's row, its picture and its comment
    std::vector<std::string> menu;
    int storyBlocks; // 1 with a photo story
    std::vector<ENewsKind> rows;
};

const SOtherPage kOtherPages[] = {
    {"tall-picture-all-open-blog-posts",
     &kJunho,
     {"CContainer auto (0,14,471,214) \"\" #0", "  CWebImageGrid 3 (20,0,125,158) \"\" #0",
      "    CWebImageCell 1 (0,0,105,158) \"\" #0",
      "  CLabel 11 (139,0,459,158) \"사진 찍고 글 쓰는 준호예요. 블로그에도 놀러 오세요.\" #0"},
     {"CContainer auto (0,219,480,406) \"\" #0", "  CHomeMenuButton 16 (15,16,237,85) \"방명록 (1/2)\" #711",
      "  CHomeMenuButton 17 (244,16,466,85) \"다이어리 (0/0)\" #711",
      "  CHomeMenuButton 18 (15,95,237,164) \"사진첩 (0/2)\" #711",
      "  CTextButton 19 (244,95,466,164) \"연락하기\" #711"},
     1,
     // Three blog posts (a board the page does not open), then a photo.
     {NEWS_NONE, NEWS_NONE, NEWS_NONE, NEWS_PHOTO}},
    {"short-picture-diary-closed",
     &kSeoyeon,
     {"CContainer auto (0,14,471,151) \"\" #0", "  CWebImageGrid 3 (20,0,125,90) \"\" #0",
      "    CWebImageCell 1 (0,0,105,90) \"\" #0",
      "  CLabel 11 (139,0,459,90) \"오늘도 맑음! 고양이 나비와 함께 사는 서연입니다.\" #0"},
     {"CContainer auto (0,156,480,343) \"\" #0", "  CHomeMenuButton 16 (15,16,237,85) \"방명록 (1/2)\" #711",
      "  CHomeMenuButton 18 (244,16,466,85) \"사진첩 (1/3)\" #711",
      "  CTextButton 19 (15,95,237,164) \"연락하기\" #711"},
     1,
     {NEWS_PHOTO, NEWS_PHOTO}},
    {"no-picture-no-story-no-posts",
     &kHyunwoo,
     {"CContainer auto (0,14,471,151) \"\" #0", "  CLabel 3 (20,0,125,90) \"\" #653",
      "  CLabel 11 (139,0,439,90) \"주말엔 등산, 평일엔 야근.\n\" #0"},
     {"CContainer auto (0,156,480,343) \"\" #0", "  CHomeMenuButton 16 (15,16,237,85) \"방명록 (0/2)\" #711",
      "  CHomeMenuButton 17 (244,16,466,85) \"다이어리 (0/5)\" #711",
      "  CHomeMenuButton 18 (15,95,237,164) \"사진첩 (0/0)\" #711",
      "  CTextButton 19 (244,95,466,164) \"연락하기\" #711"},
     0,
     {}},
    // Every board switched off: the contact button alone, in the first slot of a short block.
    {"all-boards-off",
     &kDayeon,
     {"CContainer auto (0,14,471,151) \"\" #0", "  CWebImageGrid 3 (20,0,125,90) \"\" #0",
      "    CWebImageCell 1 (0,0,105,90) \"\" #0",
      "  CLabel 11 (139,0,459,90) \"요즘은 쉬는 중이에요. 게시판은 잠시 닫아 두었어요.\" #0"},
     {"CContainer auto (0,156,480,256) \"\" #0", "  CTextButton 19 (15,16,237,85) \"연락하기\" #711"},
     0,
     {}},
};

TEST_F(HomePage, OtherMembersPagesInEachLayout)
{
    LogInAs(kMinji);
    for (const SOtherPage& page : kOtherPages) {
        SCOPED_TRACE(page.name);
        OpenHome(EHomeKind::ById, page.owner->id);
        ASSERT_NE(Home(), nullptr);
        EXPECT_EQ(ServiceCalls().back(), "GET /hmyd.svc/" + ToUtf8(page.owner->id) + "/main");
        std::vector<std::string> profile = Block(0);
        profile.resize(page.profile.size());
        EXPECT_EQ(profile, page.profile);
        EXPECT_EQ(Block(1), page.menu);
        EXPECT_EQ(Block(2).front().rfind("CContainer 20", 0) == 0 && Block(2).size() > 3,
                  page.storyBlocks == 1);
        EXPECT_EQ(RowKinds(), page.rows);
        EXPECT_EQ(Tabs()->GetSelectedTab(), 2);
        EXPECT_EQ(FindById(CHomeScreen::kLogoutButtonId, Panel()), nullptr);
        if (page.rows.empty()) {
            EXPECT_NE(FindByText(u"최근 4주간 업데이트 내역이 없습니다.", Panel()), nullptr);
        }
        ShowPage(std::string("home-other-") + page.name);
    }
}

// The member's own page with every board switched off: no menu block at all (no board button, no
// contact button), the recent posts right under the profile, the logout below them.
TEST_F(HomePage, TheOwnPageWithEveryBoardOffHasNoMenuBlock)
{
    LogInAs(kDayeon);
    OpenHome(EHomeKind::ById, u"");
    ASSERT_NE(Home(), nullptr);
    EXPECT_EQ(ServiceCalls(), std::vector<std::string>{"GET /hmyd.svc/dayeon/main"});
    EXPECT_EQ(DumpTree(Panel()),
              (std::vector<std::string>{
                  "CContainer auto (0,14,471,151) \"\" #0",
                  "  CWebImageGrid 3 (20,0,125,90) \"\" #0",
                  "    CWebImageCell 1 (0,0,105,90) \"\" #0",
                  "  CLabel 11 (139,0,459,90) \"요즘은 쉬는 중이에요. 게시판은 잠시 닫아 두었어요.\" #0",
                  "  CLabel 12 (19,105,240,127) \"Today\" #0",
                  "  CLabel 14 (25,105,246,127) \"30\" #0",
                  "  CLabel 13 (242,105,463,127) \"Total\" #0",
                  "  CLabel 14 (250,105,471,127) \"215\" #0",
                  "CContainer 20 (0,165,496,367) \"\" #0",
                  "  CLabel 22 (14,0,214,22) \"최근 게시물\" #0",
                  "  CLabel auto (16,22,496,202) \"최근 4주간 업데이트 내역이 없습니다.\" #0",
                  "CImageButton 36 (173,388,308,439) \"\" #709",
              }));
    EXPECT_EQ(Tabs()->GetSelectedTab(), 1);
    for (int id = CHomeScreen::kGuestbookButtonId; id <= CHomeScreen::kContactButtonId; ++id) {
        EXPECT_EQ(FindById(id, Panel()), nullptr) << id;
    }
    ShowPage("home-own-all-boards-off");
}

struct SStoryCount
{
    const char* name;
    const char16_t* owner; // empty: the member's own page
    const char* form;      // the count the answer announces
    int announced;
    int sent;                       // the pictures the answer holds
    std::vector<std::string> story; // the photo-story block: its row, caption, mosaic and cells
};

const SStoryCount kStoryCounts[] = {
    {"own-page-five-told-three-sent",
     u"",
     "member=minji&count=5",
     5,
     3,
     {"CContainer 20 (0,358,496,558) \"\" #0", "  CLabel 21 (14,0,214,22) \"포토스토리\" #0",
      "  CPhotoMosaicPanel 34 (16,30,496,170) \"\" #0", "    CWebImageCell 1 (0,0,108,123) \"\" #0",
      "    CWebImageCell 2 (116,0,335,123) \"\" #0", "    CWebImageCell 3 (343,0,451,123) \"\" #0"}},
    {"other-page-two-told-none-sent",
     u"hyunwoo",
     "member=hyunwoo&count=2",
     2,
     0,
     {"CContainer 20 (0,358,496,558) \"\" #0", "  CLabel 21 (14,0,214,22) \"포토스토리\" #0",
      "  CPhotoMosaicPanel 34 (16,30,496,170) \"\" #0"}},
};

// An answer announcing more photo-story pictures than it sends: the block shows the pictures
// sent and no more, and a cell past them asks for nothing (the last picture sent still does).
TEST_F(HomePage, AStoryCountAboveThePicturesSentShowsThePicturesSent)
{
    LogInAs(kMinji);
    for (const SStoryCount& story : kStoryCounts) {
        SCOPED_TRACE(story.name);
        ASSERT_FALSE(AskAdmin("POST", "story-count", story.form).empty());
        OpenHome(EHomeKind::ById, story.owner);
        ASSERT_NE(Home(), nullptr);
        EXPECT_EQ(Block(2), story.story);
        ShowPage(std::string("home-story-") + story.name);

        auto* mosaic = dynamic_cast<CPhotoMosaicPanel*>(FindById(CHomeScreen::kStoryPanelId, Panel()));
        ASSERT_NE(mosaic, nullptr);
        const int sent = story.sent;
        const std::size_t calls = ServiceCalls().size();
        for (int cell = sent + 1; cell <= story.announced; ++cell) {
            mosaic->m_cellChosen.Call(cell);
            Pump();
            EXPECT_NE(Home(), nullptr) << cell;
            EXPECT_TRUE(Manager().IsIdle()) << cell;
        }
        EXPECT_EQ(ServiceCalls().size(), calls);
        if (sent > 0) {
            mosaic->m_cellChosen.Call(sent);
            ASSERT_TRUE(WaitForRequests());
            // The access check, then the photo it allowed.
            ASSERT_GT(ServiceCalls().size(), calls + 1);
            EXPECT_EQ(ServiceCalls()[calls].rfind("GET /hmyd.svc/minji/auth/board_type/2/item/", 0), 0u);
            EXPECT_EQ(ServiceCalls()[calls + 1].rfind("GET /hmyd.svc/minji/photo/", 0), 0u);
            Manager().GoBack(0, nullptr);
            ASSERT_TRUE(WaitForRequests());
        }
    }
}

// Recent-post titles lose their line breaks; one made only of line breaks reads "내용 없음".
TEST_F(HomePage, RecentPostTitlesLoseTheirLineBreaks)
{
    ChangeServiceData("UPDATE photos SET title = ? WHERE owner = 'seoyeon' AND title = '창가의 나비'",
                      {"\r\n\n"});
    ChangeServiceData("UPDATE photos SET title = ? WHERE owner = 'seoyeon' AND title = '박스 속 나비'",
                      {"박스 속\r\n나비"});
    LogInAs(kMinji);
    OpenHome(EHomeKind::ById, u"seoyeon");
    ASSERT_NE(Home(), nullptr);
    const std::vector<std::string> posts = Block(3);
    ASSERT_EQ(posts.size(), 8u);
    EXPECT_EQ(posts[4], "  CLabel 400 (118,34,485,61) \"내용 없음\" #0");
    EXPECT_EQ(posts[7], "  CLabel 401 (118,76,485,103) \"박스 속나비\" #0");
}

// What each control of the page opens: the boards' screens and the contact screen, a photo of the
// photo story after the access check, and a recent post by its own row, whatever rows of other
// boards come before it.
TEST_F(HomePage, ButtonsStoryAndRecentPostsOpenTheirScreens)
{
    LogInAs(kMinji);
    OpenHome(EHomeKind::ById, u"junho");
    struct SOpening
    {
        int id;
        const char16_t* screen;
    };
    for (const SOpening& opening : {SOpening{CHomeScreen::kGuestbookButtonId, u"CGuestbookScreen"},
                                    SOpening{CHomeScreen::kDiaryButtonId, u"CDiaryListScreen"},
                                    SOpening{CHomeScreen::kAlbumButtonId, u"CAlbumListScreen"},
                                    SOpening{CHomeScreen::kFirstRowId + 3, u"CPhotoItemScreen"}}) {
        SCOPED_TRACE(opening.id);
        TapInPanel(FindById(opening.id, Panel()));
        ASSERT_TRUE(
            WaitFor([&] { return Manager().IsIdle() && IsScreenOfClass(TopPage(), opening.screen); }));
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_NE(Home(), nullptr);
    }
    // The contact button: the contact screen for the page's owner, once it has loaded.
    TapInPanel(FindById(CHomeScreen::kContactButtonId, Panel()));
    for (int round = 0; round < 50 && dynamic_cast<CContactFriendScreen*>(TopPage()) == nullptr; ++round) {
        ASSERT_TRUE(WaitForRequests());
        AdvanceClock(20);
    }
    auto* contact = dynamic_cast<CContactFriendScreen*>(TopPage());
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->GetOwnerId(), CString(u"junho"));
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(Home(), nullptr);

    // A blog post's row opens nothing, and no row reads another row's post.
    const std::size_t calls = ServiceCalls().size();
    for (int row = 0; row < 3; ++row) {
        TapInPanel(FindById(CHomeScreen::kFirstRowId + row, Panel()));
        EXPECT_NE(Home(), nullptr);
        EXPECT_TRUE(Manager().IsIdle());
    }
    EXPECT_EQ(ServiceCalls().size(), calls);

    // The first picture of the photo story: asked for, then opened.
    CControl* story = FindById(CHomeScreen::kStoryPanelId, Panel());
    ASSERT_NE(story, nullptr);
    const std::size_t before = ServiceCalls().size();
    TapInPanel(FindById(1, story));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_GT(ServiceCalls().size(), before + 1);
    EXPECT_EQ(ServiceCalls()[before].rfind("GET /hmyd.svc/junho/auth/board_type/2/item/", 0), 0u);
    EXPECT_EQ(ServiceCalls()[before + 1].rfind("GET /hmyd.svc/junho/photo/", 0), 0u);
    EXPECT_TRUE(WaitForScreen(u"CPhotoItemScreen"));
}

// The album button opens the owner's whole album (its folders asked for first), even after a photo
// of the photo story (in a folder of its own) was opened from the page.
TEST_F(HomePage, TheAlbumOpensOnItsFoldersAfterAStoryPhoto)
{
    LogInAs(kMinji);
    OpenHome(EHomeKind::ById, u"junho");
    TapInPanel(FindById(1, FindById(CHomeScreen::kStoryPanelId, Panel())));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(
        WaitFor([this] { return Manager().IsIdle() && IsScreenOfClass(TopPage(), u"CPhotoItemScreen"); }));
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(Home(), nullptr);
    const std::size_t before = ServiceCalls().size();
    TapInPanel(FindById(CHomeScreen::kAlbumButtonId, Panel()));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(
        WaitFor([this] { return Manager().IsIdle() && IsScreenOfClass(TopPage(), u"CAlbumListScreen"); }));
    ASSERT_GT(ServiceCalls().size(), before);
    EXPECT_EQ(ServiceCalls()[before].rfind("GET /hmyd.svc/junho/photo/folder/list", 0), 0u)
        << ServiceCalls()[before];
}

// The guestbook button hands the guestbook the owner and a copy of the page's data, which outlives
// the page's own answer.
TEST_F(HomePage, TheGuestbookIsHandedACopyOfThePage)
{
    LogInAs(kMinji);
    OpenHome(EHomeKind::ById, u"junho");
    TapInPanel(FindById(CHomeScreen::kGuestbookButtonId, Panel()));
    ASSERT_TRUE(WaitForScreen(u"CGuestbookScreen"));
    const auto* guestbook = dynamic_cast<CGuestbookScreen*>(TopPage());
    ASSERT_NE(guestbook, nullptr);
    EXPECT_EQ(guestbook->GetKind(), EGuestbookKind::Visit);
    EXPECT_EQ(guestbook->GetOwnerId(), CString(u"junho"));
    EXPECT_EQ(guestbook->GetOwnerName(), CString(u"이준호"));
    // Not asked to write at once: the guestbook shows its page, no writing form.
    EXPECT_FALSE(guestbook->IsWaitingForForm());
    ASSERT_NE(guestbook->GetHomeData(), nullptr);
    const std::shared_ptr<const CHomeMainResult> data = guestbook->GetHomeData();
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    // The page loaded anew (another answer into its request); the copy handed on is untouched.
    OpenHome(EHomeKind::ById, u"seoyeon");
    EXPECT_EQ(data->ma_name, CString(u"이준호"));
    EXPECT_EQ(data->visit_bopen, 1);
}

// The access check refuses pictures the member may no longer read, and tells of deleted ones,
// with the texts of the home page; the page stays usable.
TEST_F(HomePage, TheAccessCheckRefusesWithItsTexts)
{
    LogInAs(kMinji);
    OpenHome(EHomeKind::ById, u"seoyeon");
    struct SRefusal
    {
        const char* change;
        const char16_t* text;
    };
    const SRefusal refusals[] = {
        {"UPDATE photo_folders SET bopen = 0 WHERE owner = 'seoyeon'", u"권한이 없습니다."},
        {"DELETE FROM photos WHERE owner = 'seoyeon'", u"삭제된 게시물입니다."},
    };
    for (std::size_t i = 0; i < std::size(refusals); ++i) {
        SCOPED_TRACE(refusals[i].change);
        ChangeServiceData(refusals[i].change, {});
        CControl* story = FindById(CHomeScreen::kStoryPanelId, Panel());
        ASSERT_NE(story, nullptr);
        // Another picture each time, so that no answer comes from the program's cache.
        TapInPanel(FindById(static_cast<int>(i) + 1, story));
        ASSERT_TRUE(WaitForRequests());
        EXPECT_EQ(BoxText(), refusals[i].text);
        Screenshot(std::string("home-story-refused-") + std::to_string(i));
        Tap(FindByText(u"확인"));
        EXPECT_NE(Home(), nullptr);
        EXPECT_TRUE(Manager().IsIdle());
    }
}

constexpr const char16_t* kDelayed = kServiceDelayedText;

// The home page's own call failing: the opening ends, the screen below stays, usable, under the
// row's notice.
const SFailureRow kHomePageFailures[] = {
    {"described", "kind=refuse&status=500&description=점검 중입니다&path=hmyd.svc/&count=1",
     u"점검 중입니다"},
    {"corporate-home", "kind=refuse&status=403&description=법인 홈뜰입니다&path=hmyd.svc/&count=1",
     u"현재 버젼에서 보밀 뜰는 제공하고 있지 않습니다"},
    {"service-text", "kind=refuse&status=503&path=hmyd.svc/&count=1",
     u"일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오."},
    {"other-status", "kind=refuse&status=404&description=없는 회원&path=hmyd.svc/&count=1", kDelayed},
    {"malformed", "kind=malformed&path=hmyd.svc/&count=1", kDelayed},
    {"cut", "kind=cut&path=hmyd.svc/&count=1", kDelayed},
    // No answer at all: the service is gone (the last row).
    {"down", kServiceDown, kDelayed},
};

TEST_F(HomePage, EveryFailedAnswerEndsTheOpeningWithItsNotice)
{
    LogInAs(kMinji);
    OpenReceiver();
    for (const SFailureRow& row : kHomePageFailures) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [this] { OpenHome(EHomeKind::ById, u"junho"); });
        EXPECT_EQ(Home(), nullptr);
    }
}

// A 204 answer to the page's call: nothing to show, the opening ends quietly.
TEST_F(HomePage, ANoContentAnswerEndsTheOpeningQuietly)
{
    LogInAs(kMinji);
    CResultReceiverPage* below = OpenReceiver();
    AddFault("kind=nocontent&path=hmyd.svc/&count=1");
    OpenHome(EHomeKind::ById, u"junho");
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(TopPage(), below);
}

// A block notice to the page's call completes the opening: the blocked screen opens over the home
// page (shown without a page), which the member finds again, loaded, once the block is lifted.
TEST_F(HomePage, ABlockNoticeOpensTheBlockedScreenOverTheCompletedOpening)
{
    LogInAs(kMinji);
    OpenReceiver();
    ExpectFailure({"blocked", "kind=block&path=hmyd.svc/&count=1", nullptr},
                  [this] { OpenHome(EHomeKind::ById, u"junho"); });
    ASSERT_GE(Manager().GetHistoryCount(), 1);
    auto* under = dynamic_cast<CHomeScreen*>(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1));
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->GetOwnerId(), CString(u"junho"));
    Screenshot("home-blocked");

    ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_EQ(Home(), under);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_NE(FindById(CHomeScreen::kTabBarId), nullptr);
    EXPECT_EQ(ServiceCalls().back(), "GET /hmyd.svc/junho/main");
}

// The page's commands failing: the access check of a photo-story picture (a description beginning
// with "법인" is shown as it is) and the own-home tab's main-id call on another member's page. The
// page stays under the row's notice; a block notice opens the blocked screen over it.
const SFailureRow kAccessCheckFailures[] = {
    {"described", "kind=refuse&status=500&description=점검 중입니다&path=hmyd.svc/seoyeon/auth&count=1",
     u"점검 중입니다"},
    {"corporate-description",
     "kind=refuse&status=403&description=법인 게시물입니다&path=hmyd.svc/seoyeon/auth&count=1",
     u"법인 게시물입니다"},
    {"other-status", "kind=refuse&status=404&path=hmyd.svc/seoyeon/auth&count=1", kDelayed},
    {"malformed", "kind=malformed&path=hmyd.svc/seoyeon/auth&count=1", kDelayed},
    {"cut", "kind=cut&path=hmyd.svc/seoyeon/auth&count=1", kDelayed},
    {"blocked", "kind=block&path=hmyd.svc/seoyeon/auth&count=1", nullptr},
};
const SFailureRow kMainIdFailures[] = {
    {"described", "kind=refuse&status=500&description=점검 중입니다&path=vidiziv.azi/mainid/&count=1",
     u"점검 중입니다"},
    {"other-status", "kind=refuse&status=401&path=vidiziv.azi/mainid/&count=1", kDelayed},
    {"malformed", "kind=malformed&path=vidiziv.azi/mainid/&count=1", kDelayed},
    {"cut", "kind=cut&path=vidiziv.azi/mainid/&count=1", kDelayed},
    {"blocked", "kind=block&path=vidiziv.azi/mainid/&count=1", nullptr},
};

TEST_F(HomePage, AFailedCommandLeavesThePageWithItsNotice)
{
    LogInAs(kMinji);
    OpenHome(EHomeKind::ById, u"seoyeon");
    CHomeScreen* home = Home();
    ASSERT_NE(home, nullptr);
    const std::function<void()> tapStory = [this] {
        TapInPanel(FindById(1, FindById(CHomeScreen::kStoryPanelId, Panel())));
    };
    const std::function<void()> tapOwnHome = [this] { Tap(FindById(2, FindById(CHomeScreen::kTabBarId))); };
    const struct
    {
        std::span<const SFailureRow> rows; // the blocked row last
        const std::function<void()>& command;
    } commands[] = {{kAccessCheckFailures, tapStory}, {kMainIdFailures, tapOwnHome}};
    for (const auto& command : commands) {
        for (const SFailureRow& row : command.rows) {
            SCOPED_TRACE(row.name);
            ExpectFailure(row, command.command);
        }
        // The blocked screen over the page, which nothing ended; the page again once released.
        EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), home);
        ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_EQ(Home(), home);
    }
}

struct SKindCase
{
    EHomeKind kind;
    const SMember* member;
    const char16_t* ownerId;
    const char* call; // null: no call, the opening ends
};

const SKindCase kKinds[] = {
    {EHomeKind::ById, &kMinji, u"", "GET /hmyd.svc/minji/main"},
    {EHomeKind::ById, &kJunho, u"", "GET /hmyd.svc/ajunho/main"},
    {EHomeKind::FromContact, &kMinji, u"", "GET /hmyd.svc/minji/main"},
    {EHomeKind::OwnWhenEmpty, &kMinji, u"seoyeon", "GET /hmyd.svc/seoyeon/main"},
    {EHomeKind::FromIeumRequest, &kMinji, u"seoyeon", "GET /hmyd.svc/seoyeon/main"},
    {static_cast<EHomeKind>(77), &kMinji, u"seoyeon", nullptr},
};

// Whose page the argument's kind opens; a kind the screen does not take, with no page known yet,
// ends the opening instead of leaving it pending.
TEST_F(HomePage, TheArgumentsKindChoosesTheOwner)
{
    for (const SKindCase& kindCase : kKinds) {
        SCOPED_TRACE(NavKind(kindCase.kind));
        LogInAs(*kindCase.member);
        const std::size_t before = ServiceCalls().size();
        CPage* top = TopPage();
        OpenHome(kindCase.kind, kindCase.ownerId);
        EXPECT_TRUE(Manager().IsIdle());
        const std::vector<std::string> calls = ServiceCalls();
        if (kindCase.call == nullptr) {
            EXPECT_EQ(calls.size(), before);
            EXPECT_EQ(TopPage(), top);
            continue;
        }
        ASSERT_GT(calls.size(), before);
        EXPECT_EQ(calls.back(), kindCase.call);
        if (Box() != nullptr) {
            Tap(FindByText(u"확인"));
        }
    }
}

// Leaving the page goes back to the opener with nothing, whichever kind opened it: a friend
// request's page leads back to the request, which keeps its own.
TEST_F(HomePage, TheBackButtonGoesBackWithNothing)
{
    LogInAs(kMinji);
    CResultReceiverPage* below = OpenReceiver();
    for (EHomeKind kind : {EHomeKind::FromIeumRequest, EHomeKind::ById}) {
        SCOPED_TRACE(NavKind(kind));
        Manager().OpenScreen(new CHomeScreen({.kind = kind, .ownerId = u"seoyeon"}), nullptr);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_NE(Home(), nullptr);
        const std::size_t args = below->GetReceived().size();
        Tap(FindById(CTitleBar::kLeftButtonId, FindById(CHomeScreen::kTitleBarId)));
        ASSERT_TRUE(WaitFor([&] { return TopPage() == below; }));
        ASSERT_EQ(below->GetReceived().size(), args + 1);
        EXPECT_EQ(below->GetLast()->argumentClass, nullptr);
    }
}

// The tabs: the news and the friend list replace the history; the own-home tab asks for the
// member's main id on another member's page (the blog home when it is a blog id) and does
// nothing on the own page; the upload tab tells that the tool is not installed.
TEST_F(HomePage, TheTabsLeadOnAndFollowTheMembersMainHome)
{
    LogInAs(kJunho);
    OpenHome(EHomeKind::ById, u"seoyeon");
    EXPECT_EQ(FindById(2, Tabs())->m_id, 2);
    EXPECT_EQ(DumpChildren(Tabs())[1].imageId, 119);
    Tap(FindById(2, Tabs()));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
    auto* blog = dynamic_cast<CBlogHomeScreen*>(TopPage());
    ASSERT_NE(blog, nullptr);
    EXPECT_EQ(blog->GetOwnerId(), CString(u"ajunho"));
    EXPECT_EQ(ServiceCalls()[ServiceCalls().size() - 2], "GET /vidiziv.azi/mainid/junho");
    EXPECT_EQ(ServiceCalls().back(), "GET /blog.svc/ajunho/main");

    LogInAs(kMinji);
    OpenHome(EHomeKind::ById, u"seoyeon");
    Tap(FindById(2, Tabs()));
    // The main-id answer, then the member's own page opened and loaded.
    ASSERT_TRUE(WaitFor([&] { return Home() != nullptr && Home()->GetOwnerId() == CString(u"minji"); }));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(ServiceCalls().back(), "GET /hmyd.svc/minji/main");
    const std::size_t calls = ServiceCalls().size();
    Tap(FindById(2, Tabs()));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(ServiceCalls().size(), calls);

    Tap(FindById(4, Tabs()));
    EXPECT_EQ(BoxText(), u"해당 프로그램이 설치되지 않았습니다. \n 홈 바탕화면에서 아이콘을 터치해 주세요.");
    Tap(FindByText(u"확인"));

    Tap(FindById(3, Tabs()));
    ASSERT_TRUE(WaitFor([&] { return dynamic_cast<CIeumListScreen*>(TopPage()) != nullptr; }));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
    OpenHome(EHomeKind::ById, u"");
    ASSERT_NE(Home(), nullptr);
    Tap(FindById(1, Tabs()));
    // The news screen, as the only screen once its summary has come.
    ASSERT_TRUE(WaitFor(
        [&] { return Manager().IsIdle() && dynamic_cast<CNotificationScreen*>(TopPage()) != nullptr; }));
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
}

// The logout question: No changes nothing; Yes forgets the automatic login and starts over.
TEST_F(HomePage, LogoutAsksAndStartsOver)
{
    LogInAs(kMinji);
    CSettingsStore::GetInstance()->SetValue(u"AutoLoginOrivo", u"True");
    OpenHome(EHomeKind::ById, u"");
    CControl* logout = FindById(CHomeScreen::kLogoutButtonId, Panel());
    ASSERT_NE(logout, nullptr);
    TapInPanel(logout);
    EXPECT_EQ(BoxText(), u"로그아웃하시겠습니까? 로그아웃하시면 자동로그인도 해제됩니다.");
    EXPECT_EQ(Box()->GetTitle(), CString(u"로그아웃"));
    EXPECT_TRUE(IsLogoutQuestionOpen());
    Screenshot("home-logout-question");
    Tap(FindByText(u"아니오"));
    ASSERT_NE(Home(), nullptr);
    EXPECT_FALSE(IsLogoutQuestionOpen());
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"AutoLoginOrivo"), CString(u"True"));

    TapInPanel(logout);
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"AutoLoginOrivo"), CString(u"False"));
    EXPECT_EQ(CSettingsStore::GetInstance()->GetValue(u"IsOrivo_Login"), CString(u"False"));
    EXPECT_EQ(Home(), nullptr);
    EXPECT_EQ(Manager().GetHistoryCount(), 1); // the start screen, under the login form
}

// Shown again by going back, the page is loaded and built anew, with no control left over.
TEST_F(HomePage, ShownAgainThePageIsRebuiltNotPiledUp)
{
    LogInAs(kMinji);
    OpenHome(EHomeKind::ById, u"seoyeon");
    const std::vector<std::string> first = DumpTree(Home());
    const int children = Home()->GetChildCount();
    Tap(FindById(CHomeScreen::kGuestbookButtonId, Panel()));
    ASSERT_TRUE(WaitForScreen(u"CGuestbookScreen"));
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(Home(), nullptr);
    EXPECT_EQ(Home()->GetChildCount(), children);
    EXPECT_EQ(DumpTree(Home()), first);
    EXPECT_EQ(Home()->GetOwnerId(), CString(u"seoyeon"));
}

} // namespace
