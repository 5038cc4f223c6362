#include "service/http/ServiceHosts.h"

#include <mutex>

namespace {

std::mutex g_lock;
ServiceHostSettings g_settings;

CString WithoutPort(const CString& host)
{
    const int colon = host.Find(u':');
    return colon >= 0 ? host.Left(colon) : host;
}

bool SameHost(const CString& known, const WCHAR* host)
{
    const CString name = WithoutPort(known);
    return !name.IsEmpty() && name.CompareNoCase(host) == 0;
}

} // namespace

ServiceHostSettings GetServiceHostSettings()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_settings;
}

void SetServiceHostSettings(const ServiceHostSettings& settings)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_settings = settings;
}

CString GetServiceHost()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_settings.serviceHost;
}

bool IsServiceHost(const WCHAR* host)
{
    if (host == nullptr || *host == 0) {
        return false;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    return SameHost(g_settings.serviceHost, host) || SameHost(g_settings.photoUploadHost, host) ||
           SameHost(g_settings.blogUploadHost, host) || SameHost(g_settings.pictureHost, host) ||
           SameHost(g_settings.pictureAddress, host);
}
