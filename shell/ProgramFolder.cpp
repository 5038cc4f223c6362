/*
 * Derives the program's folder from its executable's path and builds resource file paths on it as
 * UTF-8. Failures are reported by the return value, and no shortened path is passed off as whole.
 */
#include "shell/ProgramFolder.h"

#include "platform/CString.h"
#include "platform/CodePage.h"
#include "platform/Module.h"
#include "platform/WideString.h"

bool GetProgramFolder(WCHAR* out, int length)
{
    if (out == nullptr || length <= 0) {
        return false;
    }
    const DWORD written = GetModuleFileNameW(nullptr, out, static_cast<DWORD>(length));
    // A path that filled the whole buffer was cut: its folder would be wrong.
    if (written == 0 || written >= static_cast<DWORD>(length)) {
        out[0] = 0;
        return false;
    }
    WCHAR* lastBackslash = wcsrchr(out, u'\\');
    if (lastBackslash != nullptr) {
        *lastBackslash = 0;
    } else {
        // Without a backslash the folder is empty, and the call still succeeds.
        out[0] = 0;
    }
    return true;
}

bool GetResourceDbPath(char* out, int length, int kind)
{
    static const WCHAR* const kFileNames[] = {u"\\SnapToolIr", u"\\PiloContactIr", u"\\MobileOrivoIr",
                                              u"\\SearchIr"};
    WCHAR folder[MAX_PATH];
    if (out == nullptr || !GetProgramFolder(folder, MAX_PATH)) {
        return false;
    }
    CString path(folder);
    if (kind >= kResourceSnapTool && kind <= kResourceSearch) {
        path += kFileNames[kind];
    }
    // The length -1 makes the count include the terminator: "\a" needs 3 bytes. Measuring first
    // means a buffer that is too small is left untouched.
    const int needed = WideCharToMultiByte(CP_UTF8, 0, path, -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 0 || needed > length) {
        return false;
    }
    return WideCharToMultiByte(CP_UTF8, 0, path, -1, out, length, nullptr, nullptr) == needed;
}
