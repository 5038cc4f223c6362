// Starting the device's programs, and the system message box.
//
// The device simulates its programs rather than running them. "\Windows\MsgBox.exe" with the
// argument "1_<program>_<title>_<text>_<kind>_<button1>_<button2>" shows a message box on the
// device screen (a second button of "0" means none) and, when a button is chosen, signals the
// named event "<program>/Button1", "<program>/Button2", "<program>/Cancel" or
// "<program>/Timeout". Every other launch (the browser, the message composer, the dialler, the
// program's siblings, an install package opened through the shell) is recorded where tests can
// read it; it succeeds for the device's own programs, for web addresses and for files that exist
// under the device root. A started program has ended at once unless the test driver holds it;
// while it runs, the family's contacts program "PiloContact.exe" has a window whose class and
// title are both "필로 콘택트", and what it receives with WM_COPYDATA is recorded among the
// launches.
#pragma once

#include "platform/Handle.h"
#include "platform/Messages.h"
#include "platform/Types.h"

struct STARTUPINFOW
{
    DWORD cb;
    LPWSTR lpReserved;
    LPWSTR lpDesktop;
    LPWSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
};
using LPSTARTUPINFOW = STARTUPINFOW*;

struct PROCESS_INFORMATION
{
    HANDLE hProcess; // signalled when the program has ended; closed with CloseHandle
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};
using LPPROCESS_INFORMATION = PROCESS_INFORMATION*;

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                    LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                    LPVOID environment, LPCWSTR currentDirectory, LPSTARTUPINFOW startupInfo,
                    LPPROCESS_INFORMATION processInformation);

#define SEE_MASK_NOCLOSEPROCESS 0x00000040

struct SHELLEXECUTEINFO
{
    DWORD cbSize;
    ULONG fMask;
    HWND hwnd;
    LPCWSTR lpVerb;
    LPCWSTR lpFile;
    LPCWSTR lpParameters;
    LPCWSTR lpDirectory;
    int nShow;
    HINSTANCE hInstApp;
    LPVOID lpIDList;
    LPCWSTR lpClass;
    HKEY hkeyClass;
    DWORD dwHotKey;
    HANDLE hIcon;
    HANDLE hProcess; // with SEE_MASK_NOCLOSEPROCESS: the program, closed by the caller
};
using SHELLEXECUTEINFOW = SHELLEXECUTEINFO;
using LPSHELLEXECUTEINFO = SHELLEXECUTEINFO*;

// A relative file is taken in lpDirectory; a web address opens the browser.
BOOL ShellExecuteEx(LPSHELLEXECUTEINFO info);

// Message box types and answers.
#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_YESNO 0x00000004L
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L
#define MB_TYPEMASK 0x0000000FL

#define IDYES 6
#define IDNO 7

// The device shows the box and waits for an answer while an interactive display runs (the
// caller's windows keep getting their messages meanwhile); headless, the box is recorded and
// answered with its first button at once.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
