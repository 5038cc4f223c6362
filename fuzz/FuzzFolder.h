// A temporary folder of the fuzzer's own, made on first use and removed at exit.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

inline std::string& GetMadeFolder()
{
    static std::string folder;
    return folder;
}

inline void RemoveMadeFolder()
{
    std::error_code error;
    std::filesystem::remove_all(GetMadeFolder(), error);
}

// The folder, named after prefix; aborts when none can be made.
inline const std::string& GetFuzzFolder(const char* prefix)
{
    std::string& folder = GetMadeFolder();
    if (folder.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder = pattern;
        std::atexit(RemoveMadeFolder);
    }
    return folder;
}

} // namespace fuzz
