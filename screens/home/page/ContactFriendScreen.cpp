#include "screens/home/page/ContactFriendScreen.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "screens/home/ieum/IeumRequestSendScreen.h"
#include "shell/Application.h"
#include "shell/ContactManager.h"
#include "shell/PhoneServices.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"
#include "ui/WebImageGrid.h"

namespace {

// Both calls: any answer but the page's ends the opening with the status in the message.
constexpr SAnswerRow kContactAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .text = kServiceUnavailableStatusFirstText,
     .textChoice = EBoxText::RowTextWithStatus},
};

// The menu's logout asks whether to give the automatic login up, and starts over at once.
constexpr SLogoutTexts kContactLogout{
    u"자동 로그인을 해제하시겠습니까? 자동 로그인을 해제하시면, VI-VUZI 에서 "
    u"제공되는 다른 APP도 자동 로그인이 해제됩니다.",
    kNoticeTitle, false};
constexpr int kMenuRowsOwnPage = 8;
constexpr int kMenuRowsOtherPage = 9;
constexpr int kMenuBottomGap = 16;

// The guestbook opened to write at once carries this year; the guestbook does not read it.
constexpr int kGuestbookWriteYear = 2009;

constexpr int kPictureStripImage = 704;
constexpr int kPictureStripHeight = 122;
constexpr int kPictureX = 33;
constexpr int kPictureTop = 12;
constexpr int kPictureSize = 100;
constexpr int kPictureCellWidth = 107;
constexpr int kPictureCellHeight = 92;
constexpr int kPicturePlaceholder = 653;
constexpr int kNameGap = 22;
constexpr int kNameTop = 34;
constexpr int kNameWidth = 155;
constexpr int kNameHeight = 31;
constexpr int kRelationGap = 10;
constexpr int kRelationHeight = 22;
constexpr int kIeumButtonX = 317;
constexpr int kIeumButtonWidth = 130;
constexpr int kIeumButtonHeight = 51;
constexpr CImagePair kIeumButtonImages{660, 661};
constexpr int kPageBottomReserve = 228;
constexpr int kRowWidth = 480;
constexpr int kRowHeight = 78;
constexpr int kRowButtonX = 33;
constexpr int kRowButtonY = 22;
constexpr int kRowButtonWidth = 417;
constexpr int kRowButtonHeight = 58;
constexpr int kIconX = 147;
constexpr int kIconY = 33;
constexpr int kIconWidth = 33;
constexpr int kIconHeight = 38;
constexpr int kCaptionGap = 11;
constexpr int kCaptionWidth = 222;
constexpr CImagePair kRowButtonImages{651, 652};
constexpr int kDisabledRowImage = 650;
constexpr int kSaveRowImage = 758;
constexpr int kSaveIconImage = 759;
constexpr int kSaveIconX = 80;
constexpr int kSaveIconWidth = 20;
constexpr int kSaveCaptionGap = 12;
constexpr int kSaveCaptionWidth = 300;
constexpr int kGuestbookIcon = 775;
constexpr int kEmailIcon = 657;
constexpr int kMessageIcon = 787;
constexpr int kCallIcon = 647;

constexpr LPCWSTR kTitleEnding = u"님께 연락하기";
constexpr LPCWSTR kPrivate = u"비공개";
constexpr LPCWSTR kIeumOpenToRequests = u"4";

CImage* Picture(int id, COLORREF color)
{
    return GetSourceImage(id, color);
}

CLabel* NewLabel(CControlList& controls, LPCWSTR text, HFONT font, COLORREF color, UINT format)
{
    CLabel* label = controls.Add(new CLabel);
    label->m_transparent = 1;
    label->m_text = text;
    label->SetStyle(font, color, format, 1, 0, 0, 0);
    return label;
}

} // namespace

CContactFriendScreen::CContactFriendScreen()
{
    // Saving the owner into the contacts may follow.
    CContactManager::GetInstance()->OpenStores();
}

CContactFriendScreen::~CContactFriendScreen()
{
    if (m_homeTimer != 0) {
        KillTimer(m_homeTimer);
    }
    m_controls.DeleteAll();
}

void CContactFriendScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_titleBar = nullptr;
    m_tabBar = nullptr;
}

void CContactFriendScreen::OnArgs(CNavArg* argument)
{
    if (const auto* home = dynamic_cast<CHmydHomeArg*>(argument)) {
        TakeArgs(*home);
    }
    if (m_ownerId.IsEmpty()) {
        // Nobody to contact: the opening ends and the screen below stays usable.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    LoadProfile();
}

void CContactFriendScreen::TakeArgs(const CHmydHomeArg& argument)
{
    if (argument.m_kind == NAVKIND_BY_ID || argument.m_kind == NAVKIND_CONTACT_FROM_GUESTBOOK) {
        m_ownerId = argument.m_ownerId;
        m_homeData = argument.m_homeData;
    }
}

void CContactFriendScreen::LoadProfile()
{
    m_profileRequest.TakeParam2(m_ownerId);
    m_calls.Submit(m_profileRequest, kContactAnswers);
}

void CContactFriendScreen::LoadHome()
{
    m_homeRequest.SetParam1OrEmpty(m_ownerId.GetString());
    m_calls.Submit(m_homeRequest, kContactAnswers);
}

void CContactFriendScreen::OnTimer(UINT id)
{
    if (id == 0 || id != m_homeTimer) {
        return;
    }
    KillTimer(m_homeTimer);
    m_homeTimer = 0;
    LoadHome();
}

void CContactFriendScreen::OnAnswer(CApiRequest& request, EAnswerStep /*step*/)
{
    if (&request == &m_profileRequest) {
        if (m_profileRequest.GetProfile().hp_id.IsEmpty()) {
            // An answer that names nobody is no profile.
            ShowErrorNotice(nullptr);
            return;
        }
        // The request manager is still winding the first call up: the second goes from a timer.
        m_homeTimer = SetTimer(kHomeCallTimerBase, kHomeCallDelay);
        return;
    }
    if (&request != &m_homeRequest) {
        return;
    }
    m_guestbookOpen = m_homeRequest.GetMain().visit_bopen;
    m_photoOpen = m_homeRequest.GetMain().photo_bopen;
    m_diaryOpen = m_homeRequest.GetMain().diary_bopen;
    m_profile = m_profileRequest.GetProfile();
    BuildPage();
    GetScreenManager()->CompleteTransition();
}

void CContactFriendScreen::BuildPage()
{
    // Built anew at every answer: the last build's controls go first.
    RemoveAllChildren();
    m_controls.DeleteAll();

    const CString title =
        m_profile.profile_name.IsEmpty() ? CString() : m_profile.profile_name + kTitleEnding;
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, title.GetString(), &kBackButtonImages, nullptr);
    AddChild(m_titleBar);

    const int top = m_titleBar->m_rect.bottom;
    BuildHeader(top);

    auto* view = m_controls.Add(new CScrollView);
    view->Create(kScrollViewId, 0, top + kPictureStripHeight, GetWidth(), GetHeight() - kPageBottomReserve);
    view->m_paintMode = PAINT_OVER_COPY;
    auto* panel = m_controls.Add(new CVerticalPanel);
    panel->Create(kPanelId, 0, 0, view->GetWidth(), view->GetHeight());
    AddChild(view);
    view->SetContent(panel);
    BuildRows(panel);

    m_tabBar =
        AddMemberTabBar(m_controls, *this, kTabBarId, kTabs, m_ownerId, IsMembersMainHome(m_ownerId) ? 1 : 2);
}

void CContactFriendScreen::BuildHeader(int top)
{
    CLabel* strip = NewLabel(m_controls, u"", nullptr, 0, 0);
    strip->SetImage(Picture(kPictureStripImage, kScreenGrey));
    strip->Create(kPictureId, 0, top, kRowWidth, kPictureStripHeight);
    AddChild(strip);

    auto* picture = m_controls.Add(new CWebImageGrid);
    CSimpleArray<CString> urls;
    urls.Add(m_profile.door_img);
    picture->Setup(kPictureId, kPictureX, top + kPictureTop, kPictureSize, kPictureSize, 1, 1, 1,
                   kPictureCellWidth, kPictureCellHeight, kPictureFrameColor, urls, kPicturePlaceholder);
    AddChild(picture);

    CFontTable* fonts = CFontTable::GetInstance();
    const int textX = picture->m_rect.right + kNameGap;
    CLabel* name =
        NewLabel(m_controls, m_profile.profile_name.GetString(), fonts->GetFont28(), kDarkText, kMiddle);
    name->Create(kNameLabelId, textX, top + kNameTop, kNameWidth, kNameHeight);
    AddChild(name);

    if (m_profile.bopen == kIeumOpenToRequests) {
        auto* ask = m_controls.Add(new CImageButton);
        ask->SetImages(Picture(kIeumButtonImages.normal, kScreenGrey),
                       Picture(kIeumButtonImages.pressed, kScreenGrey), nullptr, nullptr);
        ask->Create(kIeumRequestButtonId, kIeumButtonX, top + kNameTop, kIeumButtonWidth, kIeumButtonHeight);
        AddChild(ask);
    }

    CLabel* relation =
        NewLabel(m_controls, m_profile.relation_name.GetString(), fonts->GetFont20(), kPromptText, kMiddle);
    relation->Create(kRelationLabelId, textX, name->m_rect.bottom + kRelationGap, kNameWidth,
                     kRelationHeight);
    AddChild(relation);
}

void CContactFriendScreen::BuildRows(CVerticalPanel* panel)
{
    const bool mailOpen = m_profile.profile_email != kPrivate;
    const bool phoneOpen = m_profile.profile_cellphone != kPrivate;
    AddRow(panel, kGuestbookButtonId, m_guestbookOpen != 0, kGuestbookIcon, u"방명록쓰기");
    AddRow(panel, kEmailButtonId, mailOpen, kEmailIcon, u"E-mail보내기");
    AddRow(panel, kMessageButtonId, phoneOpen, kMessageIcon, u"SMS 보내기");
    AddRow(panel, kCallButtonId, phoneOpen, kCallIcon, u"전화하기");

    CContainer* save = AddRow(panel, kSaveButtonId, true, kSaveIconImage, u"필로 콘택트에 추가하기");
    // The save row has a button of its own colour, a narrower icon further left and a wider caption.
    auto* button = static_cast<CImageButton*>(save->FindChild(kSaveButtonId));
    button->SetImages(Picture(kSaveRowImage, kScreenGrey), Picture(kRowButtonImages.pressed, kScreenGrey),
                      nullptr, nullptr);
    const CControlPointerList& children = save->GetChildren();
    POSITION at = children.GetHeadPosition();
    children.GetNext(at);
    CControl* icon = children.GetNext(at);
    CControl* caption = children.GetNext(at);
    icon->m_rect = RECT{kSaveIconX, kIconY, kSaveIconX + kSaveIconWidth, kIconY + kIconHeight};
    const int captionX = icon->m_rect.right + kSaveCaptionGap;
    caption->m_rect = RECT{captionX, kIconY, captionX + kSaveCaptionWidth, kIconY + kIconHeight};
}

CContainer* CContactFriendScreen::AddRow(CVerticalPanel* panel, int buttonId, bool enabled, int iconImage,
                                         LPCWSTR caption)
{
    auto* row = m_controls.Add(new CContainer);
    row->Create(kRowId, 0, 0, kRowWidth, kRowHeight);

    auto* button = m_controls.Add(new CImageButton);
    if (enabled) {
        button->SetImages(Picture(kRowButtonImages.normal, kScreenGrey),
                          Picture(kRowButtonImages.pressed, kScreenGrey), nullptr, nullptr);
    } else {
        CImage* disabled = Picture(kDisabledRowImage, kScreenGrey);
        button->SetImages(disabled, nullptr, nullptr, disabled);
        button->m_state = WIDGET_DISABLED;
    }
    button->Create(buttonId, kRowButtonX, kRowButtonY, kRowButtonWidth, kRowButtonHeight);
    row->AddChild(button);

    auto* icon = m_controls.Add(new CImageButton);
    CImage* iconPicture = Picture(iconImage, kUndecodedColor);
    icon->SetImages(iconPicture, iconPicture, nullptr, iconPicture);
    icon->CreateAutoId(kIconX, kIconY, kIconWidth, kIconHeight);
    icon->m_tag = buttonId; // a tap on the icon is a tap on its row
    row->AddChild(icon);

    CLabel* label =
        NewLabel(m_controls, caption, CFontTable::GetInstance()->GetFont28(), kWhiteText, kBottomLine);
    label->CreateAutoId(icon->m_rect.right + kCaptionGap, kIconY, kCaptionWidth, kIconHeight);
    row->AddChild(label);

    panel->AppendChild(row);
    return row;
}

CControl* CContactFriendScreen::FindActionButton(CControl* sender) const
{
    if (sender->m_id >= kGuestbookButtonId && sender->m_id <= kIeumRequestButtonId) {
        return sender;
    }
    auto* row = dynamic_cast<CContainer*>(sender->m_parent);
    if (row == nullptr || row->m_id != kRowId || sender->m_tag < kGuestbookButtonId ||
        sender->m_tag > kSaveButtonId) {
        return nullptr;
    }
    return row->FindChild(sender->m_tag);
}

void CContactFriendScreen::OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t /*b*/)
{
    if (sender == nullptr) {
        return;
    }
    if (sender == m_titleBar) {
        if (code == TITLEBAR_LEFT) {
            GetScreenManager()->GoBack(0, nullptr);
        }
        return;
    }
    if (sender == m_tabBar) {
        RunMemberTab(static_cast<int>(a), kTabs, *this);
        return;
    }
    CControl* action = FindActionButton(sender);
    auto* button = dynamic_cast<CWidget*>(action);
    if (button != nullptr && button->GetState() != WIDGET_DISABLED) {
        OnAction(action->m_id);
    }
}

void CContactFriendScreen::OnAction(int buttonId)
{
    switch (buttonId) {
    case kGuestbookButtonId:
        OpenGuestbookWriting();
        break;
    case kEmailButtonId:
        ComposeEmail(m_profile.profile_email.GetString(), 1, 0);
        break;
    case kMessageButtonId:
        ComposeTextMessage(m_profile.profile_cellphone.GetString(), 1, 0);
        break;
    case kCallButtonId:
        MakePhoneCall(m_profile.profile_cellphone.GetString(), 1);
        break;
    case kSaveButtonId:
        OpenSaveContact();
        break;
    case kIeumRequestButtonId:
        OpenIeumRequest();
        break;
    default:
        break;
    }
}

void CContactFriendScreen::OpenGuestbookWriting()
{
    m_guestbookArg.Clear();
    m_guestbookArg.m_kind = NAVKIND_FROM_CONTACT;
    m_guestbookArg.m_ownerId = m_profile.hp_id;
    m_guestbookArg.m_ownerName = m_profile.profile_name;
    m_guestbookArg.m_year = kGuestbookWriteYear;
    m_guestbookArg.m_page = 0;
    m_guestbookArg.m_writeAtOnce = 1;
    GetScreenManager()->OpenScreen(NewGuestbookScreen(1, 0), &m_guestbookArg);
}

void CContactFriendScreen::OpenSaveContact()
{
    m_saveArg.Clear();
    m_saveArg.m_kind = NAVKIND_CONTACT_SAVE_FROM_CONTACT;
    m_saveArg.m_memberId = m_ownerId;
    GetScreenManager()->OpenScreen(NewSaveContactScreen(), &m_saveArg);
}

void CContactFriendScreen::OpenIeumRequest()
{
    m_sendArg.Clear();
    m_sendArg.m_kind = NAVKIND_FROM_CONTACT;
    m_sendArg.m_targetId = m_ownerId;
    m_sendArg.m_targetName = m_profile.profile_name;
    m_sendArg.m_confirm = 0;
    GetScreenManager()->OpenScreen(new CIeumRequestSendScreen, &m_sendArg);
}

void CContactFriendScreen::OnOwnTab(int /*tab*/)
{
    ShowMenu();
}

void CContactFriendScreen::ShowMenu()
{
    const bool ownPage = m_ownerId == ReadSettingValue(u"TidOrivoMe");
    const CString name = ownPage ? CString(u"내") : m_profile.profile_name;
    m_menu.Clear();
    m_menu.Add(u"  " + name + u" 홈뜰 홈", MENU_FRIEND_HOME);
    m_menu.Add(u"  " + name + u"  방명록", MENU_GUESTBOOK);
    m_menu.Add(u"  " + name + u"  사진첩", MENU_ALBUM);
    m_menu.Add(u"  " + name + u"  다이어리", MENU_DIARY);
    m_menu.AddClosingEntries(kContactLogout);
    m_menu.Show(GetHeight(), ownPage ? kMenuRowsOwnPage : kMenuRowsOtherPage, kMenuBottomGap);
}

void CContactFriendScreen::OnMenuAction(int action)
{
    CScreenManager* screens = GetScreenManager();
    switch (action) {
    case MENU_FRIEND_HOME:
        m_homeArg.Clear();
        m_homeArg.m_kind = NAVKIND_FROM_CONTACT;
        m_homeArg.m_ownerId = m_ownerId;
        screens->OpenScreen(NewHomeScreen(), &m_homeArg);
        break;
    case MENU_GUESTBOOK:
        if (m_guestbookOpen != 0) {
            m_guestbookArg.Clear();
            m_guestbookArg.m_kind = NAVKIND_FROM_CONTACT;
            m_guestbookArg.m_ownerId = m_ownerId;
            m_guestbookArg.m_ownerName = m_profile.profile_name;
            m_guestbookArg.m_homeData = m_homeData;
            screens->OpenScreen(NewGuestbookScreen(1, 0), &m_guestbookArg);
        }
        break;
    case MENU_ALBUM:
        if (m_photoOpen != 0) {
            m_boardItemArg.Clear();
            m_boardItemArg.m_kind = NAVKIND_FROM_CONTACT;
            m_boardItemArg.m_ownerId = m_ownerId;
            m_boardItemArg.m_ownerName = m_profile.profile_name;
            screens->OpenScreen(NewAlbumListScreen(), &m_boardItemArg);
        }
        break;
    case MENU_DIARY:
        if (m_diaryOpen != 0) {
            m_boardListArg.Clear();
            m_boardListArg.m_kind = NAVKIND_FROM_CONTACT;
            m_boardListArg.m_ownerId = m_ownerId;
            m_boardListArg.m_ownerName = m_profile.profile_name;
            screens->OpenScreen(NewDiaryListScreen(0), &m_boardListArg);
        }
        break;
    default:
        break;
    }
}

CPage* NewContactFriendScreen()
{
    return new CContactFriendScreen;
}
