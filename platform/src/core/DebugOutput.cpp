/*
 * Sends debug text to one of three places: an installed hook, else standard error when that is
 * chosen, else a file in the device's own folder. The narrow entry point converts its text to
 * UTF-16 first, and both entry points end in Emit, which copies the shared settings under their
 * lock and does the output after releasing it.
 */
#include "platform/DebugOutput.h"

#include "platform/CodePage.h"
#include "platform/DeviceRoot.h"
#include "platform/Utf8.h"

#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

struct CDebugOutputState
{
    std::mutex lock;
    platform::DebugOutputHook hook;
    bool toStandardError = false;
};

// Appends to the device's debug output file; whole writes keep the lines of threads apart.
void AppendToFile(const std::string& utf8)
{
    const std::string path = platform::GetDeviceFilePath(platform::kDebugOutputFileName);
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        return;
    }
    std::size_t written = 0;
    while (written < utf8.size()) {
        const ssize_t count = write(file, utf8.data() + written, utf8.size() - written);
        // A failed write drops the rest of the text; the caller is not told.
        if (count <= 0) {
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    close(file);
}

CDebugOutputState& GetDebugOutputState()
{
    // Allocated once and never freed, so threads still writing while the process exits find a live
    // mutex.
    static auto* state = new CDebugOutputState;
    return *state;
}

void Emit(std::u16string_view text)
{
    platform::DebugOutputHook hook;
    bool toStandardError = false;
    {
        // The hook is copied here and called without the lock, so it may call the setters below
        // without a deadlock.
        CDebugOutputState& state = GetDebugOutputState();
        std::lock_guard guard(state.lock);
        hook = state.hook;
        toStandardError = state.toStandardError;
    }
    if (hook) {
        hook(text);
        return;
    }
    const std::string utf8 = platform::utf8::FromWideLossy(text);
    if (!toStandardError) {
        AppendToFile(utf8);
        return;
    }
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
    // The count includes the terminating zero, so 1 means empty text and 0 a failed conversion.
    if (needed <= 1) {
        return;
    }
    std::u16string wide(static_cast<std::size_t>(needed), u'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), needed);
    // Drops the terminating zero that the conversion wrote, so that it does not reach the output.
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

void SetDebugOutputToStandardError(bool toStandardError)
{
    CDebugOutputState& state = GetDebugOutputState();
    std::lock_guard guard(state.lock);
    state.toStandardError = toStandardError;
}

} // namespace platform
