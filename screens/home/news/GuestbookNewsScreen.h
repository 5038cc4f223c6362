// CGuestbookNewsScreen: the entries written in the member's own guestbook, one page of one year,
// grouped under their dates, each with a reply button. In blog mode (the member's main home is
// the blog) it lists the blog's guestbook instead. Tapping an entry's header visits the writer's
// own guestbook (through the writer's main home); the reply is typed in the text input screen.
//
// When the member visits an entry's writer, the entry is marked seen with the local time in the
// member's visit-state file ("visit"), read at every opening and written whole on release.
#pragma once

#include "screens/home/news/GuestbookNewsArg.h"
#include "screens/home/news/SeenStateFile.h"
#include "shell/BlogHomeArg.h"
#include "shell/BlogPostArg.h"
#include "shell/GuestbookArg.h"
#include "shell/HmydHomeArg.h"
#include "shell/RequestHandover.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"

#include "service/api/BlogGuestbookListRequest.h"
#include "service/api/BlogGuestbookReplyRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/GuestbookReplyWriteRequest.h"
#include "service/api/MemberMainIdRequest.h"

class CInputResult;
struct CPageChoice;
class CVerticalPanel;

class CGuestbookNewsScreen : public CScreen
{
public:
    enum EControlId
    {
        ID_MENU_BAR = 1,
        ID_TAB_BAR = 2,
        ID_COUNT = 3,
        ID_SCROLL_VIEW = 4,
        ID_PANEL = 5,
        ID_NAVIGATOR = 6,
        ID_EMPTY_TEXT = 7,
        ID_EMPTY_BUTTON = 8,
        ID_FIRST_GROUP = 9,
        ID_ROW = 200,
    };
    static constexpr int kPageArgKind = 4;

    CGuestbookNewsScreen();
    ~CGuestbookNewsScreen() override;

    // No argument, a CGuestbookNewsArg (kind 4: year and page) or, after the reply input, its
    // CInputResult.
    void OnArgs(CNavArg* argument) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // Writes the visit state, then lets the page go.
    void Release() override;

    bool IsBlogMode() const { return m_blogMode != 0; }
    int GetYear() const { return m_year; }
    int GetPage() const { return m_page; }
    const CSeenStateFile& GetVisitState() const { return m_visitState; }

private:
    static void OnRequestDone(void* screen, CApiRequest* request);
    int HandleArg(CNavArg* argument);
    void HandleReplyInput(const CInputResult& input);
    void RequestList();
    void SendReply(const CString& text, int secret);
    void SendBlogReply(const CString& text, int secret);
    void Submit(CApiRequest& request);

    void OnListAnswer(CApiRequest& request, bool closedAlso403);
    void OnReplyAnswer();
    void OnBlogReplyAnswer();
    void OnMainIdAnswer();
    void HandleError(CApiRequest& request);
    void ShowMessage(LPCWSTR text);

    void BuildScreen();
    void BuildHomeList();
    void BuildBlogList();
    void BuildEmptyState(bool withButton);
    void DeleteControls();

    void OpenPage(const CPageChoice* choice);
    void OpenFriendList();
    void OpenReplyInput(int index);
    void VisitWriter(int index);
    void MarkVisited(const CString& key);
    void OpenOwnGuestbookAfterReply();

    CGuestbookListRequest m_listRequest;
    CGuestbookReplyWriteRequest m_replyRequest;
    CBlogGuestbookListRequest m_blogListRequest;
    CBlogGuestbookReplyRequest m_blogReplyRequest;
    CSeenStateFile m_visitState;
    int m_selected = -1;
    int m_replyPending = 0;
    CControlList m_controls; // owned: every control of the page
    CTextStyle m_emptyStyle;
    int m_open = 1; // 0 once the service answered that the guestbook is closed
    int m_page = 0;
    int m_year = 0;
    int m_blogMode = 0;
    CMemberMainIdRequest m_mainIdRequest;
    CGuestbookNewsArg m_pageArg;
    CGuestbookArg m_guestbookArg;
    CHmydHomeArg m_homeArg;
    CBlogHomeArg m_blogHomeArg;
    CBlogPostArg m_blogArg;
    // After the requests: its destructor cancels a call still running.
    CRequestHandover m_handover{this, &CGuestbookNewsScreen::OnRequestDone};
};
