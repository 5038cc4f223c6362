/*
 * Answers which hosts belong to the service, from an override if one is set and otherwise from the
 * device configuration. Each question goes through GetServiceHostSettings, which returns a copy,
 * so callers hold no lock while they use it. Nothing is cached: without an override the
 * configuration is read again on each call.
 */
#include "service/http/ServiceHosts.h"

#include "platform/DeviceConfig.h"

#include <mutex>
#include <optional>

namespace {

std::mutex g_lock;
// Guarded by g_lock. When set it replaces all five hosts at once; a field left empty in it does
// not fall back to the device configuration.
std::optional<ServiceHostSettings> g_override;

ServiceHostSettings ReadDeviceHosts()
{
    const platform::CDeviceConfig config = platform::GetDeviceConfig();
    ServiceHostSettings settings;
    settings.serviceHost = config.GetServiceHost();
    settings.photoUploadHost = config.GetPhotoUploadHost();
    settings.blogUploadHost = config.GetBlogUploadHost();
    settings.pictureHost = config.GetPictureHost();
    settings.pictureAddress = config.GetPictureAddress();
    return settings;
}

// "pictures:8080" gives "pictures"; a host without a colon comes back whole.
CString WithoutPort(const CString& host)
{
    const int colon = host.Find(u':');
    return colon >= 0 ? host.Left(colon) : host;
}

bool SameHost(const CString& known, const WCHAR* host)
{
    const CString name = WithoutPort(known);
    // An unset host must match nothing, hence the test for an empty name.
    return !name.IsEmpty() && name.CompareNoCase(host) == 0;
}

} // namespace

ServiceHostSettings GetServiceHostSettings()
{
    {
        std::lock_guard<std::mutex> guard(g_lock);
        if (g_override) {
            return *g_override;
        }
    }
    return ReadDeviceHosts();
}

void SetServiceHostSettings(const ServiceHostSettings& settings)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_override = settings;
}

void ResetServiceHostSettings()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_override.reset();
}

CString GetServiceHost()
{
    return GetServiceHostSettings().serviceHost;
}

bool IsServiceHost(const WCHAR* host)
{
    if (host == nullptr || *host == 0) {
        return false;
    }
    // One copy serves all five comparisons, so a change of the override meanwhile cannot mix two
    // sets. Only the known hosts lose their port here: a host passed in as "name:8080" matches
    // none.
    const ServiceHostSettings settings = GetServiceHostSettings();
    return SameHost(settings.serviceHost, host) || SameHost(settings.photoUploadHost, host) ||
           SameHost(settings.blogUploadHost, host) || SameHost(settings.pictureHost, host) ||
           SameHost(settings.pictureAddress, host);
}
