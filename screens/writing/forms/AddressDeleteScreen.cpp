/*
 * Removes ticked mail domains from the contact store, on top of the list page its base class
 * builds. Each showing builds the rows with check boxes and resets the select-all state. The right
 * title button collects the ticked domains, deletes them through the contact manager and goes back
 * once the success notice is closed; when nothing is ticked or a deletion fails, a notice appears
 * and the screen stays.
 */
#include "screens/writing/forms/AddressDeleteScreen.h"

#include "screens/common/PageControls.h"
#include "screens/common/ScreenBox.h"
#include "shell/Application.h"
#include "shell/ContactManager.h"
#include "shell/ScreenManager.h"
#include "ui/ButtonImages.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

namespace {

// The one check-box tab that ticks or unticks every row.
constexpr SToolTab kSelectAllTab[] = {{75, 76, 73, 74}};
constexpr const WCHAR* kNothingChecked = u"선택된 목록이 없습니다.";
constexpr const WCHAR* kDeleteFailed = u"삭제를 실패 하였습니다. 다시 시도 해주세요.";

} // namespace

void CAddressDeleteScreen::OnOpening(const SAddressDeleteOpening& /*opening*/)
{
    OnShownAgain();
}

void CAddressDeleteScreen::OnShownAgain()
{
    m_selectAll = 0;
    BuildPage(u"상용주소 삭제", &kDeleteModeRightImages, ADDRESS_ROW_WITH_CHECK_BOX);
    SetBackTitleActions(*m_titleBar, [this] { DeleteAndTell(); });
    GetScreenManager()->CompleteTransition();
}

std::span<const SToolTab> CAddressDeleteScreen::GetTabs() const
{
    return kSelectAllTab;
}

void CAddressDeleteScreen::OnTab(int tab)
{
    if (tab == 0) {
        ToggleAll();
    }
}

void CAddressDeleteScreen::DeleteAndTell()
{
    if (DeleteChecked()) {
        // Back to the picker once the notice is closed.
        m_box.Show({u"삭제 되었습니다."}, EBoxButtons::Ok,
                   [](EBoxAnswer) { GetScreenManager()->GoBack(0, nullptr); });
    }
}

void CAddressDeleteScreen::ToggleAll()
{
    // The flag follows presses of the tab, not the rows: with 0 and one of three rows ticked by
    // hand, it becomes 1 and only the other two rows change.
    m_selectAll = m_selectAll == 0 ? 1 : 0;
    for (const auto& row : m_rows) {
        if (static_cast<int>(row->GetCheckBox().IsChecked()) != m_selectAll) {
            row->GetCheckBox().SetChecked(m_selectAll, 1);
        }
    }
    Invalidate();
}

bool CAddressDeleteScreen::DeleteChecked()
{
    CSimpleArray<CString> checked;
    for (const auto& row : m_rows) {
        row->m_checkedCopy = row->GetCheckBox().IsChecked() ? 1 : 0;
        if (row->m_checkedCopy != 0) {
            checked.Add(row->GetDomain());
        }
    }
    if (checked.GetSize() == 0) {
        ShowNotice({kNothingChecked});
        return false;
    }
    CContactManager* manager = CContactManager::GetInstance();
    // Four ticked rows out of four empty the store in one call, three out of four go through the
    // loop below. An empty list has already ended at the notice above, so it does not count as all
    // ticked.
    if (checked.GetSize() == GetRowCount()) {
        if (!manager->ClearEmailDomains()) {
            ShowNotice({kDeleteFailed});
            return false;
        }
        return true;
    }
    for (int i = 0; i < checked.GetSize(); ++i) {
        // The first refusal ends the loop, so the domains after it are not tried.
        if (!manager->DeleteEmailDomain(checked[i].GetString())) {
            ShowNotice({kDeleteFailed});
            return false;
        }
    }
    return true;
}
