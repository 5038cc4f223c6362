// Where the program's files are: its folder, and the path of an image resource file.
#pragma once

#include "platform/Types.h"

// The program's phone path, which start-up gives the platform (platform::SetModulePath).
inline constexpr const WCHAR* kProgramModulePath = u"\\My Storage\\Program Files\\Quenta\\MobileOrivo.exe";

// The folder of the program's executable, without the final backslash. Callers pass a buffer of
// MAX_PATH characters. False when the program's path cannot be had whole.
bool GetProgramFolder(WCHAR* out, int length);

// The resource files of the program family, by kind.
enum ResourceFileKind
{
    kResourceSnapTool = 0,
    kResourcePiloContact = 1,
    kResourceMobileOrivo = 2,
    kResourceSearch = 3,
};

// The UTF-8 path of a resource file (the program folder followed by the kind's file name; an
// unknown kind gives the folder followed by nothing), the form in which the database library
// takes file names (phone paths, once platform::RegisterPhoneSqliteVfs has run). False when the
// path and its terminator do not fit in length bytes.
bool GetResourceDbPath(char* out, int length, int kind);
