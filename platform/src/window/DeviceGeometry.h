// The device's screen (480 x 800 pixels in portrait), the status bar of 52 pixels that the
// device draws along its top, and the work area below it.
#pragma once

#include "platform/DeviceMetrics.h"
#include "platform/Types.h"

namespace platform {

constexpr LONG kStatusBarHeight = 52;

constexpr RECT kScreenRect{0, 0, kScreenWidth, kScreenHeight};
constexpr RECT kWorkArea{0, kStatusBarHeight, kScreenWidth, kScreenHeight};
constexpr RECT kStatusBarRect{0, 0, kScreenWidth, kStatusBarHeight};

} // namespace platform
