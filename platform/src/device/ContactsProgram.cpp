/*
 * Recognises the contacts program by its file name, makes its window and answers the messages sent
 * to it. Text that arrives by WM_COPYDATA becomes a record in the launch log; other messages get
 * the default handling.
 */
#include "device/ContactsProgram.h"

#include "device/LaunchLog.h"
#include "platform/Messages.h"
#include "platform/WideString.h"
#include "platform/Window.h"

#include <string>

namespace platform {

const WCHAR kContactsProgramClassName[] = u"필로 콘택트";

bool IsContactsProgram(const WCHAR* path)
{
    if (path == nullptr) {
        return false;
    }
    const std::u16string text(path);
    // Both kinds of slash end a folder name, so "\Apps\PiloContact.exe" and the bare
    // "PiloContact.exe" match alike, in any letter case.
    const std::size_t slash = text.find_last_of(u"\\/");
    const std::u16string name = slash == std::u16string::npos ? text : text.substr(slash + 1);
    return _wcsicmp(name.c_str(), u"PiloContact.exe") == 0;
}

HWND CreateContactsProgramWindow()
{
    return CreateWindowExW(0, kContactsProgramClassName, kContactsProgramClassName, 0, 0, 0, 480, 800,
                           nullptr, nullptr, nullptr, nullptr);
}

LRESULT ContactsProgramProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COPYDATA) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    std::u16string text;
    if (copy != nullptr && copy->lpData != nullptr) {
        // cbData counts bytes: 10 bytes give 5 UTF-16 units, and an odd last byte is dropped. A
        // terminating zero counted in cbData stays in the text.
        text.assign(static_cast<const char16_t*>(copy->lpData), copy->cbData / sizeof(char16_t));
    }
    CLaunchLog::GetInstance().RecordOnly(
        CLaunchRecord{u"WM_COPYDATA", kContactsProgramClassName, text, u"", u"", 0});
    return TRUE;
}

} // namespace platform
