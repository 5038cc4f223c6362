/*
 * Shows a picture under a form row's caption by way of a child image button. LoadImage decodes the
 * picture and works out m_pictureRect, and OnCreate makes the button from that rectangle, so the
 * picture is loaded before the row is created.
 */
#include "ui/ImagePreviewRow.h"

#include "ui/ControlDrawing.h"
#include "ui/ImageDecoding.h"
#include "ui/ScreenDrawing.h"

bool CImagePreviewRow::OnCreate()
{
    SetPadding(0, 0, 0, kBandBelow);
    m_caption.m_backgroundColor = kRowGrey;
    AddCaption();
    m_pictureButton.SetImages(m_picture.get(), nullptr, nullptr, nullptr);
    m_pictureButton.CreateFromRect(kPictureId, &m_pictureRect);
    AddChild(&m_pictureButton);
    return true;
}

void CImagePreviewRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    const RECT whole{x, y, x + GetWidth(), y + GetHeight()};
    // The background goes first because the container's children are painted over it.
    FillSolidRect(dc, &whole, kRowGrey);
    CContainer::Paint(dc, clip, x, y);
    if (m_readOnly == 0) {
        DrawSeparatorLine(dc, x, y + GetHeight() - 1, GetWidth());
    }
}

void CImagePreviewRow::LoadImage(const CString& path, int width)
{
    // Decoded at the width it is shown at, never whole.
    std::unique_ptr<CImage> picture = DecodeImageFileToSize(path, [width](SIZE size) {
        // An 800 x 600 picture at width 400 gets 400 * 600 / 800 = 300 rows; the product is taken
        // in 64 bits.
        return SIZE{width,
                    size.cx > 0 ? static_cast<LONG>(static_cast<long long>(width) * size.cy / size.cx) : 0};
    });
    // m_picture is never left null, so GetSize below can be called after a failed load. The
    // assignment deletes the old picture, which the button still points to until the next line.
    m_picture = picture != nullptr ? std::move(picture) : std::make_unique<CImage>();
    m_pictureButton.SetImages(m_picture.get(), nullptr, nullptr, nullptr);
    SIZE size{};
    m_picture->GetSize(&size);
    const int height = size.cy;
    const int top = m_captionRect.top <= 0 ? 13 : m_captionRect.top + 35;
    m_pictureRect = RECT{kPictureX, top, kPictureX + width, top + height};
}
