// The colours the screens share, as COLORREF values (0x00BBGGRR), each named once.
#pragma once

#include "platform/Types.h"

inline constexpr COLORREF kScreenGrey = 0xF3F3F3;     // every screen's background
inline constexpr COLORREF kDarkText = 0x1C1B1A;       // titles, names, menu items
inline constexpr COLORREF kWhiteText = 0xFFFFFF;      // on dark buttons and strips
inline constexpr COLORREF kGreyText = 0x575655;       // body texts and list captions
inline constexpr COLORREF kMutedText = 0x898988;      // hints and empty-page texts
inline constexpr COLORREF kPromptText = 0x626262;     // prompts under a title bar
inline constexpr COLORREF kDateText = 0x71706D;       // dates and counters
inline constexpr COLORREF kLinkBlue = 0x3472DB;       // names and links to tap
inline constexpr COLORREF kPaleText = 0xF5F5F8;       // on the dark strips
inline constexpr COLORREF kNoticeBrown = 0x705429;    // notices on the light panels
inline constexpr COLORREF kSeparatorColor = 0xC4C4C4; // the lines under rows
inline constexpr COLORREF kLightSeparatorColor = 0xCFCFD0;
inline constexpr COLORREF kPictureFrameColor = 0xC4C4C4; // around a member's picture
inline constexpr COLORREF kPhotoFrameColor = 0x0861DF;   // around a photo picked or pressed in a grid
inline constexpr COLORREF kScopeText = 0xB29973;         // who may see a folder; names in replies
inline constexpr COLORREF kFaintText = 0x969593;         // the word not chosen, side notes
inline constexpr COLORREF kWhiteBackground = 0xFFFFFF;   // white pages, fields and notice panels
inline constexpr COLORREF kViewerBackground = 0x474747;  // behind a photo shown over the whole screen
