// CLabel: the static text and picture control of every screen. It draws an image aligned inside
// its area (instead of a background) or fills its background, then its text: through an
// attached text style, or with its own colours, font, margins and DrawText format, cut with ".."
// to the width when the ellipsis flag is set and with a keyword in red. A label can also show a
// row of glyph runs (characters and pictures) and fit its height to its text.
//
// The text style, the image and the font are not owned; the runs are.
#pragma once

#include "ui/Control.h"

#include "platform/AtlList.h"
#include "platform/CString.h"

class CImage;
class CTextStyle;

// Image alignment flags of a label.
enum ELabelAlign
{
    LABEL_ALIGN_HCENTER = 1,
    LABEL_ALIGN_RIGHT = 2,
    LABEL_ALIGN_VCENTER = 4,
    LABEL_ALIGN_BOTTOM = 8,
};

// One character or one picture of a label's run row.
class CGlyphRun
{
public:
    virtual ~CGlyphRun() = default;

    WCHAR m_text[2] = {};      // the character and its terminating zero
    CImage* m_image = nullptr; // not owned; when set the run is this picture
    COLORREF m_color = 0;
    int m_width = 0;
};

class CLabel : public CControl
{
public:
    CLabel();
    ~CLabel() override;

    void Paint(CDC* dc, const RECT* clip, int x, int y) override;

    // A null font keeps the font table's font of height 24.
    void SetStyle(HFONT font, COLORREF textColor, UINT format, int ellipsis, int textOff, int value1,
                  int value2);
    void SetImage(CImage* image) { m_image = image; }
    // Attaches the style and hands it the label's keyword when there is one.
    void SetTextStyle(CTextStyle* style);
    // The bottom moves so that the height fits the text (or the run block), margins included.
    void FitHeight();
    // Takes ownership of the run.
    void AddRun(CGlyphRun* run);

    CImage* m_image = nullptr; // not owned
    int m_imageAlign = 0;      // ELabelAlign
    CString m_text;
    COLORREF m_backgroundColor = 0xFFFFFF;
    COLORREF m_textColor = 0;
    int m_transparent = 0;
    HFONT m_font = nullptr; // not owned: the font table's
    int m_marginLeft = 0;
    int m_marginTop = 0;
    int m_marginRight = 0;
    int m_marginBottom = 0;
    UINT m_format = 0;
    int m_ellipsis = 0;
    int m_textOff = 0;
    int m_styleValue1 = 0; // stored, not used
    int m_styleValue2 = 0;
    int m_runBlockHeight = 0;
    CAtlList<CGlyphRun*> m_runs;       // owned
    CTextStyle* m_textStyle = nullptr; // not owned
    COLORREF m_highlightColor = 0x0000FF;
    CString m_keyword;

private:
    void PaintImage(CDC* dc, int x, int y);
    void DrawRuns(CDC* dc, const RECT& area);
    RECT GetTextRect(int x, int y) const;
};
