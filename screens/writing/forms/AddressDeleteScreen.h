// CAddressDeleteScreen ("상용주소 삭제"): the stored mail domains with check boxes; the title
// bar's right button deletes the ticked ones (all at once when every row is ticked), the tab
// ticks or unticks every row.
#pragma once

#include "screens/common/LiveLink.h"
#include "screens/writing/forms/AddressListScreen.h"

#include "ui/NoticeHelper.h"
#include "ui/TitleBar.h"

class CAddressDeleteScreen : public CAddressListScreen
{
public:
    CAddressDeleteScreen() = default;
    ~CAddressDeleteScreen() override = default;

    void OnArgs(CNavArg* argument) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

protected:
    std::span<const SToolTab> GetTabs() const override;

private:
    // Left: back; right: the ticked domains deleted, then a notice before going back.
    void OnTitleCommand(ETitleBarCode code);
    // True when the ticked domains were deleted; otherwise the member has been told why.
    bool DeleteChecked();
    void ToggleAll();
    // The notice of a deletion closed: back to the picker, while this screen is still there.
    static void OnDeletedNoticeClosed(int result, void* user);

    CNoticeHelper m_notice;
    int m_selectAll = 0;
    CLiveLink m_link{this}; // what the deletion notice's callback holds
};
