// Another copy of a program, for the tests of windows shared between processes.
//
//   WindowPeer send <class> <title> <text>           finds the window, sends the text as
//                                                    WM_COPYDATA; exit 0 when answered 77
//   WindowPeer raise <class> <title>                 brings the window to the front
//   WindowPeer post <class> <title> <number>         posts WM_USER + 7 with the number
//   WindowPeer single <class> <title> <text> <file> [<ms>]
//                                                    starts as a single copy would: when another
//                                                    copy runs, hands it the text (exit 10);
//                                                    else, after <ms> of other start-up work,
//                                                    opens the window and waits for a text,
//                                                    written to <file> (exit 20)
#include "platform/Messages.h"
#include "platform/Timer.h"
#include "platform/Utf8.h"
#include "platform/Window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr ULONG_PTR kCopyNumber = 4242;
constexpr UINT_PTR kGiveUpTimer = 1;
const char* g_outputPath = nullptr;
int g_exitCode = 30;

LRESULT SendText(HWND window, const std::u16string& text)
{
    COPYDATASTRUCT copy{kCopyNumber, static_cast<DWORD>((text.size() + 1) * sizeof(char16_t)),
                        const_cast<char16_t*>(text.c_str())};
    return SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
}

LRESULT CALLBACK PeerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA) {
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (FILE* out = std::fopen(g_outputPath, "wb")) {
            std::fwrite(copy->lpData, 1, copy->cbData, out);
            std::fclose(out);
        }
        g_exitCode = copy->dwData == kCopyNumber ? 20 : 21;
        PostQuitMessage(0);
        return 77;
    }
    if (message == WM_TIMER && wParam == kGiveUpTimer) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int RunSingle(const std::u16string& className, const std::u16string& title, const std::u16string& text,
              int delayMs)
{
    if (HWND running = FindWindowW(className.c_str(), title.c_str())) {
        SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(running) | 1));
        return SendText(running, text) == 77 ? 10 : 11;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &PeerProcedure;
    windowClass.lpszClassName = className.c_str();
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowExW(0, className.c_str(), title.c_str(), WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    if (!window) {
        return 31;
    }
    SetTimer(window, kGiveUpTimer, 20000, nullptr);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0)) {
        DispatchMessageW(&message);
    }
    DestroyWindow(window);
    return g_exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        return 2;
    }
    const std::string command = argv[1];
    const std::u16string className = platform::utf8::ToWideLossy(argv[2]);
    const std::u16string title = platform::utf8::ToWideLossy(argv[3]);
    if (command == "send" && argc == 5) {
        HWND window = FindWindowW(className.c_str(), title.c_str());
        return window && SendText(window, platform::utf8::ToWideLossy(argv[4])) == 77 ? 0 : 1;
    }
    if (command == "post" && argc == 5) {
        HWND window = FindWindowW(className.c_str(), title.c_str());
        return window && PostMessageW(window, WM_USER + 7, static_cast<WPARAM>(std::atoi(argv[4])), 0) ? 0
                                                                                                       : 1;
    }
    if (command == "raise") {
        HWND window = FindWindowW(className.c_str(), title.c_str());
        return window && SetForegroundWindow(window) ? 0 : 1;
    }
    if (command == "single" && (argc == 6 || argc == 7)) {
        g_outputPath = argv[5];
        return RunSingle(className, title, platform::utf8::ToWideLossy(argv[4]),
                         argc == 7 ? std::atoi(argv[6]) : 0);
    }
    return 2;
}
