// What the camera answers next, as a test chose it: the picture to take (a phone path the
// camera copies into its picture folder) or the member's cancel. Until a test chooses, the
// camera takes the device's own picture (CameraCalls.cpp).
#pragma once

#include <string>

namespace platform {

enum class ECameraAnswer
{
    TakeDevicePicture,
    TakeChosenPicture,
    Cancel,
};

struct SCameraAnswer
{
    ECameraAnswer kind = ECameraAnswer::TakeDevicePicture;
    std::u16string picture; // with TakeChosenPicture
};

void SetCameraAnswer(SCameraAnswer answer);
SCameraAnswer GetCameraAnswer();

} // namespace platform
