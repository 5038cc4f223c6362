// The device's stream drivers, opened by name with CreateFileW ("ACC1:") and driven with
// DeviceIoControl; ReadFile reads from them.
//
// "ACC1:", the motion sensor: one open at a time (no sharing). The start code begins its
// readings, the stop code ends them; while started, ReadFile answers the readings that arrived
// since the last read, oldest first, as whole ACCELREADING records (none: TRUE with 0 bytes).
// Readings come from a test (the test driver) or from the SDL2 window's keys for turning the
// phone.
#pragma once

#include "platform/Types.h"

#define IOCTL_ACC_START 0x80122EE4u
#define IOCTL_ACC_STOP 0x80122EE8u

// One reading, in thousandths of the earth's gravity along the phone's axes (x to the right, y
// up the screen, z out of the screen).
struct ACCELREADING
{
    LONG x;
    LONG y;
    LONG z;
};

BOOL DeviceIoControl(HANDLE device, DWORD code, LPVOID in, DWORD inSize, LPVOID out, DWORD outSize,
                     LPDWORD returned, LPVOID overlapped);

namespace platform {

// A reading from the sensor (the test driver and the SDL2 window call this).
void FeedAccelReading(const ACCELREADING& reading);

} // namespace platform
