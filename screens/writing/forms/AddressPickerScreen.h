// CAddressPickerScreen ("상용주소 선택"): the mail domains the member uses often. Tapping one hands
// back the caller's text with "@" and the domain (SPickedAddress); the back button hands back
// nothing; the tabs add a domain (typed in a text input screen) or open the delete screen. The
// domains live in the contact-type database.
#pragma once

#include "screens/common/TypedScreen.h"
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
    CHandBackChoice handBack;
    CString text{};

    using TResults = SResultList<SPickedAddress>;
};
// The text input in which the picker's add tab takes a new domain.
struct SDomainInputOpening
{
    CHandBackChoice handBack;

    using TResults = SResultList<CInputResult>;
};
// The picker's delete tab: the stored domains to check and delete.
struct SAddressDeleteOpening
{};
CPage* CreateAddressPickerScreen(SAddressPickerOpening opening);
CPage* CreateDomainInputScreen(SDomainInputOpening opening);
CPage* CreateAddressDeleteScreen(SAddressDeleteOpening opening);

class CAddressPickerScreen : public CTypedScreen<CAddressListScreen, SAddressPickerOpening>
{
public:
    // Whether a row hands the address back, and what the opening input screen holds.
    explicit CAddressPickerScreen(SAddressPickerOpening opening);
    ~CAddressPickerScreen() override = default;

protected:
    // Opened or shown again (after the add and delete tabs): the domains anew.
    void OnOpening(const SAddressPickerOpening& opening) override;
    void OnShownAgain() override;
    std::span<const SToolTab> GetTabs() const override;
    void OnRowChosen(int row) override;
    // The add tab, and the delete tab.
    void OnTab(int tab) override;

private:
    // The domain typed in the add screen, stored unless empty; a refusal is shown.
    void StoreNewDomain(const CInputResult& typed);
    void OpenAddScreen();

    CString m_callerText;
    CString m_newDomain;
    EHandBack m_handBack;
};
