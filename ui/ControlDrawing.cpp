/*
 * Draws the simple shapes of the controls with GDI objects that live only for one call. The solid
 * fills and frames come down to FillRect with a temporary brush, while outlines and lines select a
 * temporary pen into the caller's device context. Whatever was selected before is put back before
 * the temporary object is deleted, so the caller's context keeps its own pen, brush and bitmap.
 */
#include "ui/ControlDrawing.h"

#include "ui/BitmapCreation.h"
#include "ui/BrushMaking.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"

#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/GdiBlit.h"
#include "platform/Pen.h"

void FillSolidRectHdc(HDC dc, const RECT* rect, COLORREF color)
{
    CBrush brush;
    brush.CreateSolidBrush(color);
    ::FillRect(dc, rect, brush);
}

void FillSolidRect(CDC* dc, const RECT* rect, COLORREF color)
{
    FillSolidRectHdc(*dc, rect, color);
}

void BlendSolidRect(CDC* dc, const RECT& rect, COLORREF color, BYTE alpha)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width < 1 || height < 1) {
        return;
    }
    CDC memory;
    memory.CreateCompatibleDC(*dc);
    CBitmap bitmap;
    if (CreateCompatibleBitmapOrDib(bitmap, *dc, width, height) == nullptr) {
        return;
    }
    const HBITMAP previous = memory.SelectBitmap(bitmap);
    const RECT fill{0, 0, width, height};
    FillSolidRect(&memory, &fill, color);
    // The last 0 means the bitmap has no alpha of its own, so only the constant counts: 0 leaves
    // the target as it was, 255 covers it.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, alpha, 0};
    ::AlphaBlend(*dc, rect.left, rect.top, width, height, memory, 0, 0, width, height, blend);
    // Needed before the function ends: bitmap is destroyed before memory, and GDI does not delete
    // a bitmap that is still selected.
    memory.SelectBitmap(previous);
}

int FrameRectWithBrush(HDC dc, const RECT* rect, HBRUSH brush)
{
    // Right and bottom are exclusive, hence the - 1: for {0, 0, 10, 5} the right edge is column 9
    // and the bottom edge row 4.
    const RECT edges[] = {
        {rect->left, rect->top, rect->right, rect->top + 1},
        {rect->right - 1, rect->top, rect->right, rect->bottom},
        {rect->left, rect->bottom - 1, rect->right, rect->bottom},
        {rect->left, rect->top, rect->left + 1, rect->bottom},
    };
    int result = 0;
    for (const RECT& edge : edges) {
        result = ::FillRect(dc, &edge, brush);
        if (result == 0) {
            return 0;
        }
    }
    return result;
}

int FrameRectSolid(CDC* dc, const RECT* rect, COLORREF color)
{
    CBrush brush;
    brush.CreateSolidBrush(color);
    return FrameRectWithBrush(*dc, rect, brush);
}

void DrawHollowFrame(CDC* dc, const RECT& rect, int width, COLORREF color)
{
    // Rectangle fills its inside with the selected brush, so a null brush is what keeps the
    // content visible.
    const LOGBRUSH hollow{BS_NULL, 0, 0};
    const HBRUSH brush = MakeBrushFromLogBrush(&hollow);
    CPen pen;
    pen.CreatePen(PS_SOLID, width, color);
    const HPEN previousPen = dc->SelectPen(pen);
    const HBRUSH previousBrush = dc->SelectBrush(brush);
    dc->Rectangle(&rect);
    dc->SelectBrush(previousBrush);
    dc->SelectPen(previousPen);
    ::DeleteObject(brush);
}

void DrawLine(CDC* dc, POINT start, int endX, int endY, COLORREF color, int width)
{
    CPen pen;
    pen.CreatePen(PS_SOLID, width, color);
    const HPEN previous = dc->SelectPen(pen);
    dc->MoveTo(start.x, start.y);
    dc->LineTo(endX, endY);
    dc->SelectPen(previous);
}

void DrawPopupBackground(CDC* dc, const RECT* rect)
{
    CImage* background = GetSourceImage(kImagePopupBackground, kUndecodedColor);
    if (background != nullptr) {
        background->Draw(dc, 0, rect->top, 0);
    }
}
