// CGroupTabStrip: the 480 x 72 strip of friend-group tabs: "전체" and the member's groups, three
// tabs a page. With three groups or more a "more" button switches pages (its choice is kMoreCode);
// a tab's is its group index (0 for "전체"). The choice goes to the owner's m_chosen.
//
// The strip holds "전체" and at most four groups: further groups are left out.
#pragma once
#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/TextButton.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

class CGroupTabStrip : public CContainer
{
public:
    static constexpr int kMaxNames = 5;
    static constexpr int kMaxGroups = kMaxNames - 1;
    static constexpr int kTabsPerPage = 3;
    static constexpr int kMoreButtonId = 6;
    static constexpr int kMoreCode = 5;

    CGroupTabStrip() = default;
    ~CGroupTabStrip() override;
    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    // "전체", then the first four of the names.
    void SetGroups(CSimpleArray<CString> names);
    // The group shown selected and the page shown; before creation. A group that is not on the
    // page shown leaves every tab unselected.
    void Select(int index, int firstPage);
    bool Place(int id);

    CTextButton m_tabs[kMaxNames];
    CImageButton m_moreButton;
    CTextStyle m_normalStyle;
    CTextStyle m_darkStyle;
    CTextStyle m_thirdStyle;
    int m_selected = 1; // the tab button (0 first on the page) shown selected
    int m_groupCount = 0;
    CString m_names[kMaxNames];
    int m_firstPage = 1;
    // A tab calls it with its group index, the "more" button with kMoreCode.
    CCommandCallback<int> m_chosen;

private:
    void AddTab(int slot, int tabNumber);
};
