/*
 * Decides from four facts about a request whether the admin path answers it, and names the first
 * rule it breaks. CheckAdminCaller runs the checks in turn: peer address, Host, Origin, content
 * type. Host and Origin share the same splitting and name test, but only the Host must carry the
 * service's port. The functions keep no state, and an empty string is the answer for a caller who
 * passes.
 */
#include "AdminCaller.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cctype>

namespace devservice {

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text)
{
    // Only spaces and tabs go, and the result is a view into the caller's text, which must outlive
    // it.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Splits "name:port" or "[v6]:port" (the port may be missing); false when it does not read.
bool SplitHostAndPort(std::string_view text, std::string_view& name, std::string_view& port)
{
    // An IPv6 address has colons of its own, so only the bracketed form can carry a port:
    // "[::1]:8080" gives "::1" and "8080".
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos) {
            return false;
        }
        name = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':')) {
            return false;
        }
        port = rest.empty() ? rest : rest.substr(1);
        return true;
    }
    // The first colon splits, so a bare "::1" gives an empty name, which IsLoopbackName then
    // refuses.
    const std::size_t colon = text.find(':');
    name = text.substr(0, colon);
    port = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    return true;
}

// "localhost" or a numeric loopback address (not a name that merely starts like one).
bool IsLoopbackName(std::string_view name)
{
    const std::string text(name);
    // Sized for an IPv6 address, so it holds the result of either conversion.
    unsigned char address[sizeof(in6_addr)];
    const bool numeric =
        ::inet_pton(AF_INET, text.c_str(), address) == 1 || ::inet_pton(AF_INET6, text.c_str(), address) == 1;
    // IsLoopbackAddress compares prefixes only, hence the numeric test: "127.example.com" starts
    // with "127." but does not convert.
    return Lower(name) == "localhost" || (numeric && IsLoopbackAddress(name));
}

bool IsLoopbackHost(std::string_view host, int port)
{
    std::string_view name;
    std::string_view portText;
    // The port is compared as text, so a Host without one is refused whatever the service's port.
    return SplitHostAndPort(host, name, portText) && IsLoopbackName(name) && portText == std::to_string(port);
}

bool IsLoopbackOrigin(std::string_view origin)
{
    const std::string lower = Lower(origin);
    // A view into lower, which must stay alive while rest, name and port are used.
    std::string_view rest = lower;
    if (rest.starts_with("http://")) {
        rest.remove_prefix(7);
    } else if (rest.starts_with("https://")) {
        rest.remove_prefix(8);
    } else {
        return false;
    }
    std::string_view name;
    std::string_view port;
    // The port is split off but not compared: a page on another loopback port passes. Anything
    // with a slash after the scheme is refused.
    return rest.find('/') == std::string_view::npos && SplitHostAndPort(rest, name, port) &&
           IsLoopbackName(name);
}

bool IsBrowserFormType(std::string_view contentType)
{
    static constexpr std::array<std::string_view, 3> kFormTypes = {"application/x-www-form-urlencoded",
                                                                   "multipart/form-data", "text/plain"};
    // Parameters and case do not count: "Text/Plain; charset=utf-8" is compared as "text/plain".
    // An empty type matches none of the three.
    const std::string type = Lower(Trim(contentType.substr(0, contentType.find(';'))));
    return std::find(kFormTypes.begin(), kFormTypes.end(), type) != kFormTypes.end();
}

} // namespace

bool IsLoopbackAddress(std::string_view address)
{
    return address == "::1" || address.starts_with("127.") || address.starts_with("::ffff:127.");
}

std::string CheckAdminCaller(std::string_view peerAddress, std::string_view host, std::string_view origin,
                             std::string_view contentType, int port)
{
    if (!IsLoopbackAddress(peerAddress)) {
        return "the admin path is for loopback only";
    }
    if (!IsLoopbackHost(host, port)) {
        return "the admin path answers a loopback Host with the service's port only";
    }
    if (!origin.empty() && !IsLoopbackOrigin(origin)) {
        return "the admin path answers no page of another origin";
    }
    if (IsBrowserFormType(contentType)) {
        return "the admin path takes no form posts";
    }
    return std::string();
}

} // namespace devservice
