// What the camera answers next, as a test chose it: the picture to take (a phone path the
// camera copies into its picture folder), or the member's cancel.
#pragma once

#include <optional>
#include <string>

namespace platform {

void SetCameraAnswer(std::optional<std::u16string> picture);
std::optional<std::u16string> GetCameraAnswer();

} // namespace platform
