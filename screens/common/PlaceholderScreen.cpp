/*
 * Shows a simple page in place of a real screen and records the argument it was opened with.
 * OnArgs does the main work: it notes the argument, builds the title bar and the label anew, and
 * then completes the transition. The control list owns both controls, and the title bar's left
 * button leads back.
 */
#include "screens/common/PlaceholderScreen.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/FontTable.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/TextFormats.h"
#include "ui/TitleBar.h"

CPlaceholderScreen::CPlaceholderScreen(LPCWSTR className, LPCWSTR title, ArgumentCopier copier,
                                       const CString& detail)
    : m_className(className), m_title(title), m_detail(detail), m_copier(copier)
{}

CPlaceholderScreen::~CPlaceholderScreen()
{
    m_controls.DeleteAll();
}

void CPlaceholderScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
}

void CPlaceholderScreen::OnArgs(CNavArg* argument)
{
    if (argument != nullptr) {
        // Taken from the object itself, so this is the argument's actual class; type_info objects
        // last until the program ends, so the pointer outlives the argument.
        m_argumentClass = &typeid(*argument);
        m_argumentKind = argument->m_kind;
        // The copy is null when the copier does not accept the class, though class and kind are
        // still recorded.
        m_argument = m_copier != nullptr ? m_copier(argument) : nullptr;
    }
    // Clears the controls of an earlier OnArgs so none appear twice; on the first call the list is
    // still empty.
    m_controls.DeleteAll();
    auto* titleBar = m_controls.Add(new CTitleBar);
    titleBar->Setup(kTitleBarId, m_title.GetString(), &kBackButtonImages, nullptr);
    AddChild(titleBar);

    auto* name = m_controls.Add(new CLabel);
    name->m_text = m_title + u"\n\n이 화면은 준비 중입니다.\n(" + m_className + u")";
    name->m_transparent = 1;
    name->SetStyle(GetTableFont(&CFontTable::GetFont24), kGreyText, kCentredWrapped, 0, 0, 0, 0);
    name->Create(kNameLabelId, 20, 200, 440, 300);
    AddChild(name);
    // Comes last, when the page already has its controls.
    GetScreenManager()->CompleteTransition();
}

void CPlaceholderScreen::OnCommand(CControl* sender, int code, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender != nullptr && sender->m_id == kTitleBarId && code == TITLEBAR_LEFT) {
        GetScreenManager()->GoBack(0, nullptr);
    }
}
