// CStrokeCanvas: the writing board of the write-mode screen. In writing mode it records every pen
// point (position relative to the canvas, pen colour, pen width, stroke end), draws each new
// segment at once into the stroke layer and straight onto the main window, and draws everything
// again from the points after an undo or a redo, which take back or restore whole strokes.
//
// The extents (smallest x - pen width, largest x + pen width of the points written) are kept in
// the points' own coordinates and compared as signed values, so strokes near the left edge give
// a true extent. They cover the points on the canvas: a stroke taken back leaves them.
#pragma once

#include "ui/Widget.h"
#include "ui/compose/CanvasLayer.h"
#include "ui/compose/StrokePoint.h"

#include "platform/SimpleArray.h"

class CComposeTextArea;

enum EStrokeCanvasMode
{
    STROKE_MODE_OFF = 0,   // no layers; the pen goes to the widget
    STROKE_MODE_WRITE = 1, // pen input is recorded and drawn
};

class CStrokeCanvas : public CWidget
{
public:
    CStrokeCanvas();
    ~CStrokeCanvas() override;

    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    int OnPenDown(const POINT* point) override;
    int OnPenMove(const POINT* point) override;
    int OnPenUp(const POINT* point) override;

    // The canvas's rectangle on the screen, where its layers are shown; empties the extents.
    void SetFrame(const RECT& frame);
    // Writing mode creates both layers; leaving it deletes them and the recorded points.
    void SetMode(int mode);
    // The key colour would vanish from the layers, so it is stored one step off.
    void SetPenColour(COLORREF colour);
    void Undo();
    void Redo();
    // Hands the points written since the last insertion to the target text area, which makes a
    // glyph of them at its cursor, and clears the canvas whether the glyph was taken or refused.
    // Nothing without a target.
    void InsertIntoTextArea();
    void SetTargetTextArea(CComposeTextArea* area) { m_target = area; }

    const CSimpleArray<CStrokePoint>& GetPoints() const { return m_points; }
    int GetUndoneCount() const { return m_undone.GetSize(); }
    // Empty (right < left) until a point is written.
    int GetExtentLeft() const { return m_extentLeft; }
    int GetExtentRight() const { return m_extentRight; }

    int m_penWidth = 30; // set by the host

private:
    void ResetExtents();
    void MeasureExtents();
    void AddPoint(const POINT* point, LONG strokeEnd);
    void ShowOnMainWindow();
    void RedrawAll();

    int m_extentLeft = 0;
    int m_extentRight = 0;
    CSimpleArray<CStrokePoint> m_undone; // taken back by Undo, latest last
    int m_mode = STROKE_MODE_OFF;
    COLORREF m_penColour = 0;
    CCanvasLayer m_strokeLayer; // the rendered strokes on the key colour
    RECT m_frame{0, 80, 480, 720};
    CCanvasLayer m_displayLayer;          // what the screen shows
    CSimpleArray<CStrokePoint> m_points;  // written since the layers were made, in order
    CComposeTextArea* m_target = nullptr; // not owned: the host's text area
};
