/*
 * Redirects connections by name or numeric address to other numeric addresses. ResolveRoutedName
 * gives a routed name a made-up address, and RouteConnection later turns that address back into
 * the name, so that the port can take part in choosing the target. Both first bring the device's
 * routes up to date and then work under g_lock. Routes set by SetHostRoute are searched before the
 * device's.
 */
#include "net/HostRouteTable.h"

#include "core/DeviceConfigCache.h"
#include "core/HostPort.h"
#include "platform/HostRoutes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <vector>

namespace platform::net {

namespace {

struct Target
{
    std::uint32_t address = 0;
    int port = -1; // -1 keeps the port asked for
};

// Routed names resolve to addresses of 198.18.0.0/15, a range kept for tests of networks, so
// they never meet a real address.
constexpr std::uint32_t kNameAddressBase = 0xC6120000u;
// Exclusive: the first address past the range.
constexpr std::uint32_t kNameAddressLimit = 0xC6140000u;

using RouteMap = std::map<std::string, Target>;

std::mutex g_lock;
// Set by SetHostRoute; looked up before the device's routes.
RouteMap g_overrides;
// The device configuration's host map, and the reading of the configuration it came from.
RouteMap g_deviceRoutes;
// Only a reading with a higher number replaces the device's routes.
std::uint64_t g_deviceReading = 0;
// A name's position fixes its address, so entries are only appended; removing or reordering one
// would send addresses already given out to the wrong host.
std::vector<std::string> g_names;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "host" or "host:port" into its parts (-1 for no port); the host lower-cased.
bool SplitHostPort(const std::string& text, std::string& host, int& port)
{
    std::optional<std::uint16_t> given;
    if (!hostport::ReadHostAndPort(text, host, given)) {
        return false;
    }
    host = Lower(host);
    port = given ? *given : -1;
    // Hosts with white space are refused.
    return host.find_first_of(" \t\r\n") == std::string::npos;
}

// Routes for a single port and for all ports share one map: "shop" with port 443 is stored as
// "shop:443", and with -1 as "shop".
std::string Key(const std::string& host, int port)
{
    return port < 0 ? host : host + ":" + std::to_string(port);
}

std::string DottedText(std::uint32_t address)
{
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

bool HasRouteIn(const RouteMap& routes, const std::string& name)
{
    if (routes.count(name) != 0) {
        return true;
    }
    // The map is sorted, so the first key not below "shop:" is a route such as "shop:443" if there
    // is one for any port. The colon keeps "shopping" from matching.
    const std::string prefix = name + ":";
    auto next = routes.lower_bound(prefix);
    return next != routes.end() && next->first.compare(0, prefix.size(), prefix) == 0;
}

bool HasRouteForName(const std::string& name)
{
    return HasRouteIn(g_overrides, name) || HasRouteIn(g_deviceRoutes, name);
}

bool LookupIn(const RouteMap& routes, const std::string& host, std::uint16_t port, Target& target)
{
    // A route for the exact port wins over one for the whole host.
    auto found = routes.find(Key(host, port));
    if (found == routes.end()) {
        found = routes.find(host);
    }
    if (found == routes.end()) {
        return false;
    }
    target = found->second;
    return true;
}

bool Lookup(const std::string& host, std::uint16_t port, Target& target)
{
    // Any matching override comes first: one for "shop" beats a device route for "shop:443".
    return LookupIn(g_overrides, host, port, target) || LookupIn(g_deviceRoutes, host, port, target);
}

// The device's routes from its host map; an entry whose target is not a numeric address is left
// out.
RouteMap MakeDeviceRoutes(const std::vector<HostMapEntry>& hostMap)
{
    RouteMap routes;
    for (const HostMapEntry& entry : hostMap) {
        Target target;
        target.port = entry.target.port;
        if (!ParseDottedAddress(entry.target.host, target.address)) {
            continue;
        }
        // emplace keeps the first of two entries with the same key.
        routes.emplace(Key(Lower(entry.host), entry.port ? *entry.port : -1), target);
    }
    return routes;
}

// Takes the device's routes from its configuration when it has been read (again) since they
// were last taken. Called without the table's lock.
void RefreshDeviceRoutes()
{
    std::uint64_t reading = 0;
    {
        // The lock is held only to copy the number, so the configuration is read without it.
        std::lock_guard<std::mutex> guard(g_lock);
        reading = g_deviceReading;
    }
    std::vector<HostMapEntry> hostMap;
    if (!config::GetHostMapIfNewer(reading, hostMap)) {
        return;
    }
    RouteMap routes = MakeDeviceRoutes(hostMap);
    std::lock_guard<std::mutex> guard(g_lock);
    // Another thread may have stored a newer reading in the meantime; an older one must not
    // replace it.
    if (reading > g_deviceReading) {
        g_deviceRoutes = std::move(routes);
        g_deviceReading = reading;
    }
}

} // namespace

bool ParseDottedAddress(const std::string& text, std::uint32_t& address)
{
    std::uint32_t value = 0;
    int parts = 0;
    std::size_t i = 0;
    while (parts < 4) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return false;
        }
        unsigned part = 0;
        int digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            part = part * 10 + static_cast<unsigned>(text[i] - '0');
            if (++digits > 3 || part > 255) {
                return false;
            }
            ++i;
        }
        value = (value << 8) | part;
        ++parts;
        if (parts < 4) {
            if (i >= text.size() || text[i] != '.') {
                return false;
            }
            ++i;
        }
    }
    if (i != text.size()) {
        return false;
    }
    address = value;
    return true;
}

bool ResolveRoutedName(const std::string& name, std::uint32_t& address)
{
    RefreshDeviceRoutes();
    const std::string host = Lower(name);
    std::lock_guard<std::mutex> guard(g_lock);
    // A route for any port is enough, as the port is not known until the connection is made.
    if (!HasRouteForName(host)) {
        return false;
    }
    auto known = std::find(g_names.begin(), g_names.end(), host);
    std::size_t index = static_cast<std::size_t>(known - g_names.begin());
    if (known == g_names.end()) {
        // Refuses a new name once its address would reach the end of the range; names already
        // listed still resolve.
        if (kNameAddressBase + g_names.size() + 1 >= kNameAddressLimit) {
            return false;
        }
        g_names.push_back(host);
        index = g_names.size() - 1;
    }
    address = kNameAddressBase + static_cast<std::uint32_t>(index) + 1;
    return true;
}

// False means that the connection must not be made; true leaves the address and port either
// rerouted or unchanged. The target is not looked up again, so routes do not chain.
bool RouteConnection(std::uint32_t& address, std::uint16_t& port)
{
    RefreshDeviceRoutes();
    std::lock_guard<std::mutex> guard(g_lock);
    Target target;
    if (address > kNameAddressBase && address < kNameAddressLimit) {
        const std::size_t index = address - kNameAddressBase - 1;
        if (index >= g_names.size() || !Lookup(g_names[index], port, target)) {
            return false;
        }
    } else if (!Lookup(DottedText(address), port, target)) {
        // An ordinary address without a route is used as it stands.
        return true;
    }
    address = target.address;
    if (target.port >= 0) {
        port = static_cast<std::uint16_t>(target.port);
    }
    return true;
}

} // namespace platform::net

namespace platform {

bool SetHostRoute(const std::string& from, const std::string& to)
{
    std::string host;
    int port = -1;
    std::string targetHost;
    int targetPort = -1;
    // Both texts are parsed before the lock is taken, and a bad one leaves the table as it was.
    // The target must be a numeric address, since it is not resolved.
    if (!net::SplitHostPort(from, host, port) || !net::SplitHostPort(to, targetHost, targetPort)) {
        return false;
    }
    net::Target target;
    target.port = targetPort;
    if (!net::ParseDottedAddress(targetHost, target.address)) {
        return false;
    }
    std::lock_guard<std::mutex> guard(net::g_lock);
    // Assignment replaces an earlier override with the same key.
    net::g_overrides[net::Key(host, port)] = target;
    return true;
}

void RemoveHostRoute(const std::string& from)
{
    std::string host;
    int port = -1;
    if (!net::SplitHostPort(from, host, port)) {
        return;
    }
    std::lock_guard<std::mutex> guard(net::g_lock);
    // Only the exact key goes: removing "shop" leaves "shop:443". A device route hidden by the
    // override applies again.
    net::g_overrides.erase(net::Key(host, port));
}

void ClearHostRoutes()
{
    std::lock_guard<std::mutex> guard(net::g_lock);
    // The device's routes and g_names stay, so a name routed again later keeps its address.
    net::g_overrides.clear();
}

} // namespace platform
