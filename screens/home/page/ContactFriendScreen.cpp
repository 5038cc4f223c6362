#include "screens/home/page/ContactFriendScreen.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/ieum/IeumListScreen.h"
#include "screens/home/ieum/IeumRequestSendScreen.h"
#include "screens/home/news/NotificationScreen.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/Logout.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SnapUploadPrompt.h"
#include "screens/home/friends/SaveContactScreen.h"
#include "screens/home/login/AboutScreen.h"
#include "screens/home/page/HomeScreen.h"
#include "shell/Application.h"
#include "shell/ContactManager.h"
#include "shell/PhoneServices.h"
#include "shell/ScreenManager.h"
#include "shell/SettingsStore.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/NoticeHelper.h"
#include "ui/Palette.h"
#include "ui/PopupMenu.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"
#include "ui/WebImageGrid.h"

#include "platform/Time.h"

namespace {

constexpr CImagePair kBackButton{179, 180};
constexpr int kIeumSendKind = 49; // the kind the ieum request screen opens with
constexpr COLORREF kUndecoded = static_cast<COLORREF>(-1);
constexpr int kPictureStripImage = 704;
constexpr int kPictureStripHeight = 122;
constexpr int kPictureX = 33;
constexpr int kPictureTop = 12;
constexpr int kPictureSize = 100;
constexpr int kPictureCellWidth = 107;
constexpr int kPictureCellHeight = 92;
constexpr COLORREF kPictureFrame = 0xC4C4C4;
constexpr int kPicturePlaceholder = 653;
constexpr int kNameGap = 22;
constexpr int kNameTop = 34;
constexpr int kNameWidth = 155;
constexpr int kNameHeight = 31;
constexpr int kRelationGap = 10;
constexpr int kRelationHeight = 22;
constexpr COLORREF kNameColor = 0x1C1B1A;
constexpr COLORREF kRelationColor = 0x626262;
constexpr UINT kVerticallyCentred = 4;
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
constexpr COLORREF kCaptionColor = 0xFFFFFF;
constexpr UINT kCaptionFormat = 40;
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
constexpr int kStatusOk = 200;
constexpr int kKindGuestbookWriting = 49;
constexpr int kKindFromMenu = 49; // the kind every screen the menu opens is given
constexpr int kMenuRowsOwnPage = 8;
constexpr int kMenuRowsOtherPage = 9;
constexpr int kMenuX = 204;
constexpr int kMenuWidth = 272;
constexpr int kMenuRowHeight = 64;
constexpr int kMenuBottomGap = 16;
constexpr COLORREF kMenuTextColor = 0x1C1B1A;
constexpr COLORREF kMenuPressedTextColor = 0xFFFFFF;
constexpr UINT kMenuTextFormat = DT_VCENTER | DT_SINGLELINE; // 36
constexpr int kAnswerYes = 1;
constexpr const WCHAR* kProgramAppId = u"W61MO10";
constexpr const WCHAR* kAutoLoginOffQuestion =
    u"자동 로그인을 해제하시겠습니까? 자동 로그인을 해제하시면, VI-VUZI 에서 "
    u"제공되는 다른 APP도 자동 로그인이 해제됩니다.";
constexpr int kKindBlogHome = 54;

constexpr LPCWSTR kTitleEnding = u"님께 연락하기";
constexpr LPCWSTR kPrivate = u"비공개";
constexpr LPCWSTR kIeumOpenToRequests = u"4";
constexpr LPCWSTR kServiceErrorFormat =
    u"%d 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오.";

CImage* Picture(int id, COLORREF color)
{
    return GetSourceImage(id, color);
}

CString Setting(LPCWSTR key)
{
    return CSettingsStore::GetInstance()->GetValue(key);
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
        CancelPendingTransition();
        return;
    }
    LoadProfile();
}

void CContactFriendScreen::TakeArgs(const CHmydHomeArg& argument)
{
    // The opener's own home-page data is not taken: it may be gone before this screen is, and the
    // screen loads the owner's data itself.
    if (argument.m_kind == kFromHomeScreen || argument.m_kind == kFromGuestbook) {
        m_ownerId = argument.m_ownerId;
    }
}

void CContactFriendScreen::LoadProfile()
{
    m_profileRequest.SetAuthToken(Setting(u"AuthorityKeyOrivo").GetString());
    m_profileRequest.TakeParam2(m_ownerId);
    Submit(m_profileRequest);
}

void CContactFriendScreen::LoadHome()
{
    m_homeRequest.SetAuthToken(Setting(u"AuthorityKeyOrivo").GetString());
    m_homeRequest.SetParam1OrEmpty(m_ownerId.GetString());
    Submit(m_homeRequest);
}

void CContactFriendScreen::Submit(CApiRequest& request)
{
    if (!m_handover.Submit(&request, 1)) {
        ShowSubmitRefused();
    }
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

void CContactFriendScreen::OnContactRequestDone(void* screen, CApiRequest* request)
{
    auto* self = static_cast<CContactFriendScreen*>(screen);
    if (request == &self->m_profileRequest || request == &self->m_homeRequest) {
        self->HandleReply(*request);
    }
}

void CContactFriendScreen::HandleReply(CApiRequest& request)
{
    const int status = request.GetStatus();
    if (status != kStatusOk) {
        if (IsBlockAnswer(request.GetErrorInfo())) {
            OpenServiceBlockedScreen(request.GetErrorInfo());
        } else {
            ShowServiceError(status);
        }
        return;
    }
    if (&request == &m_profileRequest) {
        if (m_profileRequest.GetProfile().hp_id.IsEmpty()) {
            // An answer that names nobody (a broken document) is no profile.
            ShowErrorNotice(nullptr);
            return;
        }
        // The request manager is still winding the first call up: the second goes from a timer.
        m_homeTimer = SetTimer(kHomeCallTimerBase, kHomeCallDelay);
        return;
    }
    m_guestbookOpen = m_homeRequest.GetMain().visit_bopen;
    m_photoOpen = m_homeRequest.GetMain().photo_bopen;
    m_diaryOpen = m_homeRequest.GetMain().diary_bopen;
    m_profile = m_profileRequest.GetProfile();
    BuildPage();
    GetScreenManager()->CompleteTransition();
}

void CContactFriendScreen::ShowServiceError(int status)
{
    CString text;
    text.Format(kServiceErrorFormat, status);
    ShowErrorNotice(text.GetString());
}

void CContactFriendScreen::BuildPage()
{
    // Built anew at every answer: the last build's controls go first.
    RemoveAllChildren();
    m_controls.DeleteAll();

    const CString title =
        m_profile.profile_name.IsEmpty() ? CString() : m_profile.profile_name + kTitleEnding;
    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, title.GetString(), &kBackButton, nullptr);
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

    BuildTabBar();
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
                   kPictureCellWidth, kPictureCellHeight, kPictureFrame, urls, kPicturePlaceholder);
    AddChild(picture);

    CFontTable* fonts = CFontTable::GetInstance();
    const int textX = picture->m_rect.right + kNameGap;
    CLabel* name = NewLabel(m_controls, m_profile.profile_name.GetString(), fonts->GetFont28(), kNameColor,
                            kVerticallyCentred);
    name->Create(kNameLabelId, textX, top + kNameTop, kNameWidth, kNameHeight);
    AddChild(name);

    if (m_profile.bopen == kIeumOpenToRequests) {
        auto* ask = m_controls.Add(new CImageButton);
        ask->SetImages(Picture(kIeumButtonImages.normal, kScreenGrey),
                       Picture(kIeumButtonImages.pressed, kScreenGrey), nullptr, nullptr);
        ask->Create(kIeumRequestButtonId, kIeumButtonX, top + kNameTop, kIeumButtonWidth, kIeumButtonHeight);
        AddChild(ask);
    }

    CLabel* relation = NewLabel(m_controls, m_profile.relation_name.GetString(), fonts->GetFont20(),
                                kRelationColor, kVerticallyCentred);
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
    CImage* iconPicture = Picture(iconImage, kUndecoded);
    icon->SetImages(iconPicture, iconPicture, nullptr, iconPicture);
    icon->CreateAutoId(kIconX, kIconY, kIconWidth, kIconHeight);
    icon->m_tag = buttonId; // a tap on the icon is a tap on its row
    row->AddChild(icon);

    CLabel* label =
        NewLabel(m_controls, caption, CFontTable::GetInstance()->GetFont28(), kCaptionColor, kCaptionFormat);
    label->CreateAutoId(icon->m_rect.right + kCaptionGap, kIconY, kCaptionWidth, kIconHeight);
    row->AddChild(label);

    panel->AppendChild(row);
    return row;
}

void CContactFriendScreen::BuildTabBar()
{
    const CString ownId = GetOwnHomeId();
    const bool ownPage = m_ownerId == ownId;
    const bool blogHome = !Setting(u"TidBlogMe").IsEmpty();
    const int homeNormal = blogHome ? 119 : 125;
    const int homePressed = blogHome ? 120 : 126;

    m_tabBar = m_controls.Add(new CTabBar);
    m_tabBar->SetTabCount(4);
    m_tabBar->AddTab(Picture(122, kUndecoded), Picture(123, kUndecoded), nullptr, nullptr);
    m_tabBar->AddTab(Picture(ownPage ? homePressed : homeNormal, kUndecoded),
                     Picture(homePressed, kUndecoded), nullptr, nullptr);
    m_tabBar->AddTab(Picture(128, kUndecoded), Picture(129, kUndecoded), nullptr, nullptr);
    m_tabBar->AddTab(Picture(109, kUndecoded), Picture(110, kUndecoded), nullptr, nullptr);
    m_tabBar->PlaceAtBottom(kTabBarId);
    m_tabBar->SelectTab(ownPage ? 1 : 2, true);
    AddChild(m_tabBar);
}

CString CContactFriendScreen::GetOwnHomeId() const
{
    const CString blog = Setting(u"TidBlogMe");
    return blog.IsEmpty() ? Setting(u"TidOrivoMe") : blog;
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
        OnTab(static_cast<int>(a));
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
        m_sendArg.Clear();
        m_sendArg.m_kind = kIeumSendKind;
        m_sendArg.m_targetId = m_ownerId;
        m_sendArg.m_targetName = m_profile.profile_name;
        m_sendArg.m_confirm = 0;
        GetScreenManager()->OpenScreen(new CIeumRequestSendScreen, &m_sendArg);
        break;
    default:
        break;
    }
}

void CContactFriendScreen::OpenGuestbookWriting()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    m_guestbookArg.Clear();
    m_guestbookArg.m_kind = kKindGuestbookWriting;
    m_guestbookArg.m_ownerId = m_profile.hp_id;
    m_guestbookArg.m_ownerName = m_profile.profile_name;
    m_guestbookArg.m_year = now.wYear;
    m_guestbookArg.m_page = 0;
    m_guestbookArg.m_writeAtOnce = 1;
    GetScreenManager()->OpenScreen(NewGuestbookScreen(1, 0), &m_guestbookArg);
}

void CContactFriendScreen::OpenSaveContact()
{
    m_saveArg.Clear();
    m_saveArg.m_kind = CContactSaveArg::kFromContactScreen;
    m_saveArg.m_memberId = m_ownerId;
    GetScreenManager()->OpenScreen(new CSaveContactScreen, &m_saveArg);
}

void CContactFriendScreen::OnTab(int tab)
{
    CScreenManager* screens = GetScreenManager();
    switch (tab) {
    case 0:
        screens->OpenScreenClearHistory(new CNotificationScreen, nullptr);
        break;
    case 1:
        OpenMyHome();
        break;
    case 2:
        screens->OpenScreenClearHistory(new CIeumListScreen, nullptr);
        break;
    case 3:
        ShowMenu();
        break;
    default:
        break;
    }
}

void CContactFriendScreen::ShowMenu()
{
    const bool ownPage = m_ownerId == Setting(u"TidOrivoMe");
    const int rows = ownPage ? kMenuRowsOwnPage : kMenuRowsOtherPage;
    auto* menu = new CPopupMenu;
    menu->SetRect(kMenuX, GetHeight() - kMenuRowHeight * rows - kMenuBottomGap, kMenuWidth,
                  kMenuRowHeight * rows);
    menu->SetTextColors(kMenuTextColor, kMenuPressedTextColor);
    menu->SetFont(CFontTable::GetInstance()->GetFont24(), kMenuTextFormat);
    menu->LoadItemImages();
    const CString name = ownPage ? CString(u"내") : m_profile.profile_name;
    const CString items[] = {u"  " + name + u" 홈뜰 홈",
                             u"  " + name + u"  방명록",
                             u"  " + name + u"  사진첩",
                             u"  " + name + u"  다이어리",
                             u"  Snap 업로드",
                             u"  알리미 설정",
                             u"  버젼정보",
                             u"  로그아웃"};
    for (const CString& item : items) {
        menu->AddItem(item.GetString());
    }
    menu->m_callback = &CContactFriendScreen::OnContactMenuItem;
    menu->m_user = this;
    GetScreenManager()->OpenOverlay(menu, nullptr);
}

void CContactFriendScreen::OnContactMenuItem(int item, void* screen)
{
    if (auto* self = static_cast<CContactFriendScreen*>(screen)) {
        self->OnMenuItem(item);
    }
}

void CContactFriendScreen::OnMenuItem(int item)
{
    CScreenManager* screens = GetScreenManager();
    switch (item) {
    case MENU_FRIEND_HOME:
        m_homeArg.Clear();
        m_homeArg.m_kind = kKindFromMenu;
        m_homeArg.m_ownerId = m_ownerId;
        screens->OpenScreen(new CHomeScreen, &m_homeArg);
        break;
    case MENU_GUESTBOOK:
        if (m_guestbookOpen != 0) {
            m_guestbookArg.Clear();
            m_guestbookArg.m_kind = kKindFromMenu;
            m_guestbookArg.m_ownerId = m_ownerId;
            m_guestbookArg.m_ownerName = m_profile.profile_name;
            screens->OpenScreen(NewGuestbookScreen(1, 0), &m_guestbookArg);
        }
        break;
    case MENU_ALBUM:
        if (m_photoOpen != 0) {
            m_boardItemArg.Clear();
            m_boardItemArg.m_kind = kKindFromMenu;
            m_boardItemArg.m_ownerId = m_ownerId;
            m_boardItemArg.m_ownerName = m_profile.profile_name;
            screens->OpenScreen(NewAlbumListScreen(), &m_boardItemArg);
        }
        break;
    case MENU_DIARY:
        if (m_diaryOpen != 0) {
            m_boardListArg.Clear();
            m_boardListArg.m_kind = kKindFromMenu;
            m_boardListArg.m_ownerId = m_ownerId;
            m_boardListArg.m_ownerName = m_profile.profile_name;
            screens->OpenScreen(NewDiaryListScreen(0), &m_boardListArg);
        }
        break;
    case MENU_SNAP_UPLOAD:
        OfferSnapUpload(Setting(u"TidOrivoMe"));
        break;
    case MENU_ABOUT:
        screens->OpenScreen(new CAboutScreen(kProgramAppId), nullptr);
        break;
    case MENU_LOGOUT: {
        CNoticeHelper notice;
        notice.AskYesNo(&CContactFriendScreen::OnContactLogoutAnswer, this, kAutoLoginOffQuestion);
        break;
    }
    case MENU_NOTIFIER_SETTINGS:
        OpenGuidePage();
        break;
    default:
        break;
    }
}

void CContactFriendScreen::OnContactLogoutAnswer(int result, void* /*screen*/)
{
    if (result == kAnswerYes) {
        LogOutAndStartOver();
    }
}

void CContactFriendScreen::OpenMyHome()
{
    const CString blog = Setting(u"TidBlogMe");
    if (!blog.IsEmpty()) {
        m_blogHomeArg.Clear();
        m_blogHomeArg.m_kind = kKindBlogHome;
        m_blogHomeArg.m_ownerId = blog;
        GetScreenManager()->OpenScreen(NewBlogHomeScreen(), &m_blogHomeArg);
        return;
    }
    m_homeArg.Clear();
    m_homeArg.m_kind = kFromHomeScreen;
    m_homeArg.m_ownerId = Setting(u"TidOrivoMe");
    GetScreenManager()->OpenScreen(new CHomeScreen, &m_homeArg);
}

CPage* NewContactFriendScreen()
{
    return new CContactFriendScreen;
}
