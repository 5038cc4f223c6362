/*
 * Shows the member's news summary: counts of new guestbook entries, comments and updates, the
 * friends with a birthday today and the pending friend requests. Each showing sends the summary
 * request, and its answer rebuilds the whole page from m_summaryRequest before the transition
 * completes; a landing also gets its bars beforehand. The rows keep indexes, into m_birthdays for
 * birthdays and into the summary's contacts for requests, and look the entry up when tapped. A
 * birthday friend whose id is a blog id needs a second call for the blog's main page before the
 * guestbook opens.
 */
#include "screens/home/news/NotificationScreen.h"

#include "screens/blog/BlogOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MainHome.h"
#include "screens/common/PageControls.h"
#include "screens/common/ProgramEnd.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/HomeOpenings.h"
#include "screens/home/news/NewsNavigation.h"
#include "shell/Application.h"
#include "shell/BlogId.h"
#include "shell/DateTimeText.h"
#include "shell/NavKinds.h"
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
#include "ui/TextFormats.h"
#include "ui/VerticalPanel.h"

#include <algorithm>

namespace {

constexpr int kRowX = 16;
constexpr int kRowWidth = 450;
constexpr int kRowHeight = 70;
constexpr int kListRowHeight = 73;
constexpr int kTitleGap = 16;

constexpr int kHeaderImage = 290;
constexpr int kTitleImage = 702;
constexpr CImagePair kNewsRowImages{699, 700};
constexpr CImagePair kUpdatesRowImages{697, 698};
// Both images are the same, so the row looks alike whichever of the two is drawn.
constexpr CImagePair kNoNewsRowImages{701, 701};
constexpr CImagePair kMoreButtonImages{615, 616};

constexpr const char16_t* kMenuClosedText =
    u"해당 메뉴를 사용하지 않고 계십니다. 메뉴 사용설정은 유선 블로그를 통해 하실 수 있습니다.";

// The summary and the blog's main page alike. Every notice cancels a pending opening; a 503 that
// explains itself says the service is closed to this program, and closing that notice ends it.
constexpr SAnswerRow kAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_503,
     .step = EAnswerStep::Box,
     .descriptionPrefix = u"",
     .closedAnyway = &EndProgramOnClose},
    {.statuses = ANSWER_204 | ANSWER_306 | ANSWER_400 | ANSWER_401 | ANSWER_503, .step = EAnswerStep::Box},
    {.statuses = ANSWER_403,
     .step = EAnswerStep::Box,
     .text = kMenuClosedText,
     .textChoice = EBoxText::RowText},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableTabbedText,
     .textChoice = EBoxText::RowText},
};
// As the landing after the login or the start, the screen shows whatever the answer: the screen
// below it shows nothing the member could use.
constexpr auto kLandingAnswers = WithOpeningShown(kAnswers);

CString FormatNumber(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

// The new guestbook entries of the member's main home: the blog's when it is the blog.
int GuestbookCount(const CIntroResult& summary)
{
    // Without a blog id in the settings the home page count is used, otherwise the blog's; the two
    // are never added together.
    return ReadSettingValue(kSettingMyBlogId).IsEmpty() ? summary.update_visitbook_total_cnt
                                                        : summary.update_blog_visitbook_total_cnt;
}

} // namespace

CNotificationScreen::~CNotificationScreen()
{
    // Done in the destructor body, while the members the controls' handlers refer to still exist.
    m_controls.DeleteAll();
}

CNotificationScreen::CNotificationScreen(ENotificationKind kind) : CTypedScreen(kind)
{}

void CNotificationScreen::OnOpening(const ENotificationKind& kind)
{
    // Only a first opening can be a landing. Coming back to the screen asks for the summary in the
    // ordinary way, with the page built earlier still there.
    RequestSummary(kind == ENotificationKind::Landing);
}

void CNotificationScreen::OnShownAgain()
{
    RequestSummary(false);
}

void CNotificationScreen::RequestSummary(bool landing)
{
    if (landing) {
        // Its bars are there even when the news do not come: the member goes on from them.
        BuildFrame();
    }
    m_summaryRequest.SetMyId(ReadSettingValue(kSettingMyId));
    // The two tables have different types, so each is wrapped in AnswerTable to give the
    // conditional a common one. The landing table shows the screen on a failure too, which is why
    // BuildFrame has to run before this call.
    m_calls.Submit(m_summaryRequest, landing ? AnswerTable(kLandingAnswers) : AnswerTable(kAnswers),
                   &CNotificationScreen::OnSummary);
}

void CNotificationScreen::Release()
{
    // The base class lets go of the page first, while the child controls it may still touch are
    // alive.
    CScreen::Release();
    DeleteControls();
}

void CNotificationScreen::DeleteControls()
{
    m_controls.DeleteAll();
}

void CNotificationScreen::OnSummary()
{
    // Replaces everything on the screen, including the bars a landing got from BuildFrame.
    BuildScreen();
    GetScreenManager()->CompleteTransition();
}

// Second half of OpenBirthdayGuestbook, run when the blog's main page has arrived. The id and name
// come from the members set before the call; only the owner's home id comes from the answer.
void CNotificationScreen::OpenBlogGuestbook()
{
    GetScreenManager()->OpenScreen(
        NewScreen(SBlogGuestbookOpening{.kind = EBlogGuestbookKind::Blog,
                                        .ownerId = m_blogId,
                                        .ownerName = m_blogName,
                                        .ownerHomeId = m_blogMainRequest.GetMain().hmyd_id}),
        nullptr);
}

// Detaches the old children before deleting them, so the screen never holds a pointer to a deleted
// control. The sections are added in the order they appear from top to bottom.
void CNotificationScreen::BuildScreen()
{
    RemoveAllChildren();
    DeleteControls();
    // Has to come before AddBirthdaySection, which reads m_birthdays and not the summary to make
    // its rows.
    CollectBirthdays();
    AddNewsMenuBar(*m_controls.Add(new CNewsMenuBar), *this, ID_MENU_BAR, NEWS_MENU_NOTIFICATION);
    AddDateHeader();
    CVerticalPanel* panel = AddScrollPanel();
    AddNewsRows(*panel);
    AddBirthdaySection(*panel);
    AddRequestSection(*panel);
    AddMemberTabBar(m_controls, *this, ID_TAB_BAR, kTabs, CString(), NEWS_TAB_NEWS, this);
    Invalidate();
}

// The same bars and header as BuildScreen but no news, as the summary has not been received yet.
// BuildScreen later throws these controls away and makes its own.
void CNotificationScreen::BuildFrame()
{
    RemoveAllChildren();
    DeleteControls();
    AddNewsMenuBar(*m_controls.Add(new CNewsMenuBar), *this, ID_MENU_BAR, NEWS_MENU_NOTIFICATION);
    AddDateHeader();
    AddMemberTabBar(m_controls, *this, ID_TAB_BAR, kTabs, CString(), NEWS_TAB_NEWS, this);
}

// Picks out the friends whose day count is 0. Day counts of 0, 3 and 0 leave two friends, so a
// position in m_birthdays is not the position in the summary's list and the two must not be mixed.
void CNotificationScreen::CollectBirthdays()
{
    m_birthdays.RemoveAll();
    const CIntroResult& summary = m_summaryRequest.GetIntro();
    // Neither the announced count nor the list's size is relied on alone; the smaller one keeps
    // the loop inside the list.
    const int count = std::min(summary.birthday_ieum_cnt, summary.birthdays.GetSize());
    for (int i = 0; i < count; ++i) {
        const CIntroBirthdayItem& item = summary.birthdays[i];
        if (item.birthday_ieum_d_day == 0) {
            m_birthdays.Add(SBirthdayFriend{item.birthday_ieum_id, item.birthday_ieum_name,
                                            item.birthday_ieum_r_name, item.birthday_ieum_door_img});
        }
    }
}

void CNotificationScreen::AddDateHeader()
{
    CFontTable* fonts = CFontTable::GetInstance();
    // The picture covers y 72 to 147 and both texts lie within it. The scroll view begins at 147,
    // so a change of this height has to be made there as well.
    AddPictureLabel(m_controls, this, ID_HEADER, RECT{0, 72, 480, 147}, kHeaderImage, kScreenGrey);
    CString date;
    FormatCurrentTime(date, 14);
    AddTextLabel(m_controls, this, ID_DATE, RECT{110, 92, 315, 120}, date, fonts->GetFont26(), kDateText,
                 kLeftLine);
    CString lunar;
    FormatCurrentTime(lunar, 15);
    AddTextLabel(m_controls, this, ID_LUNAR_DATE, RECT{301, 97, 381, 119}, lunar, fonts->GetFont20(),
                 kWhiteText, kLeftLine);
}

CVerticalPanel* CNotificationScreen::AddScrollPanel()
{
    // From the lower edge of the date header down to the tab bar.
    const RECT view{0, 147, GetWidth(), GetPageHeight(*this) - CTabBar::kHeight};
    // The leading :: is needed: inside the class the plain name finds this member function, which
    // takes no arguments, and hides the shared helper.
    CVerticalPanel* panel = ::AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, view);
    // Made without a parent, because the panel takes it in and places it below.
    CLabel* title = AddPictureLabel(m_controls, nullptr, 0, RECT{16, 0, 466, 39}, kTitleImage, kScreenGrey);
    title->m_text = u"  새로운 소식 도착알림";
    title->m_transparent = 1;
    title->SetStyle(CFontTable::GetInstance()->GetFont20(), kWhiteText, kLeftLine, 0, 0, 0, 0);
    panel->AppendChildWithGap(title, kTitleGap);
    return panel;
}

// A row appears only for a count that is not zero. The guestbook count is read once, as it depends
// on a setting and is needed for both the row and the no-news test.
void CNotificationScreen::AddNewsRows(CVerticalPanel& panel)
{
    const CIntroResult& summary = m_summaryRequest.GetIntro();
    const int guestbook = GuestbookCount(summary);
    if (guestbook != 0) {
        AddNewsRow(panel, ID_GUESTBOOK_NEWS, kNewsRowImages, guestbook, u"개의", u"신규 방명록 업데이트")
            ->m_clicked.Set(&OpenGuestbookNewsScreen);
    }
    // All three counts must be zero, so the no-news row never stands beside a real one.
    if (guestbook == 0 && summary.update_comment_total_cnt == 0 && summary.update_onedegree_total_cnt == 0) {
        AddNoNewsRow(panel);
    }
    if (summary.update_comment_total_cnt != 0) {
        AddNewsRow(panel, ID_COMMENTS, kNewsRowImages, summary.update_comment_total_cnt, u"개의",
                   u"반가운 댓글 등록")
            ->m_clicked.Set(&OpenNewCommentsScreen);
    }
    if (summary.update_onedegree_total_cnt != 0) {
        AddNewsRow(panel, ID_UPDATES, kUpdatesRowImages, summary.update_onedegree_total_cnt, u"명의",
                   u"이음 업데이트")
            ->m_clicked.Set(&OpenIeumUpdatesScreen);
    }
}

// Builds one row with the count right-aligned up to 50, the unit from 62 and the caption from 104.
// The button fills the row and is returned so that the caller can attach the screen it opens.
CImageButton* CNotificationScreen::AddNewsRow(CVerticalPanel& panel, int buttonId, const CImagePair& images,
                                              int count, const WCHAR* unit, const WCHAR* caption)
{
    CFontTable* fonts = CFontTable::GetInstance();
    // m_controls owns the row and all its parts; the panel only places the row.
    auto* row = m_controls.Add(new CContainer);
    row->CreateAutoId(kRowX, 0, kRowWidth, kRowHeight);
    CImageButton* button =
        AddPictureButton(m_controls, row, buttonId, RECT{0, 0, kRowWidth, kRowHeight}, images);
    AddTextLabel(m_controls, row, 0, RECT{0, 0, 50, kRowHeight}, FormatNumber(count), fonts->GetFont38(),
                 kLinkBlue, kRightLine);
    // The unit text runs from 62 to 100 on the updates row and from 62 to 112 on the others.
    const int unitWidth = buttonId == ID_UPDATES ? 38 : 50;
    AddTextLabel(m_controls, row, 0, RECT{62, 0, 62 + unitWidth, kRowHeight}, unit, fonts->GetFont20(),
                 kDateText, kLeftLine);
    AddTextLabel(m_controls, row, 0, RECT{104, 0, 404, kRowHeight}, caption, fonts->GetFont24(), kDarkText,
                 kLeftLine);
    panel.AppendChild(row);
    return button;
}

void CNotificationScreen::AddNoNewsRow(CVerticalPanel& panel)
{
    auto* row = m_controls.Add(new CContainer);
    row->CreateAutoId(kRowX, 0, kRowWidth, kRowHeight);
    // No handler is attached, so a tap on this row opens nothing.
    AddPictureButton(m_controls, row, ID_NO_NEWS, RECT{0, 0, kRowWidth, kRowHeight}, kNoNewsRowImages);
    AddTextLabel(m_controls, row, 0, RECT{0, 0, kRowWidth, kRowHeight}, u"도착한 소식이 없습니다.",
                 CFontTable::GetInstance()->GetFont24(), kDarkText, kCentredLine);
    panel.AppendChild(row);
}

void CNotificationScreen::AddBirthdaySection(CVerticalPanel& panel)
{
    const CIntroResult& summary = m_summaryRequest.GetIntro();
    // Friends in the summary whose birthday is not today are not enough: with none collected, the
    // whole section is left out, heading included.
    if (summary.birthdays.GetSize() == 0 || m_birthdays.GetSize() == 0) {
        return;
    }
    auto* countLine = m_controls.Add(new CCountLine);
    // Counts the friends collected for today, not the birthdays announced by the summary.
    countLine->SetTexts(u"생일이음", FormatNumber(m_birthdays.GetSize()));
    countLine->Setup(ID_BIRTHDAY_COUNT, 0, 0, 0);
    panel.AppendChild(countLine);
    auto* list = m_controls.Add(new CRowList);
    list->Create(ID_BIRTHDAY_LIST, 0, 0, 480, 10);
    list->m_rowHeight = kListRowHeight;
    for (int i = 0; i < m_birthdays.GetSize(); ++i) {
        auto* row = m_controls.Add(new CNotifyPostRow);
        row->SetImageUrl(m_birthdays[i].picture);
        row->Setup(ID_FIRST_BIRTHDAY + i, 0, 0, 0);
        row->SetTexts(m_birthdays[i].name, m_birthdays[i].relationName);
        // The index refers to m_birthdays, the same list OnBirthdayRow checks it against.
        row->m_tapped.Set([this, i](ENotifyPostCode part) { OnBirthdayRow(i, part); });
        list->AddRow(row);
    }
    panel.AppendChild(list);
    if (summary.birthdays.GetSize() > summary.birthday_ieum_cnt) {
        panel.AppendChild(
            AddPictureButton(m_controls, nullptr, ID_MORE, RECT{333, 0, 458, 51}, kMoreButtonImages));
    }
}

void CNotificationScreen::AddRequestSection(CVerticalPanel& panel)
{
    const CIntroResult& summary = m_summaryRequest.GetIntro();
    // No requests at all leave out the section. A total above zero with no contact_cnt gives the
    // heading with its number but no list under it.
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
    // As many rows as were both announced and received: a contact_cnt of 5 with 3 contacts gives 3
    // rows.
    const int count = std::min(summary.contact_cnt, summary.contacts.GetSize());
    for (int i = 0; i < count; ++i) {
        auto* row = m_controls.Add(new CIeumRequestRow);
        // The index is the contact's position in the summary, which OpenRequestDetail reads again
        // at the tap.
        row->m_tapped.Set([this, i] { OpenRequestDetail(i); });
        row->SetNames(summary.contacts[i].contact_from_name, summary.contacts[i].contact_to_name);
        row->Setup(ID_FIRST_REQUEST + i, 1, 0, 0, 0);
        list->AddRow(row);
    }
    panel.AppendChild(list);
}

void CNotificationScreen::OnBirthdayRow(int index, ENotifyPostCode part)
{
    // The row's index is checked against m_birthdays as it is now, since each new summary refills
    // it.
    if (index < 0 || index >= m_birthdays.GetSize()) {
        return;
    }
    const SBirthdayFriend& birthday = m_birthdays[index];
    // The action part leads to the friend's guestbook; a tap on any other part opens the friend's
    // main home.
    if (part == NOTIFYPOST_ACTION) {
        OpenBirthdayGuestbook(birthday.memberId, birthday.name);
    } else {
        OpenMainHomeOf(birthday.memberId, EHomeKind::ById, EBlogHomeKind::Blog);
    }
}

// A blog id goes through a call for the blog's main page, because the blog guestbook's opening
// needs the owner's home id from it. Any other id opens the home page guestbook straight away,
// ready for writing.
void CNotificationScreen::OpenBirthdayGuestbook(const CString& id, const CString& name)
{
    if (IsBlogId(id)) {
        // Copied into members because the arguments refer to an entry of m_birthdays, which may be
        // refilled before the answer arrives.
        m_blogId = id;
        m_blogName = name;
        m_blogMainRequest.SetOwnerId(id);
        // Uses the ordinary answers, not the landing ones: if the blog's page cannot be fetched,
        // the notice cancels the opening and the news stay on screen.
        m_calls.Submit(m_blogMainRequest, kAnswers, &CNotificationScreen::OpenBlogGuestbook);
        return;
    }
    GetScreenManager()->OpenScreen(
        NewScreen(SGuestbookOpening{
            .kind = EGuestbookKind::Birthday, .ownerId = id, .ownerName = name, .writeAtOnce = true}),
        nullptr);
}

// Hands the contact's fields from the summary to the request screen, so no further call is made
// here. An index outside the list does nothing.
void CNotificationScreen::OpenRequestDetail(int index)
{
    const CIntroResult& summary = m_summaryRequest.GetIntro();
    if (index < 0 || index >= summary.contacts.GetSize()) {
        return;
    }
    const CIntroContactItem& item = summary.contacts[index];
    GetScreenManager()->OpenScreen(
        NewScreen(SIeumRequestOpening{.requesterId = item.contact_from_id,
                                      .requesterName = item.contact_from_name,
                                      .ownName = item.contact_to_name,
                                      .requesterIeumName = item.contact_from_relationname,
                                      .ownIeumName = item.contact_to_relationname,
                                      .flag = item.contact_flag,
                                      .message = item.contact_comment}),
        nullptr);
}

// Gives the screen out as a CPage, so callers need not know its class. The kind passed on decides
// whether the first summary request is treated as a landing.
CPage* CreateNotificationScreen(SNotificationOpening opening)
{
    return new CNotificationScreen(opening.kind);
}
