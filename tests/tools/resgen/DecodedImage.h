// Decoding of the resource file's images for the tests: PNG through libpng, JPEG through
// libjpeg.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct SDecodedImage
{
    int width = 0;
    int height = 0;
    bool hasAlpha = false;          // the PNG carries an alpha channel
    std::vector<std::uint8_t> rgba; // straight RGBA, row by row
};

// PNG or JPEG by the leading bytes; nullopt when the data does not decode.
std::optional<SDecodedImage> DecodeImage(const std::vector<std::uint8_t>& bytes);
bool IsPng(const std::vector<std::uint8_t>& bytes);
bool IsJpeg(const std::vector<std::uint8_t>& bytes);
