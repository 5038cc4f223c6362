// The service's own hosts: the service host, the two upload hosts and the picture host (by its
// name and its fixed address). Only these are given the member's authentication key.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

// True when the host (a name or a dotted address, compared without letter case) is one of the
// service's own hosts.
bool IsServiceHost(const WCHAR* host);

// Replaces the list of the service's hosts (the device settings give it).
void SetServiceHosts(const std::vector<CString>& hosts);
