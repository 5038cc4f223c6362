// The mobile shell: the task bar, start icon and input-panel button (SHFullScreen), the done
// button, the empty menu bar shown while editing, and the input panel's settings.
#pragma once

#include "platform/Types.h"

// SHFullScreen flags.
#define SHFS_SHOWTASKBAR 0x0001
#define SHFS_HIDETASKBAR 0x0002
#define SHFS_SHOWSIPBUTTON 0x0004
#define SHFS_HIDESIPBUTTON 0x0008
#define SHFS_SHOWSTARTICON 0x0010
#define SHFS_HIDESTARTICON 0x0020

// SHDoneButton states: an OK button (WM_COMMAND IDOK), none, or a close button (IDCANCEL).
#define SHDB_SHOW 0x0001
#define SHDB_HIDE 0x0002
#define SHDB_SHOWCANCEL 0x0004

struct SHMENUBARINFO
{
    DWORD cbSize;
    HWND hwndParent;
    DWORD dwFlags;
    UINT nToolBarId;
    HINSTANCE hInstRes;
    int nBmpId;
    int cBmpImages;
    HWND hwndMB; // the menu bar, on success
    COLORREF clrBk;
};
using PSHMENUBARINFO = SHMENUBARINFO*;

BOOL SHFullScreen(HWND window, DWORD state);
BOOL SHDoneButton(HWND window, DWORD state);
// The menu bar is a window of its own; DestroyWindow removes it.
BOOL SHCreateMenuBar(PSHMENUBARINFO info);
// SPI_GETSIPINFO and SPI_SETSIPINFO with a SIPINFO (see Sip.h).
BOOL SHSipInfo(UINT action, UINT param, PVOID info, UINT winIni);
