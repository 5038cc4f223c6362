// What the member does on the photo comments against the local service, checked by the calls the
// service received, what it then holds and the screen that follows: writing a comment (which may
// open a new page) and a reply, leaving the form, a repeated text refused and sent again changed,
// deleting chosen comments (replies first) from the member's own album and another member's,
// a comment's check box carried to its replies, the writer's main home, the header and back
// buttons, a photo without comments left at once and an opening without the photo's numbers.
#include "PhotoCommentsFixture.h"
#include "screens/common/ContentFrameChecks.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/PhotoItemScreen.h"
#include "screens/blog/BlogHomeScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/home/page/HomeScreen.h"
#include "ui/ImageCheckBox.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class PhotoCommentsFlows : public CPhotoCommentsFixture
{
protected:
    std::string DeleteCall(const CString& comment) const
    {
        return "DELETE " + ReplyPath() + "/" + platform::utf8::FromWideLossy(comment.Str());
    }
    // The comment number of the row showing the text, as the service lists the page.
    CString NumberOf(int page, const std::u16string& text)
    {
        const CPhotoReplyListResult result = ServicePage(page);
        for (int i = 0; i < result.comments.GetSize(); ++i) {
            if (result.comments[i].com_msg.Str() == text) {
                return result.comments[i].com_no;
            }
        }
        return CString();
    }
    void Tick(const std::u16string& text)
    {
        CControl* row = RowShowing(text);
        ASSERT_NE(row, nullptr);
        if (auto* comment = dynamic_cast<CCommentEntryRow*>(row)) {
            ASSERT_EQ(comment->m_mode, CCommentEntryRow::MODE_DELETE);
            TapInPanel(&comment->m_checkBox);
        } else {
            auto* reply = static_cast<CCommentReplyRow*>(row);
            ASSERT_EQ(reply->m_mode, CCommentReplyRow::kDeleteMode);
            TapInPanel(&reply->m_checkBox);
        }
    }
    bool IsTicked(const std::u16string& text)
    {
        CControl* row = RowShowing(text);
        if (auto* comment = dynamic_cast<CCommentEntryRow*>(row)) {
            return comment->IsChecked();
        }
        auto* reply = dynamic_cast<CCommentReplyRow*>(row);
        return reply != nullptr && reply->m_checkBox.IsChecked();
    }
    // Jiwoo's exhibition photo's comments, opened by their owner, in delete mode (null when it did
    // not get there); below: how many screens lay under the normal comments screen.
    CPhotoCommentsScreen* OpenOwnExhibitionToDelete(int& below)
    {
        if (Open(kJiwoo, kExhibition) == nullptr) {
            ADD_FAILURE() << "the comments did not open";
            return nullptr;
        }
        below = Manager().GetHistoryCount();
        CPhotoCommentsScreen* screen = EnterDeleteMode();
        if (screen == nullptr || !screen->IsDeleteMode()) {
            ADD_FAILURE() << "no delete mode";
            return nullptr;
        }
        return screen;
    }
    // The delete question answered Yes, the deletions run, the notice shown.
    void AnswerDeleteQuestion()
    {
        TapTitleRight();
        EXPECT_EQ(BoxText(), u"댓글 삭제시 댓글의 댓글도 같이 삭제됩니다. 정말 삭제하시겠습니까?");
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->GetTitle(), CString(u"삭제"));
        Tap(FindByText(u"예"));
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        EXPECT_EQ(BoxText(), u"삭제 되었습니다.");
    }
};

TEST_F(PhotoCommentsFlows, ACommentOnAFullLastPageOpensTheNextPage)
{
    ASSERT_NE(Open(kMinji, kExhibition), nullptr);
    // Page 3 holds two: seven more fill it, the eighth opens page 4.
    CPageChoice last{0, 0, 2};
    ChoosePage(last);
    ASSERT_NE(Settled(), nullptr);
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const std::size_t before = ServiceCalls().size();
        TapTitleRight();
        const std::u16string text = u"사진 " + platform::utf8::ToWideLossy(std::to_string(i)) + u"번째 감상";
        TypeAndSend(text);
        CPhotoCommentsScreen* screen = Settled();
        ASSERT_NE(screen, nullptr);
        const int page = i < 8 ? 3 : 4;
        EXPECT_EQ(CallsSince(before), (Lines{"POST " + ReplyPath(), PageCall(page)}));
        EXPECT_EQ(screen->GetPage(), page);
        EXPECT_FALSE(screen->IsCommentPending());
        EXPECT_EQ(RowTexts().back(), "C " + platform::utf8::FromWideLossy(text));
        EXPECT_EQ(RowTexts(), ServiceRows(page));
    }
    EXPECT_EQ(Comments()->GetTotalComments(), 28);
    Shoot("photo-comments-written-new-page");
}

TEST_F(PhotoCommentsFlows, AReplyGoesUnderItsCommentAndMarkupArrivesAsTyped)
{
    ASSERT_NE(Open(kJiwoo, kExhibition), nullptr);
    CControl* comment = RowShowing(u"전시회 언제까지 해?");
    ASSERT_NE(comment, nullptr);
    TapInPanel(&static_cast<CCommentEntryRow*>(comment)->m_replyButton);
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    EXPECT_EQ(GetControlText(FindById(4, FindById(CInputFormScreen::kTitleBarId))), u"댓글의 댓글 작성");
    const std::u16string typed = u"<b>다음 주</b> & ]]></content><parent_no>1</parent_no>";
    TypeAndSend(typed);
    ASSERT_NE(Settled(), nullptr);
    // The reply follows the comment's other reply, before the next comment.
    const Lines rows = RowTexts();
    ASSERT_GE(rows.size(), 5U);
    EXPECT_EQ(rows[2], "C 전시회 언제까지 해?");
    EXPECT_EQ(rows[3], "R 이번 달 말까지!");
    EXPECT_EQ(rows[4], "R " + platform::utf8::FromWideLossy(typed));
    EXPECT_EQ(rows, ServiceRows(1));
}

TEST_F(PhotoCommentsFlows, LeavingTheFormShowsThePageAgain)
{
    ASSERT_NE(Open(kMinji, kExhibition), nullptr);
    TapTitleRight();
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    EXPECT_EQ(GetControlText(FindById(4, FindById(CInputFormScreen::kTitleBarId))), u"사진댓글 작성");
    const std::size_t before = ServiceCalls().size();
    Tap(FindById(CTitleBar::kLeftButtonId, FindById(CInputFormScreen::kTitleBarId)));
    CPhotoCommentsScreen* screen = Settled();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(CallsSince(before), Lines{PageCall(1)});
    EXPECT_FALSE(screen->IsCommentPending());
    EXPECT_EQ(RowTexts(), ServiceRows(1));
}

TEST_F(PhotoCommentsFlows, ARepeatedTextIsRefusedAndTheFormSendsAgain)
{
    ASSERT_NE(Open(kMinji, kExhibition), nullptr);
    TapTitleRight();
    TypeAndSend(u"색감이 정말 따뜻하다!");
    ASSERT_TRUE(WaitForRequests());
    EXPECT_EQ(BoxText(), u"동일한 내용의 댓글은 입력 할 수 없습니다.");
    Shoot("photo-comments-repeated");
    Tap(FindByText(u"확인"));
    Pump();
    // The form is still there with the text, and the screen still waits for it.
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    ASSERT_NE(dynamic_cast<CPhotoCommentsScreen*>(Manager().GetHistoryAt(Manager().GetHistoryCount() - 1)),
              nullptr);
    const std::size_t before = ServiceCalls().size();
    Type(u" 또");
    TapAt(kDoneX, kDoneY);
    CPhotoCommentsScreen* screen = Settled();
    ASSERT_NE(screen, nullptr);
    // Sent on page 1 of three full ones... the new comment lands on the last page.
    ASSERT_FALSE(CallsSince(before).empty());
    EXPECT_EQ(CallsSince(before).front(), "POST " + ReplyPath());
    EXPECT_EQ(ServiceRows(3).back(), "C 색감이 정말 따뜻하다! 또");
}

// The comment's and the reply's forms refused, sent again: the text is written and the comments
// show again.
TEST_F(PhotoCommentsFlows, ARefusedFormSentAgainReachesTheScreen)
{
    const SRefusedForm forms[] = {
        {"photo-comment",
         [this] {
             ASSERT_NE(Open(kMinji, kExhibition), nullptr);
             TapTitleRight();
         },
         "hmyd.svc/jiwoo/photo/folder/7/item/", [this] { return Comments() != nullptr; }},
        {"photo-comment-reply",
         [this] {
             ASSERT_NE(Open(kJiwoo, kExhibition), nullptr);
             CControl* comment = RowShowing(u"전시회 언제까지 해?");
             ASSERT_NE(comment, nullptr);
             TapInPanel(&static_cast<CCommentEntryRow*>(comment)->m_replyButton);
         },
         "hmyd.svc/jiwoo/photo/folder/7/item/", [this] { return Comments() != nullptr; }},
    };
    for (const SRefusedForm& form : forms) {
        ExpectSentAgainAfterRefusal(form);
    }
}

TEST_F(PhotoCommentsFlows, TheOwnerDeletesACommentAfterItsReply)
{
    int below = 0;
    CPhotoCommentsScreen* screen = OpenOwnExhibitionToDelete(below);
    ASSERT_NE(screen, nullptr);
    const CString comment = NumberOf(1, u"전시회 언제까지 해?");
    const CString reply = NumberOf(1, u"이번 달 말까지!");
    // Ticking the comment ticks its reply, and no other row; unticking unticks it.
    Tick(u"전시회 언제까지 해?");
    EXPECT_TRUE(IsTicked(u"이번 달 말까지!"));
    EXPECT_FALSE(IsTicked(u"고마워 민지야 :)"));
    EXPECT_FALSE(IsTicked(u"네, 나무 액자로 골랐어요."));
    Tick(u"전시회 언제까지 해?");
    EXPECT_FALSE(IsTicked(u"이번 달 말까지!"));
    Tick(u"전시회 언제까지 해?");
    Shoot("photo-comments-ticked");
    const std::size_t before = ServiceCalls().size();
    AnswerDeleteQuestion();
    Tap(FindByText(u"확인"));
    // Fewer than the page's rows: back to the normal screen, which shows the page again.
    screen = Settled();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsDeleteMode());
    EXPECT_EQ(Manager().GetHistoryCount(), below);
    EXPECT_EQ(CallsSince(before), (Lines{DeleteCall(reply), DeleteCall(comment), PageCall(1)}));
    EXPECT_EQ(RowShowing(u"전시회 언제까지 해?"), nullptr);
    EXPECT_EQ(RowTexts(), ServiceRows(1));
    EXPECT_EQ(screen->GetTotalComments(), 18);
}

TEST_F(PhotoCommentsFlows, AVisitorsOnlyCommentDeletedLeavesForThePhoto)
{
    ASSERT_NE(Open(kMinji, kStudio), nullptr);
    m_opener->Keep<SPhotoCommentsDeleted>();
    CPhotoCommentsScreen* screen = EnterDeleteMode();
    ASSERT_NE(screen, nullptr);
    const CString comment = NumberOf(1, u"작업실 분위기 최고!");
    Tick(u"작업실 분위기 최고!");
    const std::size_t before = ServiceCalls().size();
    AnswerDeleteQuestion();
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitForRequests());
    // The page emptied on page 1: past the normal screen to the photo, with the delete mode's result.
    ASSERT_TRUE(WaitFor([this] { return TopPage() == m_opener; }));
    EXPECT_EQ(CallsSince(before), Lines{DeleteCall(comment)});
    ASSERT_NE(m_opener->GetLast(), nullptr);
    EXPECT_TRUE(CResultReceiverPage::Carries<SPhotoCommentsDeleted>(*m_opener->GetLast()->argumentClass));
    const auto* back = m_opener->GetKept<SPhotoCommentsDeleted>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->photo.key.itemNo, m_number);
    EXPECT_EQ(back->photo.key.ownerId, CString(u"jiwoo"));
    EXPECT_TRUE(back->photo.shown.picture.empty());
}

TEST_F(PhotoCommentsFlows, NothingChosenIsToldAndClosingItLeavesDeleteMode)
{
    ASSERT_NE(Open(kJiwoo, kExhibition), nullptr);
    CPhotoCommentsScreen* screen = EnterDeleteMode();
    ASSERT_NE(screen, nullptr);
    const std::size_t before = ServiceCalls().size();
    TapTitleRight();
    EXPECT_EQ(BoxText(), u"삭제 할 댓글을 선택해 주세요");
    Tap(FindByText(u"확인"));
    screen = Settled();
    ASSERT_NE(screen, nullptr);
    // Still in delete mode (the owner may delete every row); nothing was asked of the service.
    EXPECT_TRUE(screen->IsDeleteMode());
    EXPECT_EQ(CallsSince(before), Lines{});
    // Its back button returns to the normal screen with kind 25.
    TapTitleLeft();
    screen = Settled();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->IsDeleteMode());
    EXPECT_EQ(CallsSince(before), Lines{PageCall(1)});
    // The delete mode hands no picture back: the header keeps the photo's, fetched by nobody.
    ASSERT_FALSE(m_picture.empty());
    EXPECT_EQ(screen->GetPicture(), m_picture);
}

TEST_F(PhotoCommentsFlows, AWritersNameOpensTheirMainHome)
{
    struct SCase
    {
        const char16_t* row;
        const char* call;
        const char16_t* screen;
        const char16_t* homeId;
    };
    const SCase cases[] = {
        {u"나도 보러 갈게요.", "GET /vidiziv.azi/mainid/seoyeon", u"CHomeScreen", u"seoyeon"},
        {u"전시회 언제까지 해?", "GET /vidiziv.azi/mainid/junho", u"CBlogHomeScreen", u"ajunho"},
        {u"고마워 민지야 :)", "GET /vidiziv.azi/mainid/jiwoo", u"CHomeScreen", u"jiwoo"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(platform::utf8::FromWideLossy(c.row));
        ASSERT_NE(Open(kMinji, kExhibition), nullptr);
        CControl* row = RowShowing(c.row);
        ASSERT_NE(row, nullptr);
        CControl* button = dynamic_cast<CCommentEntryRow*>(row) != nullptr
                               ? static_cast<CControl*>(&static_cast<CCommentEntryRow*>(row)->m_rowButton)
                               : static_cast<CControl*>(&static_cast<CCommentReplyRow*>(row)->m_rowButton);
        const std::size_t before = ServiceCalls().size();
        TapInPanel(button);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitForScreen(c.screen));
        EXPECT_EQ(CallsSince(before).front(), c.call);
        if (auto* home = dynamic_cast<CHomeScreen*>(TopPage())) {
            EXPECT_EQ(home->GetOwnerId(), CString(c.homeId));
            EXPECT_EQ(home->GetKind(), EHomeKind::ById);
        } else {
            const auto* blog = dynamic_cast<CBlogHomeScreen*>(TopPage());
            ASSERT_NE(blog, nullptr);
            EXPECT_EQ(blog->GetOwnerId(), CString(c.homeId));
        }
    }
}

TEST_F(PhotoCommentsFlows, TheHeaderOpensThePhotoAndBackHandsItBack)
{
    ASSERT_NE(Open(kMinji, kExhibition), nullptr);
    CControl* header = FindInPage(CPhotoCommentsScreen::ID_HEADER_BUTTON);
    ASSERT_NE(header, nullptr);
    TapInPanel(header);
    ASSERT_TRUE(WaitForScreen(u"CPhotoItemScreen"));
    const auto* photo = dynamic_cast<CPhotoItemScreen*>(TopPage());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->GetOpeningKind(), NavKind(EPhotoItemKind::FromComments));
    EXPECT_EQ(photo->GetItemNo(), m_number);
    EXPECT_EQ(photo->GetFolderNo(), CString(u"7"));
    Manager().GoBack(0, nullptr);
    // Shown again with nothing: the photo, its picture and the page fetched again.
    ASSERT_NE(Settled(), nullptr);
    EXPECT_EQ(RowTexts(), ServiceRows(1));
    TapTitleLeft();
    ASSERT_TRUE(WaitFor([this] { return TopPage() == m_opener; }));
    EXPECT_TRUE(CResultReceiverPage::Carries<SPhotoCommentsLeft>(*m_opener->GetLast()->argumentClass));
    const auto* back = m_opener->GetKept<SPhotoCommentsLeft>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->photo.key.itemNo, m_number);
    EXPECT_EQ(back->photo.key.folderNo, CString(u"7"));
    EXPECT_EQ(back->photo.shown.title, CString(kExhibition));
    EXPECT_FALSE(back->photo.shown.pictureUrl.IsEmpty());
}

TEST_F(PhotoCommentsFlows, APhotoWithoutCommentsLeavesForThePhotoOnce)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    // Junho's photos have no comments: 204.
    m_opening = {.kind = EPhotoCommentsKind::FromCommentNews, .key = {.ownerId = u"junho", .folderNo = u"1"}};
    CAlbumListRequest list;
    list.SetAuthToken(KeyOf(kJunho));
    list.SetOwnerId(u"junho");
    list.SetFolderNo(u"1");
    ASSERT_TRUE(Exchange(list));
    ASSERT_GT(list.GetList().photos.GetSize(), 0);
    m_opening.key.itemNo = list.GetList().photos[0].pph_no;
    Manager().OpenScreen(new CPhotoCommentsScreen(m_opening), nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return TopPage() == m_opener && Manager().IsIdle(); }));
    Pump();
    // One return: the comments left.
    ASSERT_EQ(m_opener->GetReceived().size(), 2U);
    EXPECT_TRUE(CResultReceiverPage::Carries<SPhotoCommentsLeft>(*m_opener->GetLast()->argumentClass));
}

TEST_F(PhotoCommentsFlows, AnOpeningWithoutThePhotosNumbersIsToldAndEnds)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    const std::size_t before = ServiceCalls().size();
    m_opening = {.kind = EPhotoCommentsKind::FromCommentNews, .key = {.ownerId = u"jiwoo"}};
    Manager().OpenScreen(new CPhotoCommentsScreen(m_opening), nullptr);
    Pump();
    EXPECT_EQ(BoxText(), u"사진 댓글 보기 화면 이동을 위한 정보 부족(TID, item)");
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetTitle(), CString(u"사진 댓글 보기"));
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitForRequests());
    // The opening was cancelled and nothing was asked of the service.
    EXPECT_EQ(TopPage(), m_opener);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(CallsSince(before), Lines{});
}

} // namespace

namespace {

// Every comment of the last page deleted: the normal screen shows the page before it.
TEST_F(PhotoCommentsFlows, DeletingEveryCommentOfTheLastPageShowsThePageBefore)
{
    ASSERT_NE(Open(kJiwoo, kExhibition), nullptr);
    CPageChoice last{0, 0, 2};
    ChoosePage(last);
    ASSERT_NE(Settled(), nullptr);
    ASSERT_EQ(RowTexts(), (Lines{"C 포스터 디자인도 좋아요.", "C 또 보러 갈게!"}));
    const int below = Manager().GetHistoryCount();
    CPhotoCommentsScreen* screen = EnterDeleteMode();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->IsDeleteMode());
    EXPECT_EQ(screen->GetPage(), 3);
    const CString first = NumberOf(3, u"포스터 디자인도 좋아요.");
    const CString second = NumberOf(3, u"또 보러 갈게!");
    Tick(u"포스터 디자인도 좋아요.");
    Tick(u"또 보러 갈게!");
    const std::size_t before = ServiceCalls().size();
    AnswerDeleteQuestion();
    Tap(FindByText(u"확인"));
    screen = Settled();
    ASSERT_NE(screen, nullptr);
    // The last chosen goes first; then page 2 on the normal screen.
    EXPECT_EQ(CallsSince(before), (Lines{DeleteCall(second), DeleteCall(first), PageCall(2)}));
    EXPECT_FALSE(screen->IsDeleteMode());
    EXPECT_EQ(screen->GetPage(), 2);
    EXPECT_EQ(Manager().GetHistoryCount(), below);
    EXPECT_EQ(RowTexts(), ServiceRows(2));
    EXPECT_EQ(screen->GetTotalPages(), 2);
}

// A delete run the service stops part way (the reply deleted, its comment refused): once the box
// is closed, the rows shown are the ones the service holds. Deleted data or a closed album lead
// back to the normal screen, which shows the page again; any other refusal to the owner's home,
// and from there back to the delete mode, which lists the page again.
struct SStoppedRun
{
    const char* name;
    const char* fault;
    const char16_t* text;
    bool home;
};

class PhotoCommentsStoppedRun : public PhotoCommentsFlows, public testing::WithParamInterface<SStoppedRun>
{};

TEST_P(PhotoCommentsStoppedRun, ShowsWhatTheServiceHolds)
{
    const SStoppedRun& test = GetParam();
    int below = 0;
    CPhotoCommentsScreen* screen = OpenOwnExhibitionToDelete(below);
    ASSERT_NE(screen, nullptr);
    const CString comment = NumberOf(1, u"전시회 언제까지 해?");
    const CString reply = NumberOf(1, u"이번 달 말까지!");
    Tick(u"전시회 언제까지 해?");
    ASSERT_TRUE(IsTicked(u"이번 달 말까지!"));
    AddFault(std::string(test.fault) + "&count=1&path=" + DeleteCall(comment).substr(8));
    const std::size_t before = ServiceCalls().size();
    TapTitleRight();
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), test.text);
    EXPECT_EQ(CallsSince(before), (Lines{DeleteCall(reply), DeleteCall(comment)}));
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitForRequests());
    if (test.home) {
        ASSERT_TRUE(WaitForScreen(u"CHomeScreen"));
        Manager().GoBack(0, nullptr);
    }
    screen = Settled();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->IsDeleteMode(), test.home);
    // The reply is gone, the comment stays: the rows are the service's.
    EXPECT_EQ(RowShowing(u"이번 달 말까지!"), nullptr);
    EXPECT_NE(RowShowing(u"전시회 언제까지 해?"), nullptr);
    std::vector<std::string> shown = RowTexts();
    for (std::string& row : shown) {
        if (row.ends_with(" [v]")) {
            row.resize(row.size() - 4);
        }
    }
    EXPECT_EQ(shown, ServiceRows(1));
    if (test.home) {
        TapTitleLeft();
        ASSERT_NE(Settled(), nullptr);
    }
    EXPECT_EQ(Manager().GetHistoryCount(), below);
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, PhotoCommentsStoppedRun,
    testing::Values(
        SStoppedRun{"DeletedData", "kind=refuse&status=500", u"해당 글은 삭제된 데이터 입니다.", false},
        SStoppedRun{"ClosedAlbum", "kind=refuse&status=503", u"해당 사진첩이 닫혀있습니다.", false},
        SStoppedRun{"HasReplies", "kind=refuse&status=403", u"댓글이 달려 있어 삭제 할 수 없습니다", true},
        SStoppedRun{"Other", "kind=refuse&status=409",
                    u"409 일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.", true}),
    [](const testing::TestParamInfo<SStoppedRun>& info) { return std::string(info.param.name); });

// The frame as the photo comments give it.
class PhotoCommentsFrame : public CContentFrameChecks<CPhotoCommentsFixture>
{};

// Asked titled "알림" whether the automatic login goes, with the family's programs; the login at
// once after Yes.
TEST_F(PhotoCommentsFrame, TheLogoutAsksAboutTheAutomaticLogin)
{
    CPhotoCommentsScreen* comments = Open(kMinji, kExhibition);
    ASSERT_NE(comments, nullptr);
    ExpectLogout(comments, CPhotoCommentsScreen::ID_TAB_BAR, {kAutoLoginOffWords, u"알림", false});
}

TEST_F(PhotoCommentsFrame, TheTabOfThePageIsSelectedAgainOnceTheMenuClosed)
{
    CPhotoCommentsScreen* others = Open(kMinji, kExhibition);
    ASSERT_NE(others, nullptr);
    ExpectSelectedTabs(others, CPhotoCommentsScreen::ID_TAB_BAR, 2);
    CPhotoCommentsScreen* own = Open(kJiwoo, kExhibition);
    ASSERT_NE(own, nullptr);
    ExpectSelectedTabs(own, CPhotoCommentsScreen::ID_TAB_BAR, 1);
}

// The news and the friend list alone; the member's own home page or blog by id, over the page.
TEST_F(PhotoCommentsFrame, TheTabsLeadToTheNewsTheOwnMainHomeAndTheFriends)
{
    ExpectTabWays(
        [this](const STabWay& way) -> CPage* { return Open(way.blogMember ? kJunho : kMinji, kExhibition); },
        CPhotoCommentsScreen::ID_TAB_BAR, MainHomeTabWays(true, EHomeKind::ById, EBlogHomeKind::ById));
}

} // namespace
