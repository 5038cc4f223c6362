#include "net/HostRouteTable.h"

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
constexpr std::uint32_t kNameAddressLimit = 0xC6140000u;

std::mutex g_lock;
std::map<std::string, Target> g_routes;
std::vector<std::string> g_names;

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool ParsePort(const std::string& text, int& port)
{
    if (text.empty() || text.size() > 5) {
        return false;
    }
    port = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        port = port * 10 + (c - '0');
    }
    return port > 0 && port <= 65535;
}

// "host" or "host:port" into its parts; the host lower-cased.
bool SplitHostPort(const std::string& text, std::string& host, int& port)
{
    const std::size_t colon = text.rfind(':');
    port = -1;
    if (colon == std::string::npos) {
        host = Lower(text);
    } else {
        host = Lower(text.substr(0, colon));
        if (!ParsePort(text.substr(colon + 1), port)) {
            return false;
        }
    }
    return !host.empty() && host.find_first_of(" \t\r\n") == std::string::npos;
}

std::string Key(const std::string& host, int port)
{
    return port < 0 ? host : host + ":" + std::to_string(port);
}

std::string DottedText(std::uint32_t address)
{
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

bool HasRouteForName(const std::string& name)
{
    if (g_routes.count(name) != 0) {
        return true;
    }
    const std::string prefix = name + ":";
    auto next = g_routes.lower_bound(prefix);
    return next != g_routes.end() && next->first.compare(0, prefix.size(), prefix) == 0;
}

bool Lookup(const std::string& host, std::uint16_t port, Target& target)
{
    auto found = g_routes.find(Key(host, port));
    if (found == g_routes.end()) {
        found = g_routes.find(host);
    }
    if (found == g_routes.end()) {
        return false;
    }
    target = found->second;
    return true;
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
    const std::string host = Lower(name);
    std::lock_guard<std::mutex> guard(g_lock);
    if (!HasRouteForName(host)) {
        return false;
    }
    auto known = std::find(g_names.begin(), g_names.end(), host);
    std::size_t index = static_cast<std::size_t>(known - g_names.begin());
    if (known == g_names.end()) {
        if (kNameAddressBase + g_names.size() + 1 >= kNameAddressLimit) {
            return false;
        }
        g_names.push_back(host);
        index = g_names.size() - 1;
    }
    address = kNameAddressBase + static_cast<std::uint32_t>(index) + 1;
    return true;
}

bool RouteConnection(std::uint32_t& address, std::uint16_t& port)
{
    std::lock_guard<std::mutex> guard(g_lock);
    Target target;
    if (address > kNameAddressBase && address < kNameAddressLimit) {
        const std::size_t index = address - kNameAddressBase - 1;
        if (index >= g_names.size() || !Lookup(g_names[index], port, target)) {
            return false;
        }
    } else if (!Lookup(DottedText(address), port, target)) {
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
    if (!net::SplitHostPort(from, host, port) || !net::SplitHostPort(to, targetHost, targetPort)) {
        return false;
    }
    net::Target target;
    target.port = targetPort;
    if (!net::ParseDottedAddress(targetHost, target.address)) {
        return false;
    }
    std::lock_guard<std::mutex> guard(net::g_lock);
    net::g_routes[net::Key(host, port)] = target;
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
    net::g_routes.erase(net::Key(host, port));
}

void ClearHostRoutes()
{
    std::lock_guard<std::mutex> guard(net::g_lock);
    net::g_routes.clear();
}

} // namespace platform
