// The soft input panel: a keyboard along the bottom of the screen that the program shows while
// an edit field has the focus. Showing or hiding it posts WM_SETTINGCHANGE with SPI_SETSIPINFO
// to every top-level window, as the phone's panel does. Its one byte of input-method data
// tells the Korean input method which mode to start in (the program writes 4, 2 or 0).
#pragma once

#include "platform/Types.h"

#define SIPF_OFF 0x00000000
#define SIPF_ON 0x00000001
#define SIPF_DOCKED 0x00000002
#define SIPF_LOCKED 0x00000004

#define SPI_SETSIPINFO 224
#define SPI_GETSIPINFO 225

struct SIPINFO
{
    DWORD cbSize;
    DWORD fdwFlags;
    RECT rcVisibleDesktop; // the work area not covered by the panel
    RECT rcSipRect;        // where the panel is, or would be
    DWORD dwImDataSize;
    void* pvImData; // not owned; the caller's buffer of dwImDataSize bytes
};
using PSIPINFO = SIPINFO*;

BOOL SipShowIM(DWORD flags);
// cbSize must be sizeof(SIPINFO).
BOOL SipGetInfo(PSIPINFO info);
