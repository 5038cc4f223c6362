/*
 * Defers a widget's click to a posted message and keeps a list of the widgets still waiting,
 * against which the message's bare pointer is checked before it is used.
 */
#include "ui/ControlClick.h"

#include "ui/MainWindow.h"
#include "ui/Widget.h"

#include <algorithm>
#include <vector>

namespace {

// One entry per click posted and not yet dispatched; not owned.
std::vector<CWidget*>& GetPendingClicks()
{
    static std::vector<CWidget*> pending;
    return pending;
}

} // namespace

bool PostControlClick(CWidget* widget)
{
    if (!::PostMessageW(GetMainWindow(), WM_CONTROL_CLICK, reinterpret_cast<WPARAM>(widget), 0)) {
        return false;
    }
    GetPendingClicks().push_back(widget);
    return true;
}

void DispatchControlClick(WPARAM wParam)
{
    auto* widget = reinterpret_cast<CWidget*>(wParam);
    std::vector<CWidget*>& pending = GetPendingClicks();
    const auto found = std::find(pending.begin(), pending.end(), widget);
    if (found == pending.end()) {
        return;
    }
    // Removed before OnClick, because the handler may delete the widget or post another click, and
    // both change this list.
    pending.erase(found);
    widget->OnClick();
}

void ForgetControlClicks(CWidget* widget)
{
    std::vector<CWidget*>& pending = GetPendingClicks();
    pending.erase(std::remove(pending.begin(), pending.end(), widget), pending.end());
}
