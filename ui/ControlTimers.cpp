#include "ui/ControlTimers.h"

#include "ui/Control.h"
#include "ui/MainWindow.h"

#include "platform/AtlMap.h"
#include "platform/Timer.h"

#include <mutex>
#include <vector>

namespace {

struct CTimerTable
{
    std::mutex lock;
    CAtlMap<UINT, CControl*> timers{17, 0.75f, 0.25f, 2.25f, 10}; // controls not owned
};

CTimerTable& GetTable()
{
    static CTimerTable table;
    return table;
}

} // namespace

UINT StartControlTimer(CControl* control, UINT baseId, UINT elapse)
{
    CTimerTable& table = GetTable();
    // Held across the search and ::SetTimer, so that two threads never take the same id.
    const std::lock_guard<std::mutex> guard(table.lock);
    UINT id = baseId;
    while (table.timers.Lookup(id) != nullptr) {
        ++id;
    }
    const UINT_PTR started = ::SetTimer(GetMainWindow(), id, elapse, nullptr);
    if (started == 0) {
        return 0;
    }
    table.timers.SetAt(static_cast<UINT>(started), control);
    return static_cast<UINT>(started);
}

void StopControlTimer(UINT id)
{
    CTimerTable& table = GetTable();
    const std::lock_guard<std::mutex> guard(table.lock);
    if (table.timers.RemoveKey(id)) {
        ::KillTimer(GetMainWindow(), id);
    }
}

void StopControlTimersOf(CControl* control)
{
    CTimerTable& table = GetTable();
    const std::lock_guard<std::mutex> guard(table.lock);
    std::vector<UINT> owned;
    for (POSITION position = table.timers.GetStartPosition(); position != nullptr;) {
        const auto* pair = table.timers.GetNext(position);
        if (pair->m_value == control) {
            owned.push_back(pair->m_key);
        }
    }
    for (UINT id : owned) {
        table.timers.RemoveKey(id);
        ::KillTimer(GetMainWindow(), id);
    }
}

void DispatchControlTimer(UINT id)
{
    CControl* control = nullptr;
    {
        CTimerTable& table = GetTable();
        const std::lock_guard<std::mutex> guard(table.lock);
        if (!table.timers.Lookup(id, control)) {
            return;
        }
    }
    control->OnTimer(id);
}

std::size_t GetControlTimerCount()
{
    CTimerTable& table = GetTable();
    const std::lock_guard<std::mutex> guard(table.lock);
    return table.timers.GetCount();
}
