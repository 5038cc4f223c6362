// The service's own hosts, from the device configuration (platform/DeviceConfig.h): the service
// host, the two upload hosts and the picture host (its name as written with ":8080", and its
// fixed numeric address). Only these hosts are given the member's authentication key.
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

// The hosts of the device configuration, unless SetServiceHostSettings has set others.
ServiceHostSettings GetServiceHostSettings();
// Sets the hosts in place of the device configuration's (tests use it), until
// ResetServiceHostSettings.
void SetServiceHostSettings(const ServiceHostSettings& settings);
void ResetServiceHostSettings();
// The host of every service call.
CString GetServiceHost();

// True when the host (a name or a dotted address, without its port, compared without letter
// case) is one of the service's own hosts.
bool IsServiceHost(const WCHAR* host);
