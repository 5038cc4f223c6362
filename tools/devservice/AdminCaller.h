// Who may use the admin path: a test or a developer on this machine, never a web page that a
// local browser shows. A page may send requests to loopback, so besides the peer's address the
// request itself must look like no browser's cross-site request:
//   - the Host names loopback ("localhost", 127.x.x.x, [::1]) with the service's port, which a
//     page that rebinds its own name to 127.0.0.1 cannot send;
//   - an Origin, when there is one, is a loopback one;
//   - the body is not of a kind a browser posts cross-site without asking first (a form's
//     application/x-www-form-urlencoded, multipart/form-data or text/plain).
#pragma once

#include <string>
#include <string_view>

namespace devservice {

// True for an address of the loopback range (IPv4, IPv6, or IPv4 written as IPv6).
bool IsLoopbackAddress(std::string_view address);

// Why the caller is refused; empty when the admin path answers it. An empty origin or content
// type stands for none.
std::string CheckAdminCaller(std::string_view peerAddress, std::string_view host, std::string_view origin,
                             std::string_view contentType, int port);

} // namespace devservice
