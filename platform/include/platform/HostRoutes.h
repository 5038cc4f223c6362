// The device's host routes: where a host name or numeric address, with or without a port, is
// really connected. The phone reaches the service, upload and picture hosts by name; on this
// device they are routed to local stand-ins. Routes are looked up by "host:port" first, then by
// "host"; a target without a port keeps the port asked for. Routed names resolve through
// gethostbyname to an address of their own, so the requests keep their original host.
//
// The device's routes are the host map of its configuration (platform/DeviceConfig.h), taken
// again whenever the configuration is read again (a new device root, ReloadDeviceConfig).
// Routes set here override them (tests point names at their own servers this way): they are
// looked up first, and ClearHostRoutes removes them, leaving the device's routes.
#pragma once

#include <string>

namespace platform {

// from: "name", "name:port", "a.b.c.d" or "a.b.c.d:port"; to: "a.b.c.d" or "a.b.c.d:port".
// False when either cannot be read.
bool SetHostRoute(const std::string& from, const std::string& to);
void RemoveHostRoute(const std::string& from);
void ClearHostRoutes();

} // namespace platform
