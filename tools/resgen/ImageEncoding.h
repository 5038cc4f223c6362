// PNG and JPEG encoding of canvases, with fixed settings so that the same pixels always give
// the same bytes.
#pragma once

#include "Canvas.h"

#include <cstdint>
#include <vector>

namespace resgen {

// PNG, 8 bits per channel: RGBA when keepAlpha, else RGB. Empty on failure.
std::vector<std::uint8_t> EncodePng(const CCanvas& canvas, bool keepAlpha);
// Baseline JPEG of the RGB pixels at the given quality (1 to 100). Empty on failure.
std::vector<std::uint8_t> EncodeJpeg(const CCanvas& canvas, int quality);

} // namespace resgen
