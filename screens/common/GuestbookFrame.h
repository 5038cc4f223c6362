// CGuestbookFrame: the body a member's guestbook and a blog's guestbook share, over the content
// frame each stands on (TFrame: CContentScreen, or the blog's frame derived from it). It holds
// what both lists are (the filter between every entry and the member's own, the delete mode, a
// year and a page), runs the commands of the title bar, the filter, the navigator and the rows,
// and the delete run over the checked rows (the replies first, one call at a time) with its boxes,
// and builds the pieces of the page both show alike. The title bar, the filter, the buttons and the
// rows and the navigator it adds call it through their typed callbacks, the tabs go by the content
// frame. What differs (the calls, texts, menus, layouts, and what a reopening carries) each screen
// gives through the hooks.
#pragma once

#include "screens/common/AnswerPolicy.h"
#include "screens/common/DayGroups.h"
#include "screens/common/DeleteRun.h"
#include "screens/common/EntryDayGroups.h"
#include "screens/common/GuestbookRows.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/LoopStep.h"
#include "screens/common/OptionsMenu.h"
#include "screens/common/PageControls.h"
#include "screens/common/SettingValue.h"
#include "screens/common/TypedScreen.h"
#include "ui/ButtonImages.h"
#include "ui/ComboButton.h"
#include "ui/ControlList.h"
#include "ui/FontTable.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/IdPair.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/PageNavigator.h"
#include "ui/Palette.h"
#include "ui/ReplyRow.h"
#include "ui/Screen.h"
#include "ui/ScreenDrawing.h"
#include "ui/TextButton.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"

#include "platform/CString.h"
#include "platform/Time.h"

#include <cstdint>
#include <utility>
#include <vector>

class CEntryListPanel;
class CVerticalPanel;

template <class TFrame>
class CGuestbookFrame : public TFrame, public CChildResults
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_FILTER = 4,
        ID_TAB_BAR = 5,
        ID_SCROLL_VIEW = 7,
        ID_PANEL = 9,
        ID_NAVIGATOR = 10,
        ID_EMPTY_TEXT = 11,
        ID_FRIENDS_BUTTON = 12,
        ID_FIRST_GROUP = 100, // the day groups: 100, 101 ...
        ID_LAST_GROUP = 199,
    };
    // The boxes of the delete run.
    static constexpr SDeleteBoxes kDeleteBoxes{
        .noneChosen = {u"삭제할 방명록 글을 선택해주세요", kNoticeTitle},
        .question = {u"정말 삭제하시겠습니까?", u"삭제"},
        .deleted = {u"삭제 되었습니다.", u"삭제"},
    };

    ~CGuestbookFrame() override { m_controls.DeleteAll(); }

    void Release() override
    {
        TFrame::Release();
        ClearPage();
        m_run.Clear();
    }

    EGuestbookFilter GetMode() const { return m_mode; }
    bool IsDeleteMode() const { return m_deleteMode; }
    int GetYear() const { return m_year; }
    int GetPage() const { return m_page; }
    // A writing or reply form is open and its text not yet taken by the service.
    bool IsWaitingForForm() const { return m_results.IsWaiting(); }

protected:
    // Where the page's pieces stand.
    static constexpr int kListTop = 76;
    static constexpr int kFilteredListTop = 151;
    static constexpr int kTabBarSpace = 81;
    static constexpr int kFilterStripImage = 260;
    static constexpr RECT kEmptyTextRect{0, 187, 480, 428};

    template <class... TFrameArgs>
    CGuestbookFrame(EGuestbookFilter mode, bool deleteMode, TFrameArgs&&... frameArgs)
        : TFrame(std::forward<TFrameArgs>(frameArgs)...), m_pendingMode(mode), m_mode(mode),
          m_deleteMode(deleteMode), m_currentYear(GetCurrentYear())
    {
        m_year = m_currentYear;
    }

    // What each guestbook does its own way.
    virtual void BuildPage() = 0;
    // The member's own guestbook: every row may be deleted, no filter is offered.
    virtual bool IsOwnGuestbook() const = 0;
    // The title bar's write button, and the button of a page with nothing written.
    virtual void OnTitleWrite() = 0;
    virtual void OnWriteButton() = 0;
    // Back from a page after the first: the current year's first page of every entry.
    virtual void ReopenFirstPage() = 0;
    virtual void GoBackFromFirstPage() = 0;
    // The navigator's choice: another year's first page, or another page of the year.
    virtual void OpenPage(int year, int page) = 0;
    void OnPageChosen(const CPageChoice& choice)
    {
        OpenPage(choice.yearFlag != 0 ? choice.year : m_year, choice.yearFlag != 0 ? 0 : choice.page);
    }
    // The navigator (AddListNavigator, PageControls.h), its choice going to OnPageChosen.
    CPageNavigator* AddPageNavigator(CVerticalPanel* panel, int pageCount, int currentPage, bool fixed,
                                     const SNavigatorYears& years)
    {
        return AddListNavigator(
            m_controls, *this, panel, ID_NAVIGATOR, [this](CPageChoice choice) { OnPageChosen(choice); },
            pageCount, currentPage, fixed, &years);
    }
    // The other filter chosen: the current year's first page of it.
    virtual void ReopenForFilter(EGuestbookFilter mode) = 0;
    // A tap on the entry row, or the reply row, at that place in the list answer.
    virtual void OnEntryTapped(ERowPart part, int index) = 0;
    virtual void OnReplyTapped(ERowPart /*part*/, int /*place*/) {}
    // The delete run: every reply of a checked entry joins it; a reply and an entry are deleted by
    // calls whose answers go on with DeleteNextSelected; once all are gone, the page again.
    virtual void CollectSelectedReplies() = 0;
    virtual void SubmitReplyDelete(const CString& year, const CIdPair& pair) = 0;
    virtual void SubmitEntryDelete(const CString& year, const CString& entryId) = 0;
    virtual void ReopenAfterDeleting() = 0;
    // A box closed in delete mode while nothing on the page may be deleted.
    virtual void OnNothingDeletable() { LeaveDeleteMode(); }

    // The title bar: back (out of delete mode, to the first page, or back), and write (or, in
    // delete mode, delete the chosen rows).
    void OnTitleLeft();
    void OnTitleRight();
    // Delete mode ends; the page is built again, not under the click of the title bar it replaces.
    void LeaveDeleteMode()
    {
        m_deleteMode = false;
        RebuildPageLater();
    }
    void RebuildPageLater()
    {
        m_rebuild.Post([this] {
            BuildPage();
            this->Invalidate();
        });
    }
    // The filter chosen differs from the one shown: the screen reopens with it. False when not.
    bool ReopenForChosenFilter();
    void AskDeleteChosen();
    void DeleteNextSelected();
    // Any box closed in delete mode while nothing on the page may be deleted ends delete mode
    // (OnNothingDeletable); true when it did.
    bool EndDeleteModeIfNothingDeletable();
    // The delete entry, outside delete mode: choosing it runs the function.
    void AddDeleteEntry(COptionsMenu& menu, std::function<void()> enterDeleteMode) const
    {
        if (!m_deleteMode) {
            menu.Add(u"  방명록 삭제", std::move(enterDeleteMode));
        }
    }

    // The page.
    void PaintPage(CDC* dc, const RECT* clip, int x, int y, bool strip);
    void ClearPage();
    CTitleBar* AddTitleBar(const CString& title);
    void AddFilter()
    {
        m_filter = AddGuestbookFilter(m_controls, *this, ID_FILTER, m_mode == EGuestbookFilter::AllEntries);
        m_filter->m_clicked.Set([this] {
            m_pendingMode =
                m_filter->m_selectedIndex == 0 ? EGuestbookFilter::AllEntries : EGuestbookFilter::OwnEntries;
        });
    }
    CVerticalPanel* AddListPanel();
    void AddEmptyText(const CString& text)
    {
        AddEmptyMessage(m_controls, *this, ID_EMPTY_TEXT, kEmptyTextRect, text, m_emptyStyle);
    }
    void AddFriendsButton(const RECT& rect)
    {
        CImageButton* button =
            AddPictureButton(m_controls, this, ID_FRIENDS_BUTTON, rect, kFriendListButtonImages);
        // As the friends tab.
        button->m_clicked.Set([this] { this->RunContentTab(kFriendsTab); });
    }
    void AddWriteButton(int id)
    {
        m_writeButton = AddGuestbookWriteButton(m_controls, *this, id, m_writeStyle);
        m_writeButton->m_clicked.Set([this] { OnWriteButton(); });
    }
    // The rows of the list, whose taps come to OnEntryTapped and OnReplyTapped with the row's
    // index (for a reply, its place in the list).
    void AppendEntryRow(CEntryListPanel& group, SGuestbookRow row)
    {
        row.tapped = [this, index = row.index](ERowPart part) { OnEntryTapped(part, index); };
        AddGuestbookEntryRow(m_controls, group, row);
    }
    void AppendReplyRow(CEntryListPanel& group, SGuestbookRow row)
    {
        row.tapped = [this, place = row.index](ERowPart part) { OnReplyTapped(part, place); };
        AddGuestbookReplyRow(m_controls, group, row);
    }
    // The navigator's year buttons: the next year up to the current one, and the older year given.
    SNavigatorYears GetYears(int olderYear) const
    {
        return {m_year < m_currentYear ? m_year + 1 : 0, olderYear};
    }
    bool IsDeletableBy(const CString& writerId) const
    {
        return IsOwnGuestbook() || writerId == ReadSettingValue(kSettingMyId);
    }
    std::vector<CEntryListPanel*> GetGroups() const
    {
        return FindDayGroups(m_panel, ID_FIRST_GROUP, ID_LAST_GROUP);
    }

    static int GetCurrentYear()
    {
        SYSTEMTIME now{};
        GetLocalTime(&now);
        return now.wYear;
    }

    CControlList m_controls; // owned: every control of the page
    CTextStyle m_emptyStyle;
    CTextStyle m_writeStyle;
    CComboButton* m_filter = nullptr;     // not owned: in m_controls
    CVerticalPanel* m_panel = nullptr;    // not owned: in m_controls
    CTextButton* m_writeButton = nullptr; // not owned: in m_controls

    int m_selectedIndex = -1; // the entry a reply form was opened for
    // The filter chosen, taken when the screen is active again, and the one shown.
    EGuestbookFilter m_pendingMode = EGuestbookFilter::AllEntries;
    EGuestbookFilter m_mode = EGuestbookFilter::AllEntries;
    bool m_deleteMode = false;
    // The delete run: the chosen entries, and the chosen replies as (entry, reply) pairs.
    CDeleteRun m_run{kDeleteBoxes};
    int m_chosenCount = 0;   // rows checked when the deletion was asked
    bool m_deleted = false;  // the run ended with every chosen item deleted
    int m_deletableRows = 0; // rows given a check box on the page
    int m_page = 0;          // 0-based
    int m_year = 0;
    int m_currentYear = 0;
    CLoopStep m_rebuild;

private:
    static constexpr int kFriendsTab = 2;
};

template <class TFrame>
void CGuestbookFrame<TFrame>::OnTitleLeft()
{
    if (m_deleteMode) {
        LeaveDeleteMode();
    } else if (m_page > 0) {
        ReopenFirstPage();
    } else {
        GoBackFromFirstPage();
    }
}

template <class TFrame>
void CGuestbookFrame<TFrame>::OnTitleRight()
{
    if (m_deleteMode) {
        AskDeleteChosen();
    } else {
        OnTitleWrite();
    }
}

template <class TFrame>
bool CGuestbookFrame<TFrame>::ReopenForChosenFilter()
{
    if (m_pendingMode == m_mode) {
        return false;
    }
    ReopenForFilter(m_pendingMode);
    m_mode = m_pendingMode;
    return true;
}

template <class TFrame>
void CGuestbookFrame<TFrame>::AskDeleteChosen()
{
    const int chosen = m_run.Collect(GetGroups());
    if (chosen >= 1) {
        m_chosenCount = chosen;
    }
    m_run.Ask(
        this->m_box, chosen, [this](EBoxAnswer) { EndDeleteModeIfNothingDeletable(); },
        [this](EBoxAnswer answer) {
            if (EndDeleteModeIfNothingDeletable() || m_deleted || answer != EBoxAnswer::Yes) {
                return;
            }
            CollectSelectedReplies();
            DeleteNextSelected();
        });
}

template <class TFrame>
void CGuestbookFrame<TFrame>::DeleteNextSelected()
{
    CString year;
    year.Format(u"%d", m_year);
    CIdPair pair;
    CString entry;
    if (m_run.TakeReply(pair)) {
        SubmitReplyDelete(year, pair);
    } else if (m_run.TakeEntry(entry)) {
        SubmitEntryDelete(year, entry);
    } else {
        m_deleted = true;
        m_run.TellDeleted(this->m_box, [this](EBoxAnswer) {
            if (!EndDeleteModeIfNothingDeletable()) {
                ReopenAfterDeleting();
            }
        });
    }
}

template <class TFrame>
bool CGuestbookFrame<TFrame>::EndDeleteModeIfNothingDeletable()
{
    if (!m_deleteMode || m_deletableRows != 0) {
        return false;
    }
    OnNothingDeletable();
    return true;
}

template <class TFrame>
void CGuestbookFrame<TFrame>::PaintPage(CDC* dc, const RECT* clip, int x, int y, bool strip)
{
    if (!strip) {
        this->CScreen::Paint(dc, clip, x, y);
        return;
    }
    // The strip behind the filter, between the screen's grey and the controls.
    CFontTable::GetInstance();
    FillScreenBackground(dc, clip);
    if (CImage* image = GetSourceImage(kFilterStripImage, kScreenGrey)) {
        image->Draw(dc, x, y + kListTop, 0);
    }
    this->CContainer::Paint(dc, clip, x, y);
}

template <class TFrame>
void CGuestbookFrame<TFrame>::ClearPage()
{
    m_rebuild.Cancel();
    this->RemoveAllChildren();
    m_controls.DeleteAll();
    m_filter = nullptr;
    m_panel = nullptr;
    m_writeButton = nullptr;
    m_deletableRows = 0;
}

template <class TFrame>
CTitleBar* CGuestbookFrame<TFrame>::AddTitleBar(const CString& title)
{
    auto* titleBar = m_controls.Add(new CTitleBar);
    titleBar->Setup(ID_TITLE_BAR, title, m_deleteMode ? &kCancelButtonImages : &kBackButtonImages,
                    m_deleteMode ? &kDeleteModeRightImages : &kWriteButtonImages);
    titleBar->SetButtonActions([this] { OnTitleLeft(); }, [this] { OnTitleRight(); });
    this->AddChild(titleBar);
    return titleBar;
}

template <class TFrame>
CVerticalPanel* CGuestbookFrame<TFrame>::AddListPanel()
{
    const int top = m_filter != nullptr ? kFilteredListTop : kListTop;
    const RECT view{0, top, this->GetWidth(), this->GetHeight() - kTabBarSpace};
    m_panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, view);
    return m_panel;
}
