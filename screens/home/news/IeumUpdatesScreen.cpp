/*
 * Loads a page of friends and the selected friend's updates from the service, then builds the page
 * from both answers. An opening starts at the friend list or straight at the updates: the list's
 * answer picks a friend and asks for the updates, and their answer builds the screen, after one
 * more call for the friend's home page when there are no details. Picking a friend or turning a
 * page changes the members and hands them to a new instance through ReplaceWith, which shares the
 * friend list. The page members count from 0, the service's pages from 1.
 */
#include "screens/home/news/IeumUpdatesScreen.h"

#include "screens/album/DiaryListResult.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/MainHome.h"
#include "screens/common/PageControls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/news/NewsNavigation.h"
#include "screens/home/news/PrevNextBar.h"
#include "screens/home/news/UpdateAgeText.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/IeumUpdateRow.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/NewsMenuBar.h"
#include "ui/PageNavigator.h"
#include "ui/Palette.h"
#include "ui/TextButton.h"
#include "ui/TextFormats.h"
#include "ui/VerticalPanel.h"
#include "ui/WebImageGrid.h"

#include "platform/Time.h"

#include <algorithm>

namespace {

constexpr COLORREF kPictureBack = 0xD4D3D3;
constexpr COLORREF kFrameColor = 0x0861DF;
constexpr int kBlockWidth = 450;
constexpr int kRowHeight = 70;
// A notice gets a page navigator under it only when the panel's content reaches this far down; a
// content bottom of 580 gets none, 581 does.
constexpr int kNavigatorLimit = 581;

constexpr int kPictureBlockImage = 705;
constexpr int kGridPlaceholderImage = 653;
constexpr int kNameStripImage = 706;
constexpr int kNoticeImage = 746;
constexpr int kNoticeFootImage = 744;
// Both states use the same picture, so pressing the blog home button does not change its look.
constexpr CImagePair kBlogHomeButtonImages{631, 631};
constexpr CImagePair kHomePageButtonImages{633, 634};
constexpr CImagePair kGuestbookButtonImages{619, 620};
// The paging buttons: the first picture where there is nowhere to go.
constexpr int kPreviousOff = 638;
constexpr int kPreviousOn = 639;
constexpr int kPreviousPressed = 640;
constexpr int kNextOff = 635;
constexpr int kNextOn = 636;
constexpr int kNextPressed = 637;

constexpr const char16_t* kEmptyText =
    u"최근 30일 간 업데이트 한 이음이 없습니다.\n 이음 물결넘기 후 방명록에\n 안부를 남겨주세요~";
constexpr const char16_t* kProtectedText =
    u"   \n   현재 버젼에서 보밀 뜰는 제공하고 있지 않\n   습니다. 유선 오리보에서 확인해 주세요.";
constexpr const char16_t* kNoDetailText =
    u"  \n  게시판, 동영상, 갤러리 등\n  APP, 홈뜰에서 제공하고 있지 않은\n  메뉴를 업데이트 한 경우입니다\n "
    u" 해당 "
    u"게시물은 유선 홈뜰에서\n  확인 가능 합니다.\n  이음 홈뜰에 안부를 남겨 보시면 어떨까요?";

// The service's refusals show its description, else the generic text (for the friend list with
// a space between its sentences); anything else says the connection is slow. Each cancels a
// pending opening. A block notice cancels it too, then opens the service-blocked screen.
constexpr SAnswerRow DescribedFailure(const char16_t* text)
{
    // Leaves textChoice at its default, unlike the delayed row below, which insists on its own
    // text.
    return {.statuses = ANSWER_306 | ANSWER_400 | ANSWER_403 | ANSWER_409 | ANSWER_500,
            .step = EAnswerStep::Box,
            .text = text,
            .block = EBlockNotice::CancelThenOpen};
}
constexpr SAnswerRow kDelayedFailure{.statuses = ANSWER_FAILED,
                                     .step = EAnswerStep::Box,
                                     .text = kServiceDelayedText,
                                     .textChoice = EBoxText::RowText,
                                     .block = EBlockNotice::CancelThenOpen};

// A friend list with nothing (204) or closed (503) shows the empty screen.
constexpr SAnswerRow kListAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204 | ANSWER_503, .step = EAnswerStep::Empty},
    DescribedFailure(kServiceUnavailableSpacedText),
    kDelayedFailure,
};
// The friend's updates and the friend's home page: nothing (204) means no details; closed (503) a
// home the program does not show.
constexpr SAnswerRow kDetailAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Empty},
    {.statuses = ANSWER_503, .step = EAnswerStep::Closed},
    DescribedFailure(kServiceUnavailableText),
    kDelayedFailure,
};
// Has no Empty or Closed step, which is why OnMainId takes no step: apart from the message boxes,
// success is the one outcome.
constexpr SAnswerRow kMainIdAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    DescribedFailure(kServiceUnavailableText),
    kDelayedFailure,
};

// The friends on the page the answer holds, never more than it has entries for.
int GetFriendCount(const CIeumUpdateListResult& list)
{
    // The count the service states and the entries received can differ: a stated 6 with 4 entries
    // gives 4, and a negative count gives 0. Loops and index checks over the friend page rely on
    // this bound.
    return std::max(0, std::min(list.p_ie_no, list.entries.GetSize()));
}

} // namespace

// Several service codes share one kind, for example 3, 5 and 603 are all diary updates. A code not
// listed here gives UPDATE_NONE: its row is still shown, but OpenUpdate does nothing when it is
// tapped.
int CIeumUpdatesScreen::GetUpdateKind(const CString& serviceCode)
{
    switch (ReadServiceCode(serviceCode)) {
    case 1:
    case 601:
        return UPDATE_PHOTO;
    case 3:
    case 5:
    case 603:
        return UPDATE_DIARY;
    case 100:
    case 700:
        return UPDATE_BLOG;
    default:
        return UPDATE_NONE;
    }
}

// Starts with an empty friend list rather than a null pointer, since the build methods dereference
// m_friends without a check and an opening may bring no list.
CIeumUpdatesScreen::CIeumUpdatesScreen(SIeumUpdatesOpening opening)
    : CTypedScreen(std::move(opening)), m_friends(std::make_shared<const CIeumUpdateListResult>())
{
    // The current year by the device's clock is kept for OpenFriendGuestbook, which opens the
    // guestbook at that year.
    SYSTEMTIME now{};
    GetLocalTime(&now);
    m_year = now.wYear;
}

CIeumUpdatesScreen::~CIeumUpdatesScreen()
{
    m_controls.DeleteAll();
}

void CIeumUpdatesScreen::Release()
{
    CScreen::Release();
    DeleteControls();
}

// m_grid points into m_controls, so it is set to null together with the deletion; otherwise it
// would point to a deleted grid until the next build, and for good on the empty screen, which
// makes none.
void CIeumUpdatesScreen::DeleteControls()
{
    m_controls.DeleteAll();
    m_grid = nullptr;
    m_pictures.RemoveAll();
}

void CIeumUpdatesScreen::OnShownAgain()
{
    ShowAgain();
}

// Takes over just the fields its mode needs. Friend leaves the detail page at 0, so a newly picked
// friend starts on the first page of updates. FriendPage takes no friend id, because the list's
// answer will choose one. The unset page value -1 becomes page 0.
void CIeumUpdatesScreen::OnOpening(const SIeumUpdatesOpening& opening)
{
    // Provisional: AddPictureBlock sets the index again when it finds m_ieumId among the friends,
    // and ChooseFriend does so after a new list.
    m_selectedIndex = opening.selectedIndex;
    // A list handed over spares the list call: the Friend and DetailPage modes go straight to the
    // updates and draw the pictures from it.
    if (opening.friends != nullptr) {
        m_friends = opening.friends;
    }
    switch (opening.mode) {
    case EIeumUpdatesMode::Friend:
        m_ieumId = opening.ieumId;
        m_listPage = std::max(0, opening.listPage);
        RequestDetail();
        return;
    case EIeumUpdatesMode::FriendPage:
        m_listPage = std::max(0, opening.listPage);
        RequestList();
        return;
    case EIeumUpdatesMode::DetailPage:
        m_ieumId = opening.ieumId;
        m_listPage = std::max(0, opening.listPage);
        m_detailPage = std::max(0, opening.detailPage);
        RequestDetail();
        return;
    default:
        ShowAgain();
        return;
    }
}

void CIeumUpdatesScreen::TakePhotoHandedBack(const SPhotoBackResult& photo)
{
    m_ieumId = photo.list.ieumId;
    m_detailPage = photo.list.ieumPage;
    m_restore = photo.reselect ? 1 : 0;
    RequestDetail();
}

// The diary's page counts from 1 and m_detailPage from 0, so page 3 becomes 2; a page of 0 would
// give -1 and is held at 0.
void CIeumUpdatesScreen::TakeDiaryHandedBack(const SDiaryHandedBack& diary)
{
    m_ieumId = diary.ownerId;
    m_detailPage = std::max(0, diary.page - 1);
    // The friend's update is selected again.
    m_restore = 1;
    RequestDetail();
}

void CIeumUpdatesScreen::ShowAgain()
{
    if (!m_ieumId.IsEmpty()) {
        // Back from a screen this one opened: the friend shown before.
        RequestDetail();
        return;
    }
    // No friend has been chosen yet, as after the empty screen, so the friend list is asked for
    // again and may have entries by now.
    RequestList();
}

void CIeumUpdatesScreen::RequestList()
{
    m_listRequest.SetMyId(ReadSettingValue(kSettingMyId));
    // The service counts pages from 1: m_listPage 0 asks for page 1.
    m_listRequest.SetPage(m_listPage + 1);
    m_calls.Submit(m_listRequest, kListAnswers, &CIeumUpdatesScreen::OnFriendPage);
}

// Asks for the updates of m_ieumId, which must be set before the call. Both notice flags are
// cleared first, because the same instance asks again when it is shown again, and a flag left from
// the earlier answer would put the notice in place of the rows.
void CIeumUpdatesScreen::RequestDetail()
{
    m_detailMissing = 0;
    m_protectedHome = 0;
    m_detailRequest.SetMemberId(m_ieumId);
    m_detailRequest.SetPage(m_detailPage + 1);
    m_calls.Submit(m_detailRequest, kDetailAnswers, &CIeumUpdatesScreen::OnDetail);
}

void CIeumUpdatesScreen::RequestHomeMain()
{
    m_homeMainRequest.SetOwnerId(m_ieumId);
    m_calls.Submit(m_homeMainRequest, kDetailAnswers, &CIeumUpdatesScreen::OnHomeMain);
}

void CIeumUpdatesScreen::OnMainId()
{
    OpenMainHomeOf(m_mainIdRequest.GetMainId().main_id, EHomeKind::ById, EBlogHomeKind::Blog);
}

void CIeumUpdatesScreen::OnFriendPage(EAnswerStep step)
{
    // A new list is made instead of changing the old one, which another instance may share. A step
    // other than Content leaves it empty, which leads to the empty screen below.
    auto friends = std::make_shared<CIeumUpdateListResult>();
    if (step == EAnswerStep::Content) {
        *friends = m_listRequest.GetList();
    }
    m_friends = std::move(friends);
    if (GetFriendCount(*m_friends) == 0) {
        BuildEmptyScreen();
        return;
    }
    ChooseFriend();
}

// Needs at least one friend, which OnFriendPage has checked: with none, the clamp's upper bound
// would be -1, below its lower one.
void CIeumUpdatesScreen::ChooseFriend()
{
    const int count = GetFriendCount(*m_friends);
    // Without m_restore the first friend is chosen. With it, the position last found is kept
    // within the new page: position 5 on a page of 4 friends gives 3.
    m_selectedIndex = m_restore != 0 ? std::clamp(m_foundPosition, 0, count - 1) : 0;
    m_ieumId = m_friends->entries[m_selectedIndex].text1;
    RequestDetail();
}

void CIeumUpdatesScreen::OnDetail(EAnswerStep step)
{
    if (step == EAnswerStep::Empty) {
        // No details of the friend: the notice, with the guestbook button when the friend's
        // guestbook is open.
        m_detailMissing = 1;
        // The screen is built only after this answer, because the notice's guestbook button takes
        // its state from the home page data.
        RequestHomeMain();
        return;
    }
    if (step == EAnswerStep::Closed) {
        // A closed home also counts as missing details, so that BuildScreen shows the notice
        // instead of rows. The home page is not asked for, since the protected notice has no
        // guestbook button.
        m_detailMissing = 1;
        m_protectedHome = 1;
    }
    BuildScreen();
}

void CIeumUpdatesScreen::OnHomeMain(EAnswerStep step)
{
    // Whatever the friend's home page answered, the notice is shown once: the home page is never
    // asked again in a loop.
    if (step == EAnswerStep::Closed) {
        m_protectedHome = 1;
    }
    if (step != EAnswerStep::Content) {
        // Drops what an earlier call may have left, so that the guestbook button does not take its
        // state from an old answer.
        m_homeMainRequest.GetMain().Clear();
    }
    BuildScreen();
}

// Builds the page from the answers held in the members, and can run again on the same instance.
// The picture block comes before the name block because it settles m_selectedIndex, which the name
// and the notice's guestbook button use.
void CIeumUpdatesScreen::BuildScreen()
{
    // The controls are taken off the screen before they are deleted, so that it does not keep
    // pointers to deleted children.
    RemoveAllChildren();
    DeleteControls();
    AddNewsMenuBar(*m_controls.Add(new CNewsMenuBar), *this, ID_MENU_BAR, NEWS_MENU_UPDATES);
    const RECT view{0, 72, GetWidth(), GetPageHeight(*this) - 72};
    CVerticalPanel* panel = AddScrollPanel(m_controls, *this, ID_SCROLL_VIEW, ID_PANEL, view);
    AddPictureBlock(*panel);
    if (GetFriendCount(*m_friends) > 0) {
        AddNameBlock(*panel);
        if (m_detailMissing != 0) {
            AddNotice(*panel);
        } else {
            AddUpdateRows(*panel);
        }
    }
    AddMemberTabBar(m_controls, *this, ID_TAB_BAR, kTabs, m_ieumId, -1, this);
    // Done after AddPictureBlock, which creates the grid and corrects the index to the friend's
    // position on this page.
    if (m_grid != nullptr) {
        m_grid->HighlightCell(m_selectedIndex);
    }
    Invalidate();
    // The transition is completed here and on the empty screen, once the controls exist, and not
    // when the opening arrives.
    GetScreenManager()->CompleteTransition();
}

void CIeumUpdatesScreen::AddPictureBlock(CVerticalPanel& panel)
{
    const CIeumUpdateListResult& list = *m_friends;
    const int count = GetFriendCount(list);
    auto* block = m_controls.Add(new CContainer);
    block->CreateAutoId(0, 0, kBlockWidth, 0);
    AddPictureLabel(m_controls, block, ID_PICTURE_BACK, RECT{0, 0, 480, 246}, kPictureBlockImage,
                    kPictureBack);
    // The list is filled anew, one picture for each friend counted, so that a grid position, a
    // picture and an entry share the same index.
    m_pictures.RemoveAll();
    for (int i = 0; i < count; ++i) {
        m_pictures.Add(list.entries[i].text4);
        // Finds the shown friend by id, since the index handed over may not match this page. When
        // the id is not on the page, the index stays as it was; when it appears twice, the later
        // entry wins.
        if (list.entries[i].text1 == m_ieumId) {
            m_foundPosition = i;
            m_selectedIndex = i;
        }
    }
    m_grid = m_controls.Add(new CWebImageGrid);
    m_grid->SetHighlightSelection(1);
    m_grid->Setup(ID_GRID, 63, 24, 349, 197, count, 3, 2, 105, 90, kFrameColor, m_pictures,
                  kGridPlaceholderImage);
    // The grid holds just this one friend page, so the index within the grid's page is also the
    // index into the entries.
    m_grid->m_cellChosen.Set(
        [this](const CWebImageGrid::CClickPosition& position) { PickFriend(position.indexInPage); });
    block->AddChild(m_grid);
    // These page numbers count from 1. On page 2 of 3 both buttons work; on page 3 of 3 the next
    // button gets its off picture and is disabled.
    const bool firstPage = list.p_pg_no <= 1;
    const bool lastPage = list.f_pg_no <= list.p_pg_no;
    auto* bar = m_controls.Add(new CPrevNextBar);
    bar->Setup(ID_PREV_NEXT, RECT{19, 107, 464, 157}, 50, 50,
               CPrevNextBar::SImages{firstPage ? kPreviousOff : kPreviousOn, kPreviousPressed,
                                     lastPage ? kNextOff : kNextOn, kNextPressed});
    bar->m_previous.m_state = firstPage ? WIDGET_DISABLED : WIDGET_NORMAL;
    bar->m_next.m_state = lastPage ? WIDGET_DISABLED : WIDGET_NORMAL;
    bar->m_previous.m_clicked.Bind(*this, &CIeumUpdatesScreen::ShowPreviousFriends);
    bar->m_next.m_clicked.Bind(*this, &CIeumUpdatesScreen::ShowNextFriends);
    block->AddChild(bar);
    panel.AppendChild(block);
}

void CIeumUpdatesScreen::AddNameBlock(CVerticalPanel& panel)
{
    const CIeumUpdateDetailResult& detail = m_detailRequest.GetNews();
    const CIeumUpdateListResult& list = *m_friends;
    auto* block = m_controls.Add(new CContainer);
    block->CreateAutoId(0, 0, kBlockWidth, 0);
    CString name = detail.ie_name + u"[" + detail.ie_relation + u"]";
    // With details missing, the detail answer does not describe this friend, so the name and
    // relation come from the friend list's entry, in the same name[relation] form.
    if (m_detailMissing != 0 && m_selectedIndex < list.entries.GetSize()) {
        name = list.entries[m_selectedIndex].text2 + u"[" + list.entries[m_selectedIndex].text3 + u"]";
    }
    CLabel* label =
        AddPictureLabel(m_controls, block, 0, RECT{15, 20, 465, 83}, kNameStripImage, kScreenGrey);
    label->m_text = name;
    label->m_transparent = 1;
    label->SetStyle(CFontTable::GetInstance()->GetFont20(), kWhiteText, kLeftLine, 0, 0, 0, 0);
    // The name starts 16 pixels in from the strip's rounded end: a margin taking it 16 pixels out
    // of the label would cut its first character off.
    label->m_marginLeft = 16;
    // The home type changes only the button's picture. The click is the same for both: it asks for
    // the friend's main id, and OnMainId opens the home when the answer comes.
    const bool blogHome = detail.hometype == u"2";
    AddPictureButton(m_controls, block, ID_MAIN_HOME, RECT{320, 25, 455, 76},
                     blogHome ? kBlogHomeButtonImages : kHomePageButtonImages)
        ->m_clicked.Set([this] {
            m_mainIdRequest.SetMemberId(m_ieumId);
            m_calls.Submit(m_mainIdRequest, kMainIdAnswers, &CIeumUpdatesScreen::OnMainId);
        });
    panel.AppendChild(block);
}

void CIeumUpdatesScreen::AddNotice(CVerticalPanel& panel)
{
    auto* block = m_controls.Add(new CContainer);
    block->CreateAutoId(15, 0, kBlockWidth, 264);
    AddPictureLabel(m_controls, block, 0, RECT{0, 0, 450, 259}, kNoticeImage, kScreenGrey);
    AddPictureLabel(m_controls, block, 0, RECT{0, 259, 450, 264}, kNoticeFootImage, kScreenGrey);
    // The style is a member because the label is given its address and reads it after this method
    // has returned.
    m_noticeStyle.Set(kMutedText, m_protectedHome != 0 ? kMiddle : 0, true, 1);
    m_noticeStyle.m_transparent = 1;
    m_noticeStyle.m_marginTop = 15;
    m_noticeStyle.m_marginRight = 15;
    CLabel* text = AddTextLabel(m_controls, block, 0, RECT{0, 0, 450, 264},
                                m_protectedHome != 0 ? kProtectedText : kNoDetailText,
                                CFontTable::GetInstance()->GetFont22(), kMutedText, 0);
    text->SetTextStyle(&m_noticeStyle);
    // A protected home gets the text alone. Otherwise the button is shown either way, but disabled
    // when the friend's guestbook is not open or the home page call brought nothing.
    if (m_protectedHome == 0) {
        auto* button = m_controls.Add(new CTextButton);
        button->SetImages(GetSourceImage(kGuestbookButtonImages.normal, kScreenGrey),
                          GetSourceImage(kGuestbookButtonImages.pressed, kScreenGrey), nullptr, nullptr);
        button->m_caption = u"방명록을 남겨주세요";
        button->m_font = CFontTable::GetInstance()->GetFont22();
        button->m_captionStyle.Set(kWhiteText, kLeftLine, false, 0);
        button->m_captionStyle.m_transparent = 1;
        button->m_captionStyle.m_marginLeft = 25;
        button->Place(ID_GUESTBOOK, 110, 183, 250, 51);
        button->m_state = m_homeMainRequest.GetMain().visit_bopen != 0 ? WIDGET_NORMAL : WIDGET_DISABLED;
        button->m_clicked.Bind(*this, &CIeumUpdatesScreen::OpenFriendGuestbook);
        block->AddChild(button);
    }
    panel.AppendChild(block);
    if (GetContentBottom(panel) >= kNavigatorLimit) {
        AddDetailNavigator(panel);
    }
}

void CIeumUpdatesScreen::AddUpdateRows(CVerticalPanel& panel)
{
    const CIeumUpdateDetailResult& detail = m_detailRequest.GetNews();
    // Bounded by the entries received as well as the stated count; with neither, the loop adds no
    // row and the navigator stands alone.
    const int count = std::min(detail.count, detail.news.GetSize());
    SYSTEMTIME now{};
    // Read once before the loop, so that the ages in all rows are measured from the same moment.
    GetLocalTime(&now);
    for (int i = 0; i < count; ++i) {
        const CIeumNewsPostItem& item = detail.news[i];
        auto* row = m_controls.Add(new CIeumUpdateRow);
        row->m_kind = GetUpdateKind(item.bbs_svc);
        row->SetName(item.bbs_title);
        row->SetTimeText(FormatUpdateAge(item.bbs_write_dt, now));
        row->SetHighlighted(i == count - 1 ? 1 : 0);
        // The index is captured by value and names the same entry in OpenUpdate, which reads the
        // same detail answer.
        row->m_tapped.Set([this, i] { OpenUpdate(i); });
        // Row ids run 200, 201 and so on, above the fixed control ids, so a new fixed id must stay
        // below 200.
        row->Create(ID_FIRST_ROW + i, 0, 0, kBlockWidth, kRowHeight);
        panel.AppendChild(row);
    }
    AddDetailNavigator(panel);
}

void CIeumUpdatesScreen::AddDetailNavigator(CVerticalPanel& panel)
{
    const CIeumUpdateDetailResult& detail = m_detailRequest.GetNews();
    // The current page is taken from the answer, which counts from 1, and passed on counting from
    // 0: page 1 of the answer is page 0 here.
    AddListNavigator(
        m_controls, *this, &panel, ID_NAVIGATOR, [this](CPageChoice choice) { OnDetailPageChosen(choice); },
        detail.tot_page, detail.page - 1, false);
}

void CIeumUpdatesScreen::BuildEmptyScreen()
{
    RemoveAllChildren();
    DeleteControls();
    AddNewsMenuBar(*m_controls.Add(new CNewsMenuBar), *this, ID_MENU_BAR, NEWS_MENU_UPDATES);
    AddEmptyMessage(m_controls, *this, ID_EMPTY_TEXT, RECT{22, 124, 459, 363}, kEmptyText, m_emptyStyle);
    AddFriendListButton(m_controls, *this, ID_EMPTY_BUTTON, 323, kTabs, *this);
    AddMemberTabBar(m_controls, *this, ID_TAB_BAR, kTabs, m_ieumId, -1, this);
    Invalidate();
    GetScreenManager()->CompleteTransition();
}

void CIeumUpdatesScreen::OnDetailPageChosen(const CPageChoice& choice)
{
    // A choice with the year flag set is ignored, since the updates are paged without years.
    if (choice.yearFlag == 0) {
        m_detailPage = choice.page;
        ReplaceWith(EIeumUpdatesMode::DetailPage);
    }
}

// m_listPage is checked here as well as in the button's state, so a click on the first page cannot
// take it below 0. The changed page reaches the new instance through ReplaceWith.
void CIeumUpdatesScreen::ShowPreviousFriends()
{
    if (m_listPage != 0) {
        --m_listPage;
        ReplaceWith(EIeumUpdatesMode::FriendPage);
    }
}

void CIeumUpdatesScreen::ShowNextFriends()
{
    const CIeumUpdateListResult& list = *m_friends;
    // The last page counts from 1 and m_listPage from 0: with 3 pages, a move on is possible from
    // 0 and 1 but not from 2.
    if (list.f_pg_no != 0 && m_listPage < list.f_pg_no - 1) {
        ++m_listPage;
        ReplaceWith(EIeumUpdatesMode::FriendPage);
    }
}

void CIeumUpdatesScreen::PickFriend(int position)
{
    const CIeumUpdateListResult& list = *m_friends;
    // A tap outside the entries or on the friend already shown changes nothing, which spares a new
    // screen and another call.
    if (position < 0 || position >= GetFriendCount(list) || position == m_selectedIndex) {
        return;
    }
    m_ieumId = list.entries[position].text1;
    m_selectedIndex = position;
    m_detailPage = 0;
    ReplaceWith(EIeumUpdatesMode::Friend);
}

// Hands the whole position to a new instance, whose mode decides what it reads, so callers set the
// members first. The friend list goes as a shared pointer and outlives this instance. Callers end
// with this call and so do not touch a screen that has been replaced.
void CIeumUpdatesScreen::ReplaceWith(EIeumUpdatesMode mode)
{
    GetScreenManager()->ReplaceTopScreen(NewScreen(SIeumUpdatesOpening{.mode = mode,
                                                                       .ieumId = m_ieumId,
                                                                       .listPage = m_listPage,
                                                                       .detailPage = m_detailPage,
                                                                       .selectedIndex = m_selectedIndex,
                                                                       .friends = m_friends}),
                                         nullptr);
}

// Opens the screen that fits the update's kind. Photo and diary screens can hand back a position,
// which the two Take methods use to ask for the updates again; a blog post hands nothing back, so
// returning from it goes through ShowAgain.
void CIeumUpdatesScreen::OpenUpdate(int index)
{
    const CIeumUpdateDetailResult& detail = m_detailRequest.GetNews();
    if (index < 0 || index >= std::min(detail.count, detail.news.GetSize())) {
        return;
    }
    const CIeumNewsPostItem& item = detail.news[index];
    CScreenManager* screens = GetScreenManager();
    switch (GetUpdateKind(item.bbs_svc)) {
    case UPDATE_PHOTO:
        m_results.OpenForResult(
            SPhotoItemOpening<EPhotoItemKind::FromIeumUpdates>{
                .key = {.ownerId = detail.main_id,
                        .ownerName = detail.ie_name,
                        .folderNo = item.bbs_board_no,
                        .itemNo = item.bbs_item_seq},
                .list = {.ieumId = m_ieumId, .ieumPage = m_detailPage}},
            [this](const SPhotoBackResult& photo) { TakePhotoHandedBack(photo); });
        break;
    case UPDATE_DIARY:
        m_results.OpenForResult(
            SDiaryListFor<EDiaryListKind::FromIeumUpdates>{.list = {.kind = EDiaryListKind::FromIeumUpdates,
                                                                    .ownerId = detail.main_id,
                                                                    .ownerName = detail.ie_name,
                                                                    .folderNo = item.bbs_board_no,
                                                                    .itemNo = item.bbs_item_seq}},
            [this](const SDiaryHandedBack& diary) { TakeDiaryHandedBack(diary); });
        break;
    case UPDATE_BLOG: {
        CString postNo;
        // The post number arrives as a number but the opening takes text: 1204 becomes "1204".
        postNo.Format(u"%d", item.bbs_post_seq);
        screens->OpenScreen(NewScreen(SBlogPostOpening{.kind = EBlogPostKind::Post,
                                                       .blogId = detail.main_id,
                                                       .postNo = postNo,
                                                       .ownerName = detail.ie_name}),
                            nullptr);
        break;
    }
    default:
        break;
    }
}

// Reached from the notice's button, when there are no details, so the friend's id and name are
// read from the friend list instead.
void CIeumUpdatesScreen::OpenFriendGuestbook()
{
    const CIeumUpdateListResult& list = *m_friends;
    if (m_selectedIndex < 0 || m_selectedIndex >= list.entries.GetSize()) {
        return;
    }
    GetScreenManager()->OpenScreen(
        NewScreen(SGuestbookOpening{.kind = EGuestbookKind::FromIeumUpdates,
                                    .ownerId = list.entries[m_selectedIndex].text1,
                                    .ownerName = list.entries[m_selectedIndex].text2,
                                    .year = m_year,
                                    .writeAtOnce = true}),
        nullptr);
}
