// "host" and "host:port" texts of the device's network names, read alike by the device
// configuration and the host routes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::hostport {

// A port from 1 to 65535 in at most five decimal digits.
bool ReadPort(std::string_view text, std::uint16_t& port);
// "host" or "host:port" (the last colon starts the port). False for an empty host, or a port
// that does not read.
bool ReadHostAndPort(std::string_view text, std::string& host, std::optional<std::uint16_t>& port);

} // namespace platform::hostport
