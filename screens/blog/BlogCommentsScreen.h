// CBlogCommentsScreen ("블로그 댓글"): the comments of one blog post, nine entries a page, each
// comment followed by its replies, under a header that repeats the post (which it opens). The
// member writes a comment, or a reply under a comment where the post allows it (through the text
// input screen), visits a writer's blog or home page by the row, changes page, and deletes
// comments in delete mode: a second instance of the screen opened above the normal one, whose rows
// the member may delete carry check boxes, and which hands the normal one an SBlogCommentsReturn
// when it closes.
//
// Opened naming the blog and the post (SBlogCommentsOpening: by the blog home, a post, a post list,
// and by itself for another page), as the delete mode (SBlogCommentsDeleteOpening, by the list for
// its result), or for the blog home (SBlogCommentsFromBlogOpening, by the blog home for its result
// and by a post's comment notice), when it hands the screen below it the blog home's opening (an
// SBlogHomeOpening) as the member goes back. Every answer is handled on the UI thread;
// the page is built in BlogCommentsScreenPage.cpp.
#pragma once

#include "screens/blog/BlogCommentsReturn.h"
#include "screens/blog/BlogContentScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/CommentsBody.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"

#include "service/api/BlogCommentDeleteRequest.h"
#include "service/api/BlogCommentListRequest.h"
#include "service/api/BlogCommentWriteRequest.h"
#include "service/api/BlogMainRequest.h"
#include "service/api/MemberMainIdRequest.h"

#include "platform/CString.h"

class CInputResult;
class CTitleBar;
class CVerticalPanel;
struct CPageChoice;

// The comments of a post, their delete mode, or the comments of the blog home.
using TBlogCommentsOpening =
    std::variant<SBlogCommentsOpening, SBlogCommentsDeleteOpening, SBlogCommentsFromBlogOpening>;

class CBlogCommentsScreen : public CTypedScreen<CBlogContentScreen, TBlogCommentsOpening>,
                            public CCommentsPageIds,
                            public IAnswerReceiver,
                            public ICommentsBodyHost
{
public:
    // Beside the ids every comments page gives its controls: the navigator, and the text of a
    // menu not in use.
    enum EControlId
    {
        ID_NAVIGATOR = 14,
        ID_CLOSED_TEXT = 15,
    };
    static constexpr int kPerPage = CCommentsBody::kPerPage;
    static constexpr const char16_t* kWriteTitle = u"블로그댓글 작성";
    static constexpr const char16_t* kReplyTitle = u"댓글의 댓글 작성";
    static constexpr const char16_t* kClosedText = u"사용하고 있지 않는 메뉴입니다.";

    // The news, the member's own main home as the only screen, the friend list, the blog menu.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::Blog, EScreenPlace::Alone},
                 {ETabAction::FriendList},
                 {ETabAction::ScreensOwn}},
        .ownHomePressedOnOwnPage = true,
    };
    static const SBlogMenuLook kMenuLook;

    // The opening's reply permission gives every comment row a reply button.
    explicit CBlogCommentsScreen(SBlogCommentsOpening opening);
    // The delete mode, over the list that opened it.
    explicit CBlogCommentsScreen(SBlogCommentsDeleteOpening opening);
    // The comments of a post of the blog home, which hand the blog home its opening back.
    explicit CBlogCommentsScreen(SBlogCommentsFromBlogOpening opening);
    ~CBlogCommentsScreen() override = default;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    bool IsDeleteMode() const { return m_body.IsDeleteMode(); }
    int GetPage() const { return m_body.GetPage(); }
    int GetTotalCount() const { return m_body.GetTotal(); }
    int GetPageCount() const { return m_body.GetPageCount(); }
    EBlogReplyPermission GetReplyPermission() const { return m_comments.replyPermission; }
    const CString& GetPostNo() const { return m_postNo; }
    const CString& GetPostTitle() const { return m_postTitle; }
    const CString& GetSummary() const { return m_summary; }
    EBlogCommentsKind GetOpeningKind() const { return m_comments.kind; }
    // The number of the shown page's entry at the index, 0 for none.
    int GetCommentNo(int index) const
    {
        const CBlogCommentItem* entry = GetEntry(index);
        return entry != nullptr ? entry->comment_seq : 0;
    }

protected:
    void OnOpening(const TBlogCommentsOpening& opening) override;
    void OnShownAgain() override;

private:
    // The calls.
    void RequestList();
    void RequestWrite(const CString& text, bool secret);
    void RequestDelete(int commentNo);
    void RequestMainId(const CString& writerId);
    void OnAnswerBoxClosed(CApiRequest& request, EBoxAnswer answer) override;
    void OnListAnswer(EAnswerStep step);
    void OnWritten();
    void OnDeleted(EAnswerStep step);
    void OnMainId(EAnswerStep step);
    void OnMain(EAnswerStep step);
    bool CompleteIfEmpty(EAnswerStep step);
    // A 204 to any call but a deletion: the totals go to nothing and the screen leaves.
    bool LeaveIfEmpty(EAnswerStep step);
    // The notice of a failed call closed: the owner's blog home.
    void LeaveAfterFailure();
    void OpenProfile();

    // Opening.
    bool TakePost(const SBlogCommentsOpening& opening);
    // A kind the opening does not open: the warning; false.
    bool RefuseKind();
    void LeaveEmpty();

    // The navigator's choice (the other controls' go by the body).
    void OpenPage(const CPageChoice& choice) override;
    const SMemberTabBar& GetTabBar() const override { return kTabs; }
    void AddLeadingMenuEntries(COptionsMenu& menu) override;
    void OpenOwnerContact() override;
    // The menus' fetch answers as the screen's other calls do.
    void OnBlogMenusEmpty() override { LeaveIfEmpty(EAnswerStep::Empty); }
    void OnBlogMenuBoxClosed(EBoxAnswer /*answer*/) override { LeaveAfterFailure(); }
    void OpenOwnBlogHome();

    // The comments' body: where the taps on the page lead,
    void GoBackFromComments() override;
    void OpenWriteForm(int row) override;
    void OpenWriterOf(int row) override;
    void OpenCommentedItem() override;
    // The row tapped last stays for a new comment: -1 (a comment that lands at the end) only until
    // something is written, a row tapped or a deletion done; after a comment was written it is 0,
    // so a second new comment in a row leaves the page as it is, also where it opened the next one.
    bool CountsEachNewCommentAtTheEnd() const override { return false; }
    // the shown page's entries (the answer's),
    int GetCommentCount() const override;
    CString GetCommentWriterId(int index) const override;
    const CBlogCommentItem* GetEntry(int index) const;
    // and the delete run.
    bool IsOwnComments() const override { return IsOwnBlog(); }
    bool SendCommentDeletion(int index) override;
    void OpenDeleteMode() override;
    void ShowCommentsBox(const SBoxTexts& texts, EBoxButtons buttons, TBoxAnswer onClosed) override;
    void LeaveDeleteMode() override { ReturnFromDeleteMode(); }
    void LeaveAfterDeleting() override;

    // Deleting.
    void ReturnFromDeleteMode();
    // The opening of another instance of the screen at the page shown: another page, or the
    // delete mode's.
    SBlogCommentsOpening MakePageOpening() const;

    // The page (BlogCommentsScreenPage.cpp).
    void Build();
    void AddTitleBar();
    void AddClosedText();
    void AddHeader(CVerticalPanel& panel);
    void AddComments(CVerticalPanel& panel);
    void AddNavigator(CVerticalPanel& panel);

    CCommentsBody m_body{*this, *this};
    CTextStyle m_closedStyle;

    CBlogCommentListRequest m_listRequest;
    CBlogCommentWriteRequest m_writeRequest;
    CBlogCommentDeleteRequest m_deleteRequest;
    CMemberMainIdRequest m_mainIdRequest;
    CBlogMainRequest m_mainRequest;

    CString m_postNo;
    CString m_postTitle;
    CString m_summary;

    bool m_closed = false; // the comments answered that the menu is not in use
    // The opening the screen was made with.
    enum class EOpenedWith
    {
        Comments,   // SBlogCommentsOpening
        DeleteMode, // SBlogCommentsDeleteOpening
        BlogHome,   // SBlogCommentsFromBlogOpening
    };
    SBlogCommentsOpening m_comments; // the opening's comments, with the kind its type stands for
    EOpenedWith m_openedWith = EOpenedWith::Comments;

    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CBlogCommentsScreen> m_calls{*this, *this};
};
