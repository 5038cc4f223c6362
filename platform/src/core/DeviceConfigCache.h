// The device configuration's cache as other platform areas follow it.
#pragma once

#include "platform/DeviceConfig.h"

#include <cstdint>
#include <vector>

namespace platform::config {

// Reads the configuration for the current device root when it has not been read for it. Gives
// its host map when it was read again since the reading numbered `reading` (0 before any), and
// sets `reading` to the current one; false, with nothing changed, when it was not.
bool GetHostMapIfNewer(std::uint64_t& reading, std::vector<HostMapEntry>& hostMap);

} // namespace platform::config
