// The guestbook's page: the title bar, the filter on another member's guestbook, the day groups of
// the entries and their replies in a scrolled panel, the page navigator with the year buttons and
// the tab bar; or the page of a guestbook with nothing written, or closed.
#include "screens/album/GuestbookScreen.h"

#include "screens/common/EntryDayGroups.h"
#include "screens/common/GuestbookRows.h"
#include "screens/common/PageControls.h"
#include "screens/common/SettingValue.h"
#include "ui/ButtonImages.h"
#include "ui/ComboButton.h"
#include "ui/EntryListPanel.h"
#include "ui/EntryListWalks.h"
#include "ui/FontTable.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/PageIndicator.h"
#include "ui/Palette.h"
#include "ui/ReplyRow.h"
#include "ui/ScreenDrawing.h"
#include "ui/TextButton.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include <algorithm>

namespace {

constexpr int kNavigatorRoom = 228; // the navigator stays on the screen above the tab bar
constexpr int kIndicatorX = 30;
constexpr int kIndicatorHeight = 30;
// The friend list's button: 322 x 396 from (160, 345), its picture (162 x 51) at its top left. It
// reaches past the screen's right edge and under the tab bar, which lies above it and keeps the
// taps on its tabs.
constexpr RECT kFriendsButtonRect{160, 345, 160 + 322, 345 + 396};
constexpr int kDayLength = 8;                        // "YYYYMMDD" of a write_dt
constexpr SStampLayout kStampLayout{0, 4, 6, 8, 10}; // "YYYYMMDDHHMM..."

constexpr const char16_t* kInviteText = u"방명록에 작성된 내용이 없습니다.\n오랜만에, 이음물결넘기 어때요?";
constexpr const char16_t* kGreetText = u"방명록에 작성된 내용이 없습니다.\n안부 인사 남겨주세요.";
constexpr const char16_t* kClosedText = u"방명록이 닫혀 있습니다.";
constexpr const char16_t* kCorporateText = u"현재 버젼에서 보밀 뜰는 제공하고 있지 않습니다";

} // namespace

// Leaving an arrival form clears m_painted before going back, so this page is not drawn while the
// screen leaves. The strip needs both conditions: another member's guestbook, and a page that has
// not put a text in its place.
void CGuestbookScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_painted) {
        PaintPage(dc, clip, x, y, !IsOwnPage() && m_headerStrip);
    }
}

// Builds from the step kept by the last list answer, not from a new call, so leaving a form or
// ending delete mode can rebuild the page at once. Until an answer has come the step is Quiet,
// which gives the title bar and the tab bar alone.
void CGuestbookScreen::BuildPage()
{
    switch (m_listStep) {
    case EAnswerStep::Content:
        BuildList();
        break;
    case EAnswerStep::Empty:
    case EAnswerStep::Closed:
        BuildEmptyList();
        break;
    default:
        ClearGuestbookPage();
        AddGuestbookTitleBar();
        AddContentTabBar(m_controls, ID_TAB_BAR);
        break;
    }
}

// Comes first in each build. The title bar belongs to m_controls, so the pointer is dropped with
// the page until AddGuestbookTitleBar sets it again. The strip is put back on here, so a page that
// shows a text must turn it off after this call.
void CGuestbookScreen::ClearGuestbookPage()
{
    ClearPage();
    m_titleBar = nullptr;
    m_headerStrip = true;
}

void CGuestbookScreen::BuildList()
{
    ClearGuestbookPage();
    AddGuestbookTitleBar();
    const CGuestbookListResult& list = m_listRequest.GetList();
    // An answer with content may still count no entries. Such a page ends here, with no filter,
    // list or navigator, whoever owns the guestbook.
    if (list.tot_num == 0) {
        AddEmptyText(kInviteText);
        AddFriendsButton(kFriendsButtonRect);
        m_headerStrip = false;
        AddContentTabBar(m_controls, ID_TAB_BAR);
        return;
    }
    if (!IsOwnPage()) {
        AddFilter();
    }
    CVerticalPanel* panel = AddListPanel();
    auto* indicator = m_controls.Add(new CPageIndicator);
    indicator->SetNewCount(list.new_cnt);
    indicator->SetPageCount(list.tot_num);
    // Leaves the same margin on both sides: a panel 480 wide gives an indicator 480 - 2 * 30 = 420
    // wide.
    indicator->Create(ID_PAGE_INDICATOR, kIndicatorX, 0, panel->GetWidth() - 2 * kIndicatorX,
                      kIndicatorHeight);
    panel->AppendChild(indicator);
    AddDayGroups(*panel);
    // Must follow the day groups, since AddNavigator measures how far down the panel's content
    // reaches. m_page counts from 0: the first page is 0 here, though RequestList asked for it as
    // page 1.
    AddNavigator(panel, list.tot_page, m_page, m_year - 1);
    AddContentTabBar(m_controls, ID_TAB_BAR);
}

void CGuestbookScreen::BuildEmptyList()
{
    ClearGuestbookPage();
    AddGuestbookTitleBar();
    if (!IsOwnPage()) {
        AddFilter();
    }
    // Tests m_open rather than the step: once a closed answer has cleared it, this screen does not
    // set it again, and only a screen opened anew starts as open. The closed page has no write
    // button and no navigator.
    if (!m_open) {
        // Only a description that begins with the word counts: found further on, at 3 say, or not
        // found at all, it gives kClosedText.
        const bool corporate = m_listRequest.GetErrorInfo().Description.Find(u"법인") == 0;
        AddEmptyText(corporate ? kCorporateText : kClosedText);
        m_headerStrip = false;
        AddContentTabBar(m_controls, ID_TAB_BAR);
        return;
    }
    if (IsOwnPage()) {
        AddEmptyText(kInviteText);
        AddFriendsButton(kFriendsButtonRect);
    } else {
        AddEmptyText(kGreetText);
        AddWriteButton(ID_WRITE_BUTTON);
    }
    // Another member's earlier years end here: no older year to go to.
    const bool lastYear = !IsOwnPage() && m_year != m_currentYear;
    // One page, asked for as page 1: the navigator shows its only page.
    AddNavigator(nullptr, 1, 1, lastYear ? 0 : m_year - 1);
    AddContentTabBar(m_controls, ID_TAB_BAR);
}

void CGuestbookScreen::AddGuestbookTitleBar()
{
    CString title = u"방명록";
    // Without a known owner name the plain title stays, rather than one that starts with the
    // suffix.
    if (!IsOwnPage() && !GetOwnerName().IsEmpty()) {
        title = GetOwnerName() + u"님의 방명록";
    }
    m_titleBar = AddTitleBar(title);
}

void CGuestbookScreen::AddDayGroups(CVerticalPanel& panel)
{
    const CGuestbookListResult& list = m_listRequest.GetList();
    // The smaller number bounds the loop, so a stated count of 10 with 3 entries received reads
    // only those 3.
    const int count = std::min(list.p_vi_num, list.entries.GetSize());
    CDayGroups groups(m_controls, panel, ID_FIRST_GROUP, ID_LAST_GROUP);
    for (int i = 0; i < count; ++i) {
        const CGuestbookEntryItem& entry = list.entries[i];
        CEntryListPanel& group = groups.GroupFor(entry.write_dt.Left(kDayLength));
        // The row gets its position in the whole list, not in its day group, because OnEntryTapped
        // and RequestReplyWrite look entries up by that position.
        AddEntryRow(group, entry, i);
        for (int r = 0; r < entry.replies.GetSize(); ++r) {
            AddReplyRow(group, entry, entry.replies[r], r);
        }
    }
    groups.Finish();
}

void CGuestbookScreen::AddEntryRow(CEntryListPanel& group, const CGuestbookEntryItem& entry, int index)
{
    SGuestbookRow row;
    row.writerName = entry.writer_nm;
    row.date = FormatWriteTime(entry.write_dt, kStampLayout);
    row.secret = entry.is_secret != 0;
    row.text = entry.content;
    row.index = index;
    row.entryId = entry.item_seq;
    // In delete mode a row that the member may not delete gets no mode at all, so replying is not
    // offered there even on the member's own guestbook.
    if (m_deleteMode) {
        const bool deletable = IsDeletableBy(entry.writer_id);
        row.mode = deletable ? ENTRY_MODE_DELETE : ENTRY_MODE_NONE;
        m_deletableRows += deletable ? 1 : 0;
    } else {
        row.mode = IsOwnPage() ? ENTRY_MODE_REPLY : ENTRY_MODE_NONE;
    }
    AppendEntryRow(group, row);
}

void CGuestbookScreen::AddReplyRow(CEntryListPanel& group, const CGuestbookEntryItem& entry,
                                   const CGuestbookReplyItem& reply, int index)
{
    // Judged by the reply's own writer, not the entry's, so a reply may be deletable under an
    // entry that is not. Both kinds of row add to the same m_deletableRows.
    const bool deletable = m_deleteMode && IsDeletableBy(reply.reply_writer_id);
    m_deletableRows += deletable ? 1 : 0;
    // The secret mark comes from the entry, so all replies under a secret entry show as secret.
    // The row carries both ids because deleting a reply needs the entry's number as well as its
    // own.
    AppendReplyRow(group, {.writerName = reply.reply_writer_nm,
                           .date = FormatWriteTime(reply.reply_write_dt, kStampLayout),
                           .secret = entry.is_secret != 0,
                           .text = reply.reply_content + u"\r\n\r\n",
                           .index = index,
                           .entryId = entry.item_seq,
                           .replyId = reply.reply_item_seq,
                           .mode = deletable ? CReplyRow::kDeleteMode : 0});
}

void CGuestbookScreen::AddNavigator(CVerticalPanel* panel, int pageCount, int currentPage, int olderYear)
{
    const SNavigatorYears years = GetYears(olderYear);
    // The null test must come first, as the empty page has no panel to measure. On a screen 800
    // high the limit is 800 - 228 = 572: a content bottom plus kTabBarSpace of 571 keeps the
    // navigator fixed, while 572 does not.
    const bool fixed =
        panel == nullptr || GetContentBottom(*panel) + kTabBarSpace < GetHeight() - kNavigatorRoom;
    AddPageNavigator(panel, pageCount, currentPage, fixed, years);
}
