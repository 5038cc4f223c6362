// CTextModel: what an edit field shows and how it is drawn: the text, the placeholder shown
// while the field is empty and unfocused, font and colours, the caret and the characters the
// Korean input method is still composing, which are drawn inside the caret block.
//
// The edit field writes the text, caret and composition after every change of its hidden native
// window, then asks for Recalc (the layout, measured on the main window's device context with the
// model's font) and paints through the drawing operations. Two kinds exist: the single-line model
// scrolls horizontally to keep the caret shown and masks passwords; the multi-line model wraps
// the text into lines by pixel width and tells a line listener on which line the caret is.
#pragma once

#include "ui/UiObject.h"

#include "platform/CString.h"
#include "platform/Dc.h"
#include "platform/Types.h"

class CLineCountListener;

class CTextModel : public CUiObject
{
public:
    // The password mask character (a black circle).
    static constexpr WCHAR kMaskChar = u'\u25CF';
    static constexpr int kCaretWidth = 2;
    // The caret height while nothing has been measured yet.
    static constexpr int kDefaultCaretHeight = 25;

    CTextModel() = default;
    // Copies everything but the format (0) and the line listener (none).
    CTextModel(const CTextModel& other);
    CTextModel& operator=(const CTextModel&) = delete;
    ~CTextModel() override = default;

    // Empties placeholder, text and composition; zeroes caret index, composition length and the
    // caret block.
    virtual void Reset();
    virtual void Recalc() = 0;
    // Unless transparent: a one-pixel frame of r in the frame colour.
    virtual void DrawFrame(CDC* dc, const RECT* r);
    // Unless transparent: r filled with the background colour.
    virtual void DrawBackground(CDC* dc, const RECT* r);
    virtual void DrawText(CDC* dc, const RECT* r) = 0;
    virtual void DrawCaret(CDC* dc, const RECT* r) = 0;
    virtual bool IsMultiLine() const = 0;
    // The caret with its top at caret y taken relative to r (multi-line model only).
    virtual void DrawCaretAt(CDC* dc, const RECT* r);

    void SetFont(HFONT font) { m_font = font; }
    HFONT GetFont() const { return m_font; }
    void SetTextColor(COLORREF color) { m_textColor = color; }
    COLORREF GetTextColor() const { return m_textColor; }
    void SetBackColor(COLORREF color) { m_backColor = color; }
    COLORREF GetBackColor() const { return m_backColor; }
    void SetFrameColor(COLORREF color) { m_frameColor = color; }
    void SetCaretColor(COLORREF color) { m_caretColor = color; }
    void SetTransparent(bool transparent) { m_transparent = transparent ? 1 : 0; }
    void SetLineSpacing(int spacing) { m_lineSpacing = spacing; }
    void SetFocused(bool focused) { m_focused = focused ? 1 : 0; }
    bool IsFocused() const { return m_focused != 0; }
    void SetPasswordMode(bool password) { m_password = password ? 1 : 0; }
    bool IsPasswordMode() const { return m_password != 0; }
    void SetHintShown(bool shown) { m_hintShown = shown ? 1 : 0; }
    bool GetHintShown() const { return m_hintShown != 0; }
    void SetFormat(UINT format) { m_format = format; }
    void SetRect(const RECT* rect) { m_rect = *rect; }
    const RECT& GetRect() const { return m_rect; }
    // A null text gives the empty text.
    void SetPlaceholder(LPCWSTR text);
    const CString& GetPlaceholder() const { return m_placeholder; }
    void SetText(LPCWSTR text);
    const CString& GetText() const { return m_text; }
    void SetCaret(int index, int compositionLength);
    int GetCaretIndex() const { return m_caretIndex; }
    int GetCompositionLength() const { return m_compositionLength; }
    const CString& GetCompositionText() const { return m_compositionText; }
    // The single-line model's visible text becomes the text, masked in password mode, until the
    // next Recalc; nothing for the multi-line model.
    virtual void SetDisplayText(LPCWSTR text);
    void SetLineListener(CLineCountListener* listener) { m_lineListener = listener; }
    CLineCountListener* GetLineListener() const { return m_lineListener; }

    int GetCaretX() const { return m_caretX; }
    int GetCaretY() const { return m_caretY; }
    int GetCaretWidth() const { return m_caretWidth; }
    int GetCaretHeight() const { return m_caretHeight; }

protected:
    // Caret index and composition length cut to the text (the native window may report more).
    int ClampedCaret() const;
    int ClampedComposition() const;
    // Font, text colour and background mode of the text drawing.
    void PrepareTextDrawing(CDC* dc) const;
    // The caret block with its top-left at (left, top), and the composition inside it.
    void DrawCaretBlock(CDC* dc, int left, int top) const;
    // The composition text and the caret width from the composition at the caret.
    void MeasureComposition(const class CMeasuringDC& measuring, const CString& source, int from);

    CString m_placeholder;
    HFONT m_font = nullptr; // not owned: fonts belong to the font table
    COLORREF m_textColor = 0;
    COLORREF m_backColor = RGB(255, 255, 255);
    COLORREF m_frameColor = 0;
    COLORREF m_caretColor = RGB(0xF5, 0x97, 0x3C);
    int m_transparent = 0;
    int m_lineSpacing = 0;
    int m_focused = 0;
    RECT m_rect{}; // the field's rectangle; its width is the layout width
    int m_password = 0;
    int m_hintShown = 0;
    UINT m_format = 0; // DrawTextW format of text and composition
    CString m_text;
    int m_caretIndex = 0;
    int m_compositionLength = 0;
    int m_caretY = 0;
    int m_caretX = 0;
    int m_caretWidth = 0;
    int m_caretHeight = 0;
    CString m_compositionText;
    CLineCountListener* m_lineListener = nullptr; // not owned: the screen that listens
};
