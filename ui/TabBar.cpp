/*
 * AddTab creates each tab, gives it an id one above its index and notes its kind; m_tabKinds then
 * decides which type a stored tab may be cast to. A tap arrives in OnCommand, which passes the
 * index to the owner, and the owner answers with SelectTab. The index in m_selectedTab outlives
 * the highlight, so SetFocus can remove the forced image while a tab is held and put it back
 * afterwards.
 */
#include "ui/TabBar.h"

#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/ImageSource.h"
#include "ui/Page.h"
#include "ui/ScreenHost.h"

namespace {

constexpr int kImageTabBar = 43;

bool IsTransitionBlocked()
{
    IScreenHost* host = GetScreenHost();
    // Without a screen host there is no transition to wait for, so taps pass.
    if (host == nullptr) {
        return false;
    }
    if (host->IsBusy()) {
        return true;
    }
    CPage* top = host->GetTopScreen();
    return top != nullptr && top->m_inputBlocked != 0;
}

} // namespace

CTabBar::~CTabBar()
{
    m_tabs.RemoveAll();
    m_tabKinds.RemoveAll();
}

void CTabBar::Release()
{
    // The container still holds pointers to the tabs, so it is released before they are deleted.
    CContainer::Release();
    for (int i = 0; i < m_tabs.GetSize(); ++i) {
        delete m_tabs[i];
    }
    m_tabs.RemoveAll();
}

bool CTabBar::PlaceAtBottom(int id)
{
    return Create(id, 0, kTop, kWidth, kHeight);
}

CControl* CTabBar::AddTab(CImage* normal, CImage* pressed, CImage* checked, CImage* checkedPressed)
{
    const bool checkBox = checked != nullptr;
    CWidget* tab = nullptr;
    if (checkBox) {
        auto* box = new CImageCheckBox();
        // The check box takes its checked image second, where the plain button below takes its
        // pressed one.
        box->SetImages(normal, checked, pressed, checkedPressed);
        box->SetChecked(0, 1); // no parent yet: nobody hears it
        tab = box;
    } else {
        auto* button = new CImageButton();
        button->SetImages(normal, pressed, nullptr, nullptr);
        tab = button;
    }
    m_tabKinds.Add(checkBox ? 1 : 0);
    m_tabs.Add(tab);

    // Without a tab count the slot is the whole bar, which also avoids dividing by zero.
    const int slot = m_tabCount > 0 ? kWidth / m_tabCount : kWidth;
    const int number = m_tabs.GetSize();
    SIZE size{};
    if (normal != nullptr) {
        normal->GetSize(&size);
    }
    // With four tabs a slot is 120 wide; the third tab with an image 100 wide goes to 240 + 10 =
    // 250. The tab keeps its fixed width whatever the image's width.
    tab->Create(number, slot * (number - 1) + (slot - size.cx) / 2, kTabTop, kTabWidth, kTabHeight);
    // OnCommand only has the sender, so the tag tells it there whether the tab is a check box.
    tab->m_tag = checkBox ? 1 : 0;
    AddChild(tab);
    return tab;
}

bool CTabBar::IsCheckBoxTab(int index) const
{
    return index >= 0 && index < m_tabKinds.GetSize() && m_tabKinds[index] == 1;
}

void CTabBar::SelectTab(int index, bool select)
{
    // A refused index leaves both the selection and the highlight as they are.
    if (index < 0 || index >= m_tabs.GetSize() || IsCheckBoxTab(index)) {
        return;
    }
    // Only the tabs that exist are walked, however many the count promised.
    for (int i = 0; i < m_tabs.GetSize(); ++i) {
        // Clearing every plain tab first leaves at most one highlighted. It also means that
        // deselecting through one index clears whichever tab was selected.
        if (!IsCheckBoxTab(i)) {
            static_cast<CImageButton*>(m_tabs[i])->SetForcedImage(nullptr);
        }
    }
    if (select) {
        m_selectedTab = index;
        auto* tab = static_cast<CImageButton*>(m_tabs[index]);
        tab->SetForcedImage(tab->m_pressedImage);
    } else {
        m_selectedTab = -1;
    }
}

void CTabBar::ClearHighlight()
{
    if (m_selectedTab >= 0 && m_selectedTab < m_tabs.GetSize() && !IsCheckBoxTab(m_selectedTab)) {
        static_cast<CImageButton*>(m_tabs[m_selectedTab])->SetForcedImage(nullptr);
    }
}

CControl* CTabBar::GetTab(int index) const
{
    return index >= 0 && index < m_tabs.GetSize() ? m_tabs[index] : nullptr;
}

void CTabBar::SetTabChecked(int index, bool checked)
{
    if (IsCheckBoxTab(index) && index < m_tabs.GetSize()) {
        static_cast<CImageCheckBox*>(m_tabs[index])->SetChecked(checked ? 1 : 0, 0);
    }
}

bool CTabBar::IsTabChecked(int index) const
{
    return IsCheckBoxTab(index) && index < m_tabs.GetSize() &&
           static_cast<const CImageCheckBox*>(m_tabs[index])->IsChecked();
}

void CTabBar::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    // The background goes first so that the tabs are painted over it; without the image the tabs
    // are still painted.
    if (CImage* background = GetSourceImage(kImageTabBar, 0)) {
        background->Draw(dc, x, y, 0);
    }
    CContainer::Paint(dc, clip, x, y);
}

void CTabBar::OnCommand(CControl* sender, int code, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    ClearHighlight();
    Invalidate();
    if (IsTransitionBlocked()) {
        return;
    }
    // A check-box tab passes on codes 1 and 2 alone, a plain tab whatever code it sends.
    if (sender->m_tag == 1 && code != 1 && code != 2) {
        return;
    }
    // Ids start at 1 and indexes at 0: id 3 reports 2.
    m_tabChosen.Call(sender->m_id - 1);
}

void CTabBar::SetFocus(bool pressed)
{
    if (pressed) {
        ClearHighlight();
    } else if (m_tabs.GetSize() > 0 && m_selectedTab >= 0) {
        // Selecting the same index again forces its pressed image back.
        SelectTab(m_selectedTab, true);
    }
    Invalidate();
}
