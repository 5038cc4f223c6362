// The screen images of the image resource store as the scrolling, list, pager and popup controls
// ask for them: the one place where they reach the store.
#pragma once

#include "platform/Types.h"

class CImage;

// The colour that asks for an image undecoded, drawn with its own transparency.
inline constexpr COLORREF kRawImageColor = 0xFFFFFFFFu;

// The store's image of that id on that colour (not owned), or null when there is none.
CImage* GetResourceImage(int id, COLORREF color);
