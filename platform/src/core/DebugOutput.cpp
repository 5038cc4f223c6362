#include "platform/DebugOutput.h"

#include "platform/CodePage.h"
#include "platform/Utf8.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace {

struct CDebugOutputState
{
    std::mutex lock;
    platform::DebugOutputHook hook;
};

CDebugOutputState& GetDebugOutputState()
{
    static auto* state = new CDebugOutputState;
    return *state;
}

void Emit(std::u16string_view text)
{
    platform::DebugOutputHook hook;
    {
        CDebugOutputState& state = GetDebugOutputState();
        std::lock_guard guard(state.lock);
        hook = state.hook;
    }
    if (hook) {
        hook(text);
        return;
    }
    const std::string utf8 = platform::utf8::FromWideLossy(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fflush(stderr);
}

} // namespace

void OutputDebugStringW(LPCWSTR text)
{
    if (text != nullptr) {
        Emit(text);
    }
}

void OutputDebugStringA(LPCSTR text)
{
    if (text == nullptr || *text == 0) {
        return;
    }
    const int needed = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (needed <= 1) {
        return;
    }
    std::u16string wide(static_cast<std::size_t>(needed), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), needed);
    wide.pop_back();
    Emit(wide);
}

namespace platform {

void SetDebugOutputHook(DebugOutputHook hook)
{
    CDebugOutputState& state = GetDebugOutputState();
    std::lock_guard guard(state.lock);
    state.hook = std::move(hook);
}

} // namespace platform
