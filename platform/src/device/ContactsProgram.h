// The family's contacts program as the device simulates it: while a started "PiloContact.exe"
// runs (the test driver holds launched programs), it has a top-level window whose class and
// title are both "필로 콘택트"; what another program sends it with WM_COPYDATA is recorded among
// the launches (how "WM_COPYDATA", the bytes read as UTF-16 text as the parameters).
#pragma once

#include "platform/Types.h"

namespace platform {

extern const WCHAR kContactsProgramClassName[];

// True for the contacts program's file, in any folder.
bool IsContactsProgram(const WCHAR* path);
// The program's window, made on the calling thread; null when it cannot be made.
HWND CreateContactsProgramWindow();
LRESULT ContactsProgramProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace platform
