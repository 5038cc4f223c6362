// One glyph or sticker of the composer's page: the data a page carries from one compose text area
// to another. A glyph's points are the strokes it was drawn from (x relative to the smallest
// written x); a sticker's points are its position history, the last entry its current position.
#pragma once

#include "ui/compose/StrokePoint.h"

#include "platform/SimpleArray.h"
#include "platform/Types.h"

inline constexpr LONG ITEM_GLYPH = 0;
inline constexpr LONG ITEM_STICKER = 1;

// Transparent colour of glyph pictures.
inline constexpr COLORREF COMPOSE_KEY_COLOUR = 0xFF00FF;

struct CComposeItem
{
    CSimpleArray<CStrokePoint> points;
    // Glyphs: relative to the text origin; stickers: relative to the area's client origin.
    RECT position = {};
    // Handwritten glyphs: smallest written x, canvas frame top, largest written x, canvas frame
    // bottom. Zero for spaces, line breaks and stickers.
    RECT source = {};
    LONG kind = ITEM_GLYPH;
    LONG stickerImageId = 0; // 0 for glyphs
};
