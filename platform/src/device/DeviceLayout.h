// Where the device draws its own parts over the program: the status bar's pieces, and the
// system message box with its buttons. The displays draw from these and the pen is tested
// against them.
#pragma once

#include "window/DeviceGeometry.h"

namespace platform {

constexpr RECT kSignalRect{10, 10, 50, 42};
constexpr RECT kClockRect{180, 0, 300, kStatusBarHeight};
constexpr RECT kSipButtonRect{340, 6, 396, 46};
constexpr RECT kDoneButtonRect{410, 6, 474, 46};

constexpr RECT kBoxRect{40, 250, 440, 550};
constexpr RECT kBoxTitleRect{40, 250, 440, 306};
constexpr RECT kBoxTextRect{60, 320, 420, 470};
constexpr RECT kBoxSingleButtonRect{140, 480, 340, 536};
constexpr RECT kBoxFirstButtonRect{60, 480, 230, 536};
constexpr RECT kBoxSecondButtonRect{250, 480, 420, 536};

} // namespace platform
