// The program's own module: its path on the phone.
#pragma once

#include "platform/Types.h"

// The phone path of the program (only the program's own module, hModule NULL, is known), as the
// program gave it to SetModulePath at start-up; 0 and ERROR_MOD_NOT_FOUND before that. The
// answer is cut to fit: when the path and its terminator do not fit, size - 1 characters and a
// terminator are written, size is returned and the last error is ERROR_INSUFFICIENT_BUFFER.
// Otherwise the length without the terminator is returned.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);

namespace platform {

// The program's phone path, set by the program at start-up; the platform has none of its own.
void SetModulePath(const WCHAR* phonePath);

} // namespace platform
