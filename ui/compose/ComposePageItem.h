// A glyph or a sticker as it lies on a compose text area: its record data, the picture a
// handwritten glyph was drawn into, and the picture a sticker shows. Spaces, line breaks and
// glyphs without points have no picture and paint nothing.
#pragma once

#include "ui/compose/CanvasLayer.h"
#include "ui/compose/ComposeItem.h"

#include <memory>

class CImage;

struct CComposePageItem
{
    CComposeItem data;
    std::unique_ptr<CCanvasLayer> surface; // owned; handwritten glyphs only
    CImage* stickerImage = nullptr;        // not owned (the image store's or the host's); stickers only

    int GetWidth() const { return data.position.right - data.position.left; }
    int GetHeight() const { return data.position.bottom - data.position.top; }
};
