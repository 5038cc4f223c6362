/*
 * Shows the new guestbook entries of one year, a page at a time, from the member's blog when a
 * blog id is stored and from the home page otherwise. Opening or reshowing the screen reads the
 * member state, submits the list request of that mode and builds the controls once OnList gets the
 * answer. A tap on a row either looks up the writer's main id and opens that guestbook, or opens
 * the text input for a reply. Both keep the tapped index in m_selected, and the later steps find
 * the entry again in the result still held by the list request. The mode must therefore be read
 * before a list is requested, built or searched.
 */
#include "screens/home/news/GuestbookNewsScreen.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/news/NewsNavigation.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/InputResult.h"
#include "shell/Application.h"
#include "shell/BlogId.h"
#include "shell/DateTimeText.h"
#include "shell/ScreenManager.h"
#include "ui/CountCaptionRow.h"
#include "ui/EntryListPanel.h"
#include "ui/EntryListWalks.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/NewsMenuBar.h"
#include "ui/PageNavigator.h"
#include "ui/VerticalPanel.h"

#include "platform/Time.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The home list starts at 147, which is the 72 of the blog list plus the 75 of the count row. The
// bottom spaces differ by the same 75 (228 and 153), so both views end at the same height: with a
// page height of 800, 147 + 800 - 228 and 72 + 800 - 153 both give 719. A change to the count
// row's height has to go into kListTop and kListBottomSpace alike.
constexpr int kListTop = 147;
constexpr int kListBottomSpace = 228; // the count row above, the tab bar below
constexpr int kBlogListTop = 72;
constexpr int kBlogListBottomSpace = 153;
constexpr int kNavigatorSpace = 81;
constexpr int kNavigatorTop = 575;
constexpr int kGroupX = 15;
constexpr int kGroupWidth = 450;
constexpr int kVisitTimeStyle = 1;

constexpr const char16_t* kEmptyText = u"방명록에 작성된 내용이 없습니다.\n오랜만에, 이음물결넘기 어때요?";
constexpr const char16_t* kUnusedText = u"사용하고 있지 않는 메뉴 입니다.";
constexpr const char16_t* kBlogEmptyText = u"방명록에 작성된 내용이 없습니다.";
constexpr const char16_t* kBlogClosedText = u"방명록이 닫혀 있습니다.";
constexpr const char16_t* kMenuClosedText = u"해당 메뉴가 닫혀 있습니다.";

// The error path of every call but the writer's main id: the service's description, else the
// generic text with the status. A block notice completes the pending transition and opens the
// service-blocked screen. The pending transition is cancelled first, unless the screen was built
// before the call (a reply), which then shows under the message.
constexpr SAnswerRow DescribedFailure(EPending pending)
{
    return {.statuses = ANSWER_FAILED,
            .step = EAnswerStep::Box,
            .pending = pending,
            .close = EBoxClose::Reports,
            .descriptionPrefix = u""};
}
constexpr SAnswerRow NumberedFailure(EPending pending)
{
    return {.statuses = ANSWER_FAILED,
            .step = EAnswerStep::Box,
            .pending = pending,
            .text = kServiceUnavailableStatusLastText,
            .textChoice = EBoxText::RowTextWithStatus,
            .close = EBoxClose::Reports};
}

// A page of the list; a closed guestbook builds its closed page.
constexpr SAnswerRow kListAnswers[] = {
    {.statuses = ANSWER_503, .step = EAnswerStep::Closed},
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    DescribedFailure(EPending::Cancel),
    NumberedFailure(EPending::Cancel),
};
// The blog service's 403 counts as closed here too, while the home list takes only 503 that way.
// As in the other tables, the described failure row stands before the numbered one, which is its
// fallback for the same statuses.
constexpr SAnswerRow kBlogListAnswers[] = {
    {.statuses = ANSWER_403 | ANSWER_503, .step = EAnswerStep::Closed},
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    DescribedFailure(EPending::Cancel),
    NumberedFailure(EPending::Cancel),
};
// The reply goes back from the input screen, whose result the screen has built its page for. A
// reply the service takes opens the own guestbook; a closed menu cancels the going back, so the
// input stays with its text and may be sent again.
constexpr SAnswerRow kReplyAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204 | ANSWER_503,
     .step = EAnswerStep::Box,
     .text = kMenuClosedText,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::NotExamined},
    DescribedFailure(EPending::Complete),
    NumberedFailure(EPending::Complete),
};
// The blog's reply opens the blog guestbook also when the service has nothing to say (204) and
// when the guestbook is closed (503).
constexpr SAnswerRow kBlogReplyAnswers[] = {
    {.statuses = ANSWER_503, .step = EAnswerStep::Closed},
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    DescribedFailure(EPending::Complete),
    NumberedFailure(EPending::Complete),
};
constexpr SAnswerRow kMainIdAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceDelayedText,
     .textChoice = EBoxText::RowText,
     .close = EBoxClose::Reports},
};

// The parts of a service date: where year, month, day, hour and minute start in the text.
struct SDateLayout
{
    // Zero-based offsets into the date text, used with fixed lengths of 4 for the year and 2 for
    // the other parts.
    int year;
    int month;
    int day;
    int hour;
    int minute;
    // Entries whose dates agree in this many leading characters fall into one group: 8 for
    // "20240305143000", 10 for "2024-03-05 14:30:00".
    int dayLength; // of the part that names the day
};
// "YYYYMMDDHHMMSS" (home page) and "YYYY-MM-DD HH:MM:SS" (blog).
constexpr SDateLayout kHomeDates{0, 4, 6, 8, 10, 8};
constexpr SDateLayout kBlogDates{0, 5, 8, 11, 14, 10};

// Both layouts give the same caption: "20240305143000" and "2024-03-05 14:30:00" become
// "2024-03-05".
CString DayCaption(const CString& date, const SDateLayout& layout)
{
    return date.Mid(layout.year, 4) + u"-" + date.Mid(layout.month, 2) + u"-" + date.Mid(layout.day, 2);
}

// Seconds are dropped: "20240305143059" gives "14:30" with the home layout.
CString TimeText(const CString& date, const SDateLayout& layout)
{
    return date.Mid(layout.hour, 2) + u":" + date.Mid(layout.minute, 2);
}

// The year by the device's local clock, not by the service's.
int CurrentYear()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now.wYear;
}

// One entry of either list, as the rows show it.
struct SEntryView
{
    // The pointers lead into the items of the list request's result and own nothing. A view is
    // good only while that result stays unchanged, which holds for the length of one build.
    const CString* writerName;
    const CString* content;
    const CString* writeTime;
    const CString* entryId; // null: the row keeps none
    int secret;
};

// Stacks the entries into date groups in the panel; the groups get ids from the first on. A tap on
// a row goes to the function with the entry's index.
void AddEntryGroups(CControlList& controls, CVerticalPanel& panel, const CSimpleArray<SEntryView>& entries,
                    const SDateLayout& layout, int firstGroupId,
                    const std::function<void(int, ERowPart)>& tapped)
{
    CEntryListPanel* group = nullptr;
    CString day;
    int groupId = firstGroupId;
    // A group takes neighbouring entries of the same day, so the entries must come ordered by
    // date. Entries of March 5, 5 and 4 give two groups with the ids firstGroupId and firstGroupId
    // + 1; a March 5 entry after those would start a third group with the same caption as the
    // first.
    for (int i = 0; i < entries.GetSize(); ++i) {
        const SEntryView& entry = entries[i];
        const CString entryDay = entry.writeTime->Left(layout.dayLength);
        // The finished group goes into the panel only when the next day begins, so the panel
        // receives it with its rows already in it.
        if (group == nullptr || entryDay != day) {
            if (group != nullptr) {
                panel.AppendChild(group);
            }
            day = entryDay;
            group = controls.Add(new CEntryListPanel);
            group->SetCaption(DayCaption(*entry.writeTime, layout));
            group->Create(groupId++, kGroupX, 0, kGroupWidth, 0);
        }
        auto* row = controls.Add(new CGuestbookEntryRow);
        row->SetWriterName(*entry.writerName);
        row->SetSubText(u"님 방명록 새글");
        row->SetDateHighlighted(0);
        row->SetDate(TimeText(*entry.writeTime, layout));
        row->SetMode(ENTRY_MODE_REPLY);
        row->SetHighlighted(entry.secret);
        row->SetBodyText(*entry.content);
        row->SetTinted(0);
        if (entry.entryId != nullptr) {
            row->SetEntryId(*entry.entryId);
        }
        row->Create(CGuestbookEntryRow::kId, 0, 15, kGroupWidth, 0);
        // The index counts through the whole list and does not restart with a group, because the
        // tap handlers use it to find the entry in the request's result.
        row->SetIndex(i);
        // The function is captured by copy: the parameter is a reference to the caller's
        // temporary, which is gone by the time a row is tapped.
        row->m_tapped.Set([tapped, i](ERowPart part) { tapped(i, part); });
        AppendRowBelow(group, row);
    }
    // The last group has no following day to push it into the panel, so it is added here. With no
    // entries there is no group and the panel stays empty.
    if (group != nullptr) {
        panel.AppendChild(group);
    }
}

} // namespace

CGuestbookNewsScreen::CGuestbookNewsScreen()
    : CGuestbookNewsScreen(SGuestbookNewsOpening{.year = CurrentYear()})
{}

// A year of 0 stands for the current year and the page is kept, so m_year is a real year by the
// time a list is requested.
CGuestbookNewsScreen::CGuestbookNewsScreen(SGuestbookNewsOpening opening)
    : CTypedScreen(opening.year != 0 ? opening
                                     : SGuestbookNewsOpening{.year = CurrentYear(), .page = opening.page})
{}

CGuestbookNewsScreen::~CGuestbookNewsScreen()
{
    m_controls.DeleteAll();
}

// The member state comes first, since RequestList picks the service by m_blogMode.
void CGuestbookNewsScreen::OnOpening(const SGuestbookNewsOpening& opening)
{
    ReadMemberState();
    m_year = opening.year;
    m_page = opening.page;
    RequestList();
}

void CGuestbookNewsScreen::OnShownAgain()
{
    ReadMemberState();
    RequestList();
}

// A stored blog id alone switches the screen to blog mode. The visit marks are loaded after the
// member is set, as they belong to that member's id.
void CGuestbookNewsScreen::ReadMemberState()
{
    m_visitState.SetMember(ReadSettingValue(kSettingMyId), u"visit");
    m_visitState.Load();
    m_blogMode = ReadSettingValue(kSettingMyBlogId).IsEmpty() ? 0 : 1;
}

// Runs when the input screen hands its result back. A confirmed text is sent as a reply to the
// entry at m_selected, taken from the list loaded before the input was opened, so no new list may
// be requested in between.
void CGuestbookNewsScreen::HandleReplyInput(const CInputResult& input)
{
    ReadMemberState();
    if (input.m_code != INPUT_RESULT_CONFIRMED) {
        // The page went with the screen into the history: it is asked for again.
        RequestList();
        return;
    }
    if (m_blogMode != 0) {
        SendBlogReply(input.m_text, input.m_secret);
    } else {
        SendReply(input.m_text, input.m_secret);
    }
}

// Both services count pages from 1 while m_page counts from 0, so the first page is asked for as
// 1. The blog takes its numbers as text and has the year as its guestbook number. Either answer
// ends in OnList.
void CGuestbookNewsScreen::RequestList()
{
    CString year;
    year.Format(u"%d", m_year);
    if (m_blogMode != 0) {
        CString page;
        page.Format(u"%d", m_page + 1);
        m_blogListRequest.SetOwnerId(ReadSettingValue(kSettingMyBlogId));
        m_blogListRequest.SetGuestbookNo(year);
        m_blogListRequest.SetPage(page);
        m_blogListRequest.SetPerPage(u"9");
        m_blogListRequest.SetSearch(u"");
        m_blogListRequest.SetShowAll(u"n");
        m_calls.Submit(m_blogListRequest, kBlogListAnswers, &CGuestbookNewsScreen::OnList);
        return;
    }
    m_listRequest.SetOwnerId(ReadSettingValue(kSettingMyId));
    m_listRequest.SetYear(year);
    m_listRequest.SetPage(m_page + 1);
    m_calls.Submit(m_listRequest, kListAnswers, &CGuestbookNewsScreen::OnList);
}

namespace {

// Null for an index outside the loaded list, such as -1 or 9 in a list of 9. The entry found stays
// owned by the request.
const CGuestbookEntryItem* FindHomeEntry(CGuestbookListRequest& request, int index)
{
    const CSimpleArray<CGuestbookEntryItem>& entries = request.GetList().entries;
    return index >= 0 && index < entries.GetSize() ? &entries[index] : nullptr;
}

const CBlogGuestbookItem* FindBlogEntry(CBlogGuestbookListRequest& request, int index)
{
    const CSimpleArray<CBlogGuestbookItem>& entries = request.GetGuestbook().entries;
    return index >= 0 && index < entries.GetSize() ? &entries[index] : nullptr;
}

} // namespace

// Without the selected entry there is nothing to reply to, so the list is loaded again and the
// text is not sent.
void CGuestbookNewsScreen::SendReply(const CString& text, int secret)
{
    const CGuestbookEntryItem* entry = FindHomeEntry(m_listRequest, m_selected);
    if (entry == nullptr) {
        RequestList();
        return;
    }
    m_replyRequest.SetOwnerId(ReadSettingValue(kSettingMyId));
    // The year comes from the entry's own date, not from m_year: "20240305143000" gives "2024".
    m_replyRequest.SetYear(entry->write_dt.Left(4));
    m_replyRequest.SetEntryNo(entry->item_seq);
    m_replyRequest.SetText(text);
    m_replyRequest.SetSecret(secret);
    // The page the member replied from shows under whatever the reply leads to.
    BuildScreen();
    m_calls.Submit(m_replyRequest, kReplyAnswers, &CGuestbookNewsScreen::OnReplied);
}

void CGuestbookNewsScreen::SendBlogReply(const CString& text, int secret)
{
    const CBlogGuestbookItem* entry = FindBlogEntry(m_blogListRequest, m_selected);
    if (entry == nullptr) {
        RequestList();
        return;
    }
    // The reply is written in the member's own guestbook, so the same blog id is both owner and
    // writer.
    const CString blogId = ReadSettingValue(kSettingMyBlogId);
    CString secretText;
    secretText.Format(u"%d", secret);
    m_blogReplyRequest.SetOwnerId(blogId);
    m_blogReplyRequest.SetWriterId(blogId);
    m_blogReplyRequest.SetListNo(entry->list_no);
    m_blogReplyRequest.SetSecretYn(secretText);
    m_blogReplyRequest.SetText(text);
    m_blogReplyRequest.SetGuestbookNo(entry->write_dt.Left(4));
    m_blogReplyRequest.SetEntryNo(entry->list_no);
    BuildScreen();
    m_calls.Submit(m_blogReplyRequest, kBlogReplyAnswers, &CGuestbookNewsScreen::OnReplied);
}

// The visit marks are saved here, so marks made while the screen was in use are kept. The controls
// are deleted after the base class has released the screen they are children of.
void CGuestbookNewsScreen::Release()
{
    m_visitState.Save();
    CScreen::Release();
    DeleteControls();
}

void CGuestbookNewsScreen::DeleteControls()
{
    m_controls.DeleteAll();
}

// m_open is set before the build because the list builders choose the closed page by it. The
// transition is completed last, when the screen has its controls. An empty answer needs no branch:
// the builders go by the total in the result.
void CGuestbookNewsScreen::OnList(EAnswerStep step)
{
    if (step == EAnswerStep::Closed) {
        m_open = 0;
    }
    BuildScreen();
    GetScreenManager()->CompleteTransition();
}

void CGuestbookNewsScreen::OnReplied(EAnswerStep step)
{
    if (step == EAnswerStep::Closed) {
        m_open = 0;
    }
    // The own guestbook (the blog's in blog mode), over this page built for the reply. The list is
    // asked for again when the member comes back, not now: its answer would come while the
    // guestbook opens over this screen.
    GetScreenManager()->CompleteTransition();
    // The owner is the member, so no name is passed along.
    OpenGuestbookOf(ReadSettingValue(m_blogMode != 0 ? kSettingMyBlogId : kSettingMyId), CString(),
                    m_blogMode != 0);
}

void CGuestbookNewsScreen::OpenGuestbookOf(const CString& ownerId, const CString& ownerName, bool blog)
{
    if (blog) {
        GetScreenManager()->OpenScreen(NewScreen(SBlogGuestbookOpening{.kind = EBlogGuestbookKind::ById,
                                                                       .ownerId = ownerId,
                                                                       .ownerName = ownerName}),
                                       nullptr);
        return;
    }
    GetScreenManager()->OpenScreen(
        NewScreen(
            SGuestbookOpening{.kind = EGuestbookKind::Visit, .ownerId = ownerId, .ownerName = ownerName}),
        nullptr);
}

// Second half of VisitWriter. If the selected entry is no longer in the list, nothing is opened.
void CGuestbookNewsScreen::OnWriterMainId()
{
    const CString mainId = m_mainIdRequest.GetMainId().main_id;
    CString writerName;
    if (m_blogMode != 0) {
        const CBlogGuestbookItem* entry = FindBlogEntry(m_blogListRequest, m_selected);
        if (entry == nullptr) {
            return;
        }
        // In blog mode the entry is marked only now, after the lookup has succeeded; on the home
        // page VisitWriter has marked it already.
        MarkVisited(entry->item_seq);
        writerName = entry->writer_nm;
    } else {
        const CGuestbookEntryItem* entry = FindHomeEntry(m_listRequest, m_selected);
        if (entry == nullptr) {
            return;
        }
        writerName = entry->writer_nm;
    }
    // The kind of guestbook follows from the writer's main id, not from this screen's mode: a home
    // page member may have a blog as main id, and the other way round.
    OpenGuestbookOf(mainId, writerName, IsBlogId(mainId));
}

// Rebuilds everything from the results held by the requests, so it can run again without a new
// call, as it does before a reply is sent. The children are removed before the controls are
// deleted; the other order would leave the screen holding pointers to deleted controls.
void CGuestbookNewsScreen::BuildScreen()
{
    RemoveAllChildren();
    DeleteControls();
    AddNewsMenuBar(*m_controls.Add(new CNewsMenuBar), *this, ID_MENU_BAR, NEWS_MENU_GUESTBOOK);
    if (m_blogMode != 0) {
        BuildBlogList();
    } else {
        BuildHomeList();
    }
    AddMemberTabBar(m_controls, *this, ID_TAB_BAR, kTabs, CString(), -1, this);
    Invalidate();
}

void CGuestbookNewsScreen::BuildHomeList()
{
    const CGuestbookListResult& list = m_listRequest.GetList();
    if (list.tot_num == 0 || m_open == 0) {
        BuildEmptyState(true);
        return;
    }
    auto* countRow = m_controls.Add(new CCountCaptionRow);
    countRow->m_count = list.new_cnt;
    countRow->Create(ID_COUNT, 0, 72, 480, 75);
    AddChild(countRow);
    const RECT view{0, kListTop, GetWidth(), kListTop + GetPageHeight(*this) - kListBottomSpace};
    CVerticalPanel* panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, view);
    CSimpleArray<SEntryView> entries;
    // The service's own count limits the rows, but never beyond the entries received: a p_vi_num
    // of 9 with 7 entries gives 7. Rows are taken from the front, so a row's index is also its
    // place in list.entries.
    const int count = std::min(list.p_vi_num, list.entries.GetSize());
    for (int i = 0; i < count; ++i) {
        const CGuestbookEntryItem& item = list.entries[i];
        entries.Add(SEntryView{&item.writer_nm, &item.content, &item.write_dt, nullptr, item.is_secret});
    }
    AddEntryGroups(m_controls, *panel, entries, kHomeDates, ID_FIRST_GROUP,
                   [this](int index, ERowPart part) { OnRowTapped(index, part); });
    // True when the entries leave room for the navigator within the view. With a page height of
    // 800 the view is 572 high: content ending at 400 gives 481 and is fixed, content ending at
    // 500 gives 581 and is not.
    const bool fixed = GetContentBottom(*panel) + kNavigatorSpace < GetPageHeight(*this) - kListBottomSpace;
    AddListNavigator(m_controls, *this, panel, ID_NAVIGATOR, PageChoice(), list.tot_page, m_page, fixed);
}

void CGuestbookNewsScreen::BuildBlogList()
{
    const CBlogGuestbookListResult& list = m_blogListRequest.GetGuestbook();
    if (list.totalcount == 0 || m_open == 0) {
        BuildEmptyState(false);
        return;
    }
    const RECT view{0, kBlogListTop, GetWidth(), kBlogListTop + GetPageHeight(*this) - kBlogListBottomSpace};
    CVerticalPanel* panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, view);
    CSimpleArray<SEntryView> entries;
    for (int i = 0; i < list.entries.GetSize(); ++i) {
        const CBlogGuestbookItem& item = list.entries[i];
        entries.Add(SEntryView{&item.writer_nm, &item.content, &item.write_dt, &item.item_seq,
                               item.is_secret == u"1" ? 1 : 0});
    }
    AddEntryGroups(m_controls, *panel, entries, kBlogDates, ID_FIRST_GROUP,
                   [this](int index, ERowPart part) { OnRowTapped(index, part); });
    // Here the test is against a set position instead of the page height: content ending at 502
    // reaches 574 on the screen and is fixed, content ending at 503 reaches 575 and is not.
    const bool fixed = kBlogListTop + GetContentBottom(*panel) < kNavigatorTop;
    AddListNavigator(m_controls, *this, panel, ID_NAVIGATOR, PageChoice(), list.totalpage, m_page, fixed);
}

// The blog and a closed home guestbook get a text only. An open but empty home guestbook also gets
// the friend list button and the navigator.
void CGuestbookNewsScreen::BuildEmptyState(bool homePage)
{
    const RECT textRect{0, 187, 480, 428};
    if (!homePage) {
        AddEmptyMessage(m_controls, *this, ID_EMPTY_TEXT, textRect,
                        m_open != 0 ? kBlogEmptyText : kBlogClosedText, m_emptyStyle);
        return;
    }
    if (m_open == 0) {
        AddEmptyMessage(m_controls, *this, ID_EMPTY_TEXT, textRect, kUnusedText, m_emptyStyle);
        return;
    }
    AddEmptyMessage(m_controls, *this, ID_EMPTY_TEXT, textRect, kEmptyText, m_emptyStyle);
    // The button of the other news screens' empty state, at the same place and size, so that it
    // stays on the screen.
    AddFriendListButton(m_controls, *this, ID_EMPTY_BUTTON, 345, kTabs, *this);
    // There is no panel to scroll with, so the navigator is fixed and told of a single page. Its
    // choices still go to OpenPage.
    AddListNavigator(m_controls, *this, nullptr, ID_NAVIGATOR, PageChoice(), 1, 0, true);
}

void CGuestbookNewsScreen::OnRowTapped(int index, ERowPart part)
{
    if (part == ERowPart::Row) {
        VisitWriter(index);
    } else if (part == ERowPart::Reply) {
        OpenReplyInput(index);
    }
}

std::function<void(CPageChoice)> CGuestbookNewsScreen::PageChoice()
{
    return [this](CPageChoice choice) { OpenPage(choice); };
}

// Another page or year is a new screen in place of this one, not a reload. A year choice starts at
// its first page: from page 3 of 2024, choosing 2023 opens page 0 of 2023, while choosing page 4
// stays in 2024.
void CGuestbookNewsScreen::OpenPage(const CPageChoice& choice)
{
    GetScreenManager()->ReplaceTopScreen(
        NewScreen(SGuestbookNewsOpening{.year = choice.yearFlag != 0 ? choice.year : m_year,
                                        .page = choice.yearFlag != 0 ? 0 : choice.page}),
        nullptr);
}

// The index is kept before the input opens, since the result that comes back carries only the
// text, the secret flag and how the input ended, not the entry.
void CGuestbookNewsScreen::OpenReplyInput(int index)
{
    m_selected = index;
    m_results.OpenForResult(STextInputOpening{.handBack = EHandBack::ToOpener, .title = u"방명록쓰기"},
                            [this](const CInputResult& input) { HandleReplyInput(input); });
}

// The row knows the writer's id, but the guestbook is opened by main id, so that is asked for
// first and OnWriterMainId does the opening. m_selected lets it find the same entry again.
void CGuestbookNewsScreen::VisitWriter(int index)
{
    m_selected = index;
    CString writer;
    if (m_blogMode != 0) {
        const CBlogGuestbookItem* entry = FindBlogEntry(m_blogListRequest, index);
        if (entry == nullptr) {
            return;
        }
        writer = entry->writer_id;
    } else {
        const CGuestbookEntryItem* entry = FindHomeEntry(m_listRequest, index);
        if (entry == nullptr) {
            return;
        }
        MarkVisited(entry->item_seq);
        writer = entry->writer_id;
    }
    m_mainIdRequest.SetMemberId(writer);
    m_calls.Submit(m_mainIdRequest, kMainIdAnswers, &CGuestbookNewsScreen::OnWriterMainId);
}

// Puts the current time under the entry's item_seq in the visit state. The mark lasts beyond this
// screen once Release saves it.
void CGuestbookNewsScreen::MarkVisited(const CString& key)
{
    CString now;
    FormatCurrentTime(now, kVisitTimeStyle);
    m_visitState.Mark(key, now);
}
