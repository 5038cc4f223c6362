// CAddressPickerScreen ("상용주소 선택"): the mail domains the member uses often. Tapping one hands
// back the caller's text with "@" and the domain; the tabs add a domain (typed in a text input
// screen) or open the delete screen. The domains live in the contact-type database.
#pragma once

#include "screens/common/ScreenResults.h"
#include "screens/writing/forms/AddressListScreen.h"
#include "screens/writing/forms/IntStringPair.h"

#include "ui/TitleBar.h"

class CInputResult;

class CAddressPickerScreen : public CAddressListScreen
{
public:
    // caller: the input screen that opened the picker (not owned); text: what it holds.
    CAddressPickerScreen(CScreen* caller, LPCWSTR text);
    ~CAddressPickerScreen() override = default;

    void OnArgs(CNavArg* argument) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    const CIntStringPair& GetResult() const { return m_result; }

protected:
    std::span<const SToolTab> GetTabs() const override;

private:
    // Left: back with the picker's left code.
    void OnTitleCommand(ETitleBarCode code);
    // The domain typed in the add screen, stored unless empty; a refusal is shown.
    void StoreNewDomain(const CInputResult& typed);
    void OpenAddScreen();

    CScreenResults m_results;
    CIntStringPair m_result;
    CString m_callerText;
    CString m_newDomain;
    CScreen* m_caller = nullptr; // not owned
};
