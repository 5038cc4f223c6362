// CAddressListScreen: what the two frequent-address screens share: a title bar, the stored mail
// domains as rows of a row list inside a scroll view, and a tab bar at the bottom. Each return
// to the screen rebuilds its controls and reloads the domains, so a change shows at once. A tapped
// row and a tapped tab reach the screen's OnRowChosen and OnTab.
#pragma once

#include "screens/writing/ToolTabs.h"
#include "screens/writing/forms/AddressRow.h"

#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <memory>
#include <vector>

class CRowList;
class CScrollView;
class CTabBar;
class CTitleBar;
struct CImagePair;

class CAddressListScreen : public CScreen
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kTabBarId = 2;
    static constexpr int kRowListId = 5;
    static constexpr int kScrollViewId = 6;
    static constexpr int kFirstRowId = 100;

    CAddressListScreen();
    ~CAddressListScreen() override;

    // The controls, then every row; the row list forgets them.
    void Release() override;

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CAddressRow* GetRow(int index) const { return m_rows[static_cast<std::size_t>(index)].get(); }
    CTabBar* GetTabBar() const { return m_tabBar; }
    CScrollView* GetScrollView() const { return m_scrollView; }

protected:
    // Reloads the domains and builds the page: the title bar, the rows in the mode, and the tab
    // bar with the derived screen's tabs (GetTabs, asked once the rows are made).
    void BuildPage(LPCWSTR title, const CImagePair* right, int rowMode);
    virtual std::span<const SToolTab> GetTabs() const = 0;
    virtual void OnRowChosen(int /*row*/) {}
    virtual void OnTab(int tab) = 0;

    CControlList m_ownedControls;        // owned: title bar, scroll view, row list, tab bar
    CTitleBar* m_titleBar = nullptr;     // not owned: in the owned controls
    CScrollView* m_scrollView = nullptr; // not owned: in the owned controls
    CRowList* m_rowList = nullptr;       // not owned: in the owned controls
    CTabBar* m_tabBar = nullptr;         // not owned: in the owned controls
    std::vector<std::unique_ptr<CAddressRow>> m_rows;
    CSimpleArray<CString> m_domains;

private:
    void DeleteRows();
};
