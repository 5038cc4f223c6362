// The largest picture the decoders accept. Pictures come from the network, and a header of a
// few bytes can claim 60000 x 60000 pixels, so every decoder checks the size its header gives
// against these limits before it allocates anything for the pixels.
#pragma once

namespace platform {

// No side longer than this, whatever the format allows.
inline constexpr long long kMaxImageSide = 8192;

// No more pixels than this in one picture: 64 MB of 32-bit pixels. It applies to the size
// stored in the file, also when the decoder is asked for a smaller thumbnail.
inline constexpr long long kMaxImagePixels = 16LL * 1024 * 1024;

constexpr bool IsImageSizeAllowed(long long width, long long height)
{
    return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
           width * height <= kMaxImagePixels;
}

} // namespace platform
