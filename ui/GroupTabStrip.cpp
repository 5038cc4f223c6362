/*
 * Builds one page of group tabs and turns a tap into a group index for the owner. SetGroups and
 * Select must come first, because OnCreate reads their values once to choose the page, its tabs
 * and the selected look. A tab's id is its place in m_names plus one, and OnCommand relies on that
 * to get the index back.
 */
#include "ui/GroupTabStrip.h"

#include "ui/FontTable.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/RowParts.h"

#include <algorithm>

namespace {

constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kImageTabPressed = 790;
constexpr int kImageTabSelected = 789;

CTextStyle MakeTabStyle(COLORREF color)
{
    CTextStyle style = MakeTransparentStyle(color, kCaptionFormat);
    style.m_ellipsis = 1;
    style.m_lineSpacing = 15;
    return style;
}

} // namespace

CGroupTabStrip::~CGroupTabStrip()
{
    // The buttons are members: the child list must not outlive them.
    m_children.RemoveAll();
}

void CGroupTabStrip::SetGroups(CSimpleArray<CString> names)
{
    m_groupCount = std::min(names.GetSize(), kMaxGroups);
    m_names[0] = u"전체";
    for (int i = 0; i < m_groupCount; ++i) {
        m_names[i + 1] = names[i];
    }
}

void CGroupTabStrip::Select(int index, int firstPage)
{
    m_firstPage = firstPage;
    // Counted from the page's first tab: group 4 on the second page is 4 - 3 = 1, while group 1
    // there gives -2, which OnCreate takes as no selection.
    m_selected = firstPage != 0 ? index : index - kTabsPerPage;
}

bool CGroupTabStrip::Place(int id)
{
    return PlaceBar(*this, id);
}

bool CGroupTabStrip::OnCreate()
{
    m_normalStyle = MakeTabStyle(0xFFFFFF);
    m_darkStyle = MakeTabStyle(0);
    const int lastTab = m_groupCount + 1;
    int firstTab = 1;
    int endTab = lastTab;
    // Three groups and "전체" make four names, one more than a page holds. With four groups the
    // pages show tabs 1 to 3 and tabs 4 to 5.
    if (m_groupCount >= kTabsPerPage) {
        if (m_firstPage != 0) {
            SetButtonImagePair(m_moreButton, 609, 610, kScreenGrey);
            endTab = kTabsPerPage;
        } else {
            SetButtonImagePair(m_moreButton, 611, 612, kScreenGrey);
            firstTab = kTabsPerPage + 1;
        }
        m_moreButton.Create(kMoreButtonId, 410, 9, 56, 52);
        AddChild(&m_moreButton);
    }
    for (int tab = firstTab; tab <= endTab; ++tab) {
        AddTab(tab - firstTab, tab);
    }
    const int shown = endTab - firstTab + 1;
    if (m_selected >= 0 && m_selected < shown) {
        // Must follow AddTab, which would overwrite this with the unselected look.
        CTextButton& selected = m_tabs[m_selected];
        selected.m_normalImage = GetSourceImage(kImageTabSelected, 0);
        selected.m_captionStyle.CopyFrom(m_darkStyle);
    }
    return true;
}

void CGroupTabStrip::AddTab(int slot, int tabNumber)
{
    CTextButton& tab = m_tabs[slot];
    // Tabs start 130 pixels apart but are 146 wide, so neighbours overlap by 16.
    tab.Place(tabNumber, 13 + 130 * slot, 9, 146, 63);
    tab.m_caption = m_names[tabNumber - 1];
    tab.m_font = GetTableFont(&CFontTable::GetFont28);
    tab.m_captionRect = RECT{0, 0, 120, 63};
    tab.SetImages(nullptr, GetSourceImage(kImageTabPressed, 0), nullptr, nullptr);
    tab.SetTextStyles(m_normalStyle, &m_darkStyle, nullptr, nullptr);
    AddChild(&tab);
}

void CGroupTabStrip::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    PaintBarBackground(*this, dc, clip, x, y);
}

void CGroupTabStrip::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    // Tab ids 1 to 5 give 0 to 4, which leaves 5 free for kMoreCode.
    const int code = sender->m_id == kMoreButtonId ? kMoreCode : sender->m_id - 1;
    m_chosen.Call(code);
}
