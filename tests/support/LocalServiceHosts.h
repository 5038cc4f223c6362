// The host names the program uses for the service (the device configuration's defaults) and how
// the tests lead them to a local stand-in of the service on a port of its own.
#pragma once

#include "platform/HostRoutes.h"

#include "service/http/ServiceHosts.h"

#include <string>

// Every host the program may call, with the picture host's port where it has one.
inline constexpr const char* kLocalServiceHosts[] = {"api.orivo.test", "photo-upload.orivo.test",
                                                     "blog-upload.orivo.test", "192.0.2.80:8080",
                                                     "pictures.orivo.test:8080"};

// This process's connections to those hosts go to 127.0.0.1:port, and the service client takes
// the default host names.
inline bool RouteLocalServiceHosts(int port)
{
    const std::string target = "127.0.0.1:" + std::to_string(port);
    for (const char* host : kLocalServiceHosts) {
        if (!platform::SetHostRoute(host, target)) {
            return false;
        }
    }
    ServiceHostSettings hosts;
    hosts.serviceHost = u"api.orivo.test";
    hosts.photoUploadHost = u"photo-upload.orivo.test";
    hosts.blogUploadHost = u"blog-upload.orivo.test";
    hosts.pictureHost = u"pictures.orivo.test:8080";
    hosts.pictureAddress = u"192.0.2.80";
    SetServiceHostSettings(hosts);
    return true;
}

// The host_map lines of a device configuration that lead those hosts to 127.0.0.1:port, for a
// program run as its own process.
inline std::string DescribeLocalServiceHostMap(int port)
{
    std::string lines;
    for (const char* host : kLocalServiceHosts) {
        lines += std::string("host_map = ") + host + " -> 127.0.0.1:" + std::to_string(port) + "\n";
    }
    return lines;
}
