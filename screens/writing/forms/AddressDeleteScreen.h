// CAddressDeleteScreen ("상용주소 삭제"): the stored mail domains with check boxes; the title
// bar's right button deletes the ticked ones (all at once when every row is ticked), the tab
// ticks or unticks every row.
#pragma once

#include "screens/writing/forms/AddressListScreen.h"

#include "ui/NoticeHelper.h"

class CAddressDeleteScreen : public CAddressListScreen
{
public:
    CAddressDeleteScreen() = default;
    ~CAddressDeleteScreen() override = default;

    void OnArgs(CNavArg* argument) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

protected:
    void AddTabs(CTabBar* tabBar) override;

private:
    // True when the ticked domains were deleted; otherwise the member has been told why.
    bool DeleteChecked();
    void ToggleAll();
    static void OnDeletedNoticeClosed(int result, void* user);

    CNoticeHelper m_notice;
    int m_selectAll = 0;
};
