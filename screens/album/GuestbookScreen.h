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
// to show. What it shares with the blog's guestbook is CGuestbookFrame's.
//
// Every call answers through its table on the UI thread; the page is built in
// GuestbookScreenPage.cpp.
#pragma once

#include "screens/common/ContentScreen.h"
#include "screens/common/GuestbookFrame.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"

#include "service/api/GuestbookDeleteRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/GuestbookReplyDeleteRequest.h"
#include "service/api/GuestbookReplyWriteRequest.h"
#include "service/api/GuestbookWriteRequest.h"
#include "service/api/HomeMainRequest.h"
#include "service/api/MemberMainIdRequest.h"

#include "platform/CString.h"

#include <memory>
#include <optional>

class CEntryListPanel;
class CInputResult;
class CTitleBar;

class CGuestbookScreen : public CTypedScreen<CGuestbookFrame<CContentScreen>, SGuestbookOpening>
{
public:
    enum EGuestbookControlId
    {
        ID_PAGE_INDICATOR = 3,
        ID_WRITE_BUTTON = 101, // on the empty page only, which has no day groups (100-199)
    };
    static constexpr int kPerPageRows = 10;

    explicit CGuestbookScreen(SGuestbookOpening opening);

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    // The kind the screen was opened with (or last shown again with); none before its opening.
    std::optional<EGuestbookKind> GetKind() const { return m_kind; }
    int GetPageIndex() const { return m_page; }
    bool IsOpen() const { return m_open; }
    const std::shared_ptr<const CHomeMainResult>& GetHomeData() const { return m_homeData; }

protected:
    void OnOpening(const SGuestbookOpening& opening) override;
    void OnShownAgain() override;
    void OnActivated(bool active) override;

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
    void Reopen(EGuestbookKind kind, EGuestbookFilter mode, bool deleteMode);

    // The guestbook frame.
    bool IsOwnGuestbook() const override { return IsOwnPage(); }
    void OnTitleWrite() override;
    // A notice of the screen's own (the delete run shows its boxes itself).
    void ShowOwnNotice(const SBoxTexts& texts);
    void OnWriteButton() override { OpenWriteForm(EForm::Write, true); }
    void ReopenFirstPage() override { Reopen(EGuestbookKind::Visit, EGuestbookFilter::AllEntries, false); }
    void GoBackFromFirstPage() override;
    void OpenPage(int year, int page) override;
    void ReopenForFilter(EGuestbookFilter mode) override
    {
        Reopen(EGuestbookKind::Visit, mode, m_deleteMode);
    }
    void OnEntryTapped(ERowPart part, int index) override;
    void CollectSelectedReplies() override;
    void SubmitReplyDelete(const CString& year, const CIdPair& pair) override;
    void SubmitEntryDelete(const CString& year, const CString& entryId) override;
    void ReopenAfterDeleting() override;
    void OnNothingDeletable() override;

    // The content frame.
    void AddLeadingMenuEntries(COptionsMenu& menu) override
    {
        AddDeleteEntry(menu, [this] { EnterDeleteModeFromMenu(); });
    }
    std::span<const SOwnerEntry> GetOwnerEntries() const override;
    int GetPlannedMenuRows() const override;
    void EnterDeleteModeFromMenu();
    void OpenOwnerContact() override;
    // The album, which shows this guestbook again as from the album when it is left.
    void OpenOwnerAlbum(SAlbumListOpening album) override;

    // The page (GuestbookScreenPage.cpp).
    void BuildPage() override;
    void BuildList();
    void BuildEmptyList();
    void ClearGuestbookPage();
    void AddGuestbookTitleBar();
    void AddDayGroups(CVerticalPanel& panel);
    void AddEntryRow(CEntryListPanel& group, const CGuestbookEntryItem& entry, int index);
    void AddReplyRow(CEntryListPanel& group, const CGuestbookEntryItem& entry,
                     const CGuestbookReplyItem& reply, int index);
    void AddNavigator(CVerticalPanel* panel, int pageCount, int currentPage, int olderYear);

    CGuestbookListRequest m_listRequest;
    CGuestbookWriteRequest m_writeRequest;
    CGuestbookReplyWriteRequest m_replyRequest;
    CGuestbookDeleteRequest m_deleteRequest;
    CGuestbookReplyDeleteRequest m_replyDeleteRequest;
    CHomeMainRequest m_homeRequest;
    CMemberMainIdRequest m_mainIdRequest;

    CTitleBar* m_titleBar = nullptr;      // not owned: in m_controls
    std::optional<EGuestbookKind> m_kind; // none until an opening gives it
    // What the last list answer built: the list, the empty page or the closed page.
    EAnswerStep m_listStep = EAnswerStep::Quiet;
    bool m_headerStrip = true; // the strip behind the filter; off when the page shows a text
    bool m_painted = true;     // off while the screen leaves
    bool m_open = true;        // off once the service answered that the guestbook is closed
    std::shared_ptr<const CHomeMainResult> m_homeData;

    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CGuestbookScreen> m_calls{*this};
};
