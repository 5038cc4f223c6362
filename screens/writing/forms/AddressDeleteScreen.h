// CAddressDeleteScreen ("상용주소 삭제"): the stored mail domains with check boxes; the title
// bar's right button deletes the ticked ones (all at once when every row is ticked), the tab
// ticks or unticks every row.
#pragma once

#include "screens/common/ScreenBox.h"
#include "screens/common/TypedScreen.h"
#include "screens/writing/forms/AddressListScreen.h"
#include "screens/writing/forms/AddressPickerScreen.h"

#include "ui/TitleBar.h"

class CAddressDeleteScreen : public CTypedScreen<CAddressListScreen, SAddressDeleteOpening>
{
public:
    explicit CAddressDeleteScreen(SAddressDeleteOpening opening) : CTypedScreen(opening) {}
    ~CAddressDeleteScreen() override = default;

protected:
    // Opened or shown again: the domains anew, none ticked.
    void OnOpening(const SAddressDeleteOpening& opening) override;
    void OnShownAgain() override;
    std::span<const SToolTab> GetTabs() const override;
    // The one tab ticks or unticks every row.
    void OnTab(int tab) override;

private:
    // The title bar's right button: the ticked domains deleted, then a notice before going back.
    void DeleteAndTell();
    // True when the ticked domains were deleted; otherwise the member has been told why.
    bool DeleteChecked();
    void ToggleAll();

    int m_selectAll = 0;
    CScreenBox m_box;
};
