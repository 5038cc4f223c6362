// The device's host routes as the Winsock layer applies them (platform/HostRoutes.h).
#pragma once

#include <cstdint>
#include <string>

namespace platform::net {

// A strict dotted IPv4 address "a.b.c.d", in host byte order.
bool ParseDottedAddress(const std::string& text, std::uint32_t& address);
// True when the name has a route; the address is the one that stands for the name.
bool ResolveRoutedName(const std::string& name, std::uint32_t& address);
// Turns the address and port asked for into the ones to connect to. False when the address
// stands for a routed name that has no route for this port.
bool RouteConnection(std::uint32_t& address, std::uint16_t& port);

} // namespace platform::net
