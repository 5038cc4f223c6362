#include "screens/writing/forms/AddressPickerScreen.h"

#include "screens/writing/ToolTabs.h"
#include "screens/writing/forms/AddressDeleteScreen.h"
#include "screens/writing/forms/InputResult.h"
#include "screens/writing/forms/TextInputScreen.h"

#include "shell/Application.h"
#include "shell/ContactManager.h"
#include "shell/ScreenManager.h"
#include "ui/MessageBoxes.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

namespace {

// The add tab, and the delete tab while there are domains to delete.
constexpr SToolTab kTabs[] = {{48, 49}, {50, 51}};
constexpr int kDomainMaxBytes = 40;
constexpr int kEnglishInput = 2;

} // namespace

CAddressPickerScreen::CAddressPickerScreen(CScreen* caller, LPCWSTR text)
    : m_callerText(text != nullptr ? CString(text) : CString()), m_caller(caller)
{}

void CAddressPickerScreen::OnArgs(CNavArg* argument)
{
    m_results.Deliver(argument);
    BuildPage(u"상용주소 선택", nullptr, ADDRESS_ROW_PLAIN);
    m_titleBar->m_pressed.Bind(*this, &CAddressPickerScreen::OnTitleCommand);
    GetScreenManager()->CompleteTransition();
}

void CAddressPickerScreen::StoreNewDomain(const CInputResult& typed)
{
    m_newDomain.Empty();
    if (typed.m_code != INPUT_RESULT_CONFIRMED) {
        return;
    }
    m_newDomain = typed.m_text;
    if (!m_newDomain.IsEmpty() && !CContactManager::GetInstance()->AddEmailDomain(m_newDomain.GetString())) {
        ShowTimedMessageBox(nullptr, nullptr, u"저장 살패", u"알림");
    }
}

std::span<const SToolTab> CAddressPickerScreen::GetTabs() const
{
    return std::span(kTabs).first(GetRowCount() > 0 ? 2 : 1);
}

void CAddressPickerScreen::OnCommand(CControl* sender, int /*code*/, std::intptr_t a, std::intptr_t /*b*/)
{
    const int row = RowIndexOf(sender);
    if (row >= 0) {
        if (m_caller != nullptr) {
            m_result.m_value = ADDRESS_PICKED;
            m_result.m_text = m_callerText + u"@" + GetRow(row)->GetDomain();
            GetScreenManager()->GoBack(0, &m_result);
        }
        return;
    }
    if (sender == m_tabBar && a == 0) {
        OpenAddScreen();
    } else if (sender == m_tabBar && a == 1) {
        GetScreenManager()->OpenScreen(new CAddressDeleteScreen, nullptr);
    }
}

void CAddressPickerScreen::OnTitleCommand(ETitleBarCode code)
{
    if (code == TITLEBAR_LEFT) {
        m_result.m_value = ADDRESS_PICKER_LEFT;
        GetScreenManager()->GoBack(0, &m_result);
    }
}

void CAddressPickerScreen::OpenAddScreen()
{
    auto* screen = new CTextInputScreen(this, u"상용 주소 입력", 0, kEnglishInput, nullptr, -1, 0, 1);
    screen->SetMaxBytes(kDomainMaxBytes);
    screen->SetVariant(2);
    m_results.OpenForResult<CInputResult>(screen,
                                          [this](const CInputResult& typed) { StoreNewDomain(typed); });
}
