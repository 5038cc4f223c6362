// The image resource file the build drew, copied into the program folder of a test's own device
// and opened there by phone path: once the phone's file system is registered with the database
// library (for the rest of the process), files are opened by phone path only.
#pragma once

#include "shell/ImageResourceStore.h"

#include "support/PhoneDatabase.h"

#include <filesystem>
#include <string>

inline bool OpenProgramResourceFile(const CTemporaryProgramFolder& folder, const char* builtFile)
{
    std::filesystem::copy_file(
        builtFile,
        folder.GetRoot().HostPath(std::string(CTemporaryProgramFolder::kFolder) + "/MobileOrivoIr"));
    return CImageResourceStore::GetInstance()->Open(
        CTemporaryProgramFolder::PhonePath("MobileOrivoIr").c_str());
}
