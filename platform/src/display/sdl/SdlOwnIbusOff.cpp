/*
 * Swaps one environment variable for a path that cannot be opened while the object lives, then
 * restores it.
 */
#include "display/sdl/SdlOwnIbusOff.h"

#include <cstdlib>

namespace platform {

namespace {

constexpr const char* kAddressVariable = "IBUS_ADDRESS";
// Below a device, never a file.
constexpr const char* kNoFile = "/dev/null/ibus-address";

} // namespace

CSdlOwnIbusOff::CSdlOwnIbusOff()
{
    if (const char* address = std::getenv(kAddressVariable)) {
        // Copied because the setenv below may invalidate getenv's pointer.
        m_saved = address;
    }
    setenv(kAddressVariable, kNoFile, 1);
}

CSdlOwnIbusOff::~CSdlOwnIbusOff()
{
    // A variable set but empty comes back empty; one that was absent is removed.
    if (m_saved) {
        setenv(kAddressVariable, m_saved->c_str(), 1);
    } else {
        unsetenv(kAddressVariable);
    }
}

} // namespace platform
