// CGuestbookNewsScreen: the entries written in the member's own guestbook, one page of one year,
// grouped under their dates, each with a reply button. In blog mode (the member's main home is
// the blog) it lists the blog's guestbook instead. Tapping an entry's header visits the writer's
// own guestbook (through the writer's main home); the reply is typed in the text input screen.
//
// When the member visits an entry's writer, the entry is marked seen with the local time in the
// member's visit-state file ("visit"), read at every opening and written whole on release.
#pragma once

#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/home/news/SeenStateFile.h"
#include "shell/NavKinds.h"
#include "ui/ControlList.h"
#include "ui/RowPart.h"
#include "ui/Screen.h"
#include "ui/TextStyle.h"

#include "service/api/BlogGuestbookListRequest.h"
#include "service/api/BlogGuestbookReplyRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/GuestbookReplyWriteRequest.h"
#include "service/api/MemberMainIdRequest.h"

#include <functional>

class CInputResult;
struct CPageChoice;
class CVerticalPanel;

// The page of a year the guestbook news shows (the screen opens its own pages in its place).
struct SGuestbookNewsOpening
{
    int year = 0; // 0: the current year
    int page = 0; // 0-based
};

class CGuestbookNewsScreen : public CTypedScreen<CScreen, SGuestbookNewsOpening>, public IMemberTabHost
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
    };
    // The news, the own main home on top, the friend list (told it comes from here), the upload
    // tool.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::Blog},
                 {.action = ETabAction::FriendList, .listKind = EIeumListKind::FromGuestbookNews},
                 {ETabAction::UploadTool}},
        .newsScreen = true,
        .fourth = EFourthTab::UploadTool,
    };

    // The first page of this year.
    CGuestbookNewsScreen();
    explicit CGuestbookNewsScreen(SGuestbookNewsOpening opening);
    ~CGuestbookNewsScreen() override;

    // Writes the visit state, then lets the page go.
    void Release() override;

    bool IsBlogMode() const { return m_blogMode != 0; }
    // The reply input is open, or a reply is under way (its refusal leaves the input on top).
    bool IsReplyPending() const { return m_results.IsWaiting(); }
    int GetYear() const { return m_year; }
    int GetPage() const { return m_page; }
    const CSeenStateFile& GetVisitState() const { return m_visitState; }

protected:
    void OnOpening(const SGuestbookNewsOpening& opening) override;
    void OnShownAgain() override;

private:
    void OnList(EAnswerStep step);
    void OnReplied(EAnswerStep step);
    void OnOwnTab(int /*tab*/) override {}

    // The member's id and blog mode, and what the member has seen of the guestbooks.
    void ReadMemberState();
    void HandleReplyInput(const CInputResult& input);
    void RequestList();
    void SendReply(const CString& text, int secret);
    void SendBlogReply(const CString& text, int secret);
    void OnWriterMainId();
    // The guestbook of the owner, or the blog guestbook, on top.
    void OpenGuestbookOf(const CString& ownerId, const CString& ownerName, bool blog);

    void BuildScreen();
    void BuildHomeList();
    void BuildBlogList();
    void BuildEmptyState(bool withButton);
    void DeleteControls();

    // The navigator's choice: its page, the screen made anew.
    std::function<void(CPageChoice)> PageChoice();
    void OpenPage(const CPageChoice& choice);
    // A row's header visits the writer; its reply button opens the reply's input.
    void OnRowTapped(int index, ERowPart part);
    void OpenReplyInput(int index);
    void VisitWriter(int index);
    void MarkVisited(const CString& key);

    CGuestbookListRequest m_listRequest;
    CGuestbookReplyWriteRequest m_replyRequest;
    CBlogGuestbookListRequest m_blogListRequest;
    CBlogGuestbookReplyRequest m_blogReplyRequest;
    CSeenStateFile m_visitState;
    int m_selected = -1;
    CControlList m_controls; // owned: every control of the page
    CTextStyle m_emptyStyle;
    int m_open = 1; // 0 once the service answered that the guestbook is closed
    int m_page = 0;
    int m_year = 0;
    int m_blogMode = 0;
    CMemberMainIdRequest m_mainIdRequest;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CGuestbookNewsScreen> m_calls{*this};
};
