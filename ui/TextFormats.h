// The DrawText formats the screens share, each named once.
#pragma once

#include "platform/GdiText.h"

inline constexpr UINT kLeftLine = DT_VCENTER | DT_SINGLELINE;                        // 36
inline constexpr UINT kCentredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;         // 37
inline constexpr UINT kRightLine = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;            // 38
inline constexpr UINT kBottomLine = DT_BOTTOM | DT_SINGLELINE;                       // 40
// DrawTextW honours DT_VCENTER only together with DT_SINGLELINE. Without it, vertical centring
// depends on code that places the lines itself, as CTextStyle::DrawLines does: it reads the flag,
// computes the first line's top and removes the flag before drawing.
inline constexpr UINT kCentred = DT_CENTER | DT_VCENTER;                             // 5
inline constexpr UINT kCentredWrapped = DT_CENTER | DT_WORDBREAK;                    // 17
inline constexpr UINT kCentredWrappedMiddle = DT_CENTER | DT_VCENTER | DT_WORDBREAK; // 21
inline constexpr UINT kMiddle = DT_VCENTER;                                          // 4
