// CTabBar: the bar of tabs at the foot of many screens (480 x 81 at (0, 667)). Tabs are image
// buttons, or image check boxes when a checked image is given; ids 1 to N in the order added,
// each centred in its slot of 480 / tab count pixels by the width of its normal image. The bar
// owns its tabs.
//
// The bar never selects a tapped tab itself: it calls its owner's m_tabChosen with the tab's index
// (the owner asks IsTabChecked of a check-box tab), and the screen decides. The selected tab is shown by
// forcing its pressed image; while the pen holds any tab only that tab looks pressed. Taps are swallowed
// while the program is busy or a screen transition is pending.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"

#include "platform/SimpleArray.h"

class CImage;

class CTabBar : public CContainer
{
public:
    static constexpr int kTop = 667;
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 81;
    static constexpr int kTabTop = 4;
    static constexpr int kTabWidth = 104;
    static constexpr int kTabHeight = 73;

    CTabBar() = default;
    // Frees the arrays; the tabs are deleted by Release.
    ~CTabBar() override;

    // Releases the bar and its tabs, then deletes the tabs.
    void Release() override;
    // The bar's background image, then the tabs.
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // A tab's pressed state: while pressed only that tab looks pressed.
    void SetFocus(bool pressed) override;

    bool PlaceAtBottom(int id);
    // Set before the tabs are added.
    void SetTabCount(int count) { m_tabCount = count; }
    // A check-box tab when a checked image is given, else a plain tab; returns the new tab.
    CControl* AddTab(CImage* normal, CImage* pressed, CImage* checked, CImage* checkedPressed);
    // Shows the plain tab at index as selected (select true) or no tab (false); check-box tabs
    // and indexes outside the tabs change nothing.
    void SelectTab(int index, bool select);
    // The selected plain tab loses its forced image; the selection stays.
    void ClearHighlight();
    CControl* GetTab(int index) const;
    // Sets a check-box tab's state without telling anyone.
    void SetTabChecked(int index, bool checked);
    // Whether the check-box tab at index is checked; false for a plain tab or no tab.
    bool IsTabChecked(int index) const;
    int GetSelectedTab() const { return m_selectedTab; }
    int GetTabCount() const { return m_tabCount; }

    // A tap on a tab, with the tab's index (0 the first).
    CCommandCallback<int> m_tabChosen;

private:
    bool IsCheckBoxTab(int index) const;

    int m_tabCount = 0;
    int m_selectedTab = -1;
    CSimpleArray<CControl*> m_tabs; // owned
    CSimpleArray<int> m_tabKinds;   // 1 for a check-box tab
};
