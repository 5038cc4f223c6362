#include "screens/home/friends/SaveContactScreen.h"

#include "screens/common/AnswerHandling.h"
#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/ContactManager.h"
#include "shell/ContactSaveArg.h"
#include "shell/ProgramLaunch.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/Container.h"
#include "ui/FontTable.h"
#include "ui/ImageCheckBox.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/MessageBoxes.h"
#include "ui/NoticeHelper.h"
#include "ui/Palette.h"
#include "ui/ScreenDrawing.h"
#include "ui/ScrollView.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include "service/api/IeumProfileRequest.h"

#include "platform/Messages.h"
#include "platform/Window.h"

namespace {

// The service-blocked screen opens in place of the opening, which is cancelled first; a refusal
// shows the service's description, any other failure the generic text.
constexpr SAnswerRow kProfileAnswers[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_204, .step = EAnswerStep::Quiet, .block = EBlockNotice::CancelThenOpen},
    {.statuses = ANSWER_SERVICE | ANSWER_410,
     .step = EAnswerStep::Box,
     .block = EBlockNotice::CancelThenOpen},
    {.statuses = ANSWER_FAILED,
     .step = EAnswerStep::Box,
     .textChoice = EBoxText::RowText,
     .block = EBlockNotice::CancelThenOpen},
};

constexpr int kHeaderImage = 260;
// The row's band behind the near-white words beside the name cell.
constexpr int kHeaderBandImage = 290;
constexpr COLORREF kHeaderImageColor = 0xEAEAEA;
constexpr int kUncheckedImage = 2;
constexpr int kCheckedImage = 3;
constexpr int kPressedImage = 4;
constexpr int kBottomStrip = 72;
constexpr int kRowWidth = 480;
constexpr int kRowHeight = 75;
constexpr int kNameCellWidth = 100;
constexpr int kHeaderTextWidth = 330;
constexpr int kRowNameX = 21;
constexpr int kRowNameWidth = 110;
constexpr int kRowValueWidth = 280;
constexpr int kRowLabelHeight = 71;
constexpr int kCheckBoxX = 421;
constexpr int kCheckBoxY = 17;
constexpr int kCheckBoxSize = 45;
constexpr COLORREF kHeaderNameColor = 0x3472DC;
constexpr int kPhoneKindMobile = 1;

constexpr LPCWSTR kTitle = u"필로 콘택트 추가";
constexpr LPCWSTR kHeaderText = u"님을  필로콘택트에 저장합니다.";
constexpr LPCWSTR kRowNames[CSaveContactScreen::ROW_COUNT] = {u"이름", u"전화번호", u"이메일", u"홈뜰",
                                                              u"생일"};
constexpr LPCWSTR kNoContent = u"내용없음";
constexpr LPCWSTR kPrivate = u"비공개";
constexpr LPCWSTR kNothingTicked = u"이름+휴대폰 혹은 이름+이메일 하나는선택하셔야합니다.";
constexpr LPCWSTR kSavedQuestion = u"필로 콘택트에 추가되었습니다. 지금 필로 콘택트에서 확인하시겠습니까?";
constexpr LPCWSTR kSavedTitle = u"필로콘택트에 추가";
constexpr LPCWSTR kNotSaved = u"필로 콘택트에 추가되지 않았습니다.";
constexpr LPCWSTR kContactsWindow = u"필로 콘택트";

CLabel* NewLabel(CControlList& controls, int id, int x, int width, int height, LPCWSTR text, HFONT font,
                 COLORREF color, UINT format)
{
    CLabel* label = controls.Add(new CLabel);
    label->m_transparent = 1;
    label->m_text = text;
    label->SetStyle(font, color, format, 1, 0, 0, 0);
    label->Create(id, x, 0, width, height);
    return label;
}

} // namespace

CIeumProfileRequest& GetSharedProfileRequest()
{
    static CIeumProfileRequest request;
    return request;
}

CSaveContactScreen::CSaveContactScreen()
{
    CContactManager::GetInstance()->OpenStores();
}

CSaveContactScreen::~CSaveContactScreen()
{
    m_controls.DeleteAll();
}

void CSaveContactScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    m_checkBoxes.fill(nullptr);
    m_titleBar = nullptr;
    m_scrollView = nullptr;
}

void CSaveContactScreen::OnArgs(CNavArg* argument)
{
    const auto* save = dynamic_cast<CContactSaveArg*>(argument);
    const bool known = save != nullptr && (save->m_kind == CContactSaveArg::kFromFriendList ||
                                           save->m_kind == CContactSaveArg::kFromContactScreen);
    if (!known || save->m_memberId.IsEmpty()) {
        // Nobody to ask for: the opening ends and the screen below stays usable.
        EndPendingTransition(EPending::Cancel);
        return;
    }
    m_memberId = save->m_memberId;
    LoadProfile();
}

void CSaveContactScreen::LoadProfile()
{
    CIeumProfileRequest& request = GetSharedProfileRequest();
    request.SetParam2(m_memberId.GetString());
    m_calls.Submit(request, kProfileAnswers);
}

void CSaveContactScreen::OnAnswer(CApiRequest& request, EAnswerStep /*step*/)
{
    const CIeumProfileResult& profile = static_cast<CIeumProfileRequest&>(request).GetProfile();
    if (profile.profile_name.IsEmpty()) {
        // An answer without the friend's name is no profile: nothing to save.
        ShowErrorNotice(nullptr);
        return;
    }
    TakeProfile(profile);
    BuildPage();
    GetScreenManager()->CompleteTransition();
}

void CSaveContactScreen::TakeProfile(const CIeumProfileResult& profile)
{
    m_values[ROW_NAME] = profile.profile_name;
    m_values[ROW_PHONE] = profile.profile_cellphone;
    m_values[ROW_EMAIL] = profile.profile_email;
    m_values[ROW_HOME_PAGE] = profile.profile_hmyd_address;
    m_values[ROW_BIRTHDAY] = profile.profile_birthday;
}

void CSaveContactScreen::BuildPage()
{
    // Built anew at every answer: the last build's controls go first.
    RemoveAllChildren();
    m_controls.DeleteAll();
    m_checkBoxes.fill(nullptr);

    m_titleBar = m_controls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, kTitle, &kCancelButtonImages, &kSaveButtonImages);
    AddChild(m_titleBar);

    CVerticalPanel* panel = BuildScrollPanel();
    AddHeader(panel);
    for (int row = ROW_NAME; row < ROW_COUNT; ++row) {
        AddRow(panel, static_cast<ERow>(row));
    }
}

CVerticalPanel* CSaveContactScreen::BuildScrollPanel()
{
    const int top = m_titleBar->m_rect.bottom;
    m_scrollView = m_controls.Add(new CScrollView);
    m_scrollView->Create(kScrollViewId, 0, top, GetWidth(), GetHeight() - top - kBottomStrip);
    m_scrollView->m_paintMode = PAINT_OVER_COPY;
    auto* panel = m_controls.Add(new CVerticalPanel);
    panel->Create(kPanelId, 0, 0, m_scrollView->GetWidth(), m_scrollView->GetHeight());
    AddChild(m_scrollView);
    m_scrollView->SetContent(panel);
    return panel;
}

void CSaveContactScreen::AddHeader(CVerticalPanel* panel)
{
    auto* header = m_controls.Add(new CContainer);
    header->Create(kRowId, 0, 0, kRowWidth, kRowHeight);
    CFontTable* fonts = CFontTable::GetInstance();
    CLabel* name =
        NewLabel(m_controls, kHeaderLabelId, 0, kNameCellWidth, kRowHeight, m_values[ROW_NAME].GetString(),
                 fonts->GetFont24(), kHeaderNameColor, kCentredLine);
    name->SetImage(GetSourceImage(kHeaderImage, kHeaderImageColor));
    // The near-white words beside the name cell need a dark ground: the row shows the dark band
    // behind them, while the name cell keeps its light strip for the blue name.
    header->SetBackgroundImages(GetSourceImage(kHeaderBandImage, kScreenGrey), nullptr);
    header->AddChild(name);
    header->AddChild(NewLabel(m_controls, kHeaderLabelId, kNameCellWidth, kHeaderTextWidth, kRowHeight,
                              kHeaderText, fonts->GetFont24(), kPaleText, kLeftLine));
    panel->AppendChild(header);
}

void CSaveContactScreen::AddRow(CVerticalPanel* panel, ERow row)
{
    auto* container = m_controls.Add(new CContainer);
    container->Create(kRowId, 0, 0, kRowWidth, kRowHeight);
    container->m_postPaint = &DrawBottomSeparator;
    CFontTable* fonts = CFontTable::GetInstance();
    CLabel* name = NewLabel(m_controls, kRowLabelId, kRowNameX, kRowNameWidth, kRowLabelHeight,
                            kRowNames[row], fonts->GetFont24(), kGreyText, kLeftLine);
    container->AddChild(name);
    const CString& value = m_values[row];
    container->AddChild(NewLabel(m_controls, kRowLabelId, name->m_rect.right, kRowValueWidth, kRowLabelHeight,
                                 value.IsEmpty() ? kNoContent : value.GetString(), fonts->GetFont24(),
                                 kDarkText, kLeftLine));

    auto* box = m_controls.Add(new CImageCheckBox);
    CImage* checked = GetSourceImage(kCheckedImage, kUndecodedColor);
    if (row == ROW_NAME) {
        // The name is always saved: its box always looks ticked.
        box->SetImages(checked, checked, checked, checked);
    } else {
        box->SetImages(GetSourceImage(kUncheckedImage, kUndecodedColor), checked,
                       GetSourceImage(kPressedImage, kUndecodedColor), nullptr);
    }
    box->Create(kFirstCheckBoxId + row, kCheckBoxX, kCheckBoxY, kCheckBoxSize, kCheckBoxSize);
    container->AddChild(box);
    box->SetChecked(0, 1);
    box->m_visible = !value.IsEmpty() && value != kPrivate ? 1 : 0;
    m_checkBoxes[row] = box;
    panel->AppendChild(container);
}

void CSaveContactScreen::OnCommand(CControl* sender, int code, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender == nullptr || sender != m_titleBar) {
        return;
    }
    if (code == TITLEBAR_LEFT) {
        GetScreenManager()->GoBack(0, nullptr);
    } else if (code == TITLEBAR_RIGHT) {
        SaveContact();
    }
}

bool CSaveContactScreen::IsTicked(ERow row) const
{
    const CImageCheckBox* box = m_checkBoxes[row];
    return box != nullptr && box->m_visible != 0 && box->IsChecked();
}

bool CSaveContactScreen::FillContact(CContactData& contact) const
{
    contact.m_memberId = m_memberId;
    contact.m_name = m_values[ROW_NAME];
    bool ticked = false;
    if (IsTicked(ROW_PHONE)) {
        contact.m_phoneNumbers.Add(CPhoneNumberEntry(m_values[ROW_PHONE], kPhoneKindMobile));
        ticked = true;
    }
    if (IsTicked(ROW_EMAIL)) {
        contact.m_emails.Add(m_values[ROW_EMAIL]);
        ticked = true;
    }
    if (IsTicked(ROW_HOME_PAGE)) {
        contact.m_homePage = m_values[ROW_HOME_PAGE];
        ticked = true;
    }
    if (IsTicked(ROW_BIRTHDAY)) {
        // A birthday that does not read as a date is left out rather than saved as another day.
        contact.m_birthday.SetDottedDate(m_values[ROW_BIRTHDAY]);
        ticked = true;
    }
    return ticked;
}

void CSaveContactScreen::SaveContact()
{
    CContactData contact;
    if (!FillContact(contact)) {
        ShowMessageBox(nullptr, nullptr, kNothingTicked, nullptr, MSGBOX_BUTTONS_OK);
        return;
    }
    if (!FileExists(kInstalledPiloContact)) {
        CNoticeHelper notice;
        notice.ShowNotice(kProgramMissingNotice);
        return;
    }
    if (CContactManager::GetInstance()->AddContact(contact) != 0) {
        ShowMessageBox(&CSaveContactScreen::OnSavedAnswer, m_link.GetUserValue(), kSavedQuestion, kSavedTitle,
                       MSGBOX_BUTTONS_YES_NO);
    } else {
        ShowMessageBox(nullptr, nullptr, kNotSaved, nullptr, MSGBOX_BUTTONS_OK);
    }
}

void CSaveContactScreen::OnSavedAnswer(int result, void* link)
{
    if (CLiveLink::Find(link) == nullptr) {
        return;
    }
    if (result == 1) {
        if (HWND contacts = FindWindowW(kContactsWindow, kContactsWindow)) {
            COPYDATASTRUCT nothing{};
            SendMessageW(contacts, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&nothing));
        } else {
            LaunchPiloContact(ReadSettingValue(u"TidOrivoMe").GetString());
        }
    }
    GetScreenManager()->GoBack(0, nullptr);
}

CPage* NewSaveContactScreen()
{
    return new CSaveContactScreen;
}
