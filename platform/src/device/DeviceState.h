// What the device keeps of the shell's state: the full-screen flags, the done buttons, the
// menu bars, the display orientation, the input panel and the input method's mode. Any thread
// may read or change it; the displays draw from it and the test driver reads it.
#pragma once

#include "platform/Types.h"

#include <map>
#include <mutex>
#include <vector>

namespace platform {

struct CShellSnapshot
{
    HWND fullScreenWindow = nullptr; // the window of the last SHFullScreen call
    DWORD fullScreenFlags = 0;       // its flags
    int fullScreenCalls = 0;
    DWORD orientation = 0;
    int orientationChanges = 0;
    bool sipShown = false;
    std::vector<BYTE> imData;
    DWORD conversion = 0;
    DWORD sentence = 0;
    int conversionChanges = 0;
};

class CDeviceState
{
public:
    static CDeviceState& GetInstance();

    void RecordFullScreen(HWND window, DWORD flags);
    void SetDoneButton(HWND window, DWORD state);
    // The done button state of a window (SHDB_HIDE when it never asked for one).
    DWORD GetDoneButton(HWND window) const;
    void SetOrientation(DWORD orientation);
    // Returns whether the panel's state changed.
    bool SetSipShown(bool shown);
    bool IsSipShown() const;
    std::vector<BYTE> GetImData() const;
    void SetImData(std::vector<BYTE> data);
    void SetConversion(DWORD conversion, DWORD sentence);
    void GetConversion(DWORD* conversion, DWORD* sentence) const;

    CShellSnapshot GetSnapshot() const;
    // Back to the state of a device just switched on.
    void Reset();

private:
    CDeviceState() { Reset(); }

    mutable std::mutex m_mutex;
    CShellSnapshot m_state;
    std::map<HWND, DWORD> m_doneButtons;
};

} // namespace platform
