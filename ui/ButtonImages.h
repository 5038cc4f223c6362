// The pairs of button pictures (normal, pressed) that many screens share, each named once; image
// ids of the image resource store.
#pragma once

#include "ui/TitleBar.h"

inline constexpr CImagePair kBackButtonImages{179, 180};
inline constexpr CImagePair kCancelButtonImages{181, 182};
inline constexpr CImagePair kAboutBackButtonImages{183, 184};
inline constexpr CImagePair kDeleteModeRightImages{185, 186};
inline constexpr CImagePair kDoneButtonImages{193, 194};
inline constexpr CImagePair kSaveButtonImages{196, 197};
inline constexpr CImagePair kWriteButtonImages{200, 201};
