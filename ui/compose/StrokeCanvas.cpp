/*
 * Records handwriting as a list of points and keeps its picture in two layers. Pen events append
 * points and widen the extents; each move also draws the new segment into the stroke layer, copies
 * that to the display layer and shows it on the main window. Undo and Redo move whole strokes
 * between two lists, then measure and draw everything again from the points. The layers take the
 * frame's size when writing mode starts, so SetFrame has to come before SetMode.
 */
#include "ui/compose/StrokeCanvas.h"

#include "ui/MainWindow.h"
#include "ui/ScreenDrawing.h"
#include "ui/compose/ComposeItem.h"
#include "ui/compose/ComposeTextArea.h"
#include "ui/compose/StrokeDrawing.h"

#include "platform/Paint.h"

#include <algorithm>

namespace {

// Moves points from the end of from to the end of to until a stroke end has moved (or, taking
// back, until the new last point of from ends a stroke).
void MoveStroke(CSimpleArray<CStrokePoint>& from, CSimpleArray<CStrokePoint>& to, bool stopAtMovedEnd)
{
    // Points leave from the back, so a stroke lies reversed in the undone list and a second move
    // restores its order. With a, b (end), c, d (end), an undo moves d and c and stops because b
    // ends a stroke; the redo moves c, then d, and stops at d's own end mark.
    while (from.GetSize() > 0) {
        const CStrokePoint point = from[from.GetSize() - 1];
        from.RemoveAt(from.GetSize() - 1);
        to.Add(point);
        const bool end = stopAtMovedEnd ? point.strokeEnd != 0
                                        : from.GetSize() > 0 && from[from.GetSize() - 1].strokeEnd != 0;
        if (end) {
            return;
        }
    }
}

} // namespace

CStrokeCanvas::CStrokeCanvas()
{
    ResetExtents();
}

CStrokeCanvas::~CStrokeCanvas() = default;

void CStrokeCanvas::ResetExtents()
{
    // Left starts at the frame's width and right at 0, 480 and 0 for the default frame, so the
    // first point written inside the frame sets both.
    m_extentLeft = m_frame.right - m_frame.left;
    m_extentRight = 0;
}

void CStrokeCanvas::SetFrame(const RECT& frame)
{
    m_frame = frame;
    ResetExtents();
}

void CStrokeCanvas::SetMode(int mode)
{
    // Setting the current mode again must not recreate the layers or drop the points.
    if (mode == m_mode) {
        return;
    }
    m_mode = mode;
    if (mode == STROKE_MODE_WRITE) {
        const int width = m_frame.right - m_frame.left;
        const int height = m_frame.bottom - m_frame.top;
        const HWND window = GetMainWindow();
        const HDC screen = window != nullptr ? ::GetWindowDC(window) : nullptr;
        m_strokeLayer.Create(screen, width, height);
        m_displayLayer.Create(screen, width, height);
        if (screen != nullptr) {
            ::ReleaseDC(window, screen);
        }
    } else {
        m_strokeLayer.Destroy();
        m_displayLayer.Destroy();
    }
    m_points.RemoveAll();
}

void CStrokeCanvas::SetPenColour(COLORREF colour)
{
    m_penColour = colour == COMPOSE_KEY_COLOUR ? 0xFF01FF : colour;
}

// The extents of the points on the canvas, so that a stroke taken back no longer widens the glyph.
void CStrokeCanvas::MeasureExtents()
{
    ResetExtents();
    for (int i = 0; i < m_points.GetSize(); ++i) {
        const CStrokePoint& point = m_points[i];
        // The width is a DWORD; as an int it keeps the subtraction signed, so x 10 with width 30
        // gives -20 and not a huge wrapped value.
        const int width = static_cast<int>(point.width);
        m_extentLeft = std::min(m_extentLeft, static_cast<int>(point.x) - width);
        m_extentRight = std::max(m_extentRight, static_cast<int>(point.x) + width);
    }
}

void CStrokeCanvas::AddPoint(const POINT* point, LONG strokeEnd)
{
    m_extentLeft = std::min(m_extentLeft, static_cast<int>(point->x) - m_penWidth);
    m_extentRight = std::max(m_extentRight, static_cast<int>(point->x) + m_penWidth);
    m_points.Add(CStrokePoint{point->x, point->y, m_penColour, static_cast<DWORD>(m_penWidth), strokeEnd});
}

int CStrokeCanvas::OnPenDown(const POINT* point)
{
    if (m_mode != STROKE_MODE_WRITE) {
        return CWidget::OnPenDown(point);
    }
    // A new stroke ends the chance to redo: older strokes restored after it would be out of
    // writing order.
    m_undone.RemoveAll();
    AddPoint(point, 0);
    m_state = WIDGET_PRESSED;
    return 1;
}

int CStrokeCanvas::OnPenMove(const POINT* point)
{
    if (m_state != WIDGET_PRESSED || m_mode != STROKE_MODE_WRITE) {
        return CWidget::OnPenMove(point);
    }
    AddPoint(point, 0);
    // Only the ink added by the newest point is drawn, so the cost of a move does not grow with
    // the number of points.
    DrawAddedStrokePoint(m_strokeLayer.GetDC(), m_points, m_points.GetSize() - 1, DIAGONAL_THINNED);
    m_strokeLayer.DrawTransparent(m_displayLayer.GetDC(), 0, 0);
    ShowOnMainWindow();
    return 1;
}

int CStrokeCanvas::OnPenUp(const POINT* point)
{
    if (m_state != WIDGET_PRESSED || m_mode != STROKE_MODE_WRITE) {
        return CWidget::OnPenUp(point);
    }
    AddPoint(point, 1);
    m_state = WIDGET_NORMAL;
    return 1;
}

// The ink follows the pen without waiting for a repaint.
void CStrokeCanvas::ShowOnMainWindow()
{
    const HWND window = GetMainWindow();
    // Without a window the ink stays in the layers until the next Paint.
    if (window == nullptr) {
        return;
    }
    const HDC screen = ::GetWindowDC(window);
    m_displayLayer.DrawTransparent(screen, m_frame.left, m_frame.top);
    ::ReleaseDC(window, screen);
}

void CStrokeCanvas::Undo()
{
    if (m_points.GetSize() == 0) {
        return;
    }
    MoveStroke(m_points, m_undone, false);
    // AddPoint can only widen the extents, so they are measured anew once the points have moved
    // and before the redraw.
    MeasureExtents();
    RedrawAll();
}

void CStrokeCanvas::Redo()
{
    if (m_undone.GetSize() == 0) {
        return;
    }
    MoveStroke(m_undone, m_points, true);
    MeasureExtents();
    RedrawAll();
}

void CStrokeCanvas::InsertIntoTextArea()
{
    if (m_target == nullptr) {
        return;
    }
    // The text area takes x relative to the smallest written x.
    CSimpleArray<CStrokePoint> points = m_points;
    for (int i = 0; i < points.GetSize(); ++i) {
        // A leftmost point at x 100 with width 30 gives a left extent of 70 and is handed over
        // with x 30, leaving room for the pen's width. The extents themselves are passed
        // unshifted.
        points[i].x -= m_extentLeft;
    }
    m_target->InsertHandwriting(points, m_frame, m_extentLeft, m_extentRight);
    m_points.RemoveAll();
    m_undone.RemoveAll();
    ResetExtents();
    m_strokeLayer.Clear();
    m_displayLayer.Clear();
    Invalidate();
}

void CStrokeCanvas::RedrawAll()
{
    m_strokeLayer.Clear();
    // Copying the stroke layer only adds ink to the display layer, so strokes taken back would
    // stay visible if this one were not cleared too.
    m_displayLayer.Clear();
    // With no points left the last index is -1 and nothing is drawn.
    DrawStrokePoints(m_strokeLayer.GetDC(), m_points, 0, m_points.GetSize() - 1, 1.0f, DIAGONAL_THINNED);
    Invalidate();
}

void CStrokeCanvas::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    m_strokeLayer.DrawTransparent(m_displayLayer.GetDC(), 0, 0);
    if (m_mode == STROKE_MODE_WRITE) {
        // Placed by m_frame and not by x and y, at the same coordinates ShowOnMainWindow uses.
        m_displayLayer.DrawTransparent(dc->m_hDC, m_frame.left, m_frame.top);
    }
    DrawBottomSeparator(this, dc, clip, x, y);
}

void CStrokeCanvas::Release()
{
    m_points.RemoveAll();
    m_undone.RemoveAll();
    m_strokeLayer.Destroy();
    m_displayLayer.Destroy();
    CWidget::Release();
}
