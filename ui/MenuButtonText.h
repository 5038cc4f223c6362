// The caption drawing the menu buttons of the home page and the blog home share: font 20 on no
// background, in pieces of their own colours placed one after the other.
#pragma once

#include "platform/CString.h"
#include "platform/Dc.h"
#include "platform/Types.h"

// Selects font 20 and a transparent background for as long as it lives.
class CMenuCaptionFont
{
public:
    explicit CMenuCaptionFont(CDC* dc);
    ~CMenuCaptionFont();
    CMenuCaptionFont(const CMenuCaptionFont&) = delete;
    CMenuCaptionFont& operator=(const CMenuCaptionFont&) = delete;

private:
    CDC* m_dc; // not owned
    HFONT m_previousFont;
    int m_previousMode;
    COLORREF m_previousColor;
};

// The width DrawText gives the text in the selected font (DT_CALCRECT).
int MeasureCaptionPiece(CDC* dc, const CString& text);
// Draws the text in the colour with the format into the rectangle from left to right, top to
// bottom; returns where the text ends (left + its width).
int DrawCaptionPiece(CDC* dc, const CString& text, COLORREF color, UINT format, int left, int top, int right,
                     int bottom);
