// Pictures of the sample data, drawn here rather than taken from files: a gradient sky with a
// sun, hills and a few shapes, all chosen from a seed text, so the same seed always gives the same
// JPEG bytes. Captcha pictures show their digits in a blocky face of our own over some noise.
#pragma once

#include <string>
#include <string_view>

namespace devservice {

// JPEG bytes of a picture of the given size for the seed; empty when the size is not usable.
std::string MakePictureJpeg(std::string_view seed, int width, int height);
// The same picture as PNG bytes, and as GIF bytes in 256 colours.
std::string MakePicturePng(std::string_view seed, int width, int height);
std::string MakePictureGif(std::string_view seed, int width, int height);
// JPEG bytes of a 150 x 52 captcha picture showing the digits (0-9 only; others are left blank).
std::string MakeCaptchaJpeg(std::string_view digits);

} // namespace devservice
