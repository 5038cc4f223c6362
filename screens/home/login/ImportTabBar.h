// CImportTabBar: the three-tab bar that takes the title bar's place on the login screens in the
// contacts application's import flow: "주소록", "필로온\n불러오기", "관심이음\n불러오기". It only
// hands the tab pressed (1 to 3) to the owner's m_tabChosen; the owner decides what follows. The
// owner embeds it and creates it again each time it builds its controls.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/TextButton.h"
#include "ui/TextStyle.h"

class CImportTabBar : public CContainer
{
public:
    static constexpr int kControlId = 2;

    CImportTabBar();
    ~CImportTabBar() override;

    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    // Tab 1 to 3; before the bar is created.
    void SetSelected(int tab) { m_selected = tab; }
    int GetSelected() const { return m_selected; }
    CTextButton& GetTab(int index) { return m_tabs[index]; }

    // The tab pressed, 1 to 3.
    CCommandCallback<int> m_tabChosen;

private:
    void SetTabLooks();

    CTextButton m_tabs[3];
    CTextStyle m_lightStyle;
    CTextStyle m_darkStyle;
    CTextStyle m_spareStyle;
    int m_selected = 1;
};
