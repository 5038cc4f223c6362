// The device's stream drivers behind CreateFileW and ReadFile: names of the form "XXXn:".
#pragma once

#include "platform/Types.h"

#include <optional>

namespace platform {

// True for a driver name ("ACC1:"); such names never reach the file system.
bool IsStreamDeviceName(LPCWSTR name);
// Opens the driver; INVALID_HANDLE_VALUE with the last error set when it cannot.
HANDLE OpenStreamDevice(LPCWSTR name, DWORD access, DWORD shareMode, DWORD disposition);
// ReadFile of a driver handle; nothing when the handle is not a driver's.
std::optional<BOOL> ReadStreamDevice(HANDLE device, LPVOID buffer, DWORD size, LPDWORD read);

} // namespace platform
