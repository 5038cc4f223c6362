// The blog post against the local service: the body's split and the date line as tables; the page
// of posts with ten pictures, a broken picture, a video, a copied post and no text; the previous
// and next posts across the list's pages; the list, a picture, the badge, the owner's deletion;
// the openings that only pass through (a comment notice, writing); the post call's failures.
#include "BlogPostFixture.h"

#include "screens/blog/BlogCommentsScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPhotoViewerScreen.h"
#include "screens/blog/BlogPostListScreen.h"
#include "screens/blog/BlogWriteScreen.h"
#include "screens/common/AnswerPolicy.h"
#include "service/http/HttpClient.h"
#include "support/Patience.h"
#include "ui/CountBadge.h"
#include "ui/harness/UiTestWindow.h"

#include <gtest/gtest.h>

#include <span>

namespace {

using Lines = std::vector<std::string>;

class BlogPost : public CBlogPostFixture
{};

TEST(BlogPostBody, TheDateLineReadsTheWriteDate)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"2009-05-07 13:05:00", u"   2009-05-07 오후 1:05"},
        {u"2009-05-07 00:30:00", u"   2009-05-07 오전 00:30"},
        {u"2009-05-07 12:10:00", u"   2009-05-07 오후 12:10"},
        {u"2009-05-07 09:00:00", u"   2009-05-07 오전 09:00"},
        // A date cut short reads as far as it goes, nothing beyond.
        {u"2009-05", u"   2009-05- 오전 :"},
    };
    for (const auto& [date, line] : cases) {
        EXPECT_EQ(CBlogPostScreen::FormatDateLine(date), CString(line)) << ToUtf8(date);
    }
}

struct SPostCase
{
    const char* name;
    const char16_t* menu;
    const char16_t* title;
    Lines pictures; // "id x width height"
    Lines texts;    // texts the panel must show, in order
    bool emptyBody;
};

const SPostCase kPosts[] = {
    {"ten-pictures",
     u"3",
     u"사진 열 장으로 보는 제주",
     {"100 25 400 300", "101 25 400 300", "102 25 400 300", "103 25 400 300", "104 25 400 300",
      "105 25 400 300", "106 25 400 300", "107 25 400 300", "108 25 400 300", "109 25 400 300"},
     {"제주 한 바퀴."},
     false},
    // The second picture's host has nothing: it leaves no button, the post shows all the same.
    {"broken-picture",
     u"3",
     u"깨진 사진이 있는 글",
     {"100 25 400 300"},
     {"앞의 사진은 보이고 뒤의 사진은 깨졌다."},
     false},
    {"video",
     u"4",
     u"동영상 올렸어요",
     {},
     {"동영상이 첨부되었습니다. 첨부된 동영상은 유선 오리보에서 확인가능합니다.", "바다 소리를 담았다."},
     false},
    {"copied",
     u"4",
     u"퍼온 글: 좋은 습관 만들기",
     {},
     {"하루 10분 책 읽기부터.", "출처 : 퍼온 글: 좋은 습관 만들기"},
     false},
    {"no-text", u"7", u"읽은 책 목록", {}, {}, true},
};

TEST_F(BlogPost, EachPostShowsItsBodyPicturesAndNotices)
{
    for (const SPostCase& item : kPosts) {
        SCOPED_TRACE(item.name);
        const CString number = PostNo(kMinji, u"aseoyeon", item.menu, item.title);
        CBlogPostScreen* post = Open(kMinji, u"aseoyeon", number);
        ASSERT_NE(post, nullptr);
        EXPECT_EQ(TitleBar()->m_title.m_text, CString(item.title));
        // Another member's post: no delete button.
        EXPECT_EQ(TitleBar()->m_hasRightButton, 0);
        EXPECT_EQ(Pictures(), item.pictures);
        const Lines texts = PanelTexts();
        auto at = texts.begin();
        for (const std::string& text : item.texts) {
            at = std::find(at, texts.end(), text);
            EXPECT_NE(at, texts.end()) << text;
        }
        EXPECT_EQ(GetControlText(FindById(CBlogPostScreen::ID_EMPTY_BODY)) == u"내용 없음", item.emptyBody);
        // No comments yet: the badge offers the first.
        auto* badge = dynamic_cast<CCountBadge*>(InPanel(CBlogPostScreen::ID_BADGE));
        ASSERT_NE(badge, nullptr);
        EXPECT_TRUE(badge->ShowsPlus());
        Shoot(std::string("blog-post-") + item.name);
    }
}

// The pictures went to the picture host, one of the service's own, with the member's key as
// every call of the post does.
TEST_F(BlogPost, PicturesAreFetchedWithTheMembersKey)
{
    ASSERT_NE(Open(kMinji, u"aseoyeon", PostNo(kMinji, u"aseoyeon", u"3", u"사진 열 장으로 보는 제주")),
              nullptr);
    int pictures = 0;
    for (const auto& call : ReceivedCallRecords()) {
        if (call.path.find("blog/aseoyeon/") != std::string::npos) {
            ++pictures;
            EXPECT_TRUE(call.keyed) << call.target;
        }
    }
    EXPECT_EQ(pictures, 10);
}

// Previous is the older post, next the newer one, across the list's pages; none at the ends.
TEST_F(BlogPost, PreviousAndNextCrossTheListsPages)
{
    // Page 1 (the newest ten) ends with "여행 기록 15"; page 2 begins with "여행 기록 14".
    CBlogPostScreen* post = Open(kMinji, u"aseoyeon", PostNo(kMinji, u"aseoyeon", u"9", u"여행 기록 15"));
    ASSERT_NE(post, nullptr);
    TapBar(0);
    ASSERT_TRUE(Settle());
    ASSERT_NE(Post(), nullptr);
    EXPECT_EQ(TitleBar()->m_title.m_text, CString(u"여행 기록 14"));
    CPage* second = TopPage();
    // Replaced: the opener is just below.
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), m_opener);
    TapBar(2);
    ASSERT_TRUE(Settle());
    EXPECT_NE(TopPage(), second);
    EXPECT_EQ(TitleBar()->m_title.m_text, CString(u"여행 기록 15"));

    // The oldest post has no previous one; the newest no next one.
    ASSERT_NE(Open(kMinji, u"aseoyeon", PostNo(kMinji, u"aseoyeon", u"9", u"여행 기록 1")), nullptr);
    CPage* oldest = TopPage();
    TapBar(0);
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"이전 글이 없습니다.");
    Tap(FindByText(u"확인"));
    Pump();
    EXPECT_EQ(TopPage(), oldest);
    ASSERT_NE(Open(kMinji, u"aseoyeon", PostNo(kMinji, u"aseoyeon", u"9", u"여행 계획")), nullptr);
    TapBar(2);
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"다음 글이 없습니다.");
}

TEST_F(BlogPost, TheListTabAPictureAndTheBadgeOpenTheirScreens)
{
    const CString number = PostNo(kMinji, u"aseoyeon", u"3", u"사진 열 장으로 보는 제주");
    ASSERT_NE(Open(kMinji, u"aseoyeon", number), nullptr);
    TapBar(1);
    ASSERT_TRUE(Settle());
    auto* list = dynamic_cast<CBlogPostListScreen*>(TopPage());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetMenuNo(), CString(u"3"));
    EXPECT_EQ(list->GetOwnerId(), CString(u"aseoyeon"));
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_NE(Post(), nullptr);

    TapInPanel(InPanel(CBlogPostScreen::ID_FIRST_PICTURE + 3));
    ASSERT_TRUE(WaitForScreen(u"CBlogPhotoViewerScreen"));
    const auto* photo = dynamic_cast<CBlogPhotoViewerScreen*>(TopPage());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->GetKind(), EBlogPhotoViewerKind::PostPicture);
    EXPECT_EQ(photo->GetPostNo(), number);
    EXPECT_EQ(photo->GetPostTitle(), CString(u"사진 열 장으로 보는 제주"));
    EXPECT_NE(photo->GetPictureUrl().Find(u"_4_480x360"), -1);
    EXPECT_EQ(photo->GetOwnerHomeId(), CString(u"owner-home"));
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(Settle());

    // The first comment: written, then the comments open with the post.
    TapInPanel(InPanel(CBlogPostScreen::ID_BADGE));
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    Type(u"제주 가고 싶다");
    TapAt(425, 35);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    // The comment written, then the comments' first page.
    const Lines calls = ServiceCalls();
    ASSERT_GE(calls.size(), 2U);
    EXPECT_EQ(calls[calls.size() - 2], "POST /blog.svc/aseoyeon/board/" + ToUtf8(number.Str()) + "/comment");
    EXPECT_EQ(calls.back(),
              "GET /blog.svc/aseoyeon/board/" + ToUtf8(number.Str()) + "/comment/list?pageno=1&perpage=9");
    const auto* comments = dynamic_cast<CBlogCommentsScreen*>(TopPage());
    ASSERT_NE(comments, nullptr);
    EXPECT_EQ(comments->GetPostNo(), number);
    EXPECT_EQ(comments->GetSummary(), CString(u"제주 한 바퀴."));
    // Told the owner's home id, as from the badge.
    EXPECT_EQ(comments->GetOwnerHomeId(), CString(u"owner-home"));
}

// The "+" badge's first comment refused, sent again: written, the comments open; back on the post
// the badge counts it.
TEST_F(BlogPost, ARefusedFormSentAgainReachesTheScreen)
{
    const CString number = PostNo(kMinji, u"aseoyeon", u"3", u"사진 열 장으로 보는 제주");
    CBlogPostScreen* post = nullptr;
    ExpectSentAgainAfterRefusal({"blog-post-first-comment",
                                 [this, &number, &post] {
                                     post = Open(kMinji, u"aseoyeon", number);
                                     ASSERT_NE(post, nullptr);
                                     TapInPanel(InPanel(CBlogPostScreen::ID_BADGE));
                                 },
                                 "blog.svc/aseoyeon/board/" + ToUtf8(number.Str()) + "/comment",
                                 [this] { return IsScreenOfClass(TopPage(), u"CBlogCommentsScreen"); }});
    ASSERT_FALSE(HasFatalFailure());
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Post(), post);
    const auto* badge = dynamic_cast<CCountBadge*>(InPanel(CBlogPostScreen::ID_BADGE));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetText(), CString(u"1"));
}

TEST_F(BlogPost, TheOwnerDeletesThePost)
{
    const CString number = PostNo(kJunho, u"ajunho", u"3", u"동네 국밥집 발견");
    ASSERT_NE(Open(kJunho, u"ajunho", number), nullptr);
    ASSERT_EQ(TitleBar()->m_hasRightButton, 1);
    Tap(&TitleBar()->m_rightButton);
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"정말 삭제 하시겠습니까?");
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return BoxText() == u"삭제 되었습니다."; }));
    EXPECT_EQ(ServiceCalls().back(), "DELETE /blog.svc/ajunho/board/" + ToUtf8(number.Str()));
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(WaitFor([this] { return TopPage() == m_opener; }));
}

// A comment notice (not a reply's) passes through to the comments as the blog home opens them:
// their back button hands the screen below them the blog home's opening, told it comes from the
// comments.
TEST_F(BlogPost, ACommentNoticesCommentsGoBackAsTheBlogHomesDo)
{
    const CString number = PostNo(kMinji, u"ajunho", u"5", u"강릉 당일치기 여행");
    EXPECT_EQ(Open(kMinji, u"ajunho", number, EBlogPostKind::FromComment), nullptr) << "the post shows";
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    const auto* comments = dynamic_cast<CBlogCommentsScreen*>(TopPage());
    ASSERT_NE(comments, nullptr);
    EXPECT_EQ(comments->GetOpeningKind(), EBlogCommentsKind::FromBlog);
    EXPECT_EQ(comments->GetPostNo(), number);
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), m_opener);
    m_opener->Keep<SBlogHomeOpening>();
    ASSERT_NE(TitleBar(), nullptr);
    Tap(&TitleBar()->m_leftButton);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; }));
    const SBlogHomeOpening* home = m_opener->GetKept<SBlogHomeOpening>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->kind, EBlogHomeKind::FromComments);
    EXPECT_EQ(home->ownerId, CString(u"ajunho"));
}

// A comment notice passes through to the comments; writing opens the write screen and leaves with
// it; a post without its number says so.
TEST_F(BlogPost, TheOpeningsThatPassThrough)
{
    const CString number = PostNo(kMinji, u"ajunho", u"5", u"강릉 당일치기 여행");
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    Manager().OpenScreen(
        new CBlogPostScreen({.kind = EBlogPostKind::FromCommentReply, .blogId = u"ajunho", .postNo = number}),
        nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    const auto* comments = dynamic_cast<CBlogCommentsScreen*>(TopPage());
    ASSERT_NE(comments, nullptr);
    EXPECT_EQ(comments->GetOpeningKind(), EBlogCommentsKind::CommentReply);
    EXPECT_EQ(comments->GetPostTitle(), CString(u"강릉 당일치기 여행"));
    // The post screen never showed: the comments lie over the opener.
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), m_opener);
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());

    Manager().OpenScreen(
        new CBlogPostScreen({.kind = EBlogPostKind::WriteFirst, .blogId = u"ajunho", .menuNo = u"5"}),
        nullptr);
    ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
    auto* form = dynamic_cast<CBlogWriteScreen*>(TopPage());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetBlogId(), CString(u"ajunho"));
    EXPECT_EQ(form->GetDraft().menuNo, 5);
    Manager().GoBack(0, nullptr);
    Pump();
    EXPECT_TRUE(WaitFor([this] { return TopPage() == m_opener && Manager().IsIdle(); }));

    Manager().OpenScreen(new CBlogPostScreen({.kind = EBlogPostKind::Written, .blogId = u"ajunho"}), nullptr);
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"블로그 상세보기 화면 이동을 위한 정보 부족(TID, item)");
    EXPECT_TRUE(Manager().IsIdle());
}

// The post of ten pictures whose pictures the picture host holds back.
class BlogPostHangingPictures : public CBlogPostFixture
{
protected:
    static constexpr const char* kAllPicturesHang = "kind=late&path=blog/aseoyeon/&delay=60000";

    // Opens the post of ten pictures over the opener while the fault stands, without moving the
    // clock: true once it shows and takes the pen, nothing busy, while its pictures hang.
    bool OpenWhilePicturesHang(const char* fault)
    {
        const CString number = PostNo(kMinji, u"aseoyeon", u"3", u"사진 열 장으로 보는 제주");
        LogInAs(kMinji);
        m_opener = new CResultReceiverPage;
        if (!OpenAndSettle(m_opener, nullptr)) {
            return false;
        }
        AddFault(fault);
        Manager().OpenScreen(new CBlogPostScreen({.kind = EBlogPostKind::Post,
                                                  .blogId = u"aseoyeon",
                                                  .postNo = number,
                                                  .ownerName = u"박서연"}),
                             nullptr);
        return WaitFor([this] {
            return Manager().IsIdle() && Post() != nullptr && TopPage()->m_inputBlocked == 0 &&
                   GetBusyCount() == 0 && !GetScreenHost()->IsBusy() && Post()->HasPicturesToCome() &&
                   CRequestManager::GetInstance()->IsBusy();
        });
    }
    bool AnsweredAPicture() const
    {
        for (const auto& call : ReceivedCallRecords()) {
            if (call.path.find("blog/aseoyeon/") != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Runs out the pictures the service holds back, one at a time, until none is to come; false
    // after the patience. The clock moves a little while no exchange is under way, and past the
    // time-out in one step while the one under way is a held picture; the held answer is let go to its closed
    // connection before the post hears of the time-out and asks for the next picture. Were the held answer
    // left counted, the next picture's exchange would pass for it and run out too.
    bool RunOutHeldPictures()
    {
        return WaitFor([this] {
            if (Post() == nullptr || !Post()->HasPicturesToCome()) {
                return Post() != nullptr;
            }
            if (CHttpClient::GetExchangesUnderWay() == 0) {
                // Nothing can run out: the clock moves the post's hand-over timers on.
                m_driver.AdvanceClock(50);
                return false;
            }
            if (m_server->GetHeldAnswerCount() != 1 || CHttpClient::GetExchangesUnderWay() != 1) {
                return false;
            }
            m_driver.AdvanceClock(CRequestManager::kAnswerTimeLimitMilliseconds + 1000);
            EXPECT_TRUE(WaitUntil([] { return CHttpClient::GetExchangesUnderWay() == 0; }));
            m_server->ReleaseHeldAnswers();
            EXPECT_TRUE(WaitUntil([this] { return m_server->GetHeldAnswerCount() == 0; }));
            return false;
        });
    }
    // The panel's children from the top: each one pixel under the one before it (the body has no
    // video notice), none lying over another.
    void ExpectStackedOnePixelApart()
    {
        auto* panel = dynamic_cast<CContainer*>(Panel());
        ASSERT_NE(panel, nullptr);
        const CControl* previous = nullptr;
        for (POSITION at = panel->GetChildren().GetHeadPosition(); at != nullptr;) {
            const CControl* child = panel->GetChildren().GetNext(at);
            if (previous != nullptr) {
                EXPECT_EQ(child->m_rect.top, previous->m_rect.bottom + 1) << child->m_id;
            }
            previous = child;
        }
        ASSERT_NE(previous, nullptr);
        EXPECT_GE(panel->m_rect.bottom, previous->m_rect.bottom);
    }
};

// The pictures hang: the post shows at once with its text, the clock standing still (no picture's
// time-out is waited for), and the pen is the member's; back leaves at once, the pictures still
// unanswered, and their answers coming afterwards reach nothing.
TEST_F(BlogPostHangingPictures, ThePostShowsAtOnceAndBackLeavesAtOnce)
{
    ASSERT_TRUE(OpenWhilePicturesHang(kAllPicturesHang)) << TopPageName();
    EXPECT_EQ(TitleBar()->m_title.m_text, CString(u"사진 열 장으로 보는 제주"));
    const Lines texts = PanelTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "제주 한 바퀴."), texts.end());
    EXPECT_TRUE(Pictures().empty());
    EXPECT_NE(InPanel(CBlogPostScreen::ID_BADGE), nullptr);
    EXPECT_NE(FindById(CBlogPostScreen::ID_BOTTOM_BAR), nullptr);
    Shoot("blog-post-pictures-hanging");

    Tap(&TitleBar()->m_leftButton);
    ASSERT_TRUE(WaitFor([this] {
        return Manager().IsIdle() && TopPage() == m_opener && !CRequestManager::GetInstance()->IsBusy();
    }));
    EXPECT_FALSE(AnsweredAPicture());
    // The picture asked for answers now, to a screen that is gone.
    m_server->ReleaseHeldAnswers();
    RunClockOverHeldAnswers(true);
    AdvanceClock(11000);
    Pump();
    EXPECT_EQ(TopPage(), m_opener);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(Manager().IsIdle());
}

// While the pictures hang, the list tab opens the post list at once: its call is not kept waiting
// behind a picture.
TEST_F(BlogPostHangingPictures, TheListOpensAtOnceWhileThePicturesHang)
{
    ASSERT_TRUE(OpenWhilePicturesHang(kAllPicturesHang)) << TopPageName();
    TapBar(1);
    ASSERT_TRUE(WaitFor([this] {
        return Manager().IsIdle() && dynamic_cast<CBlogPostListScreen*>(TopPage()) != nullptr &&
               !CRequestManager::GetInstance()->IsBusy();
    })) << TopPageName();
    EXPECT_EQ(ServiceCalls().back(), "GET /blog.svc/aseoyeon/board/lmenu/3?pageno=1&perpage=");
    EXPECT_EQ(Box(), nullptr);
    EXPECT_FALSE(AnsweredAPicture());
}

// Each hanging picture runs out on its own time-out while the post stays usable, and the pictures
// after it still come: a picture late by its time-out stays out, the others take their places.
TEST_F(BlogPostHangingPictures, APictureThatRunsOutStaysOutAndTheOthersFollow)
{
    ASSERT_TRUE(OpenWhilePicturesHang("kind=late&path=blog/aseoyeon/&delay=60000&count=2")) << TopPageName();
    ASSERT_TRUE(RunOutHeldPictures());
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Pictures(), (Lines{"102 25 400 300", "103 25 400 300", "104 25 400 300", "105 25 400 300",
                                 "106 25 400 300", "107 25 400 300", "108 25 400 300", "109 25 400 300"}));
    ExpectStackedOnePixelApart();
}

// A picture that comes late lands in its place: under the text, the ones before it above it, what
// follows moved down by as much as it takes.
TEST_F(BlogPostHangingPictures, ALatePictureLandsInItsPlace)
{
    ASSERT_TRUE(OpenWhilePicturesHang("kind=late&path=blog/aseoyeon/&delay=2000&count=1")) << TopPageName();
    EXPECT_TRUE(Pictures().empty());
    const CControl* badge = InPanel(CBlogPostScreen::ID_BADGE);
    ASSERT_NE(badge, nullptr);
    const int badgeTop = badge->m_rect.top;
    ASSERT_TRUE(Settle());
    const Lines pictures = Pictures();
    ASSERT_EQ(pictures.size(), 10U);
    EXPECT_EQ(pictures.front(), "100 25 400 300");
    ExpectStackedOnePixelApart();
    // Ten pictures of 300 and a pixel each, between the text and the badge.
    EXPECT_EQ(InPanel(CBlogPostScreen::ID_BADGE)->m_rect.top, badgeTop + 10 * 301);
    EXPECT_LT(InPanel(CBlogPostScreen::ID_FIRST_PICTURE)->m_rect.top,
              InPanel(CBlogPostScreen::ID_FIRST_PICTURE + 1)->m_rect.top);
    Shoot("blog-post-pictures-landed");
}

TEST_F(BlogPost, ThePostCallsFailuresLeaveTheMemberWhereTheyWere)
{
    const SFailureRow rows[] = {
        {"post-503-described", "kind=refuse&status=503&description=닫혀 있습니다", u"닫혀 있습니다"},
        {"post-400-bare", "kind=bare&status=400", kServiceUnavailableText},
        {"post-403", "kind=refuse&status=403&description=다른 말",
         u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다."},
        {"post-500-described", "kind=refuse&status=500&description=점검 중", kServiceUnavailableSpacedText},
        {"post-malformed", "kind=malformed", kServiceUnavailableSpacedText},
        {"post-cut", "kind=cut", kServiceUnavailableSpacedText},
        {"post-blocked", "kind=block", nullptr},
    };
    const CString number = PostNo(kMinji, u"ajunho", u"5", u"강릉 당일치기 여행");
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    std::vector<std::string> faults;
    faults.reserve(std::size(rows));
    for (SFailureRow row : rows) {
        SCOPED_TRACE(row.name);
        faults.push_back(std::string(row.fault) + "&count=1&path=blog.svc/ajunho/board/" +
                         ToUtf8(number.Str()));
        row.fault = faults.back().c_str();
        ExpectFailure(row, [&] {
            Manager().OpenScreen(
                new CBlogPostScreen({.kind = EBlogPostKind::Written, .blogId = u"ajunho", .postNo = number}),
                nullptr);
            Pump();
        });
        if (row.text == nullptr) {
            ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
            Manager().GoBack(0, nullptr);
            ASSERT_TRUE(Settle());
            Manager().GoBack(0, nullptr);
            ASSERT_TRUE(Settle());
        }
        EXPECT_EQ(TopPage(), m_opener);
    }
}

} // namespace
