// The device's screen: 480 x 800 pixels in portrait, a status bar of 52 pixels drawn by the
// device along the top, and the work area below it.
#pragma once

#include "platform/Types.h"

namespace platform {

constexpr LONG kScreenWidth = 480;
constexpr LONG kScreenHeight = 800;
constexpr LONG kStatusBarHeight = 52;

constexpr RECT kScreenRect{0, 0, kScreenWidth, kScreenHeight};
constexpr RECT kWorkArea{0, kStatusBarHeight, kScreenWidth, kScreenHeight};
constexpr RECT kStatusBarRect{0, 0, kScreenWidth, kStatusBarHeight};

} // namespace platform
