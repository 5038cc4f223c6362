// The diary entry's comment page: the title bar, the note under the entry's date, the comments
// and replies in day groups in a scrolled panel, the page navigator and, outside delete mode, the
// tab bar.
#include "screens/album/DiaryItemScreen.h"

#include "screens/album/DiaryNote.h"
#include "screens/common/PageControls.h"
#include "screens/common/SettingValue.h"
#include "ui/ButtonImages.h"
#include "ui/EntryListPanel.h"
#include "ui/EntryListWalks.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/ImageButton.h"
#include "ui/NoteRow.h"
#include "ui/PageNavigator.h"
#include "ui/ReplyRow.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include <map>

namespace {

constexpr int kListTop = 76;
constexpr int kTabBarSpace = 81;
// The navigator's fixed flag is worked out against this: with the list starting at 76, content
// ending at 497 gives 573 and counts as fixed, while 498 gives 574 and does not.
constexpr int kNavigatorTop = 574;
constexpr int kGroupX = 15;
constexpr int kGroupWidth = 450;
constexpr int kRowTop = 15;
// The leading characters of a comment's date that make its day key; comments whose dates agree in
// these ten share a group.
constexpr int kDayLength = 10;

} // namespace

// The children are detached before the controls are deleted, since m_controls owns them and the
// screen would otherwise keep pointers to deleted ones. A rebuild still waiting is cancelled
// first, so it can't run on the emptied page.
void CDiaryItemScreen::ClearPage()
{
    m_rebuild.Cancel();
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_panel = nullptr;
}

// Builds from the comments answer already held in m_commentsRequest and sends nothing itself, so
// that answer and the entry's content and date must be in place before the call.
void CDiaryItemScreen::BuildComments()
{
    ClearPage();
    AddTitleBar();
    const RECT view{0, kListTop, GetWidth(),
                    GetHeight() - (m_mode == EDiaryItemMode::Normal ? kTabBarSpace : 0)};
    m_panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, view);
    m_note = MakeDiaryNote(m_content, m_date);
    AddNote(*m_panel);
    const CDiaryReplyListResult& list = m_commentsRequest.GetList();
    // An empty or non-numeric count reads as 0, and the page then shows the note without day
    // groups.
    m_shownCount = _wtoi(list.now_cnt.GetString());
    if (m_shownCount > 0) {
        AddDayGroups(*m_panel);
    }
    // Measured only now, because the note and the groups decide where the content ends.
    const bool fixed = kListTop + GetContentBottom(*m_panel) < kNavigatorTop;
    const auto onPage = [this](CPageChoice choice) {
        // Replace is given only the mode, so the chosen page has to be in m_page before it is
        // called.
        m_page = choice.page;
        Replace(m_mode);
    };
    AddListNavigator(m_controls, *this, m_panel, ID_NAVIGATOR, onPage, _wtoi(list.tot_page.GetString()),
                     m_page, fixed);
    if (m_mode == EDiaryItemMode::Normal) {
        AddContentTabBar(m_controls, ID_TAB_BAR);
    }
}

void CDiaryItemScreen::AddTitleBar()
{
    auto* title = m_controls.Add(new CTitleBar);
    if (m_mode == EDiaryItemMode::Normal) {
        title->Setup(ID_TITLE_BAR, u"다이어리 댓글", &kBackButtonImages, &kWriteButtonImages);
    } else {
        title->Setup(ID_TITLE_BAR, u"댓글 삭제", &kCancelButtonImages, &kDeleteModeRightImages);
    }
    title->SetButtonActions([this] { OnTitleLeft(); }, [this] { OnTitleRight(); });
    AddChild(title);
}

void CDiaryItemScreen::AddNote(CVerticalPanel& panel)
{
    auto* note = m_controls.Add(new CEntryListPanel);
    note->SetCaption(m_date);
    note->Create(ID_NOTE_PANEL, kGroupX, 0, kGroupWidth, 0);
    auto* row = m_controls.Add(new CNoteRow);
    row->SetText(m_note);
    row->Create(ID_NOTE_ROW, 0, kRowTop, kGroupWidth, 0);
    AppendRowBelow(note, row);
    panel.AppendChild(note);
    // The whole note opens the entry.
    auto* button = m_controls.Add(new CImageButton);
    // The button copies the row's rectangle, so it has to come after the row is created and
    // placed: the row is created with height 0 and its place follows from AppendRowBelow.
    button->Create(ID_NOTE_BUTTON, row->m_rect.left, row->m_rect.top, row->GetWidth(), row->GetHeight());
    button->m_clicked.Bind(*this, &CDiaryItemScreen::OpenWholeEntry);
    note->AddChild(button);
}

bool CDiaryItemScreen::IsMine(const CString& writerId) const
{
    return writerId == ReadSettingValue(kSettingMyId);
}

// Walks the answer in order, relying on replies following their comment. Comments of days A, B, A
// make two groups, the third comment joining the first group; a reply stays with its comment even
// when its own date is another day.
void CDiaryItemScreen::AddDayGroups(CVerticalPanel& panel)
{
    const CSimpleArray<CDiaryReplyItem>& comments = m_commentsRequest.GetList().comments;
    // A group per day of the comments; a reply joins the group of the comment before it.
    std::map<std::u16string, CEntryListPanel*> groupOfDay;
    // Keeps the groups in the order their days first appear, where the map would sort them by day
    // text.
    std::vector<CEntryListPanel*> groups;
    CEntryListPanel* group = nullptr;
    bool commentCheckable = false;
    for (int i = 0; i < comments.GetSize(); ++i) {
        const CDiaryReplyItem& item = comments[i];
        // A comment names itself as its parent: number 12 with parent 12 is a comment, number 15
        // with parent 12 a reply to it.
        const bool isComment = item.diary_parent_reply_seq == item.diary_reply_seq;
        const std::u16string day = item.diary_reply_date.Left(kDayLength).Str();
        // The null test also covers a page that begins with a reply: it gets a group under its own
        // date.
        if (group == nullptr || (isComment && groupOfDay.find(day) == groupOfDay.end())) {
            // The ids 100 to 199 allow 100 groups. An item needing one more ends the walk, and the
            // rest of the answer gets no rows.
            if (static_cast<int>(groups.size()) > ID_LAST_GROUP - ID_FIRST_GROUP) {
                break;
            }
            group = m_controls.Add(new CEntryListPanel);
            group->Create(ID_FIRST_GROUP + static_cast<int>(groups.size()), kGroupX, 0, kGroupWidth, 0);
            groupOfDay.emplace(day, group);
            groups.push_back(group);
        } else if (isComment) {
            // Reached only when the day is already in the map, so the lookup can't insert a null
            // group.
            group = groupOfDay[day];
        }
        const bool mine = IsOwnPage() || IsMine(item.diary_reply_id);
        if (isComment) {
            // Remembered for the replies that follow, which can be ticked under a comment the
            // member may delete, whoever wrote them.
            commentCheckable = mine;
            auto* row = m_controls.Add(new CGuestbookEntryRow);
            row->SetWriterName(item.diary_reply_nm);
            row->SetDate(item.diary_reply_date);
            row->SetBodyText(item.diary_reply_message);
            row->SetEntryId(item.diary_reply_seq);
            row->SetIndex(i);
            if (m_mode == EDiaryItemMode::Normal) {
                row->SetMode(ENTRY_MODE_REPLY);
            } else {
                row->SetMode(mine ? ENTRY_MODE_DELETE : ENTRY_MODE_NONE);
            }
            row->m_tapped.Set([this, i](ERowPart part) { OnEntryTapped(part, i); });
            row->Create(CGuestbookEntryRow::kId, 0, kRowTop, kGroupWidth, 0);
            AppendRowBelow(group, row);
        } else {
            auto* row = m_controls.Add(new CReplyRow);
            row->SetName(item.diary_reply_nm);
            row->SetDate(item.diary_reply_date);
            row->SetText(item.diary_reply_message);
            row->SetReplyId(item.diary_reply_seq);
            // The parent's number, the same value the comment's row carries as its entry id, ties
            // the reply to its comment.
            row->SetEntryId(item.diary_parent_reply_seq);
            row->SetIndex(i);
            const bool checkable = m_mode != EDiaryItemMode::Normal && (mine || commentCheckable);
            row->SetMode(checkable ? CReplyRow::kDeleteMode : 0);
            row->Create(CReplyRow::kId, 0, kRowTop, kGroupWidth, 0);
            AppendRowBelow(group, row);
        }
    }
    // Appended after the walk, since a later comment can still add a row to an earlier group.
    for (CEntryListPanel* made : groups) {
        panel.AppendChild(made);
    }
}

// The groups are found again by their id range, which leaves out the note's panel with its id 50.
std::vector<CEntryListPanel*> CDiaryItemScreen::GetGroups() const
{
    return FindDayGroups(m_panel, ID_FIRST_GROUP, ID_LAST_GROUP);
}
