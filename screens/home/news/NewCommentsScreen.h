// CNewCommentsScreen: the comments and replies other members left on the member's posts (home
// page guestbook, blog posts and blog guestbook, diary entries, album photos), one page of them
// grouped by day. A tapped comment leads to where it was written: the service is asked for the
// main home of that place's owner first, and the place opens directly when it is that main home,
// else through the home-choice screen.
//
// It also keeps the member's comment seen-state file ("update"): read at every opening and
// written back whole when the screen is released.
#pragma once

#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/news/SeenStateFile.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"

#include "service/api/CommentUpdateListRequest.h"
#include "service/api/MemberMainIdRequest.h"

class CCommentUpdateItem;

// The page of the new comments a screen opens at.
struct SNewCommentsOpening
{
    int page = 0; // 0-based
};

class CNewCommentsScreen : public CTypedScreen<CScreen, SNewCommentsOpening>,
                           public IAnswerReceiver,
                           public IMemberTabHost
{
public:
    enum EControlId
    {
        ID_MENU_BAR = 1,
        ID_SCROLL_VIEW = 6,
        ID_TAB_BAR = 8,
        ID_PANEL = 9,
        ID_COUNT = 10,
        ID_NAVIGATOR = 11,
        ID_EMPTY_TEXT = 12,
        ID_EMPTY_BUTTON = 13,
        ID_FIRST_GROUP = 14,
        ID_ROW = 200,
    };
    // The news, the own main home (handed the page), the friend list, the upload tool.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::ScreensOwn},
                 {ETabAction::FriendList},
                 {ETabAction::UploadTool}},
        .newsScreen = true,
        .fourth = EFourthTab::UploadTool,
    };

    explicit CNewCommentsScreen(SNewCommentsOpening opening = {})
        : CTypedScreen(opening), m_page(opening.page)
    {}
    ~CNewCommentsScreen() override;

    // Writes the seen-state file back, then lets the page go.
    void Release() override;

    // The kind icon of a comment (0 to 5) and what a tap on it opens.
    static int GetCategory(const CCommentUpdateItem& item, const CString& ownBlogId);
    // A reply to a comment rather than a comment.
    static bool IsReplyItem(const CCommentUpdateItem& item, int category);

    int GetPage() const { return m_page; }
    CCommentUpdateListResult& GetList() { return m_listRequest.GetList(); }
    const CSeenStateFile& GetUpdateState() const { return m_updateState; }

protected:
    void OnOpening(const SNewCommentsOpening& opening) override;
    void OnShownAgain() override;

private:
    void OnList();
    // The list's failure was told: the member is taken to the notification screen.
    void OnAnswerBoxClosed(CApiRequest& request, EBoxAnswer answer) override;
    // The own-home tab: the member's main home, handed the page shown here.
    void OnOwnTab(int tab) override;
    void RequestList();
    void OnOwnerMainIdLoaded();

    void BuildList();
    void BuildEmptyState();
    void BuildComments(int count);
    void DeleteControls();

    void OpenComment(int index);
    void OpenDirectly(const CCommentUpdateItem& item);
    void OpenHomeChoice(const CCommentUpdateItem& item);
    void OpenPage(int page);

    CCommentUpdateListRequest m_listRequest;
    CControlList m_controls; // owned: every control of the page
    CTextStyle m_emptyStyle;
    int m_currentItem = -1;
    int m_page = 0; // 0-based
    CSeenStateFile m_updateState;
    CMemberMainIdRequest m_mainIdRequest;
    CString m_askedMemberId;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CNewCommentsScreen> m_calls{*this, *this};
};
