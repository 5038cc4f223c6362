/*
 * Keeps the shell's state in one object for the whole process, behind a single mutex. Getters hand
 * out copies, so no caller holds a reference into the guarded data. The call and change counters
 * grow with each recorded call, even one that repeats the present value. GetSnapshot copies all of
 * m_state under one lock, so its fields agree with each other; the done buttons are kept apart
 * from it.
 */
#include "device/DeviceState.h"

#include "platform/Shell.h"

namespace platform {

CDeviceState& CDeviceState::GetInstance()
{
    static CDeviceState state;
    return state;
}

void CDeviceState::RecordFullScreen(HWND window, DWORD flags)
{
    std::lock_guard lock(m_mutex);
    m_state.fullScreenWindow = window;
    m_state.fullScreenFlags = flags;
    ++m_state.fullScreenCalls;
}

void CDeviceState::SetDoneButton(HWND window, DWORD state)
{
    std::lock_guard lock(m_mutex);
    m_doneButtons[window] = state;
}

DWORD CDeviceState::GetDoneButton(HWND window) const
{
    std::lock_guard lock(m_mutex);
    // Looks the window up without adding it, as operator[] would; a window with no entry reads as
    // SHDB_HIDE.
    auto it = m_doneButtons.find(window);
    return it == m_doneButtons.end() ? SHDB_HIDE : it->second;
}

void CDeviceState::SetOrientation(DWORD orientation)
{
    std::lock_guard lock(m_mutex);
    m_state.orientation = orientation;
    ++m_state.orientationChanges;
}

bool CDeviceState::SetSipShown(bool shown)
{
    std::lock_guard lock(m_mutex);
    // Compared and written under one lock, so when two threads show the panel together only one of
    // them is told that it changed.
    const bool changed = m_state.sipShown != shown;
    m_state.sipShown = shown;
    return changed;
}

bool CDeviceState::IsSipShown() const
{
    std::lock_guard lock(m_mutex);
    return m_state.sipShown;
}

std::vector<BYTE> CDeviceState::GetImData() const
{
    std::lock_guard lock(m_mutex);
    return m_state.imData;
}

void CDeviceState::SetImData(std::vector<BYTE> data)
{
    std::lock_guard lock(m_mutex);
    m_state.imData = std::move(data);
}

void CDeviceState::SetConversion(DWORD conversion, DWORD sentence)
{
    std::lock_guard lock(m_mutex);
    m_state.conversion = conversion;
    m_state.sentence = sentence;
    ++m_state.conversionChanges;
}

void CDeviceState::GetConversion(DWORD* conversion, DWORD* sentence) const
{
    std::lock_guard lock(m_mutex);
    // Either pointer may be null when the caller wants one value. Both are read under the same
    // lock, so they come from the same SetConversion call.
    if (conversion) {
        *conversion = m_state.conversion;
    }
    if (sentence) {
        *sentence = m_state.sentence;
    }
}

CShellSnapshot CDeviceState::GetSnapshot() const
{
    std::lock_guard lock(m_mutex);
    return m_state;
}

void CDeviceState::Reset()
{
    std::lock_guard lock(m_mutex);
    m_state = CShellSnapshot{};
    // The Korean input method keeps one byte: the mode it starts in, 0 for its default.
    m_state.imData.assign(1, 0);
    // The map is not part of the snapshot, so it needs its own clearing.
    m_doneButtons.clear();
}

} // namespace platform
