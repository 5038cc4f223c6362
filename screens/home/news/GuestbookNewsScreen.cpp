#include "screens/home/news/GuestbookNewsScreen.h"
#include "screens/common/SettingValue.h"
#include "shell/BlogId.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/news/NewsControls.h"
#include "screens/home/news/NewsNavigation.h"
#include "screens/writing/forms/InputResult.h"
#include "screens/writing/forms/TextInputScreen.h"
#include "shell/Application.h"
#include "shell/DateTimeText.h"
#include "shell/ScreenManager.h"
#include "ui/CountCaptionRow.h"
#include "ui/EntryListPanel.h"
#include "ui/EntryListWalks.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/MessageBoxes.h"
#include "ui/NewsMenuBar.h"
#include "ui/PageNavigator.h"
#include "ui/TabBar.h"
#include "ui/VerticalPanel.h"

#include "service/xml/ApiErrorInfo.h"

#include "platform/Time.h"

#include <algorithm>

namespace {

constexpr int kListTop = 147;
constexpr int kListBottomSpace = 228; // the count row above, the tab bar below
constexpr int kBlogListTop = 72;
constexpr int kBlogListBottomSpace = 153;
constexpr int kNavigatorSpace = 81;
constexpr int kNavigatorTop = 575;
constexpr int kGroupX = 15;
constexpr int kGroupWidth = 450;
constexpr int kVisitKind = 4;
constexpr int kVisitTimeStyle = 1;

constexpr const char16_t* kEmptyText = u"방명록에 작성된 내용이 없습니다.\n오랜만에, 이음물결넘기 어때요?";
constexpr const char16_t* kUnusedText = u"사용하고 있지 않는 메뉴 입니다.";
constexpr const char16_t* kBlogEmptyText = u"방명록에 작성된 내용이 없습니다.";
constexpr const char16_t* kBlogClosedText = u"방명록이 닫혀 있습니다.";
constexpr const char16_t* kMenuClosedText = u"해당 메뉴가 닫혀 있습니다.";
constexpr const char16_t* kDelayedText =
    u"일시적으로 서비스 연결이 지연되고 있습니다. 잠시 후 다시 시도해 주세요.";

// The parts of a service date: where year, month, day, hour and minute start in the text.
struct SDateLayout
{
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int dayLength; // of the part that names the day
};
// "YYYYMMDDHHMMSS" (home page) and "YYYY-MM-DD HH:MM:SS" (blog).
constexpr SDateLayout kHomeDates{0, 4, 6, 8, 10, 8};
constexpr SDateLayout kBlogDates{0, 5, 8, 11, 14, 10};

CString DayCaption(const CString& date, const SDateLayout& layout)
{
    return date.Mid(layout.year, 4) + u"-" + date.Mid(layout.month, 2) + u"-" + date.Mid(layout.day, 2);
}

CString TimeText(const CString& date, const SDateLayout& layout)
{
    return date.Mid(layout.hour, 2) + u":" + date.Mid(layout.minute, 2);
}

int CurrentYear()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now.wYear;
}

// One entry of either list, as the rows show it.
struct SEntryView
{
    const CString* writerName;
    const CString* content;
    const CString* writeTime;
    const CString* entryId; // null: the row keeps none
    int secret;
};

// Stacks the entries into date groups in the panel; the groups get ids from the first on.
void AddEntryGroups(CControlList& controls, CVerticalPanel& panel, const CSimpleArray<SEntryView>& entries,
                    const SDateLayout& layout, int firstGroupId)
{
    CEntryListPanel* group = nullptr;
    CString day;
    int groupId = firstGroupId;
    for (int i = 0; i < entries.GetSize(); ++i) {
        const SEntryView& entry = entries[i];
        const CString entryDay = entry.writeTime->Left(layout.dayLength);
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
        row->SetIndex(i);
        AppendRowBelow(group, row);
    }
    if (group != nullptr) {
        panel.AppendChild(group);
    }
}

} // namespace

CGuestbookNewsScreen::CGuestbookNewsScreen() : m_year(CurrentYear())
{}

CGuestbookNewsScreen::~CGuestbookNewsScreen()
{
    m_controls.DeleteAll();
}

void CGuestbookNewsScreen::OnArgs(CNavArg* argument)
{
    m_visitState.SetMember(ReadSettingValue(u"TidOrivoMe"), u"visit");
    m_visitState.Load();
    m_blogMode = ReadSettingValue(u"TidBlogMe").IsEmpty() ? 0 : 1;
    if (argument != nullptr && HandleArg(argument) != 0) {
        return;
    }
    RequestList();
}

int CGuestbookNewsScreen::HandleArg(CNavArg* argument)
{
    if (m_replyPending != 0) {
        m_replyPending = 0;
        if (const auto* input = dynamic_cast<const CInputResult*>(argument)) {
            HandleReplyInput(*input);
            return 1;
        }
        return 0;
    }
    if (const auto* page = dynamic_cast<const CGuestbookNewsArg*>(argument);
        page != nullptr && page->m_kind == kPageArgKind) {
        m_year = page->m_year;
        m_page = page->m_page;
    }
    return 0;
}

void CGuestbookNewsScreen::HandleReplyInput(const CInputResult& input)
{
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

void CGuestbookNewsScreen::Submit(CApiRequest& request)
{
    SubmitNewsRequest(m_handover, request);
}

void CGuestbookNewsScreen::RequestList()
{
    CString year;
    year.Format(u"%d", m_year);
    if (m_blogMode != 0) {
        CString page;
        page.Format(u"%d", m_page + 1);
        m_blogListRequest.SetOwnerId(ReadSettingValue(u"TidBlogMe"));
        m_blogListRequest.SetAuthToken(ReadSettingValue(u"AuthorityKeyOrivo"));
        m_blogListRequest.SetParam6(year);
        m_blogListRequest.SetParam2(page);
        m_blogListRequest.SetParam3(u"9");
        m_blogListRequest.SetParam4(u"");
        m_blogListRequest.SetParam5(u"n");
        Submit(m_blogListRequest);
        return;
    }
    m_listRequest.SetParam1OrEmpty(ReadSettingValue(u"TidOrivoMe"));
    m_listRequest.SetAuthToken(ReadSettingValue(u"AuthorityKeyOrivo"));
    m_listRequest.SetParam2(year);
    m_listRequest.SetPage(m_page + 1);
    Submit(m_listRequest);
}

namespace {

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

void CGuestbookNewsScreen::SendReply(const CString& text, int secret)
{
    const CGuestbookEntryItem* entry = FindHomeEntry(m_listRequest, m_selected);
    if (entry == nullptr) {
        RequestList();
        return;
    }
    m_replyRequest.SetOwnerId(ReadSettingValue(u"TidOrivoMe"));
    m_replyRequest.SetParam2(entry->write_dt.Left(4));
    m_replyRequest.SetParam3(entry->item_seq);
    m_replyRequest.SetParam4(text);
    m_replyRequest.SetIntParam5(secret);
    m_replyRequest.SetAuthToken(ReadSettingValue(u"AuthorityKeyOrivo"));
    Submit(m_replyRequest);
}

void CGuestbookNewsScreen::SendBlogReply(const CString& text, int secret)
{
    const CBlogGuestbookItem* entry = FindBlogEntry(m_blogListRequest, m_selected);
    if (entry == nullptr) {
        RequestList();
        return;
    }
    const CString blogId = ReadSettingValue(u"TidBlogMe");
    CString secretText;
    secretText.Format(u"%d", secret);
    m_blogReplyRequest.SetOwnerId(blogId);
    m_blogReplyRequest.SetParam2(blogId);
    m_blogReplyRequest.SetParam3(entry->list_no);
    m_blogReplyRequest.SetParam4(secretText);
    m_blogReplyRequest.SetParam5(text);
    m_blogReplyRequest.SetParam7(entry->write_dt.Left(4));
    m_blogReplyRequest.SetParam8(entry->list_no);
    m_blogReplyRequest.SetAuthToken(ReadSettingValue(u"AuthorityKeyOrivo"));
    Submit(m_blogReplyRequest);
}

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

void CGuestbookNewsScreen::OnRequestDone(void* screen, CApiRequest* request)
{
    auto* self = static_cast<CGuestbookNewsScreen*>(screen);
    if (request == &self->m_listRequest) {
        self->OnListAnswer(self->m_listRequest, false);
    } else if (request == &self->m_blogListRequest) {
        self->OnListAnswer(self->m_blogListRequest, true);
    } else if (request == &self->m_replyRequest) {
        self->OnReplyAnswer();
    } else if (request == &self->m_blogReplyRequest) {
        self->OnBlogReplyAnswer();
    } else if (request == &self->m_mainIdRequest) {
        self->OnMainIdAnswer();
    }
}

void CGuestbookNewsScreen::OnListAnswer(CApiRequest& request, bool closedAlso403)
{
    const int status = request.GetStatus();
    if (status == 503 || (closedAlso403 && status == 403)) {
        m_open = 0;
    } else if (status != 200 && status != 204) {
        HandleError(request);
        return;
    }
    BuildScreen();
    GetScreenManager()->CompleteTransition();
}

void CGuestbookNewsScreen::OnReplyAnswer()
{
    const int status = m_replyRequest.GetStatus();
    if (status == 200) {
        m_guestbookArg.Clear();
        m_guestbookArg.m_kind = kVisitKind;
        m_guestbookArg.m_ownerId = ReadSettingValue(u"TidOrivoMe");
        OpenOwnGuestbookAfterReply();
        return;
    }
    if (status == 204 || status == 503) {
        BuildScreen();
        GetScreenManager()->CompleteTransition();
        ShowMessage(kMenuClosedText);
        return;
    }
    BuildScreen();
    GetScreenManager()->CompleteTransition();
    HandleError(m_replyRequest);
}

void CGuestbookNewsScreen::OnBlogReplyAnswer()
{
    const int status = m_blogReplyRequest.GetStatus();
    if (status == 503) {
        m_open = 0;
    }
    if (status == 200 || status == 204 || status == 503) {
        // The list is asked for again when the member comes back from the blog guestbook.
        m_blogArg.Clear();
        m_blogArg.m_kind = kVisitKind;
        m_blogArg.m_ownerId = ReadSettingValue(u"TidBlogMe");
        m_replyPending = 1;
        GetScreenManager()->CompleteTransition();
        GetScreenManager()->OpenScreen(NewBlogGuestbookScreen(1, 0), &m_blogArg);
        return;
    }
    BuildScreen();
    GetScreenManager()->CompleteTransition();
    HandleError(m_blogReplyRequest);
}

void CGuestbookNewsScreen::OpenOwnGuestbookAfterReply()
{
    m_replyPending = 1;
    GetScreenManager()->CompleteTransition();
    GetScreenManager()->OpenScreen(NewGuestbookScreen(1, 0), &m_guestbookArg);
}

void CGuestbookNewsScreen::OnMainIdAnswer()
{
    if (m_mainIdRequest.GetStatus() != 200) {
        const CApiErrorInfo& error = m_mainIdRequest.GetErrorInfo();
        if (IsBlockAnswer(error)) {
            OpenServiceBlockedScreen(error);
        } else {
            ShowMessage(kDelayedText);
        }
        return;
    }
    const CString mainId = m_mainIdRequest.GetMainId().main_id;
    CString writerName;
    if (m_blogMode != 0) {
        const CBlogGuestbookItem* entry = FindBlogEntry(m_blogListRequest, m_selected);
        if (entry == nullptr) {
            return;
        }
        MarkVisited(entry->item_seq);
        writerName = entry->writer_nm;
    } else {
        const CGuestbookEntryItem* entry = FindHomeEntry(m_listRequest, m_selected);
        if (entry == nullptr) {
            return;
        }
        writerName = entry->writer_nm;
    }
    if (IsBlogId(mainId)) {
        m_blogArg.Clear();
        m_blogArg.m_kind = kVisitKind;
        m_blogArg.m_ownerId = mainId;
        m_blogArg.m_ownerName = writerName;
        GetScreenManager()->OpenScreen(NewBlogGuestbookScreen(1, 0), &m_blogArg);
        return;
    }
    m_guestbookArg.Clear();
    m_guestbookArg.m_kind = kVisitKind;
    m_guestbookArg.m_ownerId = mainId;
    m_guestbookArg.m_ownerName = writerName;
    GetScreenManager()->OpenScreen(NewGuestbookScreen(1, 0), &m_guestbookArg);
}

void CGuestbookNewsScreen::HandleError(CApiRequest& request)
{
    const CApiErrorInfo& error = request.GetErrorInfo();
    if (IsBlockAnswer(error)) {
        OpenServiceBlockedScreen(error);
        return;
    }
    if (!error.Description.IsEmpty()) {
        ShowMessage(error.Description);
        return;
    }
    CString text;
    text.Format(u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[%d]",
                request.GetStatus());
    ShowMessage(text);
}

void CGuestbookNewsScreen::ShowMessage(LPCWSTR text)
{
    // No reply input is expected after a message. The flag is cleared now rather than when the
    // box closes: a screen whose opening the message cancels is gone by then.
    m_replyPending = 0;
    ShowErrorNotice(text);
}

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
    AddNewsTabBar(*m_controls.Add(new CTabBar), *this, ID_TAB_BAR, 123, 123);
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
    const int count = std::min(list.p_vi_num, list.entries.GetSize());
    for (int i = 0; i < count; ++i) {
        const CGuestbookEntryItem& item = list.entries[i];
        entries.Add(SEntryView{&item.writer_nm, &item.content, &item.write_dt, nullptr, item.is_secret});
    }
    AddEntryGroups(m_controls, *panel, entries, kHomeDates, ID_FIRST_GROUP);
    const bool fixed = GetContentBottom(*panel) + kNavigatorSpace < GetPageHeight(*this) - kListBottomSpace;
    AddListNavigator(m_controls, *this, panel, ID_NAVIGATOR, list.tot_page, m_page, fixed);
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
    AddEntryGroups(m_controls, *panel, entries, kBlogDates, ID_FIRST_GROUP);
    const bool fixed = kBlogListTop + GetContentBottom(*panel) < kNavigatorTop;
    AddListNavigator(m_controls, *this, panel, ID_NAVIGATOR, list.totalpage, m_page, fixed);
}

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
    AddPictureButton(m_controls, this, ID_EMPTY_BUTTON, RECT{160, 345, 322, 396}, 662, 663);
    AddListNavigator(m_controls, *this, nullptr, ID_NAVIGATOR, 1, 0, true);
}

void CGuestbookNewsScreen::OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t /*b*/)
{
    if (sender == nullptr) {
        return;
    }
    switch (sender->m_id) {
    case ID_MENU_BAR:
        OpenNewsMenuTarget(code, NEWS_MENU_GUESTBOOK);
        break;
    case ID_TAB_BAR:
        if (static_cast<int>(a) == NEWS_TAB_FRIENDS) {
            OpenFriendList();
        } else {
            OpenNewsTab(static_cast<int>(a), m_homeArg, m_blogHomeArg, 0);
        }
        break;
    case ID_NAVIGATOR:
        OpenPage(reinterpret_cast<const CPageChoice*>(a));
        break;
    case ID_EMPTY_BUTTON:
        OpenFriendList();
        break;
    case ID_ROW:
        if (code == CGuestbookEntryRow::kHeaderButtonId) {
            VisitWriter(static_cast<int>(a));
        } else if (code == CGuestbookEntryRow::kReplyButtonId) {
            OpenReplyInput(static_cast<int>(a));
        }
        break;
    default:
        break;
    }
}

void CGuestbookNewsScreen::OpenPage(const CPageChoice* choice)
{
    if (choice == nullptr) {
        return;
    }
    m_pageArg.m_kind = kPageArgKind;
    m_pageArg.m_year = choice->yearFlag != 0 ? choice->year : m_year;
    m_pageArg.m_page = choice->yearFlag != 0 ? 0 : choice->page;
    GetScreenManager()->ReplaceTopScreen(new CGuestbookNewsScreen, &m_pageArg);
}

void CGuestbookNewsScreen::OpenFriendList()
{
    OpenIeumListScreen();
}

void CGuestbookNewsScreen::OpenReplyInput(int index)
{
    m_selected = index;
    auto* input = new CTextInputScreen(this, u"방명록쓰기", 0, 0, nullptr, 0, 0, 1);
    input->SetSecretOption(0);
    m_replyPending = 1;
    GetScreenManager()->OpenScreen(input, nullptr);
}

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
    m_mainIdRequest.SetAuthToken(ReadSettingValue(u"AuthorityKeyOrivo"));
    m_mainIdRequest.SetParam3(writer);
    Submit(m_mainIdRequest);
}

void CGuestbookNewsScreen::MarkVisited(const CString& key)
{
    CString now;
    FormatCurrentTime(now, kVisitTimeStyle);
    m_visitState.Mark(key, now);
}
