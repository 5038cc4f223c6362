#include "screens/writing/forms/AddressDeleteScreen.h"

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

void CAddressDeleteScreen::OnArgs(CNavArg* /*argument*/)
{
    m_selectAll = 0;
    BuildPage(u"상용주소 삭제", &kDeleteModeRightImages, ADDRESS_ROW_WITH_CHECK_BOX);
    m_titleBar->m_pressed.Bind(*this, &CAddressDeleteScreen::OnTitleCommand);
    GetScreenManager()->CompleteTransition();
}

std::span<const SToolTab> CAddressDeleteScreen::GetTabs() const
{
    return kSelectAllTab;
}

void CAddressDeleteScreen::OnCommand(CControl* sender, int /*code*/, std::intptr_t a, std::intptr_t /*b*/)
{
    if (sender == m_tabBar && a == 0) {
        ToggleAll();
    }
}

void CAddressDeleteScreen::OnTitleCommand(ETitleBarCode code)
{
    if (code == TITLEBAR_LEFT) {
        GetScreenManager()->GoBack(0, nullptr);
    } else if (code == TITLEBAR_RIGHT) {
        if (DeleteChecked()) {
            m_notice.ShowNoticeWithCallback(OnDeletedNoticeClosed, m_link.GetUserValue(),
                                            u"삭제 되었습니다.");
        }
    }
}

void CAddressDeleteScreen::OnDeletedNoticeClosed(int /*result*/, void* user)
{
    if (CLiveLink::FindAs<CAddressDeleteScreen>(user) != nullptr) {
        GetScreenManager()->GoBack(0, nullptr);
    }
}

void CAddressDeleteScreen::ToggleAll()
{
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
        m_notice.ShowNotice(kNothingChecked);
        return false;
    }
    CContactManager* manager = CContactManager::GetInstance();
    if (checked.GetSize() == GetRowCount()) {
        if (!manager->ClearEmailDomains()) {
            m_notice.ShowNotice(kDeleteFailed);
            return false;
        }
        return true;
    }
    for (int i = 0; i < checked.GetSize(); ++i) {
        if (!manager->DeleteEmailDomain(checked[i].GetString())) {
            m_notice.ShowNotice(kDeleteFailed);
            return false;
        }
    }
    return true;
}
