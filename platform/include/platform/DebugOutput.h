// Debug output: text the program writes for its developers, shown on standard error as UTF-8.
#pragma once

#include "platform/Types.h"

#include <functional>
#include <string_view>

void OutputDebugStringW(LPCWSTR text);
// The text is in the ANSI code page.
void OutputDebugStringA(LPCSTR text);

namespace platform {

// While a hook is set, debug output goes to it instead of standard error (tests read it there).
// An empty function restores standard error.
using DebugOutputHook = std::function<void(std::u16string_view text)>;
void SetDebugOutputHook(DebugOutputHook hook);

} // namespace platform
