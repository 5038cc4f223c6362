/*
 * Keeps a picture in three layers: a photo copied into its own memory context, pen strokes on a
 * bitmap whose key colour counts as empty, and a list of stickers. Render stacks them in that
 * order for both the screen and an exported bitmap. A pen press goes to the eraser, a sticker, its
 * delete box or a new stroke, and the moves and the release continue what it chose through
 * m_stroke, m_dragState and m_selected. OnCreate has to run before strokes leave a mark, since the
 * drawing steps do nothing without the stroke context.
 */
#include "ui/compose/DrawingCanvas.h"

#include "ui/BitmapCreation.h"
#include "ui/Image.h"
#include "ui/ImageFileName.h"
#include "ui/ImageSource.h"
#include "ui/MainWindow.h"
#include "ui/PenCapture.h"

#include "platform/GdiBlit.h"
#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"
#include "platform/Paint.h"
#include "platform/Rect.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kAsIs = static_cast<COLORREF>(-1);

// The main window's context for the time of one compatible creation.
class CMainWindowDC
{
public:
    // m_window is declared before m_dc and so is initialised first, which the second initialiser
    // relies on. Without a main window the context is null, and CreateCompatibleDC then takes the
    // screen as its model.
    CMainWindowDC() : m_window(GetMainWindow()), m_dc(m_window != nullptr ? ::GetDC(m_window) : nullptr) {}
    ~CMainWindowDC()
    {
        if (m_dc != nullptr) {
            ::ReleaseDC(m_window, m_dc);
        }
    }
    // A copy would release the same context a second time.
    CMainWindowDC(const CMainWindowDC&) = delete;
    CMainWindowDC& operator=(const CMainWindowDC&) = delete;

    operator HDC() const { return m_dc; }

private:
    HWND m_window; // not owned
    HDC m_dc;      // released with this holder
};

// A filled circle without outline, the brush selected for the call only.
void FillCircle(HDC dc, int left, int top, int diameter, COLORREF colour)
{
    const HBRUSH brush = ::CreateSolidBrush(colour);
    const HGDIOBJ previousBrush = ::SelectObject(dc, brush);
    // The stock pen belongs to the system, so unlike the brush it is only deselected, not deleted.
    const HGDIOBJ previousPen = ::SelectObject(dc, ::GetStockObject(NULL_PEN));
    ::Ellipse(dc, left, top, left + diameter, top + diameter);
    ::SelectObject(dc, previousPen);
    ::SelectObject(dc, previousBrush);
    ::DeleteObject(brush);
}

// The eraser's line width for a movement: 42 across the movement's direction.
int GetEraserLineWidth(int dx, int dy)
{
    // Keeps the slope below from dividing by zero.
    if (dx == 0) {
        return 0; // a vertical movement, or none
    }
    const double slope = static_cast<double>(dy) / static_cast<double>(dx);
    // The size shrinks with the steepness of the movement. With a size of 42, a horizontal
    // movement gives 42, while dx 3 and dy 4 give 42 / (5 / 3) = 25.2, cut to 25.
    return static_cast<int>(CDrawingCanvas::kEraserSize / std::sqrt(1.0 + slope * slope));
}

} // namespace

CDrawingCanvas::CDrawingCanvas() = default;

CDrawingCanvas::~CDrawingCanvas()
{
    m_stickers.clear();
    m_photo.reset();
    // GDI does not delete a pen or bitmap that is still selected, so the original ones go back in
    // before the members are destroyed.
    if (m_strokeDC.m_hDC != nullptr) {
        m_strokeDC.SelectPen(m_strokePreviousPen);
        m_strokeDC.SelectBitmap(m_strokePreviousBitmap);
    }
    DestroyPhotoLayer();
}

bool CDrawingCanvas::OnCreate()
{
    if (m_strokeDC.m_hDC != nullptr) {
        return true; // the strokes outlive a rebuild of the screen
    }
    const CMainWindowDC screen;
    m_strokeDC.CreateCompatibleDC(screen);
    // The stroke layer keeps the size of this first creation. Render draws it with m_strokeSize,
    // so a later change of the canvas rectangle neither stretches nor cuts it.
    m_strokeSize = SIZE{GetWidth(), GetHeight()};
    CreateDibSection24(m_strokeBitmap, screen, m_strokeSize.cx, m_strokeSize.cy);
    m_strokePreviousBitmap = m_strokeDC.SelectBitmap(m_strokeBitmap);
    // Key colour all over means no strokes yet, as Render leaves out pixels of that colour.
    m_strokeDC.FillSolidRect(0, 0, m_strokeSize.cx, m_strokeSize.cy, kKeyColour);
    m_pen.CreatePen(PS_SOLID, m_penWidth, m_penColour);
    m_strokePreviousPen = m_strokeDC.SelectPen(m_pen);
    return true;
}

void CDrawingCanvas::Release()
{
    CControl::Release();
}

bool CDrawingCanvas::LoadPhoto(const CString& path)
{
    // The former photo is given up here, so a failed load leaves the canvas with no photo at all.
    m_photo = std::make_unique<CImage>(CImageFileName(path));
    SIZE size{};
    m_photo->GetSize(&size);
    if (size.cx == 0 || size.cy == 0) {
        // The stickers stay: they are the member's work, placed over whatever the canvas shows.
        m_photo.reset();
        DestroyPhotoLayer();
        return false;
    }
    const long long width = GetWidth();
    const long long height = GetHeight();
    // A photo smaller than the canvas in both directions keeps its size; it is not enlarged.
    if (size.cx >= width || size.cy >= height) {
        SIZE fitted{};
        // Compares the two aspect ratios by cross-multiplying, in 64 bits to avoid overflow. On a
        // 400 x 300 canvas a 1000 x 500 photo gives 200000 < 300000, so the width decides and it
        // becomes 400 x 200; a 600 x 900 photo becomes 200 x 300.
        if (size.cy * width < size.cx * height) {
            fitted = SIZE{static_cast<LONG>(width), static_cast<LONG>(size.cy * width / size.cx)};
        } else {
            fitted = SIZE{static_cast<LONG>(size.cx * height / size.cy), static_cast<LONG>(height)};
        }
        m_photo->ResizeByThumbnail(fitted.cx, fitted.cy);
    }
    // Comes after the resizing because the layer takes its size from m_photo.
    ReplacePhotoLayer();
    return true;
}

void CDrawingCanvas::DestroyPhotoLayer()
{
    if (m_photoDC.m_hDC != nullptr) {
        // The bitmap has to leave the context before it can be deleted below.
        m_photoDC.SelectBitmap(m_photoPreviousBitmap);
        m_photoDC.DeleteDC();
    }
    m_photoBitmap.DeleteObject();
}

// Needs m_photo to be set. The photo is drawn once here, so each repaint only copies the finished
// layer.
void CDrawingCanvas::ReplacePhotoLayer()
{
    DestroyPhotoLayer();
    const SIZE size = GetPhotoSize();
    const CMainWindowDC screen;
    m_photoDC.CreateCompatibleDC(screen);
    CreateCompatibleBitmapOrDib(m_photoBitmap, screen != nullptr ? static_cast<HDC>(screen) : m_photoDC.m_hDC,
                                size.cx, size.cy);
    m_photoPreviousBitmap = m_photoDC.SelectBitmap(m_photoBitmap);
    m_photo->DrawToDC(m_photoDC, 0, 0, 0);
}

SIZE CDrawingCanvas::GetPhotoSize() const
{
    SIZE size{};
    if (m_photo != nullptr) {
        m_photo->GetSize(&size);
    }
    return size;
}

// Keeps the top-left corner and changes the right and bottom edges; without a photo the rectangle
// stays as it is.
void CDrawingCanvas::FitToPhoto()
{
    if (m_photo == nullptr) {
        return;
    }
    const SIZE size = GetPhotoSize();
    m_rect.right = m_rect.left + size.cx;
    m_rect.bottom = m_rect.top + size.cy;
}

void CDrawingCanvas::SetPenColour(COLORREF colour)
{
    // A stroke in the key colour would be invisible, because Render treats that colour as
    // transparent.
    m_penColour = colour == kKeyColour ? kKeyStandIn : colour;
    ReplacePen();
}

void CDrawingCanvas::SetPenWidth(int width)
{
    if (width < 1) {
        return;
    }
    m_penWidth = width;
    ReplacePen();
}

void CDrawingCanvas::ReplacePen()
{
    CPen pen;
    pen.CreatePen(PS_SOLID, m_penWidth, m_penColour);
    // The new pen is selected first, which frees the old one for deletion. Before OnCreate there
    // is no context to select it into.
    if (m_strokeDC.m_hDC != nullptr) {
        m_strokeDC.SelectPen(pen);
    }
    m_pen.Attach(pen.Detach()); // the old pen, no longer selected, is deleted
}

void CDrawingCanvas::AddSticker(CImage* image, int imageId)
{
    auto sticker = std::make_unique<CStickerItem>();
    sticker->CreateFullScreen();
    sticker->SetImage(image);
    sticker->m_parent = this;
    sticker->m_stickerImageId = imageId;
    // The last sticker is painted on top and is the first one a pen press is tested against.
    m_stickers.push_back(std::move(sticker));
}

void CDrawingCanvas::Render(HDC dc, int x, int y, bool withDeleteMarks)
{
    CDC target(dc);
    if (m_photoDC.m_hDC != nullptr) {
        ::BitBlt(dc, x, y, GetWidth(), GetHeight(), m_photoDC, 0, 0, SRCCOPY);
    }
    if (m_strokeDC.m_hDC != nullptr) {
        ::TransparentImage(dc, x, y, m_strokeSize.cx, m_strokeSize.cy, m_strokeDC.m_hDC, 0, 0,
                           m_strokeSize.cx, m_strokeSize.cy, kKeyColour);
    }
    for (const std::unique_ptr<CStickerItem>& sticker : m_stickers) {
        const int left = x + sticker->m_rect.left;
        const int top = y + sticker->m_rect.top;
        sticker->Paint(&target, nullptr, left, top);
        if (withDeleteMarks) {
            sticker->DrawDeleteMark(&target, left, top);
        }
    }
    // The context is the caller's, so the wrapper has to let go of it before it is destroyed.
    target.Detach();
}

void CDrawingCanvas::Paint(CDC* dc, const RECT* /*clip*/, int x, int y)
{
    Render(dc->m_hDC, x, y, true);
    if (m_toolMode == TOOL_ERASER) {
        if (CImage* cursor = GetSourceImage(kImageEraserCursor, kAsIs)) {
            cursor->Draw(dc, x + m_last.x, y + m_last.y, 1);
        }
    }
}

// The caller owns the returned bitmap; null means it could not be created. Delete marks and the
// eraser cursor are left out.
HBITMAP CDrawingCanvas::RenderToBitmap()
{
    const CMainWindowDC screen;
    CDC memory;
    memory.CreateCompatibleDC(screen);
    CBitmap bitmap;
    CreateCompatibleBitmapOrDib(bitmap, screen != nullptr ? static_cast<HDC>(screen) : memory.m_hDC,
                                GetWidth(), GetHeight());
    if (bitmap.IsNull()) {
        return nullptr;
    }
    const HBITMAP previous = memory.SelectBitmap(bitmap);
    Render(memory, 0, 0, false);
    // Deselected before it is handed over, since a bitmap can be selected into only one context at
    // a time.
    memory.SelectBitmap(previous);
    return bitmap.Detach();
}

// The key colour means that no stroke covers the point, or that the stroke layer does not exist
// yet.
COLORREF CDrawingCanvas::GetStrokePixel(int x, int y) const
{
    return m_strokeDC.m_hDC != nullptr ? m_strokeDC.GetPixel(x, y) : kKeyColour;
}

int CDrawingCanvas::OnPenDown(const POINT* point)
{
    // The canvas follows the pen out of its area, so a move or a release there still ends what
    // the press began.
    SetCaptureControl(this);
    // With the eraser active, stickers do not react to the pen. The press only records the
    // position; erasing starts with the first move.
    if (m_toolMode == TOOL_ERASER) {
        m_last = *point;
        m_stroke = 1;
        RedrawNow();
        return 1;
    }
    StickersPenDown(*point);
    return 1;
}

void CDrawingCanvas::StickersPenDown(const POINT& point)
{
    // Runs from the topmost sticker down, testing each one's delete box before any sticker beneath
    // it.
    for (int i = GetStickerCount() - 1; i >= 0; --i) {
        const CStickerItem& sticker = *m_stickers[static_cast<std::size_t>(i)];
        if (::PtInRect(&sticker.m_rect, point)) {
            m_selected = i;
            m_dragState = DRAG_STICKER;
            // During a drag m_last holds the grab offset inside the sticker, not a canvas
            // position. Pressing at x 70 on a sticker whose left is 50 stores 20, so moving to 100
            // puts its left at 80.
            m_last = POINT{point.x - sticker.m_rect.left, point.y - sticker.m_rect.top};
            return;
        }
        const RECT box = GetDeleteBox(sticker);
        if (::PtInRect(&box, point)) {
            m_dragState = DRAG_DELETE_BOX;
            m_selected = i;
            SetStickerPressed(i, true);
            RedrawNow();
            return;
        }
    }
    if (m_toolMode == TOOL_PEN) {
        m_stroke = 1;
        m_dragState = DRAG_NONE;
        m_last = point;
        // A tap without movement leaves a dot.
        DrawDot(point);
        RedrawNow();
    }
}

int CDrawingCanvas::OnPenMove(const POINT* point)
{
    if (m_toolMode == TOOL_ERASER) {
        if (m_stroke != 0) {
            EraseTo(*point);
            RedrawNow();
        }
        return 1;
    }
    if (m_dragState == DRAG_STICKER) {
        MoveSticker(*point);
        RedrawNow();
    } else if (m_dragState == DRAG_DELETE_BOX) {
        if (m_selected >= 0 && m_selected < GetStickerCount()) {
            const RECT box = GetDeleteBox(*m_stickers[static_cast<std::size_t>(m_selected)]);
            // Leaving the box cancels the deletion for good: with the drag state cleared,
            // returning to it before the release does not arm it again.
            if (!::PtInRect(&box, *point)) {
                SetStickerPressed(m_selected, false);
                m_selected = -1;
                m_dragState = DRAG_NONE;
                RedrawNow();
            }
        }
    } else if (m_stroke != 0) {
        DrawTo(*point);
        RedrawNow();
    }
    return 1;
}

int CDrawingCanvas::OnPenUp(const POINT* /*point*/)
{
    ReleaseCaptureControl(this);
    m_stroke = 0;
    if (m_toolMode == TOOL_ERASER) {
        return 1;
    }
    // The state is still set only if no move left the box, so the release position need not be
    // checked.
    if (m_dragState == DRAG_DELETE_BOX && m_selected >= 0 && m_selected < GetStickerCount()) {
        DeleteSticker(m_selected);
        RedrawNow();
    }
    m_dragState = DRAG_NONE;
    m_selected = -1;
    return 1;
}

void CDrawingCanvas::DrawTo(const POINT& point)
{
    if (m_strokeDC.m_hDC != nullptr) {
        ::MoveToEx(m_strokeDC, m_last.x, m_last.y, nullptr);
        ::LineTo(m_strokeDC, point.x, point.y);
    }
    DrawDot(point);
    // The next segment starts here, which keeps the stroke connected.
    m_last = point;
}

void CDrawingCanvas::DrawDot(const POINT& point)
{
    if (m_strokeDC.m_hDC != nullptr) {
        // Integer half: a width of 5 gives 2, so the circle's box runs from x - 2 to x + 3.
        const int radius = m_penWidth / 2;
        FillCircle(m_strokeDC, point.x - radius, point.y - radius, m_penWidth, m_penColour);
    }
}

// Erasing paints the key colour, which turns the pixels transparent again; the photo and the
// stickers are untouched.
void CDrawingCanvas::EraseTo(const POINT& point)
{
    if (m_strokeDC.m_hDC != nullptr) {
        CPen eraser;
        eraser.CreatePen(PS_SOLID, GetEraserLineWidth(point.x - m_last.x, point.y - m_last.y), kKeyColour);
        const HPEN previous = m_strokeDC.SelectPen(eraser);
        ::MoveToEx(m_strokeDC, m_last.x, m_last.y, nullptr);
        ::LineTo(m_strokeDC, point.x, point.y);
        // The local eraser pen must be out of the context before it is deleted at the end of this
        // block.
        m_strokeDC.SelectPen(previous);
        const int half = kEraserSize / 2;
        m_strokeDC.FillSolidRect(point.x - half, point.y - half, kEraserSize, kEraserSize, kKeyColour);
    }
    m_last = point;
}

void CDrawingCanvas::MoveSticker(const POINT& point)
{
    if (m_selected < 0 || m_selected >= GetStickerCount()) {
        return;
    }
    CStickerItem& sticker = *m_stickers[static_cast<std::size_t>(m_selected)];
    const int width = sticker.GetWidth();
    const int height = sticker.GetHeight();
    // A sticker larger than the canvas keeps its top-left corner on the canvas.
    const int left = std::clamp(point.x - m_last.x, 0, std::max(0, GetWidth() - width));
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not
    // allow. On a canvas 300 high, a sticker 100 high can have its top from 0 to 200.
    const int top = std::clamp(point.y - m_last.y, 0, std::max(0, GetHeight() - height));
    sticker.m_rect = RECT{left, top, left + width, top + height};
}

// The index must be valid; it is not checked here.
void CDrawingCanvas::SetStickerPressed(int index, bool pressed)
{
    CStickerItem& sticker = *m_stickers[static_cast<std::size_t>(index)];
    sticker.m_state = pressed ? WIDGET_PRESSED : WIDGET_NORMAL;
    sticker.OnPressedChanged(pressed);
}

// Later stickers move down by one index, so a stored index is stale afterwards; OnPenUp resets
// m_selected for that reason.
void CDrawingCanvas::DeleteSticker(int index)
{
    auto position = m_stickers.begin() + index;
    (*position)->Release();
    m_stickers.erase(position);
}

// The box lies outside the sticker, to its right and level with its top, in the same canvas
// coordinates as m_rect.
RECT CDrawingCanvas::GetDeleteBox(const CStickerItem& sticker) const
{
    const int left = sticker.m_rect.right + kDeleteBoxGap;
    const int top = sticker.m_rect.top;
    return RECT{left, top, left + kDeleteBoxSize, top + kDeleteBoxSize};
}
