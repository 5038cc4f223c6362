// The palette and shapes of LOOK.md, for the drawing code.
#pragma once

#include "Colour.h"

namespace resgen::look {

// Frame
inline constexpr SColour kTitleTop = Rgb(0x35638A);
// DrawBackdrop in ContactSheet.cpp writes this same value as a literal for its dark chequer, and
// that of kBarTop beside it, so a change here does not reach the contact sheet.
inline constexpr SColour kTitleBottom = Rgb(0x1F3F5C);
inline constexpr SColour kTitleText = Rgb(0xF8F5F5);
inline constexpr SColour kBarTop = Rgb(0x26445F);
inline constexpr SColour kBarBottom = Rgb(0x142638);
inline constexpr SColour kTabIcon = Rgb(0xBFCEDC);
inline constexpr SColour kNavy = Rgb(0x295470);
inline constexpr SColour kSteel = Rgb(0x6F8DA6);

// Accent and tints
inline constexpr SColour kOrange = Rgb(0xDB7234);
// Written out, not derived from kOrange: Lighter moves all channels by one amount, but here red
// goes about 0.64 of the way to white and green only about 0.28. A change to kOrange therefore
// leaves this shade as it is.
inline constexpr SColour kOrangeLight = Rgb(0xF29A52);
inline constexpr SColour kOrangeDark = Rgb(0xD8682A);
inline constexpr SColour kFrameOrange = Rgb(0xDF6108);
inline constexpr SColour kPeach = Rgb(0xFFEFD5);
inline constexpr SColour kSkyTint = Rgb(0xECF8FF);
inline constexpr SColour kSoftBlue = Rgb(0xA4BFD2);
inline constexpr SColour kLinkBlue = Rgb(0x4B7B9B);
inline constexpr SColour kMint = Rgb(0xECF8EB);
inline constexpr SColour kGreen = Rgb(0x4E9A5A);
inline constexpr SColour kRed = Rgb(0xD93A2B);

// Neutrals and text
inline constexpr SColour kScreen = Rgb(0xF3F3F3);
inline constexpr SColour kHeader = Rgb(0xE7E7E7);
inline constexpr SColour kWhite = Rgb(0xFFFFFF);
inline constexpr SColour kDialogBody = Rgb(0xF1F1F1);
inline constexpr SColour kSeparator = Rgb(0xC4C4C4);
inline constexpr SColour kLightSeparator = Rgb(0xD0CFCF);
inline constexpr SColour kPanel = Rgb(0xDEDEDE);
inline constexpr SColour kPhotoBack = Rgb(0x474747);
// Also colours the id and size line of the contact sheet's captions; kMetaText colours the art
// line below it.
inline constexpr SColour kText = Rgb(0x1A1B1C);
inline constexpr SColour kBodyText = Rgb(0x555657);
inline constexpr SColour kMetaText = Rgb(0x6D7071);
inline constexpr SColour kHint = Rgb(0x898988);
inline constexpr SColour kDisabledFill = Rgb(0xC9CDD1);
inline constexpr SColour kDisabledText = Rgb(0x8C9095);

// Corner radii
inline constexpr float kRadiusSmall = 6.0f;
inline constexpr float kRadius = 8.0f;
inline constexpr float kRadiusLarge = 10.0f;

// The radius for a button of this height.
constexpr float ButtonRadius(float height)
{
    // Both limits belong to the outer steps: a height of 35 still gets 6, 36 gets 8, and 60
    // already gets 10.
    return height <= 35.0f ? kRadiusSmall : (height >= 60.0f ? kRadiusLarge : kRadius);
}

} // namespace resgen::look
