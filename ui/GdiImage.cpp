/*
 * Keeps a picture as one GDI bitmap that it owns, and draws, resizes, turns and saves it.
 * Operations that change the picture build a new bitmap first and hand it to ReplaceBitmap only on
 * success, so a failure leaves the old picture in place. Pixels are copied through memory device
 * contexts, and every bitmap is selected out again before it is handed on or deleted. Methods
 * returning int give 1 for success and 0 for failure.
 */
#include "ui/GdiImage.h"

#include "ui/AppendBuffer.h"
#include "ui/BitmapCreation.h"
#include "ui/BmpWriting.h"
#include "ui/Image.h"
#include "ui/ImageDecoding.h"
#include "ui/ImagingFactoryHolder.h"
#include "ui/ScreenCapture.h"

#include "platform/DebugOutput.h"

#include "platform/Bitmap.h"

namespace {

// A device context on the display, for the bitmaps the picture is copied through.
HDC CreateDisplayDc()
{
    return CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
}

} // namespace

// Takes over the bitmap: the caller must no longer delete it.
CGdiImage::CGdiImage(HBITMAP bitmap) : m_bitmap(bitmap)
{}

CGdiImage::CGdiImage(const BYTE* bytes, int count, COLORREF background)
{
    // The holder stays in a local so that its factory lasts through the decoding.
    CImagingFactoryHolder holder;
    m_bitmap = DecodeImageOntoColor(holder.GetFactory(), bytes, count, background);
}

CGdiImage::~CGdiImage()
{
    Release();
}

// The methods below use this as their null test, so working on an empty picture also leaves a line
// in the debug output.
HBITMAP CGdiImage::GetBitmap() const
{
    if (m_bitmap == nullptr) {
        OutputDebugStringW(u"☆★○☆★○☆★○☆★○GetBitmap Error : m_hBitmap is NULL☆★○☆★○☆★○\r\n");
    }
    return m_bitmap;
}

// Must not be given the bitmap already held, which would be deleted and then kept.
void CGdiImage::ReplaceBitmap(HBITMAP bitmap)
{
    if (m_bitmap != nullptr) {
        DeleteObject(m_bitmap);
    }
    m_bitmap = bitmap;
}

// Copies the whole picture into a new width x height bitmap, which the caller then owns; null on
// failure. A negative stretch size mirrors that axis, with x or y then naming the far edge: x 100
// with stretchWidth -100 fills 0 to 100 from right to left.
HBITMAP CGdiImage::StretchInto(int width, int height, int x, int y, int stretchWidth, int stretchHeight) const
{
    const SIZE size = MeasureBitmap();
    CDC display(CreateDisplayDc());
    CDC target;
    CDC source;
    // Made compatible with the display, not with the new memory context, whose initial bitmap is
    // monochrome and would give a monochrome result.
    CBitmap result(CreateCompatibleBitmap(display, width, height));
    if (display.IsNull() || result.IsNull() || target.CreateCompatibleDC(display) == nullptr ||
        source.CreateCompatibleDC(display) == nullptr) {
        return nullptr;
    }
    HBITMAP previousTarget = target.SelectBitmap(result);
    HBITMAP previousSource = source.SelectBitmap(m_bitmap);
    const BOOL copied =
        target.StretchBlt(x, y, stretchWidth, stretchHeight, source, 0, 0, size.cx, size.cy, SRCCOPY);
    // A bitmap can be in only one device context at a time, so m_bitmap has to come out before
    // anyone else can select it.
    source.SelectBitmap(previousSource);
    target.SelectBitmap(previousTarget);
    return copied ? result.Detach() : nullptr;
}

// Swaps the axes: a 3 x 2 picture becomes 2 x 3, and the pixel at (2, 1) goes to (1, 2). It reads
// and writes pixel by pixel through GDI, so its time grows with the picture's area.
HBITMAP CGdiImage::TransposePixels(SIZE size) const
{
    CDC display(CreateDisplayDc());
    CDC target;
    CDC source;
    CBitmap result(CreateCompatibleBitmap(display, size.cy, size.cx));
    if (display.IsNull() || result.IsNull() || target.CreateCompatibleDC(display) == nullptr ||
        source.CreateCompatibleDC(display) == nullptr) {
        return nullptr;
    }
    HBITMAP previousTarget = target.SelectBitmap(result);
    HBITMAP previousSource = source.SelectBitmap(m_bitmap);
    for (int row = 0; row < size.cx; ++row) {
        for (int column = 0; column < size.cy; ++column) {
            target.SetPixel(column, row, source.GetPixel(row, column));
        }
    }
    source.SelectBitmap(previousSource);
    target.SelectBitmap(previousTarget);
    return result.Detach();
}

// Turns the picture clockwise in steps of 90 degrees. Zero succeeds even without a bitmap; counts
// outside 1 to 3 also return 1 and change nothing, but need a bitmap.
int CGdiImage::Rotate(int quarterTurns)
{
    if (quarterTurns == 0) {
        return 1;
    }
    if (GetBitmap() == nullptr) {
        return 0;
    }
    if (quarterTurns < 1 || quarterTurns > 3) {
        return 1;
    }
    SIZE size{};
    GetSize(&size);
    HBITMAP turned = nullptr;
    if (quarterTurns == 2) {
        // A half turn is a mirroring on both axes, so a 100 x 50 picture is drawn from (100, 50)
        // with sizes -100 and -50.
        turned = StretchInto(size.cx, size.cy, size.cx, size.cy, -size.cx, -size.cy);
    } else {
        // The temporary object owns the transposed bitmap and deletes it at the end of this block.
        // In a 3 x 2 picture turned clockwise, the top left pixel stays at (0, 0) here and the
        // mirroring takes it to (1, 0), the top right.
        CGdiImage transposed(TransposePixels(size));
        if (transposed.m_bitmap == nullptr) {
            return 0;
        }
        // Mirroring the transposed picture left to right turns it clockwise, top to bottom
        // anticlockwise.
        turned = quarterTurns == 1 ? transposed.StretchInto(size.cy, size.cx, size.cy, 0, -size.cy, size.cx)
                                   : transposed.StretchInto(size.cy, size.cx, 0, size.cx, size.cy, -size.cx);
    }
    if (turned == nullptr) {
        return 0;
    }
    ReplaceBitmap(turned);
    return 1;
}

int CGdiImage::Zoom(int percent)
{
    return ZoomByResizing(percent);
}

// Saves what is on the screen, not this picture, which only has to hold a bitmap for the call to
// go ahead.
int CGdiImage::SaveScreenArea(CString path, int x, int y, int width, int height)
{
    if (GetBitmap() == nullptr) {
        return 0;
    }
    return SaveScreenAreaToFile(path, x, y, width, height) ? 1 : 0;
}

int CGdiImage::Resize(int width, int height)
{
    if (GetBitmap() == nullptr) {
        return 0;
    }
    SIZE size{};
    GetSize(&size);
    // The current size counts as success without a new copy, which spares the picture another
    // resampling.
    if (size.cx == width && size.cy == height) {
        return 1;
    }
    if (width <= 0 || height <= 0) {
        return 0;
    }
    HBITMAP resized = StretchInto(width, height, 0, 0, width, height);
    if (resized == nullptr) {
        return 0;
    }
    ReplaceBitmap(resized);
    return 1;
}

int CGdiImage::ResizeThumbnail(int width, int height)
{
    return Resize(width, height);
}

int CGdiImage::DrawStretched(HDC dc, const RECT* destination, const RECT* source)
{
    if (dc == nullptr || destination == nullptr || source == nullptr || GetBitmap() == nullptr) {
        return 0;
    }
    CDC memory;
    if (memory.CreateCompatibleDC(dc) == nullptr) {
        return 0;
    }
    // The bitmap goes in only for the copy; the context's own bitmap is put back before memory
    // ends, leaving m_bitmap free for the next use.
    HBITMAP previous = memory.SelectBitmap(m_bitmap);
    const BOOL drawn =
        ::StretchBlt(dc, destination->left, destination->top, destination->right - destination->left,
                     destination->bottom - destination->top, memory, source->left, source->top,
                     source->right - source->left, source->bottom - source->top, SRCCOPY);
    memory.SelectBitmap(previous);
    return drawn ? 1 : 0;
}

int CGdiImage::DrawOnHdc(HDC dc, int x, int y, int centred)
{
    if (dc == nullptr || GetBitmap() == nullptr) {
        return 0;
    }
    SIZE size{};
    GetSize(&size);
    // The corner comes from the picture's size, the given point and the centred flag; the copy
    // itself is unscaled.
    const POINT corner = GetDrawCorner(size, x, y, centred);
    CDC memory;
    if (memory.CreateCompatibleDC(dc) == nullptr) {
        return 0;
    }
    HBITMAP previous = memory.SelectBitmap(m_bitmap);
    const BOOL drawn = ::BitBlt(dc, corner.x, corner.y, size.cx, size.cy, memory, 0, 0, SRCCOPY);
    memory.SelectBitmap(previous);
    return drawn ? 1 : 0;
}

int CGdiImage::Draw(CDC* dc, int x, int y, int centred)
{
    if (dc == nullptr) {
        return 0;
    }
    return DrawOnHdc(dc->m_hDC, x, y, centred);
}

// Goes by way of a BMP in memory: the bitmap is written to the buffer, and a CImage made from
// those bytes saves them under the requested type.
int CGdiImage::Save(CString path, CString mimeType)
{
    if (GetBitmap() == nullptr) {
        return 0;
    }
    CAppendBuffer buffer;
    {
        CDC memory;
        if (memory.CreateCompatibleDC(nullptr) == nullptr) {
            return 0;
        }
        HBITMAP previous = memory.SelectBitmap(m_bitmap);
        const int written = WriteBitmapAsBmp(memory, m_bitmap, &buffer);
        memory.SelectBitmap(previous);
        if (written == 0) {
            return 0;
        }
    }
    // Declared after the buffer and so destroyed before it, which keeps the bytes valid for as
    // long as this image exists.
    CImage serialised(buffer.GetBytes(), buffer.GetCount());
    return serialised.Save(path, mimeType);
}

// Leaves an empty picture, on which drawing and saving return 0. It may be called again without
// harm.
void CGdiImage::Release()
{
    ReplaceBitmap(nullptr);
}

// Gives 0 x 0 when there is no bitmap or GDI cannot describe it.
SIZE CGdiImage::MeasureBitmap() const
{
    BITMAP info{};
    if (m_bitmap == nullptr || GetObjectW(m_bitmap, sizeof(BITMAP), &info) != sizeof(BITMAP)) {
        return SIZE{0, 0};
    }
    return SIZE{info.bmWidth, info.bmHeight};
}

void CGdiImage::GetSize(SIZE* size)
{
    *size = MeasureBitmap();
}

// Leaves this picture as it is and returns a separate one, or null on failure. Unlike StretchInto,
// it copies into a 24-bit DIB section, so the copy's pixel format does not depend on the display.
std::unique_ptr<CImageImpl> CGdiImage::ScaledCopy(int width, int height)
{
    if (GetBitmap() == nullptr) {
        return nullptr;
    }
    SIZE size{};
    GetSize(&size);
    CDC display(CreateDisplayDc());
    CDC target;
    CDC source;
    CBitmap copy;
    if (display.IsNull() || CreateDibSection24(copy, display, width, height) == nullptr ||
        target.CreateCompatibleDC(display) == nullptr || source.CreateCompatibleDC(display) == nullptr) {
        return nullptr;
    }
    HBITMAP previousTarget = target.SelectBitmap(copy);
    HBITMAP previousSource = source.SelectBitmap(m_bitmap);
    const BOOL copied = target.StretchBlt(0, 0, width, height, source, 0, 0, size.cx, size.cy, SRCCOPY);
    source.SelectBitmap(previousSource);
    target.SelectBitmap(previousTarget);
    if (!copied) {
        return nullptr;
    }
    // Detach passes the bitmap to the new picture, which deletes it from then on.
    return std::make_unique<CGdiImage>(copy.Detach());
}

// The caller becomes the owner and must delete the bitmap. Clearing the member keeps the
// destructor from deleting it as well.
HBITMAP CGdiImage::DetachBitmap()
{
    HBITMAP bitmap = m_bitmap;
    m_bitmap = nullptr;
    return bitmap;
}
