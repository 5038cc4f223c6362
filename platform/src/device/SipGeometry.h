// Where the soft input panel lies and how the device tells the windows about it.
#pragma once

#include "platform/Sip.h"

#include "window/DeviceGeometry.h"

namespace platform {

// The panel covers the bottom of the screen, keyboard and its bar together.
constexpr LONG kSipHeight = 384;
constexpr RECT kSipRect{0, kScreenHeight - kSipHeight, kScreenWidth, kScreenHeight};

void FillSipInfo(SIPINFO* info, bool shown);
// Shows or hides the panel; when that changes it, every top-level window hears of it.
bool ShowSip(bool shown);

} // namespace platform
