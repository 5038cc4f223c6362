// The device root: the host folder that stands for the phone's "\".
//
// It is, in this order: the folder given to SetDeviceRoot (the program's --device-root),
// $ORIVO_DEVICE_ROOT, $XDG_DATA_HOME/mobileorivo/device, ~/.local/share/mobileorivo/device.
// It is created when first used.
//
// Phone paths ("\My Storage\Program Files\App\settings", "\Windows\...") map to host paths
// below the root. Both "\" and "/" separate components; a path without a leading separator is
// taken from the root as well (the phone has no current folder). Components match existing
// entries case-insensitively, one by one: an existing entry of any case is used, a new one gets
// the case asked for. "." components are dropped and ".." goes up one component; a path can never
// leave the root. The folder ".device" at the top of the root holds the device's own files
// (registry, file attributes, configuration) and is not reachable through a phone path.
#pragma once

#include "platform/Types.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An empty folder goes back to the default choice.
void SetDeviceRoot(const std::string& hostFolder);
std::string GetDeviceRoot();

// The host path of a phone path, or nothing when the path is not a valid phone path (the last
// error is then ERROR_INVALID_NAME, or ERROR_ACCESS_DENIED for the device's own folder).
std::optional<std::string> MapPhonePath(const WCHAR* phonePath);
// The same for a phone path written in UTF-8, the form the database library takes.
std::optional<std::string> MapPhonePathUtf8(std::string_view phonePath);

// The host path of one of the device's own files, in the device folder below the root.
std::string GetDeviceFilePath(std::string_view name);

} // namespace platform
