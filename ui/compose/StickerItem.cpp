/*
 * Draws a sticker from a borrowed image and, in a separate call, its delete mark, and keeps the
 * item as large as its image.
 */
#include "ui/compose/StickerItem.h"

#include "ui/Image.h"
#include "ui/ImageSource.h"

void CStickerItem::Release()
{
    CControl::Release();
}

void CStickerItem::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    if (m_image != nullptr) {
        m_image->Draw(dc, x, y, 0);
    }
}

void CStickerItem::SetImage(CImage* image)
{
    m_image = image;
    SIZE size{};
    if (image != nullptr) {
        image->GetSize(&size);
    }
    // The top-left corner stays; a null image leaves an empty rectangle.
    m_rect.right = m_rect.left + size.cx;
    m_rect.bottom = m_rect.top + size.cy;
}

void CStickerItem::DrawDeleteMark(CDC* dc, int x, int y)
{
    const int id = m_state == WIDGET_PRESSED ? kImageDeleteMarkPressed : kImageDeleteMark;
    if (CImage* mark = GetSourceImage(id, kDeleteMarkColour)) {
        // An item 100 wide drawn at x 20 gets its mark at 125.
        mark->Draw(dc, x + GetWidth() + kDeleteMarkGap, y, 0);
    }
}
