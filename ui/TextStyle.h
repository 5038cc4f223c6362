// How a control draws its text beyond a colour and a DrawTextW format: margins, an ellipsis,
// line spacing, wrapping into several lines and a highlighted keyword. Labels, text buttons,
// text boxes and list rows carry one per visual state.
//
// A style holds no font: the caller selects its font into the device context first, and the
// style measures and draws with whatever font is current there.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CTextStyle
{
public:
    CTextStyle() = default;
    virtual ~CTextStyle() = default;

    void Set(COLORREF textColor, UINT format, bool ellipsis, int lineSpacing);
    // Copies everything but the highlight colour and the keyword.
    void CopyFrom(const CTextStyle& other);
    void SetKeyword(const CString& keyword);

    // How many lines the text takes in the width less the left and right margins: it breaks at
    // CR, LF and CR LF, and before a character that would pass the width (a character wider than
    // the whole width still takes a line of its own). An empty text takes 1 line; 0 when a
    // character cannot be measured.
    int CountLines(HDC dc, int width, LPCTSTR text);
    // The height of that many lines at the pitch DrawText uses, with the top and bottom margins.
    int MeasureHeight(HDC dc, int width, LPCTSTR text);
    // Draws the text inside the rectangle less the margins: in one line (DT_SINGLELINE, cut with
    // ".." when the ellipsis flag is set and the keyword in red), or in as many lines as fit, the
    // last one ending with ".." when the ellipsis flag is set and text is left, the keyword's
    // occurrences in the highlight colour.
    void DrawText(HDC dc, const RECT* rect, LPCTSTR text);

    // The line pitch for a font height: the line spacing, but never less than the font height.
    int GetLinePitch(int fontHeight) const;

    COLORREF m_backgroundColor = 0xFFFFFF; // set when the style is not transparent
    COLORREF m_textColor = 0;
    int m_transparent = 0;
    int m_marginLeft = 0;
    int m_marginTop = 0;
    int m_marginRight = 0;
    int m_marginBottom = 0;
    UINT m_format = 0x25; // DT_CENTER | DT_VCENTER | DT_SINGLELINE
    int m_ellipsis = 0;
    int m_lineSpacing = 0; // from one line's top to the next; 0 means the font height
    COLORREF m_highlightColor = 0xFF;
    CString m_keyword; // empty: nothing is highlighted

private:
    void DrawSingleLine(HDC dc, const RECT& area, const CString& text);
    void DrawLines(HDC dc, const RECT& area, const CString& text);
};

// A style of that colour and format that draws no background.
CTextStyle MakeTransparentStyle(COLORREF textColor, UINT format);
