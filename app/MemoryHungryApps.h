// The check for other applications that take much of the phone's memory: when one runs, the
// member is asked (through the device's system message box) whether to close them before the
// program starts.
#pragma once

#include "platform/Types.h"

struct CMemoryHungryApp
{
    const WCHAR* className;   // the class of its main window
    const WCHAR* displayName; // shown in the question, and its main window's title
};

inline constexpr int kMemoryHungryAppCount = 4;
// The carrier's application store, the WAP browser, the media player, the ringtone manager.
extern const CMemoryHungryApp kMemoryHungryApps[kMemoryHungryAppCount];

// 1 when start-up may go on: none of the applications runs, or the member agreed to close them
// (each is sent WM_CLOSE and waited for, at most 20 times 500 ms). 0 when the member refused, the
// question could not be asked, or this program's question box is already open.
int CloseMemoryHungryApps();
