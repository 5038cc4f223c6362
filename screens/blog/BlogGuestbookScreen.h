// CBlogGuestbookScreen: the guestbook of one blog: the entries of one year, nine to a page, each
// followed by its replies, grouped by the day they were written. On another member's blog the
// member may show only the entries they wrote and write a new entry (secret or not); on their own
// each entry carries a reply button. In delete mode the entries and replies the member may delete
// carry check boxes; the ticked ones are deleted one call at a time, the replies first. Tapping a
// writer's name opens that writer's blog or home page.
//
// Made with its opening, shown again with nothing, or given the text input's CInputResult when the writing or
// reply form it opened goes back. Every opening fetches the blog's menus first (the guestbook's own name
// titles the screen), then the page. A change of year, page, filter or mode replaces the screen by a new one
// opened with what to show, the same way (SBlogGuestbookFromBlogOpening or not). Left from its first page it
// goes back with nothing, or with the blog home's opening where its kind and its opener say so
// (GoBackFromFirstPage). What it shares with the member's guestbook is CGuestbookFrame's. Every call
// answers through its table on the UI thread; the page is built in BlogGuestbookScreenPage.cpp.
#pragma once

#include "screens/blog/BlogContentScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/GuestbookFrame.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MemberTabBar.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/TypedScreen.h"

#include "service/api/BlogGuestbookDeleteRequest.h"
#include "service/api/BlogGuestbookListRequest.h"
#include "service/api/BlogGuestbookReplyDeleteRequest.h"
#include "service/api/BlogGuestbookReplyRequest.h"
#include "service/api/BlogGuestbookWriteRequest.h"
#include "service/api/BlogMenuListRequest.h"

#include "platform/CString.h"

#include <optional>

class CInputResult;

class CBlogGuestbookScreen : public CTypedScreen<CGuestbookFrame<CBlogContentScreen>, TBlogGuestbookOpening>
{
public:
    enum EBlogGuestbookControlId
    {
        ID_WRITE_BUTTON = 13,
    };
    static constexpr int kPerPage = 9;
    // The news, the member's own main home on top (pressed on the member's own blog), the friend
    // list, the blog menu. The own main home is the blog of "TidBlogMe", else (no blog stored) the
    // home page of "TidOrivoMe", as on every member tab bar: the empty blog id would name nobody's
    // page.
    static constexpr SMemberTabBar kTabs{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::Blog},
                 {.action = ETabAction::FriendList, .listKind = EIeumListKind::FromContent},
                 {ETabAction::ScreensOwn}},
        .ownHomePressedOnOwnPage = true,
    };
    static const SBlogMenuLook kMenuLook;

    explicit CBlogGuestbookScreen(SBlogGuestbookOpening opening);
    // Opened by a screen that takes the blog home's opening back.
    explicit CBlogGuestbookScreen(SBlogGuestbookFromBlogOpening opening);

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    // The kind the screen was opened with, also one it does not take; none before its opening.
    std::optional<EBlogGuestbookKind> GetKind() const { return m_kind; }
    const CString& GetGuestbookTitle() const { return m_guestbookTitle; }
    bool IsMenuOff() const { return m_menuOff; }

protected:
    void OnOpening(const TBlogGuestbookOpening& opening) override;
    // Shown again (also after the service-blocked screen, when a form was open: the form is gone),
    // with the kind it was opened with.
    void OnShownAgain() override;
    void OnActivated(bool active) override;

private:
    // What a writing form is for.
    enum class EForm
    {
        Write,
        Reply,
    };

    // The calls.
    void RequestMenuList();
    void RequestList();
    void RequestWrite(const CString& text, int secret);
    void RequestReplyWrite(int index, const CString& text, int secret);
    void OnWritten();
    void OnReplyArrived();
    // The box of a failed page or reply closed: the owner's blog home.
    void OnFailureBoxClosed(EBoxAnswer answer);
    void OnDeleteRefused(EBoxAnswer answer);
    void OnMenuAnswer();
    void OnListAnswer(EAnswerStep step);

    // Opening and the forms.
    bool Adopt(const SBlogGuestbookOpening& opening);
    void LoadOrCancel();
    void OpenForm(EForm form);
    CScreenResults::THandler<CInputResult> ToInputHandler(EForm form);
    void OnInputResult(EForm form, const CInputResult& input);
    void ReopenAt(int year, int page);
    void ReopenWith(EBlogGuestbookKind kind, EGuestbookFilter mode, bool deleteMode);
    SBlogGuestbookOpening GetReopening(EBlogGuestbookKind kind, EGuestbookFilter mode, bool deleteMode) const;
    // A new guestbook in this one's place, opened as this one was (for the blog home's opening or not).
    void ReplaceWithGuestbook(SBlogGuestbookOpening opening);
    void OpenOwnerHome(const CString& id);

    // The guestbook frame.
    bool IsOwnGuestbook() const override { return IsOwnBlog(); }
    void OnTitleWrite() override { OpenForm(EForm::Write); }
    void OnWriteButton() override { OpenForm(EForm::Write); }
    void ReopenFirstPage() override
    {
        ReopenWith(EBlogGuestbookKind::Blog, EGuestbookFilter::AllEntries, false);
    }
    void GoBackFromFirstPage() override;
    void OpenPage(int year, int page) override { ReopenAt(year, page); }
    void ReopenForFilter(EGuestbookFilter mode) override
    {
        ReopenWith(EBlogGuestbookKind::ById, mode, m_deleteMode);
    }
    void OnEntryTapped(ERowPart part, int index) override;
    void OnReplyTapped(ERowPart part, int place) override;
    void CollectSelectedReplies() override;
    void SubmitReplyDelete(const CString& year, const CIdPair& pair) override;
    void SubmitEntryDelete(const CString& year, const CString& entryId) override;
    void ReopenAfterDeleting() override;
    void EnterDeleteMode();

    // The menu and the tabs.
    const SMemberTabBar& GetTabBar() const override { return kTabs; }
    void AddLeadingMenuEntries(COptionsMenu& menu) override
    {
        AddDeleteEntry(menu, [this] { EnterDeleteMode(); });
    }

    // The page (BlogGuestbookScreenPage.cpp).
    void BuildPage() override;
    void AddBlogTitleBar();
    void BuildMenuOff();
    void BuildList();
    void BuildEmptyList();
    void AddDayGroups(CVerticalPanel& panel);
    void AddTabBar();
    const CBlogGuestbookItem* GetElement(int index);

    CBlogGuestbookListRequest m_listRequest;
    CBlogGuestbookWriteRequest m_writeRequest;
    CBlogGuestbookReplyRequest m_replyRequest;
    CBlogGuestbookDeleteRequest m_deleteRequest;
    CBlogGuestbookReplyDeleteRequest m_replyDeleteRequest;
    CBlogMenuListRequest m_menuRequest; // the guestbook's name, before every list

    std::optional<EBlogGuestbookKind> m_kind; // none until an opening gives it
    CString m_guestbookTitle;
    bool m_menuOff = false; // the service answered that the guestbook is not in use
    bool m_listShown = false;

    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CBlogGuestbookScreen> m_calls{*this};
};
