// Starting programs through the phone's shell: the family's sibling programs and any file the
// shell can open.
#pragma once

#include "platform/Types.h"

// The family's programs, by their install paths; a launch of one whose file is missing tells the
// member to install it.
inline constexpr const WCHAR* kInstalledSnapTool = u"\\My Storage\\Program Files\\Quenta\\SnapTool.exe";
inline constexpr const WCHAR* kInstalledPiloContact = u"\\My Storage\\Program Files\\Quenta\\PiloContact.exe";
inline constexpr const WCHAR* kInstalledMobileOrivo = u"\\My Storage\\Program Files\\Quenta\\MobileOrivo.exe";
inline constexpr const WCHAR* kProgramMissingNotice =
    u"해당 프로그램이 설치되지 않았습니다. \n 홈 바탕화면에서 아이콘을 터치해 주세요.";

// Opens the file with the shell (verb "open"); the started program's handle is closed at once.
// FALSE without a file or when the shell refuses.
BOOL ShellOpen(LPCWSTR file, LPCWSTR directory, LPCWSTR parameters, int show);
// True when the file can be opened for reading.
bool FileExists(LPCWSTR path);
// Starts the program when its file exists; a missing family program shows the install notice.
// The result of ShellOpen, else 0.
BOOL LaunchProgram(LPCWSTR path, LPCWSTR parameters);
// The sibling programs in the program folder; the screens pass the member id.
BOOL LaunchSnapTool(LPCWSTR parameters);
BOOL LaunchPiloContact(LPCWSTR parameters);
