#include "service/http/ServiceHosts.h"

#include <mutex>

namespace {

std::mutex g_lock;
std::vector<CString> g_hosts;

} // namespace

bool IsServiceHost(const WCHAR* host)
{
    if (host == nullptr || *host == 0) {
        return false;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    for (const CString& known : g_hosts) {
        if (!known.IsEmpty() && known.CompareNoCase(host) == 0) {
            return true;
        }
    }
    return false;
}

void SetServiceHosts(const std::vector<CString>& hosts)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_hosts.clear();
    for (CString host : hosts) {
        // A host written with its port counts by its name.
        const int colon = host.Find(u':');
        if (colon >= 0) {
            host = host.Left(colon);
        }
        g_hosts.push_back(host);
    }
}
