// Debug output: text the program writes for its developers, which on the phone only an attached
// debugger reads. It is appended as UTF-8 to the device's own file "debug-output.log" (in the
// device folder below the root), or written to standard error once that is asked for (the
// program's --debug-stderr); never to standard output.
#pragma once

#include "platform/Types.h"

#include <functional>
#include <string_view>

void OutputDebugStringW(LPCWSTR text);
// The text is in the ANSI code page.
void OutputDebugStringA(LPCSTR text);

namespace platform {

inline constexpr const char* kDebugOutputFileName = "debug-output.log";

// While a hook is set, debug output goes to it instead (tests read it there). An empty function
// restores the file or standard error.
using DebugOutputHook = std::function<void(std::u16string_view text)>;
void SetDebugOutputHook(DebugOutputHook hook);
// True: standard error instead of the file; false: the file again.
void SetDebugOutputToStandardError(bool toStandardError);

} // namespace platform
