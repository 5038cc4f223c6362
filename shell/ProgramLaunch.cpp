/*
 * Starts other programs through the shell, after checking that the file is there. The named
 * launchers build a path in this program's own folder and go through LaunchProgram, which shows a
 * notice when a program of the family is missing.
 */
#include "shell/ProgramLaunch.h"

#include "platform/CString.h"
#include "platform/File.h"
#include "platform/Handle.h"
#include "platform/Process.h"
#include "platform/WideString.h"
#include "shell/ProgramFolder.h"
#include "ui/NoticeHelper.h"

namespace {

bool IsFamilyProgram(LPCWSTR path)
{
    for (const WCHAR* program : {kInstalledSnapTool, kInstalledPiloContact, kInstalledMobileOrivo}) {
        // The whole path must match, letter case included, for the notice to be shown.
        if (wcscmp(path, program) == 0) {
            return true;
        }
    }
    return false;
}

BOOL LaunchFromProgramFolder(const WCHAR* fileName, LPCWSTR parameters)
{
    WCHAR folder[MAX_PATH] = {};
    if (!GetProgramFolder(folder, MAX_PATH)) {
        return FALSE;
    }
    // The folder has no final backslash, so the file names passed in begin with one.
    const CString path = CString(folder) + fileName;
    return LaunchProgram(path.GetString(), parameters);
}

} // namespace

BOOL ShellOpen(LPCWSTR file, LPCWSTR directory, LPCWSTR parameters, int show)
{
    if (file == nullptr) {
        return FALSE;
    }
    SHELLEXECUTEINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpVerb = u"open";
    info.lpFile = file;
    info.lpDirectory = directory;
    info.lpParameters = parameters;
    info.nShow = show;
    const BOOL started = ShellExecuteEx(&info);
    // The mask above asks for the process handle, which is then ours to close; closing it does not
    // end the program.
    if (started && info.hProcess != nullptr) {
        CloseHandle(info.hProcess);
    }
    return started;
}

bool FileExists(LPCWSTR path)
{
    // The test is an actual open for reading, so a folder or a file that cannot be opened counts
    // as missing. Sharing lets files in use pass.
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
}

BOOL LaunchProgram(LPCWSTR path, LPCWSTR parameters)
{
    if (path == nullptr) {
        return FALSE;
    }
    if (FileExists(path)) {
        return ShellOpen(path, nullptr, parameters, 1);
    }
    if (IsFamilyProgram(path)) {
        CNoticeHelper notice;
        notice.ShowNotice(kProgramMissingNotice);
    }
    return FALSE;
}

BOOL LaunchSnapTool(LPCWSTR parameters)
{
    return LaunchFromProgramFolder(u"\\SnapTool.exe", parameters);
}

BOOL LaunchPiloContact(LPCWSTR parameters)
{
    return LaunchFromProgramFolder(u"\\PiloContact.exe", parameters);
}
