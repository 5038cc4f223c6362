/*
 * Passes each diagnostic text to the listener, if one is set, and then writes it to stderr as
 * UTF-8.
 */
#include "shell/DebugOutput.h"

#include "platform/CodePage.h"

#include <cstdio>
#include <string>

namespace {

DebugOutputListener g_listener = nullptr;

} // namespace

void WriteDebugOutput(const WCHAR* text)
{
    if (text == nullptr) {
        return;
    }
    if (g_listener != nullptr) {
        g_listener(text);
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // Empty text measures 1 and a failed conversion 0; neither is written, though the listener has
    // already been called.
    if (size <= 1) {
        return;
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    std::fputs(utf8.c_str(), stderr);
}

void SetDebugOutputListener(DebugOutputListener listener)
{
    g_listener = listener;
}
