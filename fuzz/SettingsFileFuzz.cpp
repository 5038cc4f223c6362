// The settings file is shared with the sibling programs, so any bytes may be found in it. Reading
// must stay within its buffers, give a zero-ended text no longer than the limit, and loading the
// store from such a file must leave the file as it was.
#include "FuzzFolder.h"

#include "shell/SettingsCipher.h"
#include "shell/SettingsStore.h"

#include "platform/DeviceConfig.h"
#include "platform/DeviceRoot.h"
#include "platform/Module.h"

#include "FuzzRequire.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using fuzz::Require;

namespace {

const WCHAR* const SETTINGS_PATH = u"\\Quenta\\OvConfig";

// A device root of the fuzzer's own, made once and removed at exit.
std::string GetHostFolder()
{
    static const std::string folder = [] {
        const std::string pattern = fuzz::GetFuzzFolder("orivo-settings-fuzz");
        platform::SetDeviceRoot(pattern);
        platform::SetModulePath(u"\\Quenta\\MobileOrivo.exe");
        std::filesystem::create_directories(pattern + "/Quenta");
        return pattern + "/Quenta";
    }();
    return folder;
}

std::string ReadHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string hostPath = GetHostFolder() + "/OvConfig";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    const platform::CDeviceConfig config = platform::GetDeviceConfig();
    BYTE key[SETTINGS_KEY_SIZE];
    const CSettingsCipher cipher(
        MakeSettingsKey(key, config.GetSettingsKeyPart(0), config.GetSettingsKeyPart(1)));
    std::unique_ptr<char[]> plain;
    DWORD length = 0;
    const int result = cipher.DecryptFromFile(SETTINGS_PATH, plain, length);
    Require(result == SETTINGS_FILE_DONE || result == SETTINGS_FILE_DAMAGED);
    Require(plain != nullptr && length <= SETTINGS_TEXT_LIMIT && length <= size && plain[length] == 0);
    std::size_t sum = 0; // reads every byte handed over
    for (DWORD i = 0; i < length; ++i) {
        sum += static_cast<unsigned char>(plain[i]);
    }
    Require(sum <= 255u * length);

    CSettingsStore* store = CSettingsStore::GetInstance();
    Require(store != nullptr);
    store->GetValue(u"AuthorityKeyOrivo");
    Require(ReadHostFile(hostPath) == bytes);
    CSettingsStore::DeleteInstance();
    return 0;
}
