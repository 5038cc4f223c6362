// CNewCommentsScreen: the comments and replies other members left on the member's posts (home
// page guestbook, blog posts and blog guestbook, diary entries, album photos), one page of them
// grouped by day. A tapped comment leads to where it was written: the service is asked for the
// main home of that place's owner first, and the place opens directly when it is that main home,
// else through the home-choice screen.
//
// It also keeps the member's comment seen-state file ("update"): read at every opening and
// written back whole when the screen is released.
#pragma once

#include "screens/home/news/SeenStateFile.h"
#include "screens/home/news/ValueArg.h"
#include "shell/BlogHomeArg.h"
#include "shell/BlogPostArg.h"
#include "shell/BoardItemArg.h"
#include "shell/DiaryItemArg.h"
#include "shell/GuestbookArg.h"
#include "shell/HmydHomeArg.h"
#include "shell/RequestHandover.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"

#include "service/api/CommentUpdateListRequest.h"
#include "service/api/MemberMainIdRequest.h"

class CCommentUpdateItem;

class CNewCommentsScreen : public CScreen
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
    static constexpr int kPageArgKind = 5;

    CNewCommentsScreen() = default;
    ~CNewCommentsScreen() override;

    // No argument, or a CValueArg of kind 5 with the page index to show.
    void OnArgs(CNavArg* argument) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // Writes the seen-state file back, then lets the page go.
    void Release() override;

    // The kind icon of a comment (0 to 5) and what a tap on it opens.
    static int GetCategory(const CCommentUpdateItem& item, const CString& ownBlogId);
    // A reply to a comment rather than a comment.
    static bool IsReplyItem(const CCommentUpdateItem& item, int category);

    int GetPage() const { return m_page; }
    CCommentUpdateListResult& GetList() { return m_listRequest.GetList(); }
    const CSeenStateFile& GetUpdateState() const { return m_updateState; }

private:
    static void OnRequestDone(void* screen, CApiRequest* request);
    void RequestList();
    void OnListLoaded();
    void ShowLoadFailure(int status);
    static void OnMessageBoxClosed(int result, void* user);
    void OnOwnerMainIdLoaded();

    void BuildList();
    void BuildEmptyState();
    void BuildComments(int count);
    void AddTabBar();
    void DeleteControls();

    void OpenComment(int index);
    void OpenDirectly(const CCommentUpdateItem& item);
    void OpenHomeChoice(const CCommentUpdateItem& item);
    void OpenPage(int page);

    CCommentUpdateListRequest m_listRequest;
    CString m_photoOwnerId;
    CString m_photoFolder;
    CString m_photoItem;
    CControlList m_controls; // owned: every control of the page
    CTextStyle m_emptyStyle;
    int m_currentItem = -1;
    int m_failed = 0; // closing the failure message returns to the notification screen
    int m_page = 0;   // 0-based
    CString m_photoOwnerName;
    CSeenStateFile m_updateState;
    CMemberMainIdRequest m_mainIdRequest;
    CString m_askedMemberId;
    CValueArg m_pageArg;
    CBoardItemArg m_boardItemArg;
    CGuestbookArg m_guestbookArg;
    CBlogPostArg m_blogPostArg;
    CHmydHomeArg m_homeArg;
    CBlogHomeArg m_blogHomeArg;
    CDiaryItemArg m_diaryItemArg;
    // After the requests: its destructor cancels a call still running.
    CRequestHandover m_handover{this, &CNewCommentsScreen::OnRequestDone};
};
