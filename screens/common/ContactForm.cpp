/*
 * Builds a scrolled form of five rows from values set beforehand and writes the name and the
 * ticked values as one contact. SetValues has to come before Build, which puts the controls into
 * the screen's list and keeps plain pointers to the check boxes. Saving reads those boxes later,
 * so Forget must follow when the list drops its controls. Save then fills a contact, looks for the
 * contacts application, adds the contact and asks a question that ends in going back whatever the
 * answer. Once a contact is added, m_saved blocks a further save until the next Build.
 */
#include "screens/common/ContactForm.h"

#include "screens/common/PageControls.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/ContactData.h"
#include "shell/ContactManager.h"
#include "shell/ProgramLaunch.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/FontTable.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/Screen.h"
#include "ui/ScreenDrawing.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

#include "platform/Messages.h"
#include "platform/Window.h"

namespace {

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
// Four pixels less than the row's 75, so captions and values stop short of its bottom edge.
constexpr int kRowLabelHeight = 71;
constexpr int kRowButtonWidth = 110;
constexpr int kCheckBoxX = 421;
constexpr int kCheckBoxY = 17;
constexpr int kCheckBoxSize = 45;
constexpr COLORREF kHeaderNameColor = 0x3472DC;
constexpr int kPhoneKindMobile = 1;

constexpr LPCWSTR kTitle = u"필로 콘택트 추가";
constexpr LPCWSTR kNoContent = u"내용없음";
constexpr LPCWSTR kPrivate = u"비공개";
constexpr LPCWSTR kNothingTicked = u"이름+휴대폰 혹은 이름+이메일 하나는선택하셔야합니다.";
constexpr LPCWSTR kSavedQuestion = u"필로 콘택트에 추가되었습니다. 지금 필로 콘택트에서 확인하시겠습니까?";
constexpr LPCWSTR kNotSaved = u"필로 콘택트에 추가되지 않았습니다.";
constexpr LPCWSTR kContactsWindow = u"필로 콘택트";

// The new label goes straight into the control list, which owns it, so callers only attach the
// returned pointer to a container. Its y is fixed at 0: labels start at the top of their row.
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

CContactForm::CContactForm(CScreen& screen, const SContactFormLook& look) : m_screen(screen), m_look(look)
{}

// Only stores. The rows and the visibility of their boxes are worked out in Build, while
// FillContact reads these members directly, so changing them without a new Build would save values
// other than those the rows were built for.
void CContactForm::SetValues(const std::array<CString, ROW_COUNT>& values, const CString& memberId)
{
    m_values = values;
    m_memberId = memberId;
}

// Clears pointers and deletes nothing, since the control list owns the controls. Afterwards
// IsTicked answers false for every row until the next Build.
void CContactForm::Forget()
{
    m_checkBoxes.fill(nullptr);
    m_titleBar = nullptr;
}

void CContactForm::Build(CControlList& controls)
{
    // Built anew at every answer: the last build's controls go first.
    m_screen.RemoveAllChildren();
    // The screen has let go of its children by now, so it keeps no pointer to a control deleted
    // here; Forget then does the same for the form's own pointers.
    controls.DeleteAll();
    Forget();
    m_saved = false;

    m_titleBar = controls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, kTitle, &kCancelButtonImages, &kSaveButtonImages);
    // The action holds this form's address, so the form has to stay in place for as long as the
    // title bar can be tapped.
    SetBackTitleActions(*m_titleBar, [this] { Save(); });
    m_screen.AddChild(m_titleBar);

    CVerticalPanel* panel = BuildScrollPanel(controls);
    AddHeader(controls, panel);
    // ERow's order is shared by m_values, m_checkBoxes and the look's rowNames; a new row has to
    // take the same place in all of them.
    for (int row = ROW_NAME; row < ROW_COUNT; ++row) {
        AddRow(controls, panel, static_cast<ERow>(row));
    }
}

CVerticalPanel* CContactForm::BuildScrollPanel(CControlList& controls)
{
    // The view hangs from the title bar's lower edge, so the bar must be set up first. On a screen
    // 800 high the view would end at 728, which is 800 less the strip of 72.
    const int top = m_titleBar->m_rect.bottom;
    return AddScrollPanel(controls, m_screen, kScrollViewId, kPanelId,
                          RECT{0, top, m_screen.GetWidth(), m_screen.GetHeight() - kBottomStrip});
}

// The name cell covers x 0 to 100 and the words the next 330, up to 430 of the row's 480. An empty
// name stays blank here, whereas the name row below shows the "내용없음" text for it.
void CContactForm::AddHeader(CControlList& controls, CVerticalPanel* panel)
{
    auto* header = controls.Add(new CContainer);
    header->Create(kRowId, 0, 0, kRowWidth, kRowHeight);
    CFontTable* fonts = CFontTable::GetInstance();
    CLabel* name =
        NewLabel(controls, kHeaderLabelId, 0, kNameCellWidth, kRowHeight, m_values[ROW_NAME].GetString(),
                 fonts->GetFont24(), kHeaderNameColor, kCentredLine);
    name->SetImage(GetSourceImage(kHeaderImage, kHeaderImageColor));
    // The near-white words beside the name cell need a dark ground: the row shows the dark band
    // behind them, while the name cell keeps its light strip for the blue name.
    header->SetBackgroundImages(GetSourceImage(kHeaderBandImage, kScreenGrey), nullptr);
    header->AddChild(name);
    header->AddChild(NewLabel(controls, kHeaderLabelId, kNameCellWidth, kHeaderTextWidth, kRowHeight,
                              m_look.headerText, fonts->GetFont24(), kPaleText, kLeftLine));
    panel->AppendChild(header);
}

// Lays out one row from left to right: the caption from x 21 to 131, the value from 131 to 411 and
// the check box from 421 to 466, inside a width of 480. Widening the caption pushes the value
// along, because the value starts at the caption's right edge, but the box stays where it is.
void CContactForm::AddRow(CControlList& controls, CVerticalPanel* panel, ERow row)
{
    auto* container = controls.Add(new CContainer);
    container->Create(kRowId, 0, 0, kRowWidth, kRowHeight);
    container->m_postPaint = &DrawBottomSeparator;
    if (m_look.rowButtons) {
        auto* button = controls.Add(new CImageButton);
        button->Create(kRowButtonId, 0, 0, kRowButtonWidth, kRowLabelHeight);
        container->AddChild(button);
    }
    CFontTable* fonts = CFontTable::GetInstance();
    CLabel* name = NewLabel(controls, kRowLabelId, kRowNameX, kRowNameWidth, kRowLabelHeight,
                            m_look.rowNames[row], fonts->GetFont24(), kGreyText, kLeftLine);
    container->AddChild(name);
    // An empty value is replaced by a text on screen only; m_values keeps it empty, and the box's
    // visibility below depends on that. A private value is shown as it came.
    const CString& value = m_values[row];
    container->AddChild(NewLabel(controls, kRowLabelId, name->m_rect.right, kRowValueWidth, kRowLabelHeight,
                                 value.IsEmpty() ? kNoContent : value.GetString(), fonts->GetFont24(),
                                 kDarkText, kLeftLine));

    auto* box = controls.Add(new CImageCheckBox);
    CImage* checked = GetSourceImage(kCheckedImage, kUndecodedColor);
    if (row == ROW_NAME) {
        // The name is always saved: its box always looks ticked.
        box->SetImages(checked, checked, checked, checked);
    } else {
        // A look without such a picture gives 0, which becomes a null image instead of a lookup of
        // picture 0.
        CImage* checkedPressed = m_look.checkedPressedImage != 0
                                     ? GetSourceImage(m_look.checkedPressedImage, kUndecodedColor)
                                     : nullptr;
        box->SetImages(GetSourceImage(kUncheckedImage, kUndecodedColor), checked,
                       GetSourceImage(kPressedImage, kUndecodedColor), checkedPressed);
    }
    // The boxes' ids run from 300 for the name to 304 for the birthday.
    box->Create(kFirstCheckBoxId + row, kCheckBoxX, kCheckBoxY, kCheckBoxSize, kCheckBoxSize);
    container->AddChild(box);
    box->SetChecked(0, 1);
    // A hidden box counts as unticked in IsTicked, so an empty or private value cannot end up in
    // the contact. For a private name this hides the box only: FillContact takes the name without
    // asking it.
    box->m_visible = !value.IsEmpty() && value != kPrivate ? 1 : 0;
    m_checkBoxes[row] = box;
    panel->AppendChild(container);
}

// False also for a box that is missing after Forget, and for a hidden one whatever its check
// state.
bool CContactForm::IsTicked(ERow row) const
{
    const CImageCheckBox* box = m_checkBoxes[row];
    return box != nullptr && box->m_visible != 0 && box->IsChecked();
}

// The member id and the name are written without a tick and do not count as a way to reach the
// member, so a name alone gives false. The contact is filled as far as possible even then, and the
// caller has to drop it.
bool CContactForm::FillContact(CContactData& contact) const
{
    contact.m_memberId = m_memberId;
    contact.m_name = m_values[ROW_NAME];
    bool reachable = false;
    if (IsTicked(ROW_PHONE)) {
        contact.m_phoneNumbers.Add(CPhoneNumberEntry(m_values[ROW_PHONE], kPhoneKindMobile));
        reachable = true;
    }
    if (IsTicked(ROW_EMAIL)) {
        contact.m_emails.Add(m_values[ROW_EMAIL]);
        reachable = true;
    }
    if (IsTicked(ROW_WEB_ADDRESS)) {
        contact.m_homePage = m_values[ROW_WEB_ADDRESS];
        reachable = true;
    }
    if (IsTicked(ROW_BIRTHDAY)) {
        // A birthday that does not read as a date is left out rather than saved as another day.
        contact.m_birthday.SetDottedDate(m_values[ROW_BIRTHDAY]);
        // The ticked birthday is handed over in either case; the look decides only whether it
        // suffices on its own. With birthdayIsAWay false, birthday alone gives false, while
        // birthday and e-mail give true.
        reachable = reachable || m_look.birthdayIsAWay;
    }
    return reachable;
}

// The checks run in a fixed order: nothing ticked is reported before a missing contacts
// application, and nothing is written until both have passed. Each failure leaves m_saved false,
// so the member can correct the ticks and tap save again.
void CContactForm::Save()
{
    if (m_saved) {
        // The contact is in the phone already; the question after the save is still open.
        return;
    }
    CContactData contact;
    if (!FillContact(contact)) {
        ShowNotice({kNothingTicked});
        return;
    }
    if (!FileExists(kInstalledPiloContact)) {
        ShowNotice({kProgramMissingNotice});
        return;
    }
    // Zero means the contact was not added.
    if (CContactManager::GetInstance()->AddContact(contact) != 0) {
        // Set before the question opens, so a tap on save while it is showing returns at the top.
        m_saved = true;
        m_box.Show({kSavedQuestion, m_look.savedTitle}, EBoxButtons::YesNo,
                   [this](EBoxAnswer answer) { OnSavedAnswer(answer); });
    } else {
        ShowNotice({kNotSaved});
    }
}

void CContactForm::OnSavedAnswer(EBoxAnswer answer)
{
    if (answer == EBoxAnswer::Yes) {
        // The window is searched for, by class and title alike, only where the look asks for it.
        // Otherwise, or when none is found, the null handle leads to a fresh start of the
        // application.
        HWND contacts = m_look.wakeRunningContacts ? FindWindowW(kContactsWindow, kContactsWindow) : nullptr;
        if (contacts != nullptr) {
            // The message carries no data; its arrival is the signal. SendMessageW returns only
            // after the receiver has handled it, so a structure on the stack lives long enough.
            COPYDATASTRUCT nothing{};
            SendMessageW(contacts, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&nothing));
        } else {
            LaunchPiloContact(ReadSettingValue(kSettingMyId).GetString());
        }
    }
    // Comes last, after the contacts application was woken or started, and nothing of the form is
    // touched after it.
    GetScreenManager()->GoBack(0, nullptr);
}
