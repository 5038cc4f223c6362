// CGuestbookScreen: one member's home-page guestbook ("님의 방명록"): the entries of one year, a page
// at a time, each with its replies, grouped by day. On another member's guestbook the member may
// show only the entries they wrote and write a new entry (secret or not); on their own they reply
// to each entry. In delete mode the entries and replies the member may delete carry check boxes;
// the chosen ones are deleted one call at a time, the replies first. Tapping an entry's header
// opens its writer's main home.
//
// Made with its opening (its kind says why; some kinds ask for the writing form at once), shown
// again with nothing (its page asked for anew) or with a guestbook argument (the album list going
// back), or given the text input's CInputResult when the writing or reply form it opened goes
// back. A change of year, page, filter or mode replaces the screen by a new one opened with what
// to show.
//
// Every call answers through its table on the UI thread; the page is built in
// GuestbookScreenPage.cpp.
#pragma once

#include "screens/common/ContentScreen.h"
#include "screens/common/EntryDayGroups.h"
#include "screens/common/LoopStep.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/ScreenResults.h"
#include "screens/common/TypedOpening.h"
#include "shell/HmydHomeArg.h"
#include "ui/ControlList.h"
#include "ui/IdPair.h"
#include "ui/TextStyle.h"

#include "service/api/GuestbookDeleteRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/GuestbookReplyDeleteRequest.h"
#include "service/api/GuestbookReplyWriteRequest.h"
#include "service/api/GuestbookWriteRequest.h"
#include "service/api/HomeMainRequest.h"
#include "service/api/MemberMainIdRequest.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <memory>
#include <optional>
#include <vector>

class CComboButton;
class CEntryListPanel;
class CInputResult;
class CTextButton;
class CTitleBar;
class CVerticalPanel;
struct CPageChoice;

class CGuestbookScreen : public CContentScreen, public CTypedOpening<SGuestbookOpening>
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_PAGE_INDICATOR = 3,
        ID_FILTER = 4,
        ID_TAB_BAR = 5,
        ID_SCROLL_VIEW = 7,
        ID_PANEL = 9,
        ID_NAVIGATOR = 10,
        ID_EMPTY_TEXT = 11,
        ID_FRIENDS_BUTTON = 12,
        ID_FIRST_GROUP = 100, // the day groups: 100, 101 ...
        ID_WRITE_BUTTON = 101,
        ID_LAST_GROUP = 199,
    };
    // The list's filter.
    enum EMode
    {
        MODE_OWN_ENTRIES = 0, // the entries the member wrote
        MODE_ALL_ENTRIES = 1,
    };
    // The screen's own boxes.
    enum EBox
    {
        BOX_NONE_CHOSEN = 1,
        BOX_ASK_DELETE = 2,
        BOX_DELETED = 3,
        BOX_CLOSED = 4,
        BOX_EMPTY_TEXT = 5,
    };
    static constexpr int kMenuDelete = 1;
    static constexpr int kPerPageRows = 10;

    explicit CGuestbookScreen(SGuestbookOpening opening);
    ~CGuestbookScreen() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnArgs(CNavArg* argument) override;
    void OnActivate(bool active) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    // The kind of the argument the screen was last opened with.
    int GetArgKind() const { return m_argKind; }
    int GetMode() const { return m_mode; }
    bool IsDeleteMode() const { return m_deleteMode; }
    int GetYear() const { return m_year; }
    int GetPageIndex() const { return m_pageIndex; }
    bool IsOpen() const { return m_open; }
    // A writing or reply form is open and its text not yet taken by the service.
    bool IsWaitingForForm() const { return m_results.IsWaiting(); }
    const std::shared_ptr<const CHomeMainResult>& GetHomeData() const { return m_homeData; }

private:
    // What a writing form is for: a new entry, a reply, or the form opened on arrival, which left
    // shows the list (the new comments) or goes back one screen (a birthday; the friends' updates
    // and the contact screen) or two.
    enum class EForm
    {
        Write,
        Reply,
        ArrivalThenList,
        ArrivalThenBack,
        ArrivalFromFriend,
        ArrivalTwoBack,
    };

    // The calls.
    enum class EWriterFilter
    {
        ByMode, // the member's own entries in that mode, else every entry
        None,   // every entry, whatever the mode
    };
    void RequestList(EWriterFilter filter = EWriterFilter::ByMode);
    void RequestWrite(const CString& text, int secret);
    void RequestReplyWrite(int entryIndex, const CString& text, int secret);
    void RequestHomeMain();
    void RequestMemberMainId(const CString& memberId);
    void OnWritten();
    void OnMainId();
    void OnListAnswer(EAnswerStep step);
    void OpenContact();

    // Opening and the form's answer.
    void OpenWith(const SGuestbookOpening& opening);
    static std::optional<EForm> GetArrivalForm(EGuestbookKind kind);
    bool Adopt(const SGuestbookOpening& opening);
    void OpenWriteForm(EForm form, bool secretBox);
    CScreenResults::THandler<CInputResult> ToInputHandler(EForm form);
    void OnInputResult(EForm form, const CInputResult& input);
    void OnInputLeft(EForm form);
    void Reopen(EGuestbookKind kind, int mode, bool deleteMode);
    void OpenPage(const CPageChoice* choice);

    // Commands.
    void OnTitleCommand(int code);
    void OnEntryCommand(int code, int index);
    void LeaveDeleteMode();
    void AskDeleteChosen();
    void CheckRepliesOf(int index);

    // Deleting.
    int CountSelected();
    void CollectSelectedReplies();
    void DeleteNextSelected();
    void ReopenAfterDeleting();

    // The content frame.
    void AddLeadingMenuEntries(COptionsMenu& menu) override;
    std::span<const SOwnerEntry> GetOwnerEntries() const override;
    int GetPlannedMenuRows() const override;
    void OnLeadingMenuAction(int action) override;
    void OpenOwnerContact() override;
    void OnOwnBoxClosed(int box, int result) override;

    // The page (GuestbookScreenPage.cpp).
    void BuildPage();
    void BuildList();
    void BuildEmptyList();
    void ClearPage();
    void AddTitleBar();
    void AddFilter();
    CVerticalPanel* AddListPanel();
    void AddDayGroups(CVerticalPanel& panel);
    void AddEntryRow(CEntryListPanel& group, const CGuestbookEntryItem& entry, int index);
    void AddReplyRow(CEntryListPanel& group, const CGuestbookEntryItem& entry,
                     const CGuestbookReplyItem& reply, int index);
    void AddEmptyText(const CString& text);
    void AddNavigator(CVerticalPanel* panel, int pageCount, int currentPage, int olderYear);
    bool IsDeletableBy(const CString& writerId) const;
    std::vector<CEntryListPanel*> GetGroups() const;

    CGuestbookListRequest m_listRequest;
    CGuestbookWriteRequest m_writeRequest;
    CGuestbookReplyWriteRequest m_replyRequest;
    CGuestbookDeleteRequest m_deleteRequest;
    CGuestbookReplyDeleteRequest m_replyDeleteRequest;
    CHomeMainRequest m_homeRequest;
    CMemberMainIdRequest m_mainIdRequest;

    CControlList m_controls; // owned: every control of the page
    CTextStyle m_emptyStyle;
    CTextStyle m_writeStyle;
    CTitleBar* m_titleBar = nullptr;      // not owned: in m_controls
    CComboButton* m_filter = nullptr;     // not owned: in m_controls
    CVerticalPanel* m_panel = nullptr;    // not owned: in m_controls
    CTextButton* m_writeButton = nullptr; // not owned: in m_controls

    int m_argKind = 0;
    int m_selectedEntry = -1;
    int m_pendingMode = MODE_ALL_ENTRIES;
    int m_mode = MODE_ALL_ENTRIES;
    bool m_deleteMode = false;
    // The delete run: the chosen entries, and the chosen replies as (entry, reply) pairs.
    CDeleteRun m_run;
    int m_chosenEntries = 0; // of the run under way
    bool m_deleted = false;  // the run ended with every chosen item deleted
    int m_deletableRows = 0; // rows given a check box on the page
    int m_pageIndex = 0;
    int m_year = 0;
    int m_currentYear = 0;
    // What the last list answer built: the list, the empty page or the closed page.
    EAnswerStep m_listStep = EAnswerStep::Quiet;
    bool m_headerStrip = true; // the strip behind the filter; off when the page shows a text
    bool m_painted = true;     // off while the screen leaves
    bool m_open = true;        // off once the service answered that the guestbook is closed
    std::shared_ptr<const CHomeMainResult> m_homeData;

    CHmydHomeArg m_contactArg;
    CLoopStep m_rebuild;
    CScreenResults m_results;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CGuestbookScreen> m_calls{*this};
};
