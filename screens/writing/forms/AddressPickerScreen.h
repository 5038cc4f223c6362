// CAddressPickerScreen ("상용주소 선택"): the mail domains the member uses often. Tapping one hands
// back the caller's text with "@" and the domain (SPickedAddress); the back button hands back
// nothing; the tabs add a domain (typed in a text input screen) or open the delete screen. The
// domains live in the contact-type database.
#pragma once

#include "screens/common/ScreenResults.h"
#include "screens/common/ScreenReturn.h"
#include "screens/common/TypedOpening.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/forms/AddressListScreen.h"

#include "ui/TitleBar.h"

class CInputResult;

// The address picked: the caller's text, "@" and the domain.
struct SPickedAddress
{
    CString text;
};

// Whether the picker hands its address back to the input screen that opens it, and the text that
// screen holds.
struct SAddressPickerOpening
{
    EHandBack handBack = EHandBack::Nothing;
    CString text{};

    using TResults = SResultList<SPickedAddress>;
};
// The text input in which the picker's add tab takes a new domain.
struct SDomainInputOpening
{
    EHandBack handBack = EHandBack::Nothing;

    using TResults = SResultList<CInputResult>;
};
// The picker's delete tab: the stored domains to check and delete.
struct SAddressDeleteOpening
{};
CPage* CreateAddressPickerScreen(SAddressPickerOpening opening);
CPage* CreateDomainInputScreen(SDomainInputOpening opening);
CPage* CreateAddressDeleteScreen(SAddressDeleteOpening opening);

class CAddressPickerScreen : public CAddressListScreen
{
public:
    // handBack: whether a row hands the address back; text: what the opening input screen holds.
    CAddressPickerScreen(EHandBack handBack, LPCWSTR text);
    ~CAddressPickerScreen() override = default;

    void OnArgs(CNavArg* argument) override;

protected:
    std::span<const SToolTab> GetTabs() const override;
    void OnRowChosen(int row) override;
    // The add tab, and the delete tab.
    void OnTab(int tab) override;

private:
    // The domain typed in the add screen, stored unless empty; a refusal is shown.
    void StoreNewDomain(const CInputResult& typed);
    void OpenAddScreen();

    CScreenResults m_results;
    CScreenReturn<SPickedAddress> m_return;
    CString m_callerText;
    CString m_newDomain;
    EHandBack m_handBack = EHandBack::Nothing;
};
