/*
 * Keeps the state of an edit field and paints the parts that need no line layout: frame,
 * background and caret block. Text, caret and composition are stored as given, and ClampedCaret
 * and ClampedComposition supply values cut to the text. MeasureComposition fills m_compositionText
 * and m_caretWidth, which DrawCaretBlock paints from, so measuring must come before painting after
 * a change.
 */
#include "ui/TextModel.h"

#include "ui/ControlDrawing.h"
#include "ui/MeasuringDC.h"

#include "platform/Brush.h"
#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <algorithm>

// The font handle is shared with the source, not duplicated, so it must outlive both models.
CTextModel::CTextModel(const CTextModel& other)
    : CUiObject(), m_placeholder(other.m_placeholder), m_font(other.m_font), m_textColor(other.m_textColor),
      m_backColor(other.m_backColor), m_frameColor(other.m_frameColor), m_caretColor(other.m_caretColor),
      m_transparent(other.m_transparent), m_lineSpacing(other.m_lineSpacing), m_focused(other.m_focused),
      m_rect(other.m_rect), m_password(other.m_password), m_hintShown(other.m_hintShown),
      m_text(other.m_text), m_caretIndex(other.m_caretIndex), m_compositionLength(other.m_compositionLength),
      m_caretY(other.m_caretY), m_caretX(other.m_caretX), m_caretWidth(other.m_caretWidth),
      m_caretHeight(other.m_caretHeight), m_compositionText(other.m_compositionText)
{}

// Font, colours, flags, rectangle and listener survive. A caret size of 0 makes DrawCaretBlock use
// its default size until the next measurement.
void CTextModel::Reset()
{
    m_placeholder.Empty();
    m_text.Empty();
    m_compositionText.Empty();
    m_caretIndex = 0;
    m_compositionLength = 0;
    m_caretY = 0;
    m_caretX = 0;
    m_caretWidth = 0;
    m_caretHeight = 0;
}

void CTextModel::DrawFrame(CDC* dc, const RECT* r)
{
    if (m_transparent != 0) {
        return;
    }
    CBrush brush;
    brush.CreateSolidBrush(m_frameColor);
    FrameRectWithBrush(*dc, r, brush);
}

void CTextModel::DrawBackground(CDC* dc, const RECT* r)
{
    if (m_transparent != 0) {
        return;
    }
    FillSolidRect(dc, r, m_backColor);
}

void CTextModel::DrawCaretAt(CDC* /*dc*/, const RECT* /*r*/)
{}

void CTextModel::SetPlaceholder(LPCWSTR text)
{
    m_placeholder = text != nullptr ? CString(text) : CString();
}

void CTextModel::SetText(LPCWSTR text)
{
    m_text = text != nullptr ? CString(text) : CString();
}

void CTextModel::SetCaret(int index, int compositionLength)
{
    m_caretIndex = index;
    m_compositionLength = compositionLength;
}

void CTextModel::SetDisplayText(LPCWSTR /*text*/)
{}

int CTextModel::ClampedCaret() const
{
    return std::clamp(m_caretIndex, 0, m_text.GetLength());
}

int CTextModel::ClampedComposition() const
{
    // The clamped caret keeps the upper bound from going negative, which std::clamp requires. With
    // 5 characters, caret 3 and composition length 4, the result is 2.
    return std::clamp(m_compositionLength, 0, m_text.GetLength() - ClampedCaret());
}

// Sets colours and, for a transparent model, the background mode; the font stays the one already
// selected.
void CTextModel::PrepareTextDrawing(CDC* dc) const
{
    ::SetTextColor(*dc, m_textColor);
    if (m_transparent != 0) {
        ::SetBkMode(*dc, TRANSPARENT);
    } else {
        ::SetBkColor(*dc, m_backColor);
    }
}

void CTextModel::DrawCaretBlock(CDC* dc, int left, int top) const
{
    const int width = m_caretWidth != 0 ? m_caretWidth : kCaretWidth;
    const int height = m_caretHeight != 0 ? m_caretHeight : kDefaultCaretHeight;
    RECT block{left, top, left + width, top + height};
    FillSolidRect(dc, &block, m_caretColor);
    if (m_compositionText.IsEmpty()) {
        return;
    }
    // The composition is drawn in the background colour so that it stands out on the caret block.
    // Only the font is put back afterwards; text colour and background mode remain changed, so
    // text drawn later needs them set again.
    HGDIOBJ oldFont = m_font != nullptr ? ::SelectObject(*dc, m_font) : nullptr;
    ::SetTextColor(*dc, m_backColor);
    ::SetBkMode(*dc, TRANSPARENT);
    ::DrawTextW(*dc, m_compositionText.GetString(), m_compositionText.GetLength(), &block, m_format);
    if (oldFont != nullptr) {
        ::SelectObject(*dc, oldFont);
    }
}

void CTextModel::MeasureComposition(const CMeasuringDC& measuring, const CString& source, int from)
{
    // The inner maximum covers a start beyond the end of source, where the bounds would otherwise
    // be reversed. With 4 characters, from 3 and composition length 2, one character is taken. The
    // caret then becomes as wide as that text.
    const int count = std::clamp(m_compositionLength, 0, std::max(0, source.GetLength() - from));
    if (count > 0) {
        m_compositionText = source.Mid(from, count);
        m_caretWidth = measuring.MeasurePrefix(m_compositionText, count).cx;
    } else {
        m_compositionText.Empty();
        m_caretWidth = kCaretWidth;
    }
}
