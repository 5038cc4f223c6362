#include "screens/common/PlaceholderScreen.h"

#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/FontTable.h"
#include "ui/Label.h"
#include "ui/TitleBar.h"

namespace {

constexpr CImagePair kBackButton{179, 180};
constexpr COLORREF kTextColor = RGB(0x57, 0x56, 0x55);

} // namespace

CPlaceholderScreen::CPlaceholderScreen(LPCWSTR className, LPCWSTR title)
    : m_className(className), m_title(title)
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

void CPlaceholderScreen::OnArgs(CNavArg* /*argument*/)
{
    m_controls.DeleteAll();
    auto* titleBar = m_controls.Add(new CTitleBar);
    titleBar->Setup(kTitleBarId, m_title.GetString(), &kBackButton, nullptr);
    AddChild(titleBar);

    auto* name = m_controls.Add(new CLabel);
    name->m_text = m_title + u"\n\n이 화면은 준비 중입니다.\n(" + m_className + u")";
    name->m_transparent = 1;
    name->SetStyle(GetTableFont(&CFontTable::GetFont24), kTextColor, DT_CENTER | DT_WORDBREAK, 0, 0, 0, 0);
    name->Create(kNameLabelId, 20, 200, 440, 300);
    AddChild(name);
    GetScreenManager()->CompleteTransition();
}

void CPlaceholderScreen::OnCommand(CControl* sender, int code, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender != nullptr && sender->m_id == kTitleBarId && code == TITLEBAR_LEFT) {
        GetScreenManager()->GoBack(0, nullptr);
    }
}
