/*
 * Turns a list of picture numbers into a bar's tabs, passing a null picture for number 0, and
 * places the bar only after its count and tabs are set.
 */
#include "screens/writing/ToolTabs.h"

#include "ui/ImageSource.h"
#include "ui/TabBar.h"

namespace {

CImage* GetTabImage(int id)
{
    return id != 0 ? GetSourceImage(id, kUndecodedColor) : nullptr;
}

} // namespace

void PlaceToolTabs(CTabBar& bar, int id, std::span<const SToolTab> tabs)
{
    bar.SetTabCount(static_cast<int>(tabs.size()));
    for (const SToolTab& tab : tabs) {
        bar.AddTab(GetTabImage(tab.normal), GetTabImage(tab.pressed), GetTabImage(tab.checked),
                   GetTabImage(tab.checkedPressed));
    }
    bar.PlaceAtBottom(id);
}
