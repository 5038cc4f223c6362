// Colours of the drawing code: straight (not premultiplied) 8-bit RGBA.
#pragma once

#include <algorithm>
#include <cstdint>

namespace resgen {

struct SColour
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

// From a written RGB value, 0xRRGGBB.
constexpr SColour Rgb(std::uint32_t rgb, std::uint8_t alpha = 255)
{
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), alpha};
}

// From the program's COLORREF, 0x00BBGGRR.
constexpr SColour FromColorRef(std::uint32_t colorRef)
{
    return {static_cast<std::uint8_t>(colorRef), static_cast<std::uint8_t>(colorRef >> 8),
            static_cast<std::uint8_t>(colorRef >> 16), 255};
}

constexpr std::uint8_t MixChannel(std::uint8_t from, std::uint8_t to, float t)
{
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// The colour t of the way from one colour to the other (t from 0 to 1).
constexpr SColour Mix(SColour from, SColour to, float t)
{
    return {MixChannel(from.r, to.r, t), MixChannel(from.g, to.g, t), MixChannel(from.b, to.b, t),
            MixChannel(from.a, to.a, t)};
}

constexpr SColour Darker(SColour colour, float amount)
{
    return Mix(colour, SColour{0, 0, 0, colour.a}, amount);
}

constexpr SColour Lighter(SColour colour, float amount)
{
    return Mix(colour, SColour{255, 255, 255, colour.a}, amount);
}

constexpr SColour WithAlpha(SColour colour, std::uint8_t alpha)
{
    return {colour.r, colour.g, colour.b, alpha};
}

constexpr bool operator==(SColour left, SColour right)
{
    return left.r == right.r && left.g == right.g && left.b == right.b && left.a == right.a;
}

} // namespace resgen
