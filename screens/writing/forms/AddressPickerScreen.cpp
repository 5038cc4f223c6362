/*
 * Turns a tap on a stored mail domain into an address for the screen that opened the picker, and
 * lets the member manage those domains through the tabs. Opening and showing again run the same
 * rebuild, so the rows follow what is stored. The add tab's text comes back through m_results, is
 * stored first and only then is the page rebuilt. The create functions at the end make this screen
 * and the two its tabs lead to.
 */
#include "screens/writing/forms/AddressPickerScreen.h"

#include "screens/common/PageControls.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/ToolTabs.h"
#include "screens/writing/forms/AddressDeleteScreen.h"
#include "screens/writing/forms/InputResult.h"
#include "screens/writing/forms/TextInputScreen.h"

#include "shell/Application.h"
#include "shell/ContactManager.h"
#include "shell/ScreenManager.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

namespace {

// The add tab, and the delete tab while there are domains to delete.
constexpr SToolTab kTabs[] = {{48, 49}, {50, 51}};
constexpr int kDomainMaxBytes = 40;

} // namespace

CAddressPickerScreen::CAddressPickerScreen(SAddressPickerOpening opening)
    : CTypedScreen(opening), m_callerText(opening.text), m_handBack(opening.handBack)
{}

void CAddressPickerScreen::OnOpening(const SAddressPickerOpening& /*opening*/)
{
    OnShownAgain();
}

void CAddressPickerScreen::OnShownAgain()
{
    // Fills m_titleBar, which the next call dereferences, so the back action can only be set once
    // the page is built.
    BuildPage(u"상용주소 선택", nullptr, ADDRESS_ROW_PLAIN);
    // Back with nothing.
    SetBackTitleActions(*m_titleBar);
    GetScreenManager()->CompleteTransition();
}

void CAddressPickerScreen::StoreNewDomain(const CInputResult& typed)
{
    // Emptied first, so a cancelled input leaves no domain behind from an earlier one.
    m_newDomain.Empty();
    if (typed.m_code != INPUT_RESULT_CONFIRMED) {
        return;
    }
    m_newDomain = typed.m_text;
    // An empty text is dropped without a notice: the test stops before AddEmailDomain is called.
    if (!m_newDomain.IsEmpty() && !CContactManager::GetInstance()->AddEmailDomain(m_newDomain.GetString())) {
        ShowNotice({u"저장 살패", u"알림"}, EBoxButtons::TimedOk);
    }
}

std::span<const SToolTab> CAddressPickerScreen::GetTabs() const
{
    // BuildPage asks for the tabs after making the rows, so the row count is current: 3 rows give
    // both tabs, 0 rows only the first. The span points into a static array and stays valid after
    // the return.
    return std::span(kTabs).first(GetRowCount() > 0 ? 2 : 1);
}

void CAddressPickerScreen::OnRowChosen(int row)
{
    // Opened without ToOpener, the list serves only to manage domains and a tap on a row does
    // nothing.
    if (m_handBack == EHandBack::ToOpener) {
        HandBack(0, SPickedAddress{.text = m_callerText + u"@" + GetRow(row)->GetDomain()});
    }
}

void CAddressPickerScreen::OnTab(int tab)
{
    if (tab == 0) {
        OpenAddScreen();
    } else if (tab == 1) {
        GetScreenManager()->OpenScreen(NewScreen(SAddressDeleteOpening{}), nullptr);
    }
}

void CAddressPickerScreen::OpenAddScreen()
{
    // The order inside the callback matters: the rebuild reads the stored domains, so a domain
    // stored after it would be absent from the rows.
    m_results.OpenForResult(SDomainInputOpening{.handBack = EHandBack::ToOpener},
                            [this](const CInputResult& typed) {
                                StoreNewDomain(typed);
                                OnShownAgain();
                            });
}

CPage* CreateAddressPickerScreen(SAddressPickerOpening opening)
{
    return new CAddressPickerScreen(std::move(opening));
}

CPage* CreateDomainInputScreen(SDomainInputOpening opening)
{
    auto* screen = new CTextInputScreen(
        {.handBack = opening.handBack, .title = u"상용 주소 입력", .language = EInputLanguage::English});
    screen->SetMaxBytes(kDomainMaxBytes);
    screen->SetVariant(2);
    return screen;
}

CPage* CreateAddressDeleteScreen(SAddressDeleteOpening opening)
{
    return new CAddressDeleteScreen(opening);
}
