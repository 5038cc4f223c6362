// Every failure of the blog comments' calls against the local service, row by row: the numbered
// notice over the screen shown, whose closing opens the owner's blog home as the only screen (a
// comment not written keeps the write form on top with its text instead); the
// comments of a menu not in use (503) show the closed text under it; a deletion the service
// refuses ends its run, its notice leading to the blog home too, and one answered with nothing
// leaves the delete mode for the list; the block notice; a post gone empty; an argument of another
// kind and one without the post.
#include "BlogCommentsFixture.h"

#include "screens/blog/BlogHomeScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/writing/forms/TextInputScreen.h"
#include "ui/Label.h"

#include "service/api/BlogCommentListRequest.h"

#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class BlogCommentsFailures : public CBlogCommentsFixture
{
protected:
    void TapMenuTab()
    {
        auto* tabs = dynamic_cast<CTabBar*>(FindById(CBlogCommentsScreen::ID_TAB_BAR));
        ASSERT_NE(tabs, nullptr);
        Tap(tabs->GetTab(3));
        Pump();
    }
    void Reopen(const CString& number, const char16_t* title)
    {
        FillComments(number, title, NavKind(EBlogCommentsKind::FromPost), 1);
        m_reopened = new CBlogCommentsScreen(m_comments);
        Manager().OpenScreen(m_reopened, nullptr);
        Pump();
    }
    // The writers of the post's first page as the service holds it.
    std::vector<std::string> ServiceWriters()
    {
        CBlogCommentListRequest list;
        list.SetAuthToken(KeyOf(kMinji));
        list.SetOwnerId(CString(u"ajunho"));
        list.SetPostNo(m_postNo);
        list.SetPage(CString(u"1"));
        list.SetPerPage(CString(u"9"));
        std::vector<std::string> writers;
        EXPECT_TRUE(Exchange(list));
        if (list.GetStatus() != 200) {
            return writers;
        }
        const CSimpleArray<CBlogCommentItem>& comments = list.GetComments().comments;
        for (int i = 0; i < comments.GetSize(); ++i) {
            writers.push_back(ToUtf8(comments[i].writer_nm.Str()));
        }
        return writers;
    }
    CBlogCommentsScreen* m_reopened = nullptr; // not owned: the navigation manager's
};

constexpr const char16_t* kBlogHome = u"CBlogHomeScreen";
constexpr const char16_t* kCommentsScreen = u"CBlogCommentsScreen";

// Every call's rows: the status in front of the tabbed text, the owner's blog home after it.
const SFailureRow kCallFailures[] = {
    {"500", "kind=refuse&status=500&description=점검 중",
     u"500 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.", kBlogHome},
    {"403", "kind=refuse&status=403&description=권한 없음",
     u"403 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.", kBlogHome},
    {"404-bare", "kind=bare&status=404",
     u"404 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.", kBlogHome},
    {"malformed", "kind=malformed", kServiceUnavailableText, kBlogHome},
    {"cut", "kind=cut", u"-1000 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
     kBlogHome},
    {"late", "kind=late&delay=12000",
     u"-1000 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.", kBlogHome, true},
    {"blocked", "kind=block", nullptr},
};

TEST_F(BlogCommentsFailures, TheListsFailures)
{
    const CString number = PostNo(kMinji, u"ajunho", u"3", kWalk);
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    m_postNo = number;
    std::vector<SFailureRow> rows = WithPath(kCallFailures, CommentPath() + "/list");
    // The comments of a menu not in use: the closed text under the numbered notice.
    const std::string closed =
        "kind=refuse&status=503&description=닫힘&count=1&path=" + CommentPath() + "/list";
    rows.push_back({"503-closed", closed.c_str(),
                    u"503 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.",
                    kBlogHome});
    for (const SFailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectFailure(row, [&] {
            Reopen(number, kWalk);
            if (std::string(row.name) == "503-closed") {
                // Under the notice: the closed text in place of the list.
                ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
                CControl* text = FindById(CBlogCommentsScreen::ID_CLOSED_TEXT, m_reopened);
                ASSERT_NE(text, nullptr);
                EXPECT_EQ(GetControlText(text), std::u16string(CBlogCommentsScreen::kClosedText));
                EXPECT_EQ(FindById(CBlogCommentsScreen::ID_SCROLL_VIEW, m_reopened), nullptr);
            }
        });
        if (row.text == nullptr) {
            LeaveBlockedScreen();
        }
        // Back on the member's own page for the next row.
        LogInAs(kMinji);
        m_opener = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    }
}

// The blog's menus, asked for by the menu tab, answer as every call of the comments: the numbered
// notice over the page, whose closing opens the owner's blog home as the only screen.
TEST_F(BlogCommentsFailures, TheMenusFailures)
{
    std::vector<SFailureRow> rows = WithPath(kCallFailures, "blog.svc/ajunho/board/lmenu/list");
    // Named apart from the list's rows, whose screenshots bear the same names.
    std::vector<std::string> names;
    names.reserve(rows.size());
    for (SFailureRow& row : rows) {
        names.push_back(std::string("menus-") + row.name);
        row.name = names.back().c_str();
    }
    for (const SFailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(OpenComments(kMinji, kWalk), nullptr);
        ExpectFailure(row, [this] { TapMenuTab(); });
        if (row.text == nullptr) {
            LeaveBlockedScreen();
            continue;
        }
        EXPECT_EQ(Manager().GetHistoryCount(), 0);
        EXPECT_EQ(dynamic_cast<CPopupMenu*>(TopPage()), nullptr);
    }
}

// An empty answer to any call of the comments, not the list's alone, leaves them as the list's
// does: the totals nothing, back to the screen below, once, handing nothing.
TEST_F(BlogCommentsFailures, AnEmptyAnswerToAnyCallLeaves)
{
    struct SEmptyCase
    {
        const char* name;
        const char* path;
        std::function<void()> action;
    };
    const SEmptyCase cases[] = {
        {"menus", "blog.svc/ajunho/board/lmenu/list", [this] { TapMenuTab(); }},
        {"writer's main id", "vidiziv.azi/mainid/",
         [this] {
             TapInScrollView(dynamic_cast<CScrollView*>(FindById(CBlogCommentsScreen::ID_SCROLL_VIEW)),
                             RowPart(RowControls()[1], CCommentReplyRow::kRowButtonId));
         }},
        // The owner's contact, for comments not told the owner's home page: the blog's main page
        // first.
        {"blog main", "blog.svc/ajunho/main",
         [this] {
             // The popup shows no row for the entry: chosen from the menu's entries, the popup
             // closed by a touch beside it.
             CBlogCommentsScreen* comments = Comments();
             TapMenuTab();
             ASSERT_TRUE(WaitForRequests());
             ASSERT_NE(dynamic_cast<CPopupMenu*>(TopPage()), nullptr);
             TapAt(100, 300);
             ASSERT_TRUE(WaitFor([this, comments] { return TopPage() == comments; }));
             ASSERT_TRUE(ChooseEntryEndingWith(comments->GetOptionsMenu(), u"연락하기"));
         }},
    };
    for (const SEmptyCase& item : cases) {
        SCOPED_TRACE(item.name);
        const CString number = PostNo(kMinji, u"ajunho", u"3", kWalk);
        LogInAs(kMinji);
        m_opener = new CResultReceiverPage;
        ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
        FillComments(number, kWalk, NavKind(EBlogCommentsKind::FromPost), 1);
        m_comments.ownerHomeId = CString();
        m_postNo = number;
        Manager().OpenScreen(new CBlogCommentsScreen(m_comments), nullptr);
        ASSERT_TRUE(WaitForRequests());
        CBlogCommentsScreen* comments = Comments();
        ASSERT_NE(comments, nullptr);
        const std::size_t received = m_opener->GetReceived().size();
        AddFault(std::string("kind=nocontent&count=1&path=") + item.path);
        item.action();
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && TopPage() == m_opener; })) << TopPageName();
        Pump();
        EXPECT_EQ(Box(), nullptr);
        ASSERT_EQ(m_opener->GetReceived().size(), received + 1);
        EXPECT_EQ(m_opener->GetReceived().back().argumentClass, nullptr);
    }
}

// A comment the service did not take keeps what the member typed: the numbered notice over the
// write form, which stays on top with the text, from which it is sent again.
TEST_F(BlogCommentsFailures, AFailedWriteKeepsTheTypedComment)
{
    const auto numbered = [](const char* status) {
        return platform::utf8::ToWideLossy(status) +
               u" 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.";
    };
    const std::u16string texts[] = {numbered("204"), numbered("400"), numbered("403"),  numbered("500"),
                                    numbered("503"), numbered("404"), numbered("-1000")};
    const SFailureRow rows[] = {
        {"204", "kind=nocontent", texts[0].c_str()},
        {"400", "kind=refuse&status=400&description=잘못된 요청", texts[1].c_str()},
        {"403", "kind=refuse&status=403&description=권한 없음", texts[2].c_str()},
        {"500", "kind=refuse&status=500&description=점검 중", texts[3].c_str()},
        {"503", "kind=refuse&status=503&description=닫힘", texts[4].c_str()},
        {"404-bare", "kind=bare&status=404", texts[5].c_str()},
        {"malformed", "kind=malformed", kServiceUnavailableText},
        {"cut", "kind=cut", texts[6].c_str()},
        {"late", "kind=late&delay=12000", texts[6].c_str(), nullptr, true},
        {"down", kServiceDown, texts[6].c_str()},
    };
    const std::u16string typed = u"실패해도 남는 댓글";
    for (const SFailureRow& row : WithPath(rows, "blog.svc/ajunho/board/")) {
        SCOPED_TRACE(row.name);
        CBlogCommentsScreen* comments = OpenComments(kMinji, kWalk);
        ASSERT_NE(comments, nullptr);
        TapRight();
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(typed);
        std::string fault = row.fault;
        if (fault != kServiceDown) {
            fault += "&method=POST";
        }
        SFailureRow posted = row;
        posted.fault = fault.c_str();
        ExpectFailure(posted, [this] { TapAt(425, 35); });
        // The form is on top again with the text as it was typed.
        auto* form = dynamic_cast<CTextInputScreen*>(TopPage());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(GetControlText(&form->GetInputField()), typed);
        if (fault == kServiceDown) {
            break; // the service does not come back
        }
        // Sent again from the form: written, listed last.
        TapAt(425, 35);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitForScreen(kCommentsScreen));
        EXPECT_EQ(TopPage(), comments);
        const std::vector<SRow> listed = Rows();
        ASSERT_FALSE(listed.empty());
        EXPECT_EQ(listed.back().text, ToUtf8(typed));
    }
}

// A block notice on the write: the service-blocked screen; the comments stay below it.
// The comment's and the reply's forms refused, sent again: the text is written and the comments
// show again.
TEST_F(BlogCommentsFailures, ARefusedFormSentAgainReachesTheScreen)
{
    const SRefusedForm forms[] = {
        {"blog-comment",
         [this] {
             ASSERT_NE(OpenComments(kMinji, kWalk), nullptr);
             TapRight();
         },
         "blog.svc/ajunho/board/", [this] { return IsScreenOfClass(TopPage(), kCommentsScreen); }},
        {"blog-comment-reply",
         [this] {
             ASSERT_NE(OpenComments(kMinji, kWalk), nullptr);
             TapInList(RowPart(RowControls()[0], CCommentEntryRow::kReplyButtonId));
         },
         "blog.svc/ajunho/board/", [this] { return IsScreenOfClass(TopPage(), kCommentsScreen); }},
    };
    for (const SRefusedForm& form : forms) {
        ExpectSentAgainAfterRefusal(form);
    }
}

TEST_F(BlogCommentsFailures, ABlockedWriteOpensTheBlockedScreen)
{
    ASSERT_NE(OpenComments(kMinji, kWalk), nullptr);
    TapRight();
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    Type(u"막힌 댓글");
    ExpectFailure({"blocked", "kind=block&count=1&method=POST&path=blog.svc/ajunho/board/", nullptr},
                  [this] { TapAt(425, 35); });
    LeaveBlockedScreen();
    EXPECT_TRUE(WaitForScreen(kCommentsScreen));
}

// A refused deletion ends the run under the numbered notice, whose closing opens the owner's blog
// home as the only screen, as after every other failure of the comments: the delete mode and the
// list under it are gone; the comment is still there (but for a cut answer, which came after the
// service had deleted it).
TEST_F(BlogCommentsFailures, ADeletionsFailures)
{
    for (const SFailureRow& row : kCallFailures) {
        SCOPED_TRACE(row.name);
        if (std::string(row.name) == "malformed") {
            continue; // a deletion reads the status alone: a 200 is a deletion done, whatever its body
        }
        ASSERT_NE(OpenComments(kMinji, kBrunch), nullptr);
        ChooseMenuEntry(u"  댓글 삭제");
        ASSERT_TRUE(WaitForScreen(kCommentsScreen));
        TapInList(CheckBoxOf(RowControls()[0]));
        TapRight();
        ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        const std::string fault =
            std::string(row.fault) + "&count=1&method=DELETE&path=" + CommentPath() + "/";
        SFailureRow refused = row;
        refused.fault = fault.c_str();
        ExpectFailure(refused, [this] { Tap(FindByText(u"예")); });
        if (row.text == nullptr) {
            LeaveBlockedScreen();
            continue;
        }
        auto* home = dynamic_cast<CBlogHomeScreen*>(TopPage());
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->GetOpening().ownerId, CString(u"ajunho"));
        EXPECT_EQ(Manager().GetHistoryCount(), 0);
        Shoot(std::string("blog-comments-deletion-refused-") + row.name);
        const bool cut = std::string(row.name) == "cut";
        const std::vector<std::string> left = ServiceWriters();
        if (cut) {
            EXPECT_TRUE(left.empty());
            AskAdmin("POST", "reset");
            continue;
        }
        EXPECT_EQ(left, std::vector<std::string>{"김민지"});
    }
}

// A deletion answered with nothing, as a 204 to any call: the run ends there (nothing more is
// sent, no notice), the delete mode leaves for the list, handing nothing, and the list asks for
// its page again.
TEST_F(BlogCommentsFailures, ADeletionAnsweredEmptyLeavesTheDeleteMode)
{
    CBlogCommentsScreen* list = OpenComments(kMinji, kBrunch);
    ASSERT_NE(list, nullptr);
    ChooseMenuEntry(u"  댓글 삭제");
    ASSERT_TRUE(WaitForScreen(kCommentsScreen));
    CBlogCommentsScreen* deleting = Comments();
    ASSERT_NE(deleting, list);
    ASSERT_TRUE(deleting->IsDeleteMode());
    TapInList(CheckBoxOf(RowControls()[0]));
    TapRight();
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    AddFault("kind=nocontent&count=1&method=DELETE&path=" + CommentPath() + "/");
    const std::size_t before = ServiceCalls().size();
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this, list] { return Manager().IsIdle() && TopPage() == list; })) << TopPageName();
    Pump();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_FALSE(list->IsDeleteMode());
    const std::vector<std::string> calls = CallsSince(before);
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].rfind("DELETE /" + CommentPath() + "/", 0), 0U);
    EXPECT_EQ(calls[1], ListCall(1));
    ASSERT_EQ(Rows().size(), 1U);
    EXPECT_EQ(Rows()[0].name, "김민지");
}

TEST_F(BlogCommentsFailures, TheWritersMainIdsFailures)
{
    for (const SFailureRow& row : WithPath(kCallFailures, "vidiziv.azi/mainid/")) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(OpenComments(kMinji, kWalk), nullptr);
        ExpectFailure(row, [this] {
            TapInScrollView(dynamic_cast<CScrollView*>(FindById(CBlogCommentsScreen::ID_SCROLL_VIEW)),
                            RowPart(RowControls()[1], CCommentReplyRow::kRowButtonId));
        });
        if (row.text == nullptr) {
            LeaveBlockedScreen();
        }
    }
}

// An argument of another kind, and one without the post: the warning, nothing asked for, the
// opening ended; the screen shown again with nothing and no post says so too. The blog home's kind
// given in the comments' own opening, which does not name what that kind hands back, is another
// kind.
TEST_F(BlogCommentsFailures, ArgumentsThatNameNoComments)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    struct SArgumentCase
    {
        const char* name;
        int kind;
        const char16_t* post;
        const char16_t* text;
        const char16_t* title;
        bool ownOpening = false; // the comments' own opening, whatever the kind
    };
    const SArgumentCase cases[] = {
        {"other-kind", NAVKIND_BY_ID, u"12", u"fromID값이 명확하지 않습니다.", u"경고"},
        {"no-post", NavKind(EBlogCommentsKind::FromBlog), u"",
         u"블로그 댓글 보기 화면 이동을 위한 정보 부족(TID, item)", u"알림"},
        {"blog-home-kind-in-the-comments-opening", NavKind(EBlogCommentsKind::FromBlog), u"12",
         u"fromID값이 명확하지 않습니다.", u"경고", true},
    };
    for (const SArgumentCase& item : cases) {
        SCOPED_TRACE(item.name);
        const std::size_t mark = ServiceCalls().size();
        FillComments(item.post, u"글", item.kind, 1, EBlogReplyPermission::None);
        Manager().OpenScreen(item.ownOpening ? new CBlogCommentsScreen(m_comments) : NewComments(), nullptr);
        ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        EXPECT_EQ(BoxText(), item.text);
        EXPECT_NE(FindByText(item.title, Box()), nullptr);
        EXPECT_TRUE(Manager().IsIdle());
        EXPECT_TRUE(CallsSince(mark).empty());
        Tap(FindByText(u"확인"));
        ASSERT_TRUE(WaitForRequests());
        EXPECT_EQ(TopPage(), m_opener);
    }
}

// The list answered 204 after a write: the screen leaves, once, handing nothing.
TEST_F(BlogCommentsFailures, AnEmptyAnswerLeavesOnce)
{
    ASSERT_NE(OpenComments(kMinji, kWalk), nullptr);
    const std::size_t received = m_opener->GetReceived().size();
    AddFault("kind=nocontent&count=1&path=" + CommentPath() + "/list");
    TapRight();
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    TapAt(55, 35);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return TopPage() == m_opener; }));
    Pump();
    ASSERT_EQ(m_opener->GetReceived().size(), received + 1);
    EXPECT_EQ(m_opener->GetReceived().back().argumentClass, nullptr);
}

} // namespace
