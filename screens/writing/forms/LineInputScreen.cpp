/*
 * Runs the form around a member edit field, in one-line or several-line shape. Opening the screen
 * or showing it again sets up the title bar and options, then completes the transition. The field
 * itself is created and added on activation, followed by the option row, the focus and any waiting
 * text.
 */
#include "screens/writing/forms/LineInputScreen.h"

#include "screens/writing/WritingOpenings.h"
#include "screens/writing/WritingScreenFactories.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/ControlFocus.h"
#include "ui/MainWindow.h"
#include "ui/TitleBar.h"

CLineInputScreen::CLineInputScreen(const SLineInputOpening& opening) : CTypedScreen(opening, opening)
{
    AttachEditField(&m_lineField, opening.maxChars);
    m_hidesPanelBeforeLeaving = false;
    m_cutsAddressAtSign = true;
}

CLineInputScreen::~CLineInputScreen()
{
    m_ownedControls.DeleteAll();
}

bool CLineInputScreen::OnCreate()
{
    m_editRect = m_lines == EInputLines::One ? RECT{23, 101, 449, 132} : RECT{23, 101, 449, 401};
    return true;
}

void CLineInputScreen::Release()
{
    // The base release runs first, while the title bars it may still reach as children exist; then
    // they are deleted.
    CInputFormScreen::Release();
    m_ownedControls.DeleteAll();
}

void CLineInputScreen::OnOpening(const SLineInputOpening& /*opening*/)
{
    SetUpPage();
}

void CLineInputScreen::OnShownAgain()
{
    SetUpPage();
}

void CLineInputScreen::SetUpPage()
{
    SetUpTitleAndOptions(&kCancelButtonImages);
    GetScreenManager()->CompleteTransition();
}

void CLineInputScreen::HandBackInput(CInputResult result)
{
    HandBack(0, std::move(result));
}

void CLineInputScreen::OnActivated(bool active)
{
    if (!active) {
        return;
    }
    // The id is 0 until SetUpEditField creates the field with id 2, so repeated activations create
    // it once.
    if (m_lineField.m_id == 0) {
        SetUpEditField(&m_lineField);
    }
    // Shown again after a dialog closed over it, the screen already holds its field.
    if (m_lineField.m_parent == nullptr) {
        AddChild(&m_lineField);
        if (HasOptionRow()) {
            AddOptionRow();
        }
    }
    SetFocusControl(&m_lineField);
    m_lineField.SetInputMode(m_editInputMode);
    // Runs on every activation, but changes the field only when a text is waiting, such as a
    // freshly picked address.
    PutInitialText(&m_lineField);
}

CPage* CreateLineInputScreen(SLineInputOpening opening)
{
    return new CLineInputScreen(opening);
}
