/*
 * Maps the main window's timer ids to the controls that started them, so that a timer message
 * carrying only an id reaches the right OnTimer. Starting a timer records it in two maps, by id
 * for dispatch and by control for cleanup, and stopping takes it out of both. One mutex guards the
 * pair, and the functions here take it themselves.
 */
#include "ui/ControlTimers.h"

#include "ui/Control.h"
#include "ui/MainWindow.h"

#include "platform/AtlMap.h"
#include "platform/Timer.h"

#include <mutex>
#include <unordered_map>

namespace {

struct CTimerTable
{
    std::mutex lock;
    CAtlMap<UINT, CControl*> timers{17, 0.75f, 0.25f, 2.25f, 10}; // controls not owned
    // The same timers by control, so that a control that goes finds its own without searching
    // every timer of a screen of thousands of rows.
    std::unordered_multimap<const CControl*, UINT> byControl; // controls not owned

    // The caller must hold the lock. A control may have several timers, so the id picks out the
    // one entry to erase.
    void Forget(const CControl* control, UINT id)
    {
        const auto [first, last] = byControl.equal_range(control);
        for (auto it = first; it != last; ++it) {
            if (it->second == id) {
                byControl.erase(it);
                return;
            }
        }
    }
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
    // With 100 and 101 taken, a baseId of 100 yields 102.
    while (table.timers.Lookup(id) != nullptr) {
        ++id;
    }
    const UINT_PTR started = ::SetTimer(GetMainWindow(), id, elapse, nullptr);
    if (started == 0) {
        return 0;
    }
    table.timers.SetAt(static_cast<UINT>(started), control);
    table.byControl.emplace(control, static_cast<UINT>(started));
    return static_cast<UINT>(started);
}

void StopControlTimer(UINT id)
{
    CTimerTable& table = GetTable();
    const std::lock_guard<std::mutex> guard(table.lock);
    CControl* control = nullptr;
    if (table.timers.Lookup(id, control)) {
        table.timers.RemoveKey(id);
        table.Forget(control, id);
        ::KillTimer(GetMainWindow(), id);
    }
}

void StopControlTimersOf(CControl* control)
{
    CTimerTable& table = GetTable();
    const std::lock_guard<std::mutex> guard(table.lock);
    const auto [first, last] = table.byControl.equal_range(control);
    // The loop leaves byControl alone, since erasing there would invalidate the iterator; its
    // entries go together afterwards.
    for (auto it = first; it != last; ++it) {
        table.timers.RemoveKey(it->second);
        ::KillTimer(GetMainWindow(), it->second);
    }
    table.byControl.erase(first, last);
}

void DispatchControlTimer(UINT id)
{
    CControl* control = nullptr;
    {
        // The lock ends with this block, before OnTimer: a handler that starts or stops a timer
        // takes the same non-recursive mutex and would deadlock.
        CTimerTable& table = GetTable();
        const std::lock_guard<std::mutex> guard(table.lock);
        // A timer message may still be queued after its timer was stopped; it finds no entry and
        // is ignored.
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
