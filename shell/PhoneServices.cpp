/*
 * Hands calls, messages, mail pages and pictures to other programs of the phone and reports
 * whether they took the request. Phone numbers pass through KeepNumberCharacters first, and web
 * pages go through OpenInBrowser. Code here that asks ShellExecuteEx for a process handle also
 * closes it, and the message composer is the one started process that is waited for.
 */
#include "shell/PhoneServices.h"

#include "platform/CString.h"
#include "platform/Camera.h"
#include "platform/DeviceConfig.h"
#include "platform/Handle.h"
#include "platform/Process.h"
#include "platform/Sync.h"
#include "platform/Tapi.h"
#include "service/http/UrlEncoding.h"
#include "shell/DateTimeText.h"
#include "shell/ProgramLaunch.h"

#include <algorithm>

namespace {

constexpr const WCHAR* kWindowsFolder = u"\\Windows\\";
constexpr const WCHAR* kComposer = u"MMSC.exe";
constexpr const WCHAR* kBrowser = u"\\Windows\\opera9.exe";
constexpr const WCHAR* kBrowserLauncher = u"\\Windows\\OperaL.exe";
constexpr int kShowBrowser = 5;

bool IsEmpty(LPCWSTR text)
{
    return text == nullptr || text[0] == 0;
}

// The characters a phone number may hold; anything else (a quote above all) would end the
// composer's argument.
CString KeepNumberCharacters(LPCWSTR number)
{
    CString kept;
    // A null number ends the loop at once and gives an empty result. For example, 010-12"34
    // becomes 010-1234.
    for (; !IsEmpty(number); ++number) {
        const WCHAR character = *number;
        if ((character >= u'0' && character <= u'9') || CString(u"+*#-() ").Find(character) >= 0) {
            kept += character;
        }
    }
    return kept;
}

BOOL OpenInBrowser(LPCWSTR file)
{
    SHELLEXECUTEINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.lpVerb = u"open";
    info.lpFile = file;
    info.lpParameters = kBrowserLauncher;
    info.nShow = kShowBrowser;
    const BOOL started = ShellExecuteEx(&info);
    // ShellExecuteEx can succeed without giving a process handle, for instance when a running
    // program takes the page.
    if (started && info.hProcess != nullptr) {
        CloseHandle(info.hProcess);
    }
    return started;
}

} // namespace

bool MakePhoneCall(LPCWSTR number, int openDialler)
{
    if (!IsEmpty(number)) {
        // A number of nothing but other characters is no number to dial.
        const CString kept = KeepNumberCharacters(number);
        // Zero is success for tapiRequestMakeCall. A number that filters down to nothing returns
        // false here and does not fall through to the dial pad.
        return !kept.IsEmpty() && tapiRequestMakeCall(kept.GetString(), nullptr, nullptr, nullptr) == 0;
    }
    if (openDialler == 1) {
        return ShellOpen(u"vtkey.exe", kWindowsFolder, nullptr, 1) != FALSE;
    }
    return false;
}

bool ComposeTextMessage(LPCWSTR number, int withNumber, int openComposer)
{
    const CString kept = KeepNumberCharacters(number);
    // Tests the filtered number, so one without usable characters is treated as missing and can
    // still open the empty composer.
    if (!kept.IsEmpty() && withNumber) {
        // For 0101234 the argument reads "1""0101234".
        const CString parameters = CString(u"\"1\"\"") + kept + u"\"";
        SHELLEXECUTEINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SEE_MASK_NOCLOSEPROCESS;
        info.lpVerb = u"open";
        info.lpFile = kComposer;
        info.lpDirectory = kWindowsFolder;
        info.lpParameters = parameters.GetString();
        info.nShow = 1;
        if (!ShellExecuteEx(&info)) {
            return false;
        }
        if (info.hProcess != nullptr) {
            // Blocks the calling thread. The result is not looked at: a composer still open after
            // the limit counts as started, and closing the handle does not end it.
            WaitForSingleObject(info.hProcess, kComposerWaitLimit);
            CloseHandle(info.hProcess);
        }
        return true;
    }
    if (openComposer == 1) {
        return ShellOpen(kComposer, kWindowsFolder, nullptr, 1) != FALSE;
    }
    return false;
}

bool ComposeEmail(LPCWSTR address, int withAddress, int openComposer)
{
    if (!IsEmpty(address) && withAddress) {
        const CString page = CString(u"http://") + platform::GetDeviceConfig().GetMailHost() +
                             u"/rd/pims/write/?to=" + UrlEncode(CString(address), 1);
        return OpenInBrowser(page.GetString()) != FALSE;
    }
    if (openComposer == 1) {
        return OpenInBrowser(kBrowser) != FALSE;
    }
    return false;
}

bool OpenGuidePage()
{
    const CString page =
        CString(u"http://") + platform::GetDeviceConfig().GetGuideHost() + u"/ovphone/ovphone_guide.asp";
    return OpenInBrowser(page.GetString()) != FALSE;
}

bool CapturePhoto(HWND owner, WCHAR* path)
{
    // Has to live until SHCameraCapture returns, because capture holds just a pointer to its text.
    CString fileName;
    FormatCurrentTime(fileName, kDateTimeStamp);
    fileName += u".jpg";
    SHCAMERACAPTURE capture{};
    capture.cbSize = sizeof(capture);
    capture.hwndOwner = owner;
    capture.pszDefaultFileName = fileName.GetString();
    capture.pszTitle = u"PiloContact";
    capture.VideoTypes = CAMERACAPTURE_VIDEOTYPE_MESSAGING;
    capture.Mode = CAMERACAPTURE_MODE_STILL;
    // A cancelled capture returns S_FALSE, which a SUCCEEDED test would let through.
    if (SHCameraCapture(&capture) != S_OK) {
        return false;
    }
    int length = 0;
    // Copies at most 259 characters plus the terminator, so path needs room for MAX_PATH; on
    // failure it is left untouched.
    while (length < MAX_PATH - 1 && capture.szFile[length] != 0) {
        ++length;
    }
    std::copy_n(capture.szFile, length, path);
    path[length] = 0;
    return true;
}
