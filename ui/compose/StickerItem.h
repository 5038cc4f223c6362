// CStickerItem: a sticker the drawing canvas shows over a photo, with its delete mark beside its
// top-right corner. The item only draws: the canvas hit-tests, moves and deletes its items itself
// and shows an item pressed (state WIDGET_PRESSED) while its delete mark is held.
#pragma once

#include "ui/Widget.h"

class CImage;

class CStickerItem : public CWidget
{
public:
    static constexpr int kImageDeleteMark = 1055;
    static constexpr int kImageDeleteMarkPressed = 1056;
    static constexpr COLORREF kDeleteMarkColour = 0;
    // How far right of the item the delete mark starts.
    static constexpr int kDeleteMarkGap = 5;

    CStickerItem() = default;
    ~CStickerItem() override = default;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    // Keeps the image (not owned) and sizes the item to it.
    void SetImage(CImage* image);
    CImage* GetImage() const { return m_image; }
    // The delete mark for the item whose origin in dc is (x, y).
    void DrawDeleteMark(CDC* dc, int x, int y);

    int m_stickerImageId = 0; // set by the canvas

private:
    CImage* m_image = nullptr; // not owned: the image store's
};
