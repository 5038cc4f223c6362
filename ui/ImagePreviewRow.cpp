#include "ui/ImagePreviewRow.h"

#include "ui/ControlDrawing.h"
#include "ui/ImageFileName.h"
#include "ui/ScreenDrawing.h"

bool CImagePreviewRow::OnCreate()
{
    SetPadding(0, 0, 0, kBandBelow);
    m_caption.m_backgroundColor = kRowGrey;
    AddCaption();
    m_pictureButton.SetImages(&m_picture, nullptr, nullptr, nullptr);
    m_pictureButton.CreateFromRect(kPictureId, &m_pictureRect);
    AddChild(&m_pictureButton);
    return true;
}

void CImagePreviewRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    const RECT whole{x, y, x + GetWidth(), y + GetHeight()};
    FillSolidRect(dc, &whole, kRowGrey);
    CContainer::Paint(dc, clip, x, y);
    if (m_readOnly == 0) {
        DrawSeparatorLine(dc, x, y + GetHeight() - 1, GetWidth());
    }
}

void CImagePreviewRow::LoadImage(const CString& path, int width)
{
    m_picture.LoadFile(CImageFileName(path));
    SIZE size{};
    m_picture.GetSize(&size);
    int height = 0;
    if (size.cx > 0) {
        height = width * size.cy / size.cx;
        m_picture.Resize(width, height);
    }
    const int top = m_captionRect.top <= 0 ? 13 : m_captionRect.top + 35;
    m_pictureRect = RECT{kPictureX, top, kPictureX + width, top + height};
}
