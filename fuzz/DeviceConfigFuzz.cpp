// The device configuration file lies below the device root, where any bytes may be found on a
// damaged device. Reading it must keep the defaults for what does not read, and what was read
// must come back the same after the configuration is written and read again.
#include "FuzzFolder.h"
#include "FuzzRequire.h"

#include "platform/DeviceConfig.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

using fuzz::Require;

namespace {

bool SameEntries(const platform::CDeviceConfig& a, const platform::CDeviceConfig& b)
{
    const auto& mapA = a.GetHostMap();
    const auto& mapB = b.GetHostMap();
    if (mapA.size() != mapB.size()) {
        return false;
    }
    for (std::size_t i = 0; i < mapA.size(); ++i) {
        if (mapA[i].host != mapB[i].host || mapA[i].port != mapB[i].port ||
            mapA[i].target.host != mapB[i].target.host || mapA[i].target.port != mapB[i].target.port) {
            return false;
        }
    }
    return true;
}

bool SameConfig(const platform::CDeviceConfig& a, const platform::CDeviceConfig& b)
{
    return a.GetServiceHost() == b.GetServiceHost() && a.GetPhotoUploadHost() == b.GetPhotoUploadHost() &&
           a.GetBlogUploadHost() == b.GetBlogUploadHost() && a.GetPictureHost() == b.GetPictureHost() &&
           a.GetPictureAddress() == b.GetPictureAddress() && a.GetMailHost() == b.GetMailHost() &&
           a.GetGuideHost() == b.GetGuideHost() && a.GetSettingsKeyPart(0) == b.GetSettingsKeyPart(0) &&
           a.GetSettingsKeyPart(1) == b.GetSettingsKeyPart(1) && SameEntries(a, b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::GetFuzzFolder("orivo-config-fuzz") + "/config";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::CDeviceConfig config;
    Require(config.ReadFile(path));
    for (const platform::HostMapEntry& entry : config.GetHostMap()) {
        const auto target = config.MapHost(entry.host, entry.port.value_or(80));
        Require(target.has_value());
    }
    const std::string written = fuzz::GetFuzzFolder("orivo-config-fuzz") + "/written";
    Require(config.WriteFile(written));
    platform::CDeviceConfig reread;
    Require(reread.ReadFile(written));
    Require(SameConfig(config, reread));
    return 0;
}
