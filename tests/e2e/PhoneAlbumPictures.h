// The sample pictures the build puts into its device's camera folder, copied into a journey's own
// device root so that the phone album offers them.
#pragma once

#include "support/TestPaths.h"

#include <filesystem>
#include <string>

namespace journey {

inline constexpr char kCameraFolder[] = "/My Storage/DCIM/100SSCAM";

// The build's picture of that name into the camera folder under the device root.
inline void CopySamplePicture(const std::string& root, const std::string& name)
{
    const std::filesystem::path buildRoot =
        std::filesystem::path(ORIVO_RESOURCE_FILE).parent_path().parent_path().parent_path().parent_path();
    std::filesystem::create_directories(root + kCameraFolder);
    std::filesystem::copy_file(buildRoot / (std::string(kCameraFolder).substr(1) + "/" + name),
                               root + kCameraFolder + "/" + name);
}

} // namespace journey
