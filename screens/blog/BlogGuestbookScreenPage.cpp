// The blog guestbook's page: the title bar, the filter on another member's blog, the day groups of
// the entries and their replies in a scrolled panel, the page navigator with the year buttons and
// the tab bar; or the page of a guestbook with nothing written, or not in use.
#include "screens/blog/BlogGuestbookScreen.h"

#include "screens/common/GuestbookRows.h"
#include "screens/common/PageControls.h"
#include "screens/common/SettingValue.h"
#include "ui/ButtonImages.h"
#include "ui/ComboButton.h"
#include "ui/EntryListPanel.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/ReplyRow.h"
#include "ui/ScreenDrawing.h"
#include "ui/TabBar.h"
#include "ui/TextButton.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

namespace {

constexpr int kNavigatorInPanelFrom = 540; // a list this long takes the navigator along
constexpr RECT kFriendsButtonRect{160, 345, 322, 396};
constexpr int kDayLength = 10;                        // "YYYY-MM-DD" of a write_dt
constexpr SStampLayout kStampLayout{0, 5, 8, 11, 14}; // "YYYY-MM-DD HH:MM..."

constexpr const char16_t* kNotInUseText = u"사용하고 있지 않는 메뉴입니다.";
constexpr const char16_t* kGreetText = u"방명록에 작성된 내용이 없습니다.\n안부 인사 남겨주세요.";
constexpr const char16_t* kInviteText = u"방명록에 작성된 내용이 없습니다.\n오랜만에, 이음물결넘기 어때요?";

} // namespace

void CBlogGuestbookScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    PaintPage(dc, clip, x, y, !IsOwnBlog() && !m_menuOff);
}

void CBlogGuestbookScreen::BuildPage()
{
    ClearPage();
    AddBlogTitleBar();
    if (m_menuOff) {
        BuildMenuOff();
    } else if (!m_listShown) {
        // No page answered yet: the bars alone.
    } else if (m_listRequest.GetGuestbook().totalcount != 0) {
        BuildList();
    } else {
        BuildEmptyList();
    }
    AddTabBar();
}

void CBlogGuestbookScreen::AddBlogTitleBar()
{
    CString title = m_guestbookTitle;
    if (!IsOwnBlog()) {
        if (title.IsEmpty()) {
            title = u"방명록";
        }
        if (!m_ownerName.IsEmpty()) {
            title = m_ownerName + u"님의 " + title;
        }
    } else if (title.IsEmpty()) {
        // A blog without a guestbook menu still names the screen.
        title = u"방명록";
    }
    AddTitleBar(title);
}

void CBlogGuestbookScreen::AddTabBar()
{
    AddContentTabBar(m_controls, ID_TAB_BAR);
}

void CBlogGuestbookScreen::BuildMenuOff()
{
    AddEmptyText(kNotInUseText);
}

void CBlogGuestbookScreen::BuildList()
{
    if (!IsOwnBlog()) {
        AddFilter();
    }
    AddDayGroups(*AddListPanel());
    const SNavigatorYears years = GetYears(m_year - 1);
    const bool fixed = GetContentBottom(*m_panel) < kNavigatorInPanelFrom;
    AddPageNavigator(m_panel, m_listRequest.GetGuestbook().totalpage, m_page, fixed, years);
}

void CBlogGuestbookScreen::BuildEmptyList()
{
    if (IsOwnBlog()) {
        AddEmptyText(kInviteText);
        AddFriendsButton(kFriendsButtonRect);
        // One page, asked for as page 1: the navigator shows its only page.
        const SNavigatorYears years = GetYears(m_year - 1);
        AddPageNavigator(nullptr, 1, 1, true, years);
        return;
    }
    AddFilter();
    AddEmptyText(kGreetText);
    AddWriteButton(ID_WRITE_BUTTON);
    // An earlier year with nothing written ends the years on another member's blog.
    const SNavigatorYears years = GetYears(m_year == m_currentYear ? m_year - 1 : 0);
    AddPageNavigator(nullptr, m_listRequest.GetGuestbook().totalpage, m_page, true, years);
}

void CBlogGuestbookScreen::AddDayGroups(CVerticalPanel& panel)
{
    const CSimpleArray<CBlogGuestbookItem>& elements = m_listRequest.GetGuestbook().entries;
    CDayGroups groups(m_controls, panel, ID_FIRST_GROUP, ID_LAST_GROUP);
    CString entryId;
    for (int i = 0; i < elements.GetSize(); ++i) {
        const CBlogGuestbookItem& element = elements[i];
        const int replyNo = _wtoi(element.reply_no.GetString());
        if (replyNo < 0) {
            continue;
        }
        SGuestbookRow row;
        row.writerName = element.writer_nm;
        row.date = FormatWriteTime(element.write_dt, kStampLayout);
        row.secret = element.is_secret == u"1";
        row.text = element.content;
        const bool deletable = m_deleteMode && IsDeletableBy(element.writer_id);
        m_deletableRows += deletable ? 1 : 0;
        if (replyNo == 0) {
            entryId = element.item_seq;
            row.index = i;
            row.entryId = entryId;
            row.mode = deletable ? ENTRY_MODE_DELETE
                                 : (!m_deleteMode && IsOwnBlog() ? ENTRY_MODE_REPLY : ENTRY_MODE_NONE);
            AppendEntryRow(groups.GroupFor(element.write_dt.Left(kDayLength)), row);
            continue;
        }
        // A reply follows the entry before it and never starts a group; its taps tell its place.
        row.index = i;
        row.entryId = entryId;
        row.replyId = element.item_seq;
        row.mode = deletable ? CReplyRow::kDeleteMode : 0;
        AppendReplyRow(groups.GetCurrent(), row);
    }
    groups.Finish();
}
