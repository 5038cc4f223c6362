// The blog home's page against the local service: the menu buttons a blog's menus give (their
// places, the photo view and the contact), the member's own blog against another's, the notes of
// an empty blog, the split of a post body, and where each tap leads.
#include "BlogHomeFixture.h"

#include "screens/blog/BlogCommentsScreen.h"
#include "screens/blog/BlogGuestbookScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPostListScreen.h"
#include "screens/blog/BlogPostScreen.h"
#include "screens/blog/BlogProfileScreen.h"
#include "screens/blog/BlogThumbnailScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ResultArg.h"
#include "ui/Label.h"
#include "ui/PhotoMosaicPanel.h"
#include "ui/TitleBar.h"
#include "ui/WebImageCell.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

class BlogHomePage : public CBlogHomeFixture
{
protected:
    // The photo list opened from the home's button: a blog screen that names a blog going back.
    bool OpenPhotosOver()
    {
        CControl* button = InPage(CBlogHomeScreen::ID_PHOTO_VIEW);
        if (button == nullptr) {
            return false;
        }
        TapInPage(button);
        return WaitForPictures() && WaitForScreen(u"CBlogThumbnailScreen");
    }
};

struct SMenuCase
{
    const char* name;
    const SMember* member;
    const char16_t* blog;
    Lines buttons;
    bool logout;
};

const SMenuCase kMenuCases[] = {
    // Profile (hidden), guestbook, two boards and a gallery of another kind: the guestbook first,
    // the boards, the photo view, the contact.
    {"another-members-blog",
     &kMinji,
     u"ajunho",
     {"15 방명록", "16 일상 이야기", "17 여행기", "26 사진만보기", "27 연락하기"},
     false},
    {"own-blog", &kJunho, u"ajunho", {"15 방명록", "16 일상 이야기", "17 여행기", "26 사진만보기"}, true},
    // Eight boards: the boards take the places the photo view and the contact leave.
    {"more-menus-than-places",
     &kMinji,
     u"aseoyeon",
     {"15 방명록", "16 일상", "17 동영상", "18 일기", "19 요리", "26 사진만보기", "27 연락하기"},
     false},
    {"empty-blog",
     &kMinji,
     u"ataeyang",
     {"15 방명록", "16 새 게시판", "26 사진만보기", "27 연락하기"},
     false},
};

TEST_F(BlogHomePage, TheMenuButtonsFollowTheBlogsMenus)
{
    for (const SMenuCase& item : kMenuCases) {
        SCOPED_TRACE(item.name);
        CBlogHomeScreen* home = Open(*item.member, item.blog);
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(MenuButtons(), item.buttons);
        EXPECT_EQ(InPage(CBlogHomeScreen::ID_LOGOUT) != nullptr, item.logout);
        // Every button lies in a place of its own, inside the block.
        std::vector<RECT> places;
        for (int id = CBlogHomeScreen::ID_FIRST_MENU; id <= CBlogHomeScreen::ID_CONTACT; ++id) {
            if (CControl* button = InPage(id)) {
                for (const RECT& other : places) {
                    EXPECT_FALSE(other.left == button->m_rect.left && other.top == button->m_rect.top) << id;
                }
                places.push_back(button->m_rect);
                EXPECT_LE(button->m_rect.bottom, button->m_parent->GetHeight()) << id;
            }
        }
        Shoot(std::string("blog-home-") + item.name);
    }
}

TEST_F(BlogHomePage, TheTitleTheProfileAndTheRecentRowsComeFromTheAnswer)
{
    ASSERT_NE(Open(kMinji, u"ajunho"), nullptr);
    auto* title = dynamic_cast<CTitleBar*>(FindById(CBlogHomeScreen::ID_TITLE_BAR));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_title.m_text, CString(u"이준호님의 블로그"));
    EXPECT_EQ(GetControlText(TitleLine()), u"준호의 사진 일기");
    EXPECT_EQ(title->m_rect.bottom, 122);
    EXPECT_EQ(GetControlText(InPage(CBlogHomeScreen::ID_TODAY_CAPTION)), u"Today");
    EXPECT_EQ(GetControlText(InPage(CBlogHomeScreen::ID_TOTAL_CAPTION)), u"Total");
    // Junho has a picture: the one-cell grid, no default picture.
    EXPECT_NE(InPage(CBlogHomeScreen::ID_PICTURE), nullptr);
    // Five recent posts, each a reacting row; the comment rows likewise; the images in a row of
    // three cells that none of the panel cuts.
    for (int n = 0; n < 5; ++n) {
        EXPECT_NE(RowButton(CBlogHomeScreen::ID_FIRST_POST_ROW + n), nullptr) << n;
        EXPECT_NE(RowButton(CBlogHomeScreen::ID_FIRST_COMMENT_ROW + n), nullptr) << n;
    }
    EXPECT_EQ(RowButton(CBlogHomeScreen::ID_FIRST_POST_ROW + 5), nullptr);
    auto* mosaic = dynamic_cast<CPhotoMosaicPanel*>(InPage(CBlogHomeScreen::ID_MOSAIC));
    ASSERT_NE(mosaic, nullptr);
    ASSERT_EQ(mosaic->GetCellCount(), 3);
    EXPECT_LE(mosaic->GetCell(2)->m_rect.right, mosaic->GetWidth());
    EXPECT_LE(mosaic->GetCell(2)->m_rect.bottom, mosaic->GetHeight());
    // Made at (16, 30), 138 x 103, the size of one cell, it grew to hold the three cells of its
    // layout: (0, 16), (151, 16) and (304, 16), each 138 x 103.
    EXPECT_EQ(mosaic->m_rect.left, 16);
    EXPECT_EQ(mosaic->m_rect.top, 30);
    EXPECT_EQ(mosaic->GetWidth(), 304 + 138);
    EXPECT_EQ(mosaic->GetHeight(), 16 + 103);
}

// Four or more recent images: the first three, newest first, in the mosaic of three; not a mosaic
// without cells that would leave the section blank.
TEST_F(BlogHomePage, OfFourOrMoreRecentImagesTheFirstThreeShow)
{
    CBlogHomeScreen* home = Open(kMinji, u"ajunho");
    ASSERT_NE(home, nullptr);
    const CSimpleArray<CBlogRecentImageItem>& images = home->GetMain().recent_images;
    ASSERT_GE(images.GetSize(), 4);
    auto* mosaic = dynamic_cast<CPhotoMosaicPanel*>(InPage(CBlogHomeScreen::ID_MOSAIC));
    ASSERT_NE(mosaic, nullptr);
    ASSERT_EQ(mosaic->GetCellCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mosaic->GetCell(i)->GetUrl(), images[i].image) << i;
        EXPECT_GT(mosaic->GetCell(i)->GetWidth(), 0) << i;
    }
    CControl* section = InPage(CBlogHomeScreen::ID_IMAGES_SECTION);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(FindWithin(section,
                         [](CControl* control) {
                             return GetControlText(control) == u"최근 4주간 업데이트 내역이 없습니다.";
                         }),
              nullptr);
}

TEST_F(BlogHomePage, AnEmptyBlogShowsItsNotesAndTheDefaultPicture)
{
    ASSERT_NE(Open(kMinji, u"ataeyang"), nullptr);
    int notes = 0;
    auto* view = dynamic_cast<CScrollView*>(FindById(CBlogHomeScreen::ID_SCROLL_VIEW));
    ASSERT_NE(view, nullptr);
    FindWithin(view->m_content, [&notes](CControl* control) {
        notes += GetControlText(control) == u"최근 4주간 업데이트 내역이 없습니다." ? 1 : 0;
        return false;
    });
    EXPECT_EQ(notes, 3);
    EXPECT_EQ(InPage(CBlogHomeScreen::ID_MOSAIC), nullptr);
    EXPECT_EQ(RowButton(CBlogHomeScreen::ID_FIRST_POST_ROW), nullptr);
    // Taeyang has no picture ("about:blank"): the default picture instead of the grid.
    EXPECT_EQ(InPage(CBlogHomeScreen::ID_PICTURE), nullptr);
    EXPECT_NE(dynamic_cast<CLabel*>(InPage(CBlogHomeScreen::ID_NO_PICTURE)), nullptr);
    Shoot("blog-home-empty");
}

// Each tap opens its screen over the blog home with what the screen needs of the blog.
TEST_F(BlogHomePage, TheButtonsAndRowsOpenTheirScreens)
{
    struct STap
    {
        const char* name;
        int id;
        const char16_t* screen;
    };
    const STap taps[] = {
        {"guestbook", 15, u"CBlogGuestbookScreen"},      {"board", 16, u"CBlogPostListScreen"},
        {"second-board", 17, u"CBlogPostListScreen"},    {"photo-view", 26, u"CBlogThumbnailScreen"},
        {"contact", 27, u"CBlogProfileScreen"},          {"recent-post", 300, u"CBlogPostScreen"},
        {"recent-comment", 400, u"CBlogCommentsScreen"},
    };
    for (const STap& tap : taps) {
        SCOPED_TRACE(tap.name);
        CBlogHomeScreen* home = Open(kMinji, u"ajunho");
        ASSERT_NE(home, nullptr);
        CControl* control = tap.id >= 300 ? RowButton(tap.id) : InPage(tap.id);
        ASSERT_NE(control, nullptr);
        TapInPage(control);
        EXPECT_TRUE(WaitForPictures());
        ASSERT_TRUE(WaitForScreen(tap.screen));
        EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), home);
        if (auto* list = dynamic_cast<CBlogPostListScreen*>(TopPage())) {
            EXPECT_EQ(list->GetOwnerId(), CString(u"ajunho"));
            EXPECT_EQ(list->GetMenuNo(), CString(tap.id == 16 ? u"3" : u"5"));
            EXPECT_EQ(list->GetPage(), 1);
            EXPECT_EQ(ServiceCalls().back(), std::string("GET /blog.svc/ajunho/board/lmenu/") +
                                                 (tap.id == 16 ? "3" : "5") + "?pageno=1&perpage=");
            const SBlogPostListOpening& board = list->GetOpening();
            EXPECT_EQ(board.blogId, CString(u"ajunho"));
            EXPECT_EQ(board.menuNo, CString(tap.id == 16 ? u"3" : u"5"));
            EXPECT_EQ(board.menuName, CString(tap.id == 16 ? u"일상 이야기" : u"여행기"));
            EXPECT_EQ(board.page, 1);
            EXPECT_EQ(board.ownerName, CString(u"이준호"));
            EXPECT_EQ(board.ownerHomeId, CString(u"junho"));
            continue;
        }
        if (auto* post = dynamic_cast<CBlogPostScreen*>(TopPage())) {
            EXPECT_FALSE(post->GetPostNo().IsEmpty());
            EXPECT_EQ(ServiceCalls().back().rfind(
                          "GET /blog.svc/ajunho/board/" + ToUtf8(post->GetPostNo().Str()), 0),
                      0U);
            // A recent post opens as one of a list, with its number.
            const SBlogPostOpening& handed = std::get<SBlogPostOpening>(post->GetOpening());
            EXPECT_EQ(handed.kind, EBlogPostKind::Post);
            EXPECT_EQ(handed.postNo, post->GetPostNo());
            EXPECT_EQ(handed.blogId, CString(u"ajunho"));
            EXPECT_EQ(handed.ownerName, CString(u"이준호"));
            EXPECT_EQ(handed.ownerHomeId, CString(u"junho"));
            continue;
        }
        if (auto* guestbook = dynamic_cast<CBlogGuestbookScreen*>(TopPage())) {
            EXPECT_EQ(guestbook->GetKind(), EBlogGuestbookKind::Blog);
            EXPECT_EQ(guestbook->GetOwnerId(), CString(u"ajunho"));
            EXPECT_EQ(guestbook->GetOwnerName(), CString(u"이준호"));
            EXPECT_EQ(guestbook->GetOwnerHomeId(), CString(u"junho"));
            continue;
        }
        if (auto* comments = dynamic_cast<CBlogCommentsScreen*>(TopPage())) {
            // The post's call came first: its title, and its first text as the summary.
            EXPECT_EQ(comments->GetOpeningKind(), EBlogCommentsKind::FromBlog);
            EXPECT_EQ(comments->GetOwnerId(), CString(u"ajunho"));
            EXPECT_FALSE(comments->GetPostNo().IsEmpty());
            EXPECT_FALSE(comments->GetPostTitle().IsEmpty());
            EXPECT_FALSE(comments->GetSummary().IsEmpty());
            EXPECT_EQ(comments->GetSummary().Find(u"{{{"), -1);
            EXPECT_EQ(comments->GetOwnerName(), CString(u"이준호"));
            continue;
        }
        if (auto* profile = dynamic_cast<CBlogProfileScreen*>(TopPage())) {
            EXPECT_EQ(profile->GetOwnerId(), CString(u"ajunho"));
            EXPECT_EQ(profile->GetOwnerName(), CString(u"이준호"));
            EXPECT_EQ(profile->GetOwnerHomeId(), CString(u"junho"));
            EXPECT_EQ(ServiceCalls().back(), "GET /vidiziv.azi/ieum/junho");
            continue;
        }
        if (auto* photos = dynamic_cast<CBlogThumbnailScreen*>(TopPage())) {
            EXPECT_EQ(photos->GetOwnerId(), CString(u"ajunho"));
            EXPECT_EQ(photos->GetPage(), 1);
            EXPECT_EQ(photos->GetOwnerHomeId(), CString(u"junho"));
            const SBlogThumbnailOpening& photo = photos->GetOpening();
            EXPECT_EQ(photo.blogId, CString(u"ajunho"));
            EXPECT_EQ(photo.page, 1);
            EXPECT_EQ(photo.ownerHomeId, CString(u"junho"));
            continue;
        }
        ADD_FAILURE() << "no screen of the tap on top";
    }
}

// A recent comment's post opens the comments; coming back and tapping a recent image opens the
// post itself.
TEST_F(BlogHomePage, ARecentImageAfterARecentCommentOpensThePost)
{
    CBlogHomeScreen* home = Open(kMinji, u"ajunho");
    ASSERT_NE(home, nullptr);
    TapInPage(RowButton(CBlogHomeScreen::ID_FIRST_COMMENT_ROW));
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
    auto* mosaic = dynamic_cast<CPhotoMosaicPanel*>(InPage(CBlogHomeScreen::ID_MOSAIC));
    ASSERT_NE(mosaic, nullptr);
    TapInPage(mosaic->GetCell(1));
    EXPECT_TRUE(WaitForPictures());
    ASSERT_TRUE(WaitForScreen(u"CBlogPostScreen"));
    auto* post = dynamic_cast<CBlogPostScreen*>(TopPage());
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->GetPostNo(), home->GetMain().recent_images[1].post_seq);
}

} // namespace

namespace {

// The blog's main call of the blog the home asked for last, or "" when none was made.
std::string LastMainCall(const std::vector<std::string>& calls)
{
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        if (call->find("/main") != std::string::npos) {
            return *call;
        }
    }
    return "";
}

// The opening names the blog; without one the member's own blog ("TidBlogMe") shows, and a member
// without a blog gets no blog home at all.
TEST_F(BlogHomePage, AnOpeningWithoutABlogShowsTheMembersOwnAndWithoutOneEnds)
{
    CBlogHomeScreen* home = Open(kJunho, u"");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetOwnerId(), CString(u"ajunho"));
    EXPECT_EQ(LastMainCall(ServiceCalls()), "GET /blog.svc/ajunho/main");

    LogInAs(kMinji);
    const std::size_t calls = ServiceCalls().size();
    Manager().OpenScreen(new CBlogHomeScreen({}), nullptr);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle(); }));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(TopPage(), home);
    EXPECT_EQ(ServiceCalls().size(), calls);
}

// The opening's kinds each name the blog, with the opener's number; the owner's name stands until
// the blog's answer names the owner.
TEST_F(BlogHomePage, EveryKindOfOpeningShowsTheBlogItNames)
{
    for (const EBlogHomeKind kind : {EBlogHomeKind::ById, EBlogHomeKind::FromContent, EBlogHomeKind::Blog,
                                     EBlogHomeKind::FromComments}) {
        SCOPED_TRACE(NavKind(kind));
        LogInAs(kJunho);
        ASSERT_TRUE(OpenAndSettle(
            new CBlogHomeScreen({.kind = kind, .ownerId = u"aseoyeon", .ownerName = u"주인", .backValue = 3}),
            nullptr));
        auto* home = Home();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->GetOwnerId(), CString(u"aseoyeon"));
        EXPECT_EQ(home->GetKind(), kind);
        EXPECT_EQ(home->GetBackValue(), 3);
        EXPECT_EQ(LastMainCall(ServiceCalls()), "GET /blog.svc/aseoyeon/main");
        EXPECT_EQ(home->GetOwnerName(), home->GetMain().name);
    }
}

// Shown again by a blog screen going back, the home loads the blog the screen names (of a kind it
// takes); a kind it does not take, or nothing, loads the blog it showed again.
TEST_F(BlogHomePage, ShownAgainItLoadsTheBlogTheScreenGoingBackNames)
{
    CBlogHomeScreen* home = Open(kMinji, u"ajunho");
    ASSERT_NE(home, nullptr);
    struct SReturn
    {
        int kind; // 0: nothing handed back
        const char16_t* ownerId;
        const char16_t* shown;
    };
    const SReturn returns[] = {
        {NavKind(EBlogHomeKind::FromComments), u"aseoyeon", u"aseoyeon"},
        {NavKind(EBlogHomeKind::FromContent), u"ataeyang", u"ataeyang"},
        {NavKind(EBlogHomeKind::Blog), u"ajunho", u"ajunho"},
        {NAVKIND_BLOG_POST, u"aseoyeon", u"ajunho"},
        {0, nullptr, u"ajunho"},
    };
    CResultArg<SBlogHomeOpening> back;
    for (const SReturn& item : returns) {
        SCOPED_TRACE(item.kind);
        ASSERT_TRUE(OpenPhotosOver());
        // A kind the home does not take stands for a number from outside the program.
        back.m_result = {.kind = static_cast<EBlogHomeKind>(item.kind),
                         .ownerId = item.ownerId != nullptr ? CString(item.ownerId) : CString()};
        const std::size_t calls = ServiceCalls().size();
        Manager().GoBack(0, item.ownerId != nullptr ? &back : nullptr);
        ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
        ASSERT_TRUE(WaitForRequests());
        ASSERT_EQ(TopPage(), home);
        EXPECT_EQ(home->GetOwnerId(), CString(item.shown));
        EXPECT_GT(ServiceCalls().size(), calls);
        EXPECT_EQ(LastMainCall(ServiceCalls()), "GET /blog.svc/" + ToUtf8(item.shown) + "/main");
    }
}

// A blog screen may name the blog by the home's own opening (the photo list left from its first
// page): the home takes it as it takes an opening, its kind and number too.
TEST_F(BlogHomePage, ShownAgainWithItsOpeningItLoadsThatBlog)
{
    CBlogHomeScreen* home = Open(kMinji, u"ajunho");
    ASSERT_NE(home, nullptr);
    const SBlogHomeOpening returns[] = {
        {.kind = EBlogHomeKind::FromContent, .ownerId = u"aseoyeon"},
        {.kind = EBlogHomeKind::FromComments, .ownerId = u"ataeyang", .ownerName = u"한태양", .backValue = 4},
    };
    CResultArg<SBlogHomeOpening> back;
    for (const SBlogHomeOpening& item : returns) {
        SCOPED_TRACE(ToUtf8(item.ownerId.Str()));
        ASSERT_TRUE(OpenPhotosOver());
        back.m_result = item;
        Manager().GoBack(0, &back);
        ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
        ASSERT_TRUE(WaitForRequests());
        ASSERT_EQ(TopPage(), home);
        EXPECT_EQ(home->GetOwnerId(), item.ownerId);
        EXPECT_EQ(home->GetKind(), item.kind);
        EXPECT_EQ(home->GetBackValue(), item.backValue);
        EXPECT_EQ(LastMainCall(ServiceCalls()), "GET /blog.svc/" + ToUtf8(item.ownerId.Str()) + "/main");
    }
}

} // namespace
