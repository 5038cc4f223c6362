// The device's screen as the program reads it: a 480 x 800 portrait display of 32 bits per pixel.
#pragma once

#include "platform/Types.h"

// GetDeviceCaps indices.
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define LOGPIXELSX 88
#define LOGPIXELSY 90

// GetSystemMetrics indices.
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1

// The same answers for every device context (memory device contexts report the display's);
// 0 for an index the device does not report.
int GetDeviceCaps(HDC hdc, int index);
int GetSystemMetrics(int index);

namespace platform {

constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 800;
constexpr int kScreenDpi = 192;

} // namespace platform
