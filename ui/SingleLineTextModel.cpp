/*
 * Recalc turns the stored text into what the draw methods use: it masks a password, picks the
 * first visible character, cuts the text to the field's width and measures the caret. DrawText and
 * DrawCaret only read those results, so Recalc has to run after a change of text, caret, focus,
 * font or rectangle. m_firstVisible carries over from one Recalc to the next, which makes the text
 * scroll in steps.
 */
#include "ui/SingleLineTextModel.h"

#include "ui/MeasuringDC.h"

#include "platform/GdiObjects.h"
#include "platform/GdiText.h"

#include <algorithm>

namespace {

constexpr int kStepBack = 2;
constexpr int kStepForward = 3;

} // namespace

void CSingleLineTextModel::Reset()
{
    m_visibleText.Empty();
    m_firstVisible = 0;
    CTextModel::Reset();
}

void CSingleLineTextModel::SetDisplayText(LPCWSTR text)
{
    const CString shown = text != nullptr ? CString(text) : CString();
    m_visibleText = m_password != 0 ? CString(kMaskChar, shown.GetLength()) : shown;
    if (shown.IsEmpty()) {
        m_visibleText.Empty();
    }
}

CString CSingleLineTextModel::MaskText(const CString& text, int clearIndex) const
{
    if (m_password == 0 || text.IsEmpty()) {
        return text;
    }
    CString masked(kMaskChar, text.GetLength());
    // The index is -1 for a caret at the start or a field without focus; every character then
    // stays masked.
    if (clearIndex >= 0 && clearIndex < text.GetLength()) {
        masked.SetAt(clearIndex, text[clearIndex]);
    }
    return masked;
}

void CSingleLineTextModel::Recalc()
{
    CMeasuringDC measuring(m_font);
    const int caret = ClampedCaret();
    const int composition = ClampedComposition();
    // The character just typed shows only while the member types: an unfocused field (the focus
    // went to a button, a box came over the form) shows circles only.
    const CString display = MaskText(m_text, m_focused != 0 ? caret - 1 : -1);
    // Measured as drawn: a password's dots are wider than most characters they hide.
    m_firstVisible = ChooseFirstVisible(measuring, display, caret, composition);
    const int width = m_rect.right - m_rect.left;
    const CString rest = display.Mid(m_firstVisible);
    m_visibleText = rest.Left(measuring.CountFittingChars(rest, width));
    const SIZE caretExtent = measuring.MeasurePrefix(m_visibleText, caret - m_firstVisible);
    m_caretX = caretExtent.cx;
    m_caretHeight = caretExtent.cy;
    MeasureComposition(measuring, m_text, caret);
}

int CSingleLineTextModel::ChooseFirstVisible(const CMeasuringDC& measuring, const CString& shown, int caret,
                                             int composition) const
{
    const int width = m_rect.right - m_rect.left;
    const int length = shown.GetLength();
    // The text may have become shorter since the last Recalc, so the old start is capped at its
    // length.
    int first = std::min(m_firstVisible, length);
    // With first at 5 and the caret at 5 the result is 3; with the caret at 1 it is 1.
    if (caret <= first) {
        // Never right of the caret, even when the caret jumped far to the left.
        return std::min(std::max(first - kStepBack, 0), caret);
    }
    // Equality counts as fitting because the caret may stand just behind the last visible
    // character.
    if (first + measuring.CountFittingChars(shown.Mid(first), width) >= caret + composition) {
        return first;
    }
    // Example: 30 characters, 10 fitting, first 0 and caret 11. The first step gives next 3, which
    // shows up to 13, so 3 is returned.
    while (first < length) {
        const int next = first + kStepForward;
        // A step past the end measures nothing; the test below then aligns the end of the text
        // with the right edge.
        const int fitting = next < length ? measuring.CountFittingChars(shown.Mid(next), width) : 0;
        if (next + fitting >= length) {
            return length - measuring.CountFittingTail(shown, width);
        }
        if (caret + composition < next + fitting) {
            return next;
        }
        first = next;
    }
    return first;
}

void CSingleLineTextModel::DrawText(CDC* dc, const RECT* r)
{
    // Without a font of its own the text uses the one already selected in the DC, and there is
    // nothing to restore.
    HGDIOBJ oldFont = m_font != nullptr ? ::SelectObject(*dc, m_font) : nullptr;
    PrepareTextDrawing(dc);
    const CString& shown = (m_focused == 0 && m_visibleText.IsEmpty()) ? m_placeholder : m_visibleText;
    RECT area = *r;
    ::DrawTextW(*dc, shown.GetString(), shown.GetLength(), &area, m_format);
    if (oldFont != nullptr) {
        ::SelectObject(*dc, oldFont);
    }
}

void CSingleLineTextModel::DrawCaret(CDC* dc, const RECT* r)
{
    if (m_focused == 0) {
        return;
    }
    DrawCaretBlock(dc, r->left + m_caretX, r->top);
}
