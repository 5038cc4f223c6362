#include "screens/home/news/NotificationScreen.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/ieum/IeumRequestDetailScreen.h"
#include "shell/BlogId.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/ProgramEnd.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/news/NewsControls.h"
#include "screens/home/news/NewsNavigation.h"
#include "screens/home/page/HomeScreen.h"
#include "shell/Application.h"
#include "shell/DateTimeText.h"
#include "shell/ScreenManager.h"
#include "ui/Container.h"
#include "ui/CountLine.h"
#include "ui/FontTable.h"
#include "ui/IeumRequestRow.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/NewsMenuBar.h"
#include "ui/NotifyPostRow.h"
#include "ui/Palette.h"
#include "ui/RowList.h"
#include "ui/TabBar.h"
#include "ui/VerticalPanel.h"

#include "service/xml/ApiErrorInfo.h"

#include <algorithm>

namespace {

constexpr COLORREF kPageGrey = 0xF3F3F3;
constexpr COLORREF kDateColor = 0x71706D;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kCountColor = 0x3472DB;
constexpr UINT kLeftCentred = 36;  // DT_VCENTER | DT_SINGLELINE
constexpr UINT kMiddle = 37;       // DT_CENTER | DT_VCENTER | DT_SINGLELINE
constexpr UINT kRightCentred = 38; // DT_RIGHT | DT_VCENTER | DT_SINGLELINE
constexpr int kRowX = 16;
constexpr int kRowWidth = 450;
constexpr int kRowHeight = 70;
constexpr int kListRowHeight = 73;
constexpr int kTitleGap = 16;
constexpr int kBirthdayRowsCode = 1; // the birthday row's guestbook button

constexpr int kHomeKind = 12;
constexpr int kBlogHomeKind = 54;
constexpr int kBirthdayMode = 10;
constexpr int kBirthdayGuestbookKind = 3;
constexpr int kRequestKind = 0;

constexpr const char16_t* kMenuClosedText =
    u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다.";
constexpr const char16_t* kTabbedUnavailableText =
    u"일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.";

CString FormatNumber(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

// The new guestbook entries of the member's main home: the blog's when it is the blog.
int GuestbookCount(const CIntroResult& summary)
{
    return ReadSettingValue(u"TidBlogMe").IsEmpty() ? summary.update_visitbook_total_cnt
                                                    : summary.update_blog_visitbook_total_cnt;
}

// The index of the row that is the control, -1 when none is.
template <class TRow>
int FindRow(const CSimpleArray<TRow*>& rows, const CControl* control)
{
    for (int i = 0; i < rows.GetSize(); ++i) {
        if (static_cast<const CControl*>(rows[i]) == control) {
            return i;
        }
    }
    return -1;
}

void EndProgramOnClose(int /*result*/, void* /*user*/)
{
    EndProgram();
}

} // namespace

CNotificationScreen::~CNotificationScreen()
{
    m_controls.DeleteAll();
}

void CNotificationScreen::OnArgs(CNavArg* /*argument*/)
{
    m_summaryRequest.SetAuthToken(ReadSettingValue(u"AuthorityKeyOrivo"));
    m_summaryRequest.SetMyId(ReadSettingValue(u"TidOrivoMe"));
    SubmitNewsRequest(m_handover, m_summaryRequest);
}

void CNotificationScreen::Release()
{
    CScreen::Release();
    DeleteControls();
}

void CNotificationScreen::DeleteControls()
{
    m_controls.DeleteAll();
    m_birthdayRows.RemoveAll();
    m_requestRows.RemoveAll();
}

void CNotificationScreen::OnRequestDone(void* screen, CApiRequest* request)
{
    auto* self = static_cast<CNotificationScreen*>(screen);
    if (request == &self->m_summaryRequest) {
        self->OnSummaryAnswer();
    } else if (request == &self->m_blogMainRequest) {
        self->OnBlogMainAnswer();
    }
}

void CNotificationScreen::OnSummaryAnswer()
{
    if (m_summaryRequest.GetStatus() != 200) {
        HandleError(m_summaryRequest);
        return;
    }
    BuildScreen();
    GetScreenManager()->CompleteTransition();
}

void CNotificationScreen::OnBlogMainAnswer()
{
    if (m_blogMainRequest.GetStatus() != 200) {
        HandleError(m_blogMainRequest);
        return;
    }
    m_blogArg.Clear();
    m_blogArg.m_kind = kBlogHomeKind;
    m_blogArg.m_ownerId = m_blogId;
    m_blogArg.m_ownerName = m_blogName;
    m_blogArg.m_ownerHomeId = m_blogMainRequest.GetMain().hmyd_id;
    GetScreenManager()->OpenScreen(NewBlogGuestbookScreen(1, 0), &m_blogArg);
}

void CNotificationScreen::HandleError(CApiRequest& request)
{
    const CApiErrorInfo& error = request.GetErrorInfo();
    if (IsBlockAnswer(error)) {
        OpenServiceBlockedScreen(error);
        return;
    }
    const int status = request.GetStatus();
    switch (status) {
    case 204:
    case 306:
    case 400:
    case 401:
    case 503: {
        // A 503 that explains itself means the service is closed to this program: closing the
        // notice ends the program, with its whole shutdown.
        const bool ends = status == 503 && !error.Description.IsEmpty();
        ShowErrorNotice(error.Description, ends ? &EndProgramOnClose : nullptr, nullptr);
        break;
    }
    case 403:
        ShowErrorNotice(kMenuClosedText);
        break;
    default:
        ShowErrorNotice(kTabbedUnavailableText);
        break;
    }
}

void CNotificationScreen::BuildScreen()
{
    RemoveAllChildren();
    DeleteControls();
    CollectBirthdays();
    AddNewsMenuBar(*m_controls.Add(new CNewsMenuBar), *this, ID_MENU_BAR, NEWS_MENU_NOTIFICATION);
    AddDateHeader();
    CVerticalPanel* panel = AddScrollPanel();
    AddNewsRows(*panel);
    AddBirthdaySection(*panel);
    AddRequestSection(*panel);
    AddTabBar();
    Invalidate();
}

void CNotificationScreen::CollectBirthdays()
{
    m_birthdays.RemoveAll();
    const CIntroResult& summary = m_summaryRequest.GetIntro();
    const int count = std::min(summary.birthday_ieum_cnt, summary.birthdays.GetSize());
    for (int i = 0; i < count; ++i) {
        const CIntroBirthdayItem& item = summary.birthdays[i];
        if (item.birthday_ieum_d_day == 0) {
            m_birthdays.Add(SStringQuad{item.birthday_ieum_id, item.birthday_ieum_name,
                                        item.birthday_ieum_r_name, item.birthday_ieum_door_img});
        }
    }
}

void CNotificationScreen::AddDateHeader()
{
    CFontTable* fonts = CFontTable::GetInstance();
    AddPictureLabel(m_controls, this, ID_HEADER, RECT{0, 72, 480, 147}, 290, kPageGrey);
    CString date;
    FormatCurrentTime(date, 14);
    AddNewsLabel(m_controls, this, ID_DATE, RECT{110, 92, 315, 120}, date, fonts->GetFont26(), kDateColor,
                 kLeftCentred);
    CString lunar;
    FormatCurrentTime(lunar, 15);
    AddNewsLabel(m_controls, this, ID_LUNAR_DATE, RECT{301, 97, 381, 119}, lunar, fonts->GetFont20(), kWhite,
                 kLeftCentred);
}

CVerticalPanel* CNotificationScreen::AddScrollPanel()
{
    const RECT view{0, 147, GetWidth(), GetPageHeight(*this) - CTabBar::kHeight};
    CVerticalPanel* panel = ::AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, view);
    CLabel* title = AddPictureLabel(m_controls, nullptr, 0, RECT{16, 0, 466, 39}, 702, kPageGrey);
    title->m_text = u"  새로운 소식 도착알림";
    title->m_transparent = 1;
    title->SetStyle(CFontTable::GetInstance()->GetFont20(), kWhite, kLeftCentred, 0, 0, 0, 0);
    panel->AppendChildWithGap(title, kTitleGap);
    return panel;
}

void CNotificationScreen::AddNewsRows(CVerticalPanel& panel)
{
    const CIntroResult& summary = m_summaryRequest.GetIntro();
    const int guestbook = GuestbookCount(summary);
    if (guestbook != 0) {
        AddNewsRow(panel, ID_GUESTBOOK_NEWS, 699, 700, guestbook, u"개의", u"신규 방명록 업데이트");
    }
    if (guestbook == 0 && summary.update_comment_total_cnt == 0 && summary.update_onedegree_total_cnt == 0) {
        AddNoNewsRow(panel);
    }
    if (summary.update_comment_total_cnt != 0) {
        AddNewsRow(panel, ID_COMMENTS, 699, 700, summary.update_comment_total_cnt, u"개의",
                   u"반가운 댓글 등록");
    }
    if (summary.update_onedegree_total_cnt != 0) {
        AddNewsRow(panel, ID_UPDATES, 697, 698, summary.update_onedegree_total_cnt, u"명의",
                   u"이음 업데이트");
    }
}

void CNotificationScreen::AddNewsRow(CVerticalPanel& panel, int buttonId, int normalImage, int pressedImage,
                                     int count, const WCHAR* unit, const WCHAR* caption)
{
    CFontTable* fonts = CFontTable::GetInstance();
    auto* row = m_controls.Add(new CContainer);
    row->CreateAutoId(kRowX, 0, kRowWidth, kRowHeight);
    AddPictureButton(m_controls, row, buttonId, RECT{0, 0, kRowWidth, kRowHeight}, normalImage, pressedImage);
    AddNewsLabel(m_controls, row, 0, RECT{0, 0, 50, kRowHeight}, FormatNumber(count), fonts->GetFont38(),
                 kCountColor, kRightCentred);
    const int unitWidth = buttonId == ID_UPDATES ? 38 : 50;
    AddNewsLabel(m_controls, row, 0, RECT{62, 0, 62 + unitWidth, kRowHeight}, unit, fonts->GetFont20(),
                 kDateColor, kLeftCentred);
    AddNewsLabel(m_controls, row, 0, RECT{104, 0, 404, kRowHeight}, caption, fonts->GetFont24(), kDarkText,
                 kLeftCentred);
    panel.AppendChild(row);
}

void CNotificationScreen::AddNoNewsRow(CVerticalPanel& panel)
{
    auto* row = m_controls.Add(new CContainer);
    row->CreateAutoId(kRowX, 0, kRowWidth, kRowHeight);
    AddPictureButton(m_controls, row, ID_NO_NEWS, RECT{0, 0, kRowWidth, kRowHeight}, 701, 701);
    AddNewsLabel(m_controls, row, 0, RECT{0, 0, kRowWidth, kRowHeight}, u"도착한 소식이 없습니다.",
                 CFontTable::GetInstance()->GetFont24(), kDarkText, kMiddle);
    panel.AppendChild(row);
}

void CNotificationScreen::AddBirthdaySection(CVerticalPanel& panel)
{
    const CIntroResult& summary = m_summaryRequest.GetIntro();
    if (summary.birthdays.GetSize() == 0 || m_birthdays.GetSize() == 0) {
        return;
    }
    auto* countLine = m_controls.Add(new CCountLine);
    countLine->SetTexts(u"생일이음", FormatNumber(m_birthdays.GetSize()));
    countLine->Setup(ID_BIRTHDAY_COUNT, 0, 0, 0);
    panel.AppendChild(countLine);
    auto* list = m_controls.Add(new CRowList);
    list->Create(ID_BIRTHDAY_LIST, 0, 0, 480, 10);
    list->m_rowHeight = kListRowHeight;
    for (int i = 0; i < m_birthdays.GetSize(); ++i) {
        auto* row = m_controls.Add(new CNotifyPostRow);
        m_birthdayRows.Add(row);
        row->SetImageUrl(m_birthdays[i].picture);
        row->Setup(ID_FIRST_BIRTHDAY + i, 0, 0, 0);
        row->SetTexts(m_birthdays[i].name, m_birthdays[i].relationName);
        list->AddRow(row);
    }
    panel.AppendChild(list);
    if (summary.birthdays.GetSize() > summary.birthday_ieum_cnt) {
        panel.AppendChild(AddPictureButton(m_controls, nullptr, ID_MORE, RECT{333, 0, 458, 51}, 615, 616));
    }
}

void CNotificationScreen::AddRequestSection(CVerticalPanel& panel)
{
    const CIntroResult& summary = m_summaryRequest.GetIntro();
    if (summary.contact_total_cnt == 0) {
        return;
    }
    auto* countLine = m_controls.Add(new CCountLine);
    countLine->SetTexts(u"이음신청", FormatNumber(summary.contact_total_cnt));
    countLine->Setup(ID_REQUEST_COUNT, 0, 0, 0);
    panel.AppendChild(countLine);
    if (summary.contact_cnt <= 0) {
        return;
    }
    auto* list = m_controls.Add(new CRowList);
    list->Create(ID_REQUEST_LIST, 0, 0, 480, 10);
    list->m_rowHeight = kListRowHeight;
    const int count = std::min(summary.contact_cnt, summary.contacts.GetSize());
    for (int i = 0; i < count; ++i) {
        auto* row = m_controls.Add(new CIeumRequestRow);
        m_requestRows.Add(row);
        row->SetNames(summary.contacts[i].contact_from_name, summary.contacts[i].contact_to_name);
        row->Setup(ID_FIRST_REQUEST + i, 1, 0, 0, 0);
        list->AddRow(row);
    }
    panel.AppendChild(list);
}

void CNotificationScreen::AddTabBar()
{
    auto* bar = m_controls.Add(new CTabBar);
    AddNewsTabBar(*bar, *this, ID_TAB_BAR, 122, 123);
    bar->SelectTab(NEWS_TAB_NEWS, true);
}

void CNotificationScreen::OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t /*b*/)
{
    if (sender == nullptr) {
        return;
    }
    // Rows are told apart by what they are, not by their ids: with many birthdays the ids of the
    // birthday rows run into those of the other controls.
    if (const int birthday = FindRow(m_birthdayRows, sender); birthday >= 0) {
        OnBirthdayRow(birthday, code);
        return;
    }
    if (const int request = FindRow(m_requestRows, sender); request >= 0) {
        OpenRequestDetail(request);
        return;
    }
    switch (sender->m_id) {
    case ID_GUESTBOOK_NEWS:
        OpenGuestbookNewsScreen();
        break;
    case ID_COMMENTS:
        OpenNewCommentsScreen();
        break;
    case ID_UPDATES:
        OpenIeumUpdatesScreen();
        break;
    case ID_MENU_BAR:
        OpenNewsMenuTarget(code, NEWS_MENU_NOTIFICATION);
        break;
    case ID_TAB_BAR:
        OnTab(static_cast<int>(a));
        break;
    default:
        break;
    }
}

void CNotificationScreen::OnBirthdayRow(int index, int code)
{
    if (index < 0 || index >= m_birthdays.GetSize()) {
        return;
    }
    const SStringQuad& birthday = m_birthdays[index];
    if (code == kBirthdayRowsCode) {
        OpenBirthdayGuestbook(birthday.memberId, birthday.name);
    } else {
        OpenMemberHome(birthday.memberId, kBirthdayMode);
    }
}

void CNotificationScreen::OnTab(int tab)
{
    if (tab == NEWS_TAB_OWN_PAGES) {
        // The own pages by their main home: the blog when the member has one as main home.
        const CString blogId = ReadSettingValue(u"TidBlogMe");
        if (!blogId.IsEmpty()) {
            OpenMemberHome(blogId, kBlogHomeKind);
        } else {
            OpenMemberHome(ReadSettingValue(u"TidOrivoMe"), kHomeKind);
        }
        return;
    }
    if (tab != NEWS_TAB_NEWS) {
        OpenNewsTab(tab, m_homeArg, m_blogHomeArg, 0);
    }
}

void CNotificationScreen::OpenMemberHome(const CString& id, int mode)
{
    if (mode == kBirthdayMode) {
        mode = IsBlogId(id) ? kBlogHomeKind : kHomeKind;
    }
    if (mode == kBlogHomeKind) {
        m_blogHomeArg.m_kind = kBlogHomeKind;
        m_blogHomeArg.m_ownerId = id;
        GetScreenManager()->OpenScreen(NewBlogHomeScreen(), &m_blogHomeArg);
        return;
    }
    m_homeArg.m_kind = kHomeKind;
    m_homeArg.m_ownerId = id;
    GetScreenManager()->OpenScreen(new CHomeScreen, &m_homeArg);
}

void CNotificationScreen::OpenBirthdayGuestbook(const CString& id, const CString& name)
{
    if (IsBlogId(id)) {
        m_blogId = id;
        m_blogName = name;
        m_blogMainRequest.SetAuthToken(ReadSettingValue(u"AuthorityKeyOrivo"));
        m_blogMainRequest.SetOwnerId(id);
        SubmitNewsRequest(m_handover, m_blogMainRequest);
        return;
    }
    m_guestbookArg.Clear();
    m_guestbookArg.m_kind = kBirthdayGuestbookKind;
    m_guestbookArg.m_ownerId = id;
    m_guestbookArg.m_ownerName = name;
    m_guestbookArg.m_writeAtOnce = 1;
    GetScreenManager()->OpenScreen(NewGuestbookScreen(1, 0), &m_guestbookArg);
}

void CNotificationScreen::OpenRequestDetail(int index)
{
    const CIntroResult& summary = m_summaryRequest.GetIntro();
    if (index < 0 || index >= summary.contacts.GetSize()) {
        return;
    }
    const CIntroContactItem& item = summary.contacts[index];
    m_requestArg.Clear();
    m_requestArg.m_kind = kRequestKind;
    m_requestArg.m_requesterId = item.contact_from_id;
    m_requestArg.m_requesterName = item.contact_from_name;
    m_requestArg.m_ownName = item.contact_to_name;
    m_requestArg.m_requesterIeumName = item.contact_from_relationname;
    m_requestArg.m_ownIeumName = item.contact_to_relationname;
    m_requestArg.m_flag = item.contact_flag;
    m_requestArg.m_message = item.contact_comment;
    GetScreenManager()->OpenScreen(new CIeumRequestDetailScreen, &m_requestArg);
}

CPage* NewNotificationScreen()
{
    return new CNotificationScreen;
}
