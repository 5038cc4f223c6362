/*
 * Builds the page shared by the mail domain screens: a title bar, a scrolling list with one row
 * per stored domain, and a tab bar. The constructor opens the contact stores, which BuildPage then
 * reads. Derived screens choose the title, right button and row mode, and supply the tabs and
 * their handling through GetTabs and OnTab.
 */
#include "screens/writing/forms/AddressListScreen.h"

#include "shell/ContactManager.h"
#include "ui/ButtonImages.h"
#include "ui/RowList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"

CAddressListScreen::CAddressListScreen()
{
    CContactManager::GetInstance()->OpenStores();
}

CAddressListScreen::~CAddressListScreen()
{
    Release();
}

void CAddressListScreen::Release()
{
    CScreen::Release();
    // The rows go before the owned controls, because DeleteRows still calls the row list that
    // DeleteAll destroys.
    DeleteRows();
    m_ownedControls.DeleteAll();
    m_titleBar = nullptr;
    m_scrollView = nullptr;
    m_rowList = nullptr;
    m_tabBar = nullptr;
}

void CAddressListScreen::DeleteRows()
{
    if (m_rowList != nullptr) {
        m_rowList->RemoveAllRows();
    }
    m_rows.clear();
}

void CAddressListScreen::BuildPage(LPCWSTR title, const CImagePair* right, int rowMode)
{
    m_domains.RemoveAll();
    CContactManager::GetInstance()->GetEmailDomains(m_domains);

    m_titleBar = m_ownedControls.Add(new CTitleBar);
    m_titleBar->Setup(kTitleBarId, title, &kCancelButtonImages, right);
    AddChild(m_titleBar);

    const int top = m_titleBar->m_rect.bottom;
    m_scrollView = m_ownedControls.Add(new CScrollView);
    // The height leaves room for the title bar above and the tab bar below.
    m_scrollView->Create(kScrollViewId, 0, top, GetWidth(), GetHeight() - top - CTabBar::kHeight);
    m_scrollView->m_paintMode = PAINT_OVER_COPY;
    m_rowList = m_ownedControls.Add(new CRowList);
    m_rowList->Create(kRowListId, 0, 0, m_scrollView->GetWidth(), m_scrollView->GetHeight());
    AddChild(m_scrollView);
    m_scrollView->SetContent(m_rowList);

    DeleteRows();
    for (int i = 0; i < m_domains.GetSize(); ++i) {
        auto row = std::make_unique<CAddressRow>();
        row->Setup(kFirstRowId + i, m_domains[i].GetString(), rowMode);
        // The index captured here is the row's place in both m_domains and m_rows.
        row->m_chosen.Set([this, i] { OnRowChosen(i); });
        m_rowList->m_rowHeight = CAddressRow::kHeight;
        // The list gets a plain pointer while m_rows owns the row; moving the unique_ptr does not
        // move the row itself.
        m_rowList->AddRow(row.get());
        m_rows.push_back(std::move(row));
    }

    m_tabBar = m_ownedControls.Add(new CTabBar);
    PlaceToolTabs(*m_tabBar, kTabBarId, GetTabs());
    m_tabBar->m_tabChosen.Set([this](int tab) { OnTab(tab); });
    AddChild(m_tabBar);
}
