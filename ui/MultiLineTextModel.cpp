/*
 * Breaks text into display lines and finds the caret among them. Recalc rebuilds m_lines from
 * m_text, then locates the caret, then measures its position, and each step needs the one before.
 * The drawing methods only read these results, so Recalc must run after a change of text, font or
 * rectangle.
 */
#include "ui/MultiLineTextModel.h"

#include "ui/LineCountListener.h"
#include "ui/MeasuringDC.h"

#include "platform/GdiObjects.h"
#include "platform/GdiText.h"

#include <algorithm>

namespace {

const WCHAR kLineBreak[] = u"\r\n";

bool EndsWithLineBreak(const CString& text, int end)
{
    return end >= 2 && text[end - 2] == u'\r' && text[end - 1] == u'\n';
}

} // namespace

void CMultiLineTextModel::Reset()
{
    m_lines.RemoveAll();
    m_lineHeight = 0;
    CTextModel::Reset();
}

void CMultiLineTextModel::SplitParagraphs(const CString& text, CSimpleArray<CString>& paragraphs)
{
    paragraphs.RemoveAll();
    int start = 0;
    for (int found = text.Find(kLineBreak); found >= 0; found = text.Find(kLineBreak, start)) {
        // The break stays with its paragraph, and the rest is added even when empty: "ab\r\n"
        // gives "ab\r\n" and "", so the caret has a line after the break.
        paragraphs.Add(text.Mid(start, found + 2 - start));
        start = found + 2;
    }
    paragraphs.Add(text.Mid(start));
}

int CMultiLineTextModel::GetLineHeight(HDC dc)
{
    // The height is kept until Reset. A failed query leaves 0, so the next call asks again.
    if (m_lineHeight == 0) {
        TEXTMETRICW metrics{};
        if (::GetTextMetricsW(dc, &metrics)) {
            m_lineHeight = metrics.tmHeight;
        }
    }
    return m_lineHeight;
}

void CMultiLineTextModel::WrapParagraph(const CMeasuringDC& measuring, const CString& paragraph, int width)
{
    const bool hasBreak = EndsWithLineBreak(paragraph, paragraph.GetLength());
    CString body = paragraph;
    body.Remove(u'\r');
    body.Remove(u'\n');
    if (body.IsEmpty()) {
        // An empty paragraph still needs a line, both to show and for the break added below.
        m_lines.Add(CString());
    }
    for (int start = 0; start < body.GetLength();) {
        const CString rest = body.Mid(start);
        // At least one character is taken, or a width narrower than a character would loop
        // forever.
        const int count = std::max(1, measuring.CountFittingChars(rest, width));
        m_lines.Add(rest.Left(count));
        start += count;
    }
    if (hasBreak) {
        // The break goes back on because LocateCaret adds up line lengths to match text positions.
        CString last = m_lines[m_lines.GetSize() - 1] + kLineBreak;
        m_lines.SetAtIndex(m_lines.GetSize() - 1, last);
    }
}

void CMultiLineTextModel::Recalc()
{
    CMeasuringDC measuring(m_font);
    const int width = m_rect.right - m_rect.left;
    CSimpleArray<CString> paragraphs;
    SplitParagraphs(m_text, paragraphs);
    m_lines.RemoveAll();
    for (int i = 0; i < paragraphs.GetSize(); ++i) {
        WrapParagraph(measuring, paragraphs[i], width);
    }
    LocateCaret(ClampedCaret());

    const CString caretLine = m_caretLine < m_lines.GetSize() ? m_lines[m_caretLine] : CString();
    m_caretY = m_rect.top + m_caretLine * (GetLineHeight(measuring) + m_lineSpacing);
    const SIZE extent = measuring.MeasurePrefix(caretLine, m_caretColumn);
    m_caretX = extent.cx;
    m_caretHeight = extent.cy;
    MeasureComposition(measuring, caretLine, m_caretColumn);
}

void CMultiLineTextModel::LocateCaret(int index)
{
    m_caretLine = m_lines.GetSize();
    m_caretColumn = 0;
    int start = 0;
    for (int i = 0; i < m_lines.GetSize(); ++i) {
        const int end = start + m_lines[i].GetLength();
        if (end >= index) {
            m_caretLine = i;
            m_caretColumn = index - start;
            if (EndsWithLineBreak(m_text, index) && index == end) {
                m_caretLine = i + 1;
                m_caretColumn = 0;
            }
            break;
        }
        start = end;
    }
    if (m_lineListener != nullptr) {
        m_lineListener->OnLineCountChanged(m_caretLine + 1, m_caretY);
    }
}

void CMultiLineTextModel::DrawText(CDC* dc, const RECT* r)
{
    if (m_focused == 0) {
        return;
    }
    HGDIOBJ oldFont = m_font != nullptr ? ::SelectObject(*dc, m_font) : nullptr;
    PrepareTextDrawing(dc);
    const int height = GetLineHeight(*dc);
    const int half = m_lineSpacing / 2;
    int y = r->top;
    for (int i = 0; i < m_lines.GetSize(); ++i) {
        // With height 20 and spacing 4 the text starts 2 down and the next row begins at 24.
        RECT line{r->left, y + half, r->right, y + half + height + half};
        ::DrawTextW(*dc, m_lines[i].GetString(), m_lines[i].GetLength(), &line, m_format);
        y = line.bottom;
    }
    if (oldFont != nullptr) {
        ::SelectObject(*dc, oldFont);
    }
}

void CMultiLineTextModel::DrawCaret(CDC* dc, const RECT* r)
{
    if (m_focused == 0) {
        return;
    }
    // m_caretY includes m_rect.top, so that is taken off before r->top is added.
    DrawCaretBlock(dc, r->left + m_caretX, r->top + (m_caretY - m_rect.top) + m_lineSpacing / 2);
}

void CMultiLineTextModel::DrawCaretAt(CDC* dc, const RECT* r)
{
    if (m_focused == 0) {
        return;
    }
    DrawCaretBlock(dc, r->left + m_caretX, r->top + m_lineSpacing / 2 + m_caretY);
}
