/*
 * Parses a decimal port and splits a text at its last colon into host and optional port, checking
 * the digits by hand so that signs and spaces are refused.
 */
#include "core/HostPort.h"

namespace platform::hostport {

bool ReadPort(std::string_view text, std::uint16_t& port)
{
    // Five digits give at most 99999, so the sum below cannot overflow before the range check.
    if (text.empty() || text.size() > 5) {
        return false;
    }
    unsigned value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') {
            return false;
        }
        value = value * 10 + static_cast<unsigned>(digit - '0');
    }
    if (value == 0 || value > 65535) {
        return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}

bool ReadHostAndPort(std::string_view text, std::string& host, std::optional<std::uint16_t>& port)
{
    const std::size_t colon = text.rfind(':');
    // "pc:80" gives "pc" and 80, "pc" leaves the port empty, and "pc:" is refused.
    port.reset();
    if (colon != std::string_view::npos) {
        std::uint16_t number = 0;
        if (!ReadPort(text.substr(colon + 1), number)) {
            return false;
        }
        port = number;
    }
    host = std::string(text.substr(0, colon));
    return !host.empty();
}

} // namespace platform::hostport
