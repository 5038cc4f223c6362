/*
 * Builds a text editing page around one edit field that lives as long as the screen. Opening and
 * coming back both run SetUpPage, which sets the field up on the first run only and puts it either
 * directly on the screen or inside a scroll view. In the view, the field's model reports line
 * changes to OnLineCountChanged, which resizes the field, while the input panel's notices resize
 * the view itself and move the option row.
 */
#include "screens/writing/forms/TextInputScreen.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/WritingScreenFactories.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/ControlFocus.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/MainWindow.h"
#include "ui/Palette.h"
#include "ui/ScrollView.h"
#include "ui/TextModel.h"
#include "ui/TitleBar.h"

#include <algorithm>

namespace {

constexpr int kFieldWidth = 426;
constexpr int kViewLeft = 23;
constexpr int kViewTop = 101;

// The view's bottom, and where the option row goes, with the panel shown or hidden.
struct CPanelPlacement
{
    int viewBottomWithOption;
    int viewBottom;
    int optionTop;
};
// The view starts at 101, so with the panel shown it is 128 or 192 pixels high (2 or 3 lines of
// 64), and with the panel hidden 512 or 576 (8 or 9 lines). The option row starts one pixel below
// the shortened view.
constexpr CPanelPlacement kPanelShown{229, 293, 230};
constexpr CPanelPlacement kPanelHidden{613, 677, 614};

// The friend-name layout: a grey band under the title bar, a frame on it, a one-line field in the
// frame.
constexpr int kFriendBandImage = 290;
constexpr int kFriendFrameImage = 291;
constexpr RECT kFriendFrameRect{15, 83, 15 + 480, 83 + 74};
constexpr RECT kFriendFieldRect{55, 93, 55 + 403, 93 + 30};
constexpr int kBandHeight = 72;

} // namespace

CTextInputScreen::CTextInputScreen(const STextInputOpening& opening) : CTypedScreen(opening, opening)
{
    AttachEditField(&m_inputField, opening.maxChars);
}

CTextInputScreen::~CTextInputScreen()
{
    // The native edit goes while the field it was created for still exists. The scroll timer is
    // stopped before DeleteAll frees the view, so that it cannot fire for a deleted control.
    m_inputField.GetNativeEdit().Destroy();
    m_inputField.m_keepActive = 0;
    if (m_scrollView != nullptr) {
        m_scrollView->StopScrollTimer();
    }
    m_ownedControls.DeleteAll();
    m_scrollView = nullptr;
}

bool CTextInputScreen::OnCreate()
{
    // The one-line rectangle is in screen coordinates (23 + 426 = 449); the growing one starts at
    // 0, 0 because it counts from the view.
    m_editRect = m_lines == EInputLines::One ? RECT{23, 101, 449, 132} : RECT{0, 0, kFieldWidth, kLinePitch};
    return true;
}

void CTextInputScreen::OnOpening(const STextInputOpening& /*opening*/)
{
    SetUpPage();
}

void CTextInputScreen::OnShownAgain()
{
    SetUpPage();
}

void CTextInputScreen::HandBackInput(CInputResult result)
{
    HandBack(0, std::move(result));
}

void CTextInputScreen::SetUpPage()
{
    SetUpTitleAndOptions(m_variant == 1 || m_variant == 2 ? &kCancelButtonImages : &kBackButtonImages);
    // An id of 0 means the field was not created yet; coming back to the page finds it set and
    // skips this step.
    if (m_inputField.m_id == 0) {
        if (m_variant == kFriendNameVariant) {
            SetUpFriendNameField();
        } else {
            SetUpEditField(&m_inputField);
        }
    }
    m_inputField.m_keepActive = 1;
    m_inputField.m_savedKeepActive = 1;
    // The friend-name field is placed in its frame on the screen, as a one-line field is.
    if (m_lines == EInputLines::One || m_variant == kFriendNameVariant) {
        AddChild(&m_inputField);
    } else {
        AddScrollView();
    }
    m_inputField.GetNativeEdit().Create(&m_inputField);
    m_inputField.SetInputMode(m_editInputMode);
    PutInitialText(&m_inputField);
    if (HasOptionRow()) {
        AddOptionRow();
    }
    GetScreenManager()->CompleteTransition();
}

void CTextInputScreen::SetUpFriendNameField()
{
    // Band, frame and then field are added in this order so that the later ones lie above: the
    // band covers 72 to 144, the frame 83 to 157.
    SetUpImageLabel(&m_friendBand, kFriendBandId, RECT{0, kBandHeight, 480, 2 * kBandHeight},
                    kFriendBandImage);
    SetUpImageLabel(&m_friendFrame, kFriendFrameId, kFriendFrameRect, kFriendFrameImage);
    m_inputField.SetMultiLine(false);
    m_inputField.SetText(u"이음 이름");
    SetUpFieldLook(&m_inputField, CFontTable::GetInstance()->GetFont24());
    m_inputField.CreateFromRect(kEditFieldId, &kFriendFieldRect);
}

void CTextInputScreen::SetUpImageLabel(CLabel* label, int id, const RECT& rect, int image)
{
    label->SetImage(GetResourceImage(image, kScreenGrey));
    label->Create(id, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    AddChild(label);
}

void CTextInputScreen::AddScrollView()
{
    if (m_scrollView == nullptr) {
        m_scrollView = m_ownedControls.Add(new CScrollView);
    }
    // The same heights as in kPanelShown, 229 - 101 and 293 - 101, until PlaceForInputPanel sets
    // others.
    const int height = HasOptionRow() ? 128 : 192;
    m_scrollView->Create(kScrollViewId, kViewLeft, kViewTop, kFieldWidth, height);
    m_scrollView->m_paintMode = PAINT_OVER_COPY;
    AddChild(m_scrollView);
    m_scrollView->SetContent(&m_inputField);
    m_inputField.GetModel()->SetLineListener(this);
}

void CTextInputScreen::OnActivated(bool active)
{
    if (active) {
        SetFocusControl(&m_inputField);
    }
}

void CTextInputScreen::OnWindowActivate(WPARAM wParam)
{
    m_inputField.Reactivate(wParam != 0);
}

void CTextInputScreen::OnLineCountChanged(int caretLine, int caretY)
{
    if (caretLine != m_lastLineCount) {
        const int lines = std::max(caretLine, m_addressOption != 0 ? 1 : 2);
        m_inputField.m_rect = RECT{0, 0, kFieldWidth, (lines + 1) * kLinePitch};
        m_lastLineCount = lines;
    }
    // When the caret is below the view's height, the field's end is lined up with the view's
    // bottom: a field of 384 in a view of 192 gets offset 192.
    if (m_scrollView != nullptr && caretY != 0 && caretY >= m_scrollView->GetHeight()) {
        m_scrollView->m_offset = m_inputField.GetHeight() - m_scrollView->GetHeight();
    }
}

void CTextInputScreen::OnInputPanelShown()
{
    PlaceForInputPanel(true);
}

void CTextInputScreen::OnInputPanelHidden()
{
    PlaceForInputPanel(false);
}

void CTextInputScreen::PlaceForInputPanel(bool shown)
{
    if (m_lines == EInputLines::One || m_scrollView == nullptr) {
        return;
    }
    const CPanelPlacement& placement = shown ? kPanelShown : kPanelHidden;
    const bool optionRow = HasOptionRow();
    m_scrollView->m_rect = RECT{kViewLeft, kViewTop, kViewLeft + kFieldWidth,
                                optionRow ? placement.viewBottomWithOption : placement.viewBottom};
    if (optionRow) {
        MoveSecretOption(placement.optionTop);
    }
    m_scrollView->m_offset = 0;
    InvalidateMainWindow();
    RedrawNow();
}

CPage* CreateTextInputScreen(STextInputOpening opening)
{
    return new CTextInputScreen(opening);
}
