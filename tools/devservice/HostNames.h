// The names under which the program reaches the stand-in: the service host, the two upload
// hosts, and the picture host (its name as the picture addresses write it, with ":8080", and the
// fixed numeric address the program connects to instead). The defaults are the device's.
#pragma once

#include <string>

namespace devservice {

struct HostNames
{
    std::string service = "api.orivo.test";
    std::string photoUpload = "photo-upload.orivo.test";
    std::string blogUpload = "blog-upload.orivo.test";
    std::string picture = "pictures.orivo.test:8080";
    std::string pictureAddress = "192.0.2.80";
};

} // namespace devservice
