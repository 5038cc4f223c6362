// Starting the device's programs, and the system message box.
#include "platform/Error.h"
#include "platform/File.h"
#include "platform/Process.h"
#include "platform/Sync.h"
#include "platform/WideString.h"

#include "device/ContactsProgram.h"
#include "device/LaunchLog.h"
#include "device/SystemMessageBoxes.h"

#include <string>

using platform::CLaunchLog;
using platform::CLaunchRecord;
using platform::CSystemBox;
using platform::CSystemMessageBoxes;

namespace {

constexpr const char16_t* kMessageBoxProgram = u"\\Windows\\MsgBox.exe";

// The programs of the device itself, which are there without a file under the device root.
constexpr const char16_t* kDevicePrograms[] = {
    kMessageBoxProgram,       u"\\Windows\\MMSC.exe",   u"\\Windows\\vtkey.exe",
    u"\\Windows\\opera9.exe", u"\\Windows\\OperaL.exe", u"\\Windows\\wceload.exe",
};

// Null becomes empty text, since a string must not be built from a null pointer.
std::u16string TextOf(LPCWSTR text)
{
    return text ? std::u16string(text) : std::u16string();
}

bool IsWebAddress(const std::u16string& file)
{
    return _wcsnicmp(file.c_str(), u"http://", 7) == 0 || _wcsnicmp(file.c_str(), u"https://", 8) == 0;
}

bool IsDeviceProgram(const std::u16string& path)
{
    for (const char16_t* program : kDevicePrograms) {
        if (_wcsicmp(path.c_str(), program) == 0) {
            return true;
        }
    }
    return false;
}

bool ProgramExists(const std::u16string& path)
{
    // Asked before the file system, because neither the device's own programs nor web addresses
    // have a file to find.
    if (IsDeviceProgram(path) || IsWebAddress(path)) {
        return true;
    }
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // A folder of that name does not count as a program.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::u16string ResolveInDirectory(const std::u16string& file, const std::u16string& directory)
{
    // A leading backslash marks a full path. That, a web address or an empty directory leaves the
    // name as it is.
    if (file.empty() || file[0] == u'\\' || IsWebAddress(file) || directory.empty()) {
        return file;
    }
    // The separator is added only when missing: "\App" and "\App\" both turn "a.exe" into
    // "\App\a.exe".
    return directory.back() == u'\\' ? directory + file : directory + u'\\' + file;
}

// The program and its arguments from CreateProcessW's two strings: without an image name the
// command line starts with the program (quoted when it holds spaces).
void SplitCommand(LPCWSTR application, LPWSTR commandLine, std::u16string* program, std::u16string* arguments)
{
    const std::u16string line = TextOf(commandLine);
    // With an image name the whole command line is arguments, even if it begins with the program's
    // name again.
    if (application) {
        *program = application;
        *arguments = line;
        return;
    }
    std::size_t end = 0;
    if (!line.empty() && line[0] == u'"') {
        // For "\My App\a.exe" in quotes followed by -x, the closing quote is at index 14: the
        // program is the 13 characters from index 1, end becomes 15, and the space is skipped to
        // leave -x. Without a closing quote the rest of the line is the program and the arguments
        // are empty.
        end = line.find(u'"', 1);
        *program = line.substr(1, end == std::u16string::npos ? std::u16string::npos : end - 1);
        end = end == std::u16string::npos ? line.size() : end + 1;
    } else {
        // Unquoted, the program ends at the first space, so \My App\a.exe would be read as the
        // program \My with the argument App\a.exe.
        end = line.find(u' ');
        end = end == std::u16string::npos ? line.size() : end;
        *program = line.substr(0, end);
    }
    // Only the spaces before the first argument go; those further on are kept as written.
    while (end < line.size() && line[end] == u' ') {
        ++end;
    }
    *arguments = line.substr(end);
}

// A simulated program that keeps running gets its window.
void StartProgramWindow(const std::u16string& program)
{
    CLaunchLog& log = CLaunchLog::GetInstance();
    // When programs are not held, the launch has already ended by now, so a window would belong to
    // nothing and EndPrograms might never come to destroy it.
    if (!log.HoldsPrograms() || !platform::IsContactsProgram(program.c_str())) {
        return;
    }
    if (HWND window = platform::CreateContactsProgramWindow()) {
        log.AddProgramWindow(window);
    }
}

} // namespace

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES,
                    BOOL, DWORD, LPVOID, LPCWSTR, LPSTARTUPINFOW, LPPROCESS_INFORMATION processInformation)
{
    std::u16string program;
    std::u16string arguments;
    SplitCommand(applicationName, commandLine, &program, &arguments);
    // Fails before Record, so the log lists only launches that were accepted.
    if (program.empty() || !ProgramExists(program)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    HANDLE process =
        CLaunchLog::GetInstance().Record(CLaunchRecord{u"CreateProcess", program, arguments, u"", u"", 0});
    StartProgramWindow(program);
    if (_wcsicmp(program.c_str(), kMessageBoxProgram) == 0) {
        // Arguments that cannot be parsed show no box, but the launch stays recorded and the call
        // still succeeds.
        if (auto box = CSystemMessageBoxes::ParseArgument(arguments)) {
            CSystemMessageBoxes::GetInstance().ShowForProgram(*box);
        }
    }
    if (processInformation) {
        processInformation->hProcess = process;
        // There is no thread behind a simulated program. An event signalled from the start gives
        // the caller a handle it can wait on and close, even while the process handle is still
        // unsignalled.
        processInformation->hThread = CreateEventW(nullptr, TRUE, TRUE, nullptr);
        processInformation->dwProcessId = 0;
        processInformation->dwThreadId = 0;
    } else {
        // Nobody receives the handle, so it is closed here. A held program goes on, because the
        // log has a handle of its own.
        CloseHandle(process);
    }
    return TRUE;
}

BOOL ShellExecuteEx(LPSHELLEXECUTEINFO info)
{
    if (!info || info->cbSize != sizeof(SHELLEXECUTEINFO) || !info->lpFile) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::u16string directory = TextOf(info->lpDirectory);
    // Joined before the existence test, so the same full path is tested, recorded and compared
    // with the contacts program.
    const std::u16string file = ResolveInDirectory(info->lpFile, directory);
    if (!ProgramExists(file)) {
        // By the shell's convention values above 32 mean success, so 2 reports a failure and the
        // 33 below a success.
        info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(2));
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    HANDLE process = CLaunchLog::GetInstance().Record(CLaunchRecord{
        u"ShellExecuteEx", file, TextOf(info->lpParameters), TextOf(info->lpVerb), directory, info->nShow});
    info->hInstApp = reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(33));
    StartProgramWindow(file);
    // The caller owns the process handle only if it asked for one with this flag; otherwise
    // hProcess is left untouched.
    if (info->fMask & SEE_MASK_NOCLOSEPROCESS) {
        info->hProcess = process;
    } else {
        CloseHandle(process);
    }
    return TRUE;
}

int MessageBoxW(HWND, LPCWSTR text, LPCWSTR caption, UINT type)
{
    CSystemBox box;
    // A null caption shows "Error", while an empty one stays empty.
    box.title = caption ? std::u16string(caption) : std::u16string(u"Error");
    box.text = TextOf(text);
    box.type = type;
    // The mask drops the icon and default button flags, so MB_YESNO with an icon still matches. In
    // the default case button2 stays empty, which the pen code takes as the sign to test the
    // single centred button.
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
        box.button1 = u"예";
        box.button2 = u"아니오";
        break;
    case MB_OKCANCEL:
        box.button1 = u"확인";
        box.button2 = u"취소";
        break;
    default:
        box.button1 = u"확인";
        break;
    }
    return CSystemMessageBoxes::GetInstance().ShowAndWait(box);
}
