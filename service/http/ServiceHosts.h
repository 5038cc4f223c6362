// The service's own hosts, from the device settings: the service host, the two upload hosts
// and the picture host (its name as written with ":8080", and its fixed numeric address).
// Only these hosts are given the member's authentication key.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

struct ServiceHostSettings
{
    CString serviceHost;
    CString photoUploadHost;
    CString blogUploadHost;
    // As the picture URLs write it, with ":8080".
    CString pictureHost;
    CString pictureAddress;
};

ServiceHostSettings GetServiceHostSettings();
void SetServiceHostSettings(const ServiceHostSettings& settings);
// The host of every service call.
CString GetServiceHost();

// True when the host (a name or a dotted address, without its port, compared without letter
// case) is one of the service's own hosts.
bool IsServiceHost(const WCHAR* host);
