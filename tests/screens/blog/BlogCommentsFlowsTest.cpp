// The blog comments' flows against the local service: writing a comment and a reply through the
// text input, deleting (a comment with its replies, replies only, a mixed selection, a run the
// service stops half way, a page emptied), visiting a writer and the post, going back: the calls
// the service received in order and the list shown afterwards.
#include "BlogCommentsFixture.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"

#include "service/api/BlogCommentWriteRequest.h"
#include "ui/MessageBox.h"
#include "ui/PopupMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class BlogCommentsFlows : public CBlogCommentsFixture
{
protected:
    void Submit(const std::u16string& text)
    {
        ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
        Type(text);
        TapAt(425, 35);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    }
    std::string DeleteCall(int number) const
    {
        return "DELETE /" + CommentPath() + "/" + std::to_string(number);
    }
    // The delete mode from the options menu.
    CBlogCommentsScreen* EnterDeleteMode()
    {
        ChooseMenuEntry(u"  댓글 삭제");
        EXPECT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
        CBlogCommentsScreen* mode = Comments();
        EXPECT_TRUE(mode != nullptr && mode->IsDeleteMode());
        return mode;
    }
    void Tick(int index)
    {
        const std::vector<CControl*> rows = RowControls();
        ASSERT_LT(static_cast<std::size_t>(index), rows.size());
        CControl* box = CheckBoxOf(rows[index]);
        ASSERT_NE(box, nullptr);
        TapInList(box);
    }
    // Delete, Yes, and the notice that all went through closed.
    void DeleteTicked()
    {
        TapRight();
        ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        EXPECT_EQ(BoxText(), u"댓글 삭제시 댓글의 댓글도 같이 삭제됩니다. 정말 삭제하시겠습니까?");
        Tap(FindByText(u"예"));
        ASSERT_TRUE(WaitForRequests());
    }
    void CloseNotice(const std::u16string& text)
    {
        ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        EXPECT_EQ(BoxText(), text);
        Tap(FindByText(u"확인"));
        ASSERT_TRUE(WaitForRequests());
    }
};

// A new comment goes to the end; a reply lands under its comment.
TEST_F(BlogCommentsFlows, WritingACommentAndAReply)
{
    ASSERT_NE(OpenComments(kMinji, kWalk), nullptr);
    std::size_t mark = ServiceCalls().size();
    TapRight();
    Submit(u"나도 산책 좋아해");
    EXPECT_EQ(CallsSince(mark), (Lines{"POST /" + CommentPath(), ListCall(1)}));
    std::vector<SRow> expected{
        {"C", "김민지", "정보 감사합니다!"},
        {"R", "이준호", "감사합니다 :)"},
        {"C", "김민지", "나도 산책 좋아해"},
    };
    const std::vector<SRow> afterComment = Rows();
    ASSERT_EQ(afterComment.size(), 3U);
    EXPECT_EQ(afterComment[2], expected[2]);
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), m_opener);

    // A reply to the first comment.
    mark = ServiceCalls().size();
    TapInList(RowPart(RowControls()[0], CCommentEntryRow::kReplyButtonId));
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    EXPECT_NE(FindByText(u"댓글의 댓글 작성"), nullptr);
    Submit(u"같이 걷자");
    EXPECT_EQ(CallsSince(mark), (Lines{"POST /" + CommentPath(), ListCall(1)}));
    const std::vector<SRow> afterReply = Rows();
    ASSERT_EQ(afterReply.size(), 4U);
    EXPECT_EQ(afterReply[0].name, "김민지");
    EXPECT_EQ(afterReply[2], (SRow{"R", "김민지", "같이 걷자"}));
    EXPECT_EQ(afterReply[3], expected[2]);
    Shoot("blog-comments-written");

    // The form left without sending: the page is asked for again, nothing written.
    mark = ServiceCalls().size();
    TapRight();
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    TapAt(55, 35);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    EXPECT_EQ(CallsSince(mark), Lines{ListCall(1)});
}

// Two new comments written in a row on the last page: after the first, the last row is 0, so the
// second is not counted as one that lands at the end. When the first filled the page (nine
// entries), the second, which the service puts on page 2, leaves the screen on page 1, asked for
// again; the page count the answer gives then names the second page.
TEST_F(BlogCommentsFlows, TwoNewCommentsInARowTheSecondLeavesThePage)
{
    const CString number = PostNo(kMinji, u"ajunho", u"3", kWalk);
    // Beside the comment and its reply, six more: eight entries, one page.
    for (int i = 0; i < 6; ++i) {
        CBlogCommentWriteRequest write;
        write.SetAuthToken(KeyOf(kMinji).GetString());
        write.SetOwnerId(u"ajunho");
        write.SetPostNo(number.GetString());
        write.SetParentNo(u"");
        write.SetSecretYn(u"0");
        write.SetText(u"미리 쓴 댓글");
        ASSERT_TRUE(Exchange(write));
        ASSERT_EQ(write.GetStatus(), 200);
    }
    CBlogCommentsScreen* comments = OpenComments(kMinji, kWalk);
    ASSERT_NE(comments, nullptr);
    ASSERT_EQ(comments->GetPageCount(), 1);
    std::size_t mark = ServiceCalls().size();
    TapRight();
    Submit(u"아홉 번째");
    // The ninth fits the page.
    EXPECT_EQ(CallsSince(mark), (Lines{"POST /" + CommentPath(), ListCall(1)}));
    ASSERT_EQ(Comments(), comments);
    EXPECT_EQ(comments->GetPage(), 1);
    EXPECT_EQ(Rows().back().text, "아홉 번째");
    mark = ServiceCalls().size();
    TapRight();
    Submit(u"열 번째");
    // The tenth, right after it: page 1 again, without it.
    EXPECT_EQ(CallsSince(mark), (Lines{"POST /" + CommentPath(), ListCall(1)}));
    ASSERT_EQ(Comments(), comments);
    EXPECT_EQ(comments->GetPage(), 1);
    EXPECT_EQ(comments->GetTotalCount(), 10);
    EXPECT_EQ(comments->GetPageCount(), 2);
    const std::vector<SRow> rows = Rows();
    ASSERT_EQ(rows.size(), 9U);
    EXPECT_EQ(rows.back().text, "아홉 번째");
    Shoot("blog-comments-second-new-comment-in-a-row");
}

// The comment's write form: the secret option under the field, at the form's own places whether
// the input panel is shown (under the third ruled line's view) or hidden.
TEST_F(BlogCommentsFlows, TheWriteFormsSecretOptionSitsWhereTheFormPutsIt)
{
    ASSERT_NE(OpenComments(kMinji, kWalk), nullptr);
    TapRight();
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    CControl* caption = FindById(5);
    CControl* box = FindById(6);
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetControlText(caption), u"   비밀로 하기");
    const std::string captionAt = TextOf(caption->m_rect);
    const std::string boxAt = TextOf(box->m_rect);
    const bool panelShown = captionAt == "(124,230,358,290)";
    EXPECT_EQ(captionAt, panelShown ? "(124,230,358,290)" : "(124,614,358,674)");
    EXPECT_EQ(boxAt, panelShown ? "(134,240,175,281)" : "(134,624,175,665)");
    Shoot("blog-comments-write-form");
}

// Markup in a comment travels as text: written, listed and shown as typed.
TEST_F(BlogCommentsFlows, MarkupInACommentIsText)
{
    ASSERT_NE(OpenComments(kMinji, kWalk), nullptr);
    TapRight();
    Submit(u"<b>굵게</b> & ]]> 끝");
    const std::vector<SRow> rows = Rows();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[2], (SRow{"C", "김민지", "<b>굵게</b> & ]]> 끝"}));
}

struct SDeleteCase
{
    const char* name;
    const SMember* member;
    std::vector<int> ticked;  // rows tapped, in order
    std::vector<int> deleted; // rows whose entries are deleted, in the order of the calls
    std::vector<std::string> firstRowsAfter;
};

// The owner deletes a comment with its reply (the reply ticked along, deleted first), or a reply
// alone; minji, on junho's blog, two of her comments (the later chosen first). Each run ends with
// "삭제 되었습니다." and the list below shows the page as the service holds it.
TEST_F(BlogCommentsFlows, DeletingRuns)
{
    const SDeleteCase cases[] = {
        {"comment-with-reply", &kJunho, {2}, {3, 2}, {"박서연", "지나가던 사람", "최현우", "박서연"}},
        {"reply-only", &kJunho, {3}, {3}, {"박서연", "지나가던 사람", "김민지", "최현우"}},
        {"mixed", &kMinji, {2, 7}, {7, 2}, {"박서연", "지나가던 사람", "최현우", "박서연"}},
    };
    for (const SDeleteCase& item : cases) {
        SCOPED_TRACE(item.name);
        AskAdmin("POST", "reset");
        CBlogCommentsScreen* list = OpenComments(*item.member, kRide);
        ASSERT_NE(list, nullptr);
        CBlogCommentsScreen* mode = EnterDeleteMode();
        ASSERT_NE(mode, nullptr);
        for (int row : item.ticked) {
            Tick(row);
        }
        if (item.ticked == std::vector<int>{2} && item.member == &kJunho) {
            // The reply under the comment is ticked along.
            EXPECT_TRUE(IsChecked(RowControls()[3]));
        }
        Lines expected;
        for (int row : item.deleted) {
            expected.push_back(DeleteCall(mode->GetCommentNo(row)));
        }
        const std::size_t mark = ServiceCalls().size();
        DeleteTicked();
        CloseNotice(u"삭제 되었습니다.");
        ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
        expected.push_back(ListCall(1));
        EXPECT_EQ(CallsSince(mark), expected);
        EXPECT_EQ(Comments(), list);
        EXPECT_FALSE(list->IsDeleteMode());
        const std::vector<SRow> rows = Rows();
        ASSERT_GE(rows.size(), item.firstRowsAfter.size());
        for (std::size_t i = 0; i < item.firstRowsAfter.size(); ++i) {
            EXPECT_EQ(rows[i].name, item.firstRowsAfter[i]) << i;
        }
        Shoot(std::string("blog-comments-deleted-") + item.name);
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
}

// The service refuses the second deletion of a run: the numbered notice, never "삭제 되었습니다.",
// whose closing opens the owner's blog home as the only screen; nothing more is deleted. The
// comments opened again show what the service holds: the reply gone, the comment still there.
TEST_F(BlogCommentsFlows, ARunTheServiceStopsHalfWayEndsOnTheBlogHome)
{
    CBlogCommentsScreen* list = OpenComments(kJunho, kRide);
    ASSERT_NE(list, nullptr);
    CBlogCommentsScreen* mode = EnterDeleteMode();
    ASSERT_NE(mode, nullptr);
    Tick(2);
    const int comment = mode->GetCommentNo(2);
    const int reply = mode->GetCommentNo(3);
    AddFault("kind=refuse&status=500&count=1&method=DELETE&path=" + CommentPath() + "/" +
             std::to_string(comment));
    const std::size_t mark = ServiceCalls().size();
    DeleteTicked();
    CloseNotice(u"500 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.");
    ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
    EXPECT_EQ(Manager().GetHistoryCount(), 0);
    EXPECT_EQ(CallsSince(mark), (Lines{DeleteCall(reply), DeleteCall(comment), "GET /blog.svc/ajunho/main"}));
    Shoot("blog-comments-run-stopped");
    ASSERT_NE(OpenComments(kJunho, kRide), nullptr);
    const std::vector<SRow> rows = Rows();
    ASSERT_GE(rows.size(), 4U);
    EXPECT_EQ(rows[2], (SRow{"C", "김민지", "한강까지 자전거라니 대단해!"}));
    EXPECT_EQ(rows[3].name, "최현우");
}

// Emptying page 1 goes back past the list; emptying the last page shows the page before it.
TEST_F(BlogCommentsFlows, EmptyingAPage)
{
    ASSERT_NE(OpenComments(kMinji, kBrunch), nullptr);
    ASSERT_NE(EnterDeleteMode(), nullptr);
    Tick(0);
    DeleteTicked();
    CloseNotice(u"삭제 되었습니다.");
    EXPECT_TRUE(WaitFor([this] { return TopPage() == m_opener; }));

    CBlogCommentsScreen* third =
        OpenComments(kJunho, kRide, EBlogReplyPermission::Allowed, NavKind(EBlogCommentsKind::FromPost), 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Rows().size(), 2U);
    ASSERT_NE(EnterDeleteMode(), nullptr);
    Tick(0);
    Tick(1);
    const std::size_t mark = ServiceCalls().size();
    DeleteTicked();
    CloseNotice(u"삭제 되었습니다.");
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    const Lines calls = CallsSince(mark);
    ASSERT_EQ(calls.size(), 3U);
    EXPECT_EQ(calls.back(), ListCall(2));
    EXPECT_EQ(Comments(), third);
    EXPECT_EQ(third->GetPage(), 2);
    EXPECT_EQ(Rows().size(), 9U);
}

// The notices of the delete mode: nothing of the member's on another member's page, nothing ticked.
TEST_F(BlogCommentsFlows, TheDeleteModesNotices)
{
    ASSERT_NE(OpenComments(kSeoyeon, kWalk), nullptr);
    ChooseMenuEntry(u"  댓글 삭제");
    CloseNotice(u"삭제 가능한 댓글이 없습니다.");
    EXPECT_FALSE(Comments()->IsDeleteMode());

    ASSERT_NE(OpenComments(kMinji, kRide), nullptr);
    CBlogCommentsScreen* mode = EnterDeleteMode();
    ASSERT_NE(mode, nullptr);
    const std::size_t mark = ServiceCalls().size();
    TapRight();
    CloseNotice(u"삭제 할 댓글을 선택해 주세요");
    EXPECT_EQ(Comments(), mode);
    EXPECT_TRUE(CallsSince(mark).empty());
    // The back button leaves the delete mode without deleting: the list below asks for its page.
    TapLeft();
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    EXPECT_FALSE(Comments()->IsDeleteMode());
    EXPECT_EQ(CallsSince(mark), Lines{ListCall(1)});
}

// The options menu of a delete-mode list still names "  댓글 삭제"; choosing it there keeps the one
// delete mode (no second one stacks on it), and deleting still returns to the list below.
TEST_F(BlogCommentsFlows, TheDeleteEntryInDeleteModeStacksNothing)
{
    CBlogCommentsScreen* list = OpenComments(kJunho, kRide);
    ASSERT_NE(list, nullptr);
    CBlogCommentsScreen* mode = EnterDeleteMode();
    ASSERT_NE(mode, nullptr);
    const int depth = Manager().GetHistoryCount();
    ChooseMenuEntry(u"  댓글 삭제");
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(Comments(), mode);
    EXPECT_EQ(Manager().GetHistoryCount(), depth);
    Tick(3);
    DeleteTicked();
    CloseNotice(u"삭제 되었습니다.");
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));
    EXPECT_EQ(Comments(), list);
    EXPECT_FALSE(list->IsDeleteMode());
    EXPECT_EQ(Manager().GetHistoryCount(), depth - 1);
}

// A row opens its writer's main page; the header opens the post.
TEST_F(BlogCommentsFlows, VisitingTheWriterAndThePost)
{
    CBlogCommentsScreen* list = OpenComments(kMinji, kWalk);
    ASSERT_NE(list, nullptr);
    std::size_t mark = ServiceCalls().size();
    TapInList(RowPart(RowControls()[1], CCommentReplyRow::kRowButtonId));
    EXPECT_TRUE(Settle());
    ASSERT_NE(TopPage(), list);
    EXPECT_EQ(CallsSince(mark).front(), "GET /vidiziv.azi/mainid/junho");
    EXPECT_TRUE(IsScreenOfClass(TopPage(), u"CBlogHomeScreen") || IsScreenOfClass(TopPage(), u"CHomeScreen"))
        << TopPageName();
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CBlogCommentsScreen"));

    TapInList(FindById(CBlogCommentsScreen::ID_HEADER_BUTTON, CommentsPanel()));
    EXPECT_TRUE(Settle());
    ASSERT_TRUE(WaitForScreen(u"CBlogPostScreen"));
    auto* post = dynamic_cast<CBlogPostScreen*>(TopPage());
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->GetPostNo(), m_postNo);
}

// The back button by the opening's kind: the blog home is handed its blog back, told it comes from
// the comments; a post or a list is handed nothing; the delete mode hands its return with its page.
TEST_F(BlogCommentsFlows, TheBackButtonByKind)
{
    struct SBack
    {
        int kind;
        const std::type_info* handed;
    };
    const SBack cases[] = {
        {NavKind(EBlogCommentsKind::FromBlog), &typeid(CResultArg<SBlogHomeOpening>)},
        {NavKind(EBlogCommentsKind::FromPost), nullptr},
        {NavKind(EBlogCommentsKind::FromPostList), nullptr},
        // Opened for the delete mode (no page given): it hands its typed return.
        {NavKind(EBlogCommentsKind::Page), &typeid(CResultArg<SBlogCommentsReturn>)},
    };
    for (const SBack& item : cases) {
        SCOPED_TRACE(item.kind);
        ASSERT_NE(OpenComments(kMinji, kWalk, EBlogReplyPermission::Allowed, item.kind), nullptr);
        m_opener->Keep<SBlogHomeOpening, SBlogCommentsReturn>();
        TapLeft();
        ASSERT_TRUE(WaitFor([this] { return TopPage() == m_opener; }));
        ASSERT_FALSE(m_opener->GetReceived().empty());
        EXPECT_EQ(m_opener->GetReceived().back().argumentClass, item.handed);
        if (item.kind == NavKind(EBlogCommentsKind::FromBlog)) {
            const auto* home = m_opener->GetKept<SBlogHomeOpening>();
            ASSERT_NE(home, nullptr);
            EXPECT_EQ(home->kind, EBlogHomeKind::FromComments);
            EXPECT_EQ(home->ownerId, CString(u"ajunho"));
        } else if (item.kind == NavKind(EBlogCommentsKind::Page)) {
            const auto* back = m_opener->GetKept<SBlogCommentsReturn>();
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->page, 1);
        }
    }
}

// The comments' options menu: rows 60 pixels high whose bottom edge is 85 pixels above the
// screen's bottom; the guide entry does nothing; the blog home opens on top of the comments and
// is told the owner's name.
TEST_F(BlogCommentsFlows, TheOptionsMenusRowsGuideAndBlogHome)
{
    CBlogCommentsScreen* list = OpenComments(kMinji, kWalk);
    ASSERT_NE(list, nullptr);
    CPopupMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    COptionsMenu& entries = list->GetOptionsMenu();
    ASSERT_GT(entries.GetEntryCount(), 2);
    EXPECT_EQ(ToUtf8(entries.GetEntryText(0).Str()), "  댓글 삭제");
    EXPECT_EQ(ToUtf8(entries.GetEntryText(1).Str()), "  이준호  블로그 홈");
    const int rows = menu->m_rows.GetRowCount();
    EXPECT_EQ(rows, entries.GetEntryCount() - 2); // the contact and upload entries get no row
    EXPECT_EQ(menu->m_rect.left, 204);
    EXPECT_EQ(menu->m_rect.right, 204 + 272);
    EXPECT_EQ(menu->m_rect.bottom, list->GetHeight() - 85);
    EXPECT_EQ(menu->m_rect.top, list->GetHeight() - 85 - 60 * rows);
    for (int i = 0; i < rows; ++i) {
        EXPECT_EQ(menu->m_rows.GetRow(i)->GetHeight(), 60);
        EXPECT_EQ(menu->m_rows.GetRow(i)->GetWidth(), 272);
    }
    Shoot("blog-comments-menu");
    TapAt(40, 300); // beside the menu: it closes
    ASSERT_EQ(TopPage(), list);

    const std::size_t launches = m_driver.GetLaunches().size();
    const std::size_t calls = ServiceCalls().size();
    ChooseMenuEntry(u"  알리미 설정");
    EXPECT_EQ(m_driver.GetLaunches().size(), launches);
    EXPECT_EQ(TopPage(), list);
    EXPECT_EQ(ServiceCalls().size(), calls + 1); // the menus fetched for the menu, nothing more

    const int history = Manager().GetHistoryCount();
    ChooseMenuEntry(u"  이준호  블로그 홈");
    ASSERT_TRUE(WaitForScreen(u"CBlogHomeScreen"));
    EXPECT_EQ(Manager().GetHistoryCount(), history + 1);
    EXPECT_EQ(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1), list);
    const auto* home = dynamic_cast<CBlogHomeScreen*>(TopPage());
    ASSERT_NE(home, nullptr);
    const SBlogHomeOpening& handed = home->GetOpening();
    EXPECT_EQ(handed.kind, EBlogHomeKind::Blog);
    EXPECT_EQ(handed.ownerId, CString(u"ajunho"));
    EXPECT_EQ(handed.ownerName, CString(u"이준호"));
}

} // namespace
