// CMultiLineTextModel: text wrapped into lines by pixel width. The text is split into paragraphs
// at each CR LF; each paragraph is cut into lines of as many characters as fit the width (at
// least one, so that a model narrower than a character still ends); a paragraph's CR LF stays at
// the end of its last line, so the line lengths add up to the text's length. Lines are drawn
// only while the model is focused. After each layout the line listener, if any, hears on which
// line the caret is.
#pragma once

#include "ui/TextModel.h"

#include "platform/SimpleArray.h"

class CMeasuringDC;

class CMultiLineTextModel : public CTextModel
{
public:
    CMultiLineTextModel() = default;
    explicit CMultiLineTextModel(const CTextModel& other) : CTextModel(other) {}
    ~CMultiLineTextModel() override = default;

    void Reset() override;
    void Recalc() override;
    void DrawText(CDC* dc, const RECT* r) override;
    // Only while focused: the block at the caret's line, placed in r as the model rectangle is
    // placed in its parent.
    void DrawCaret(CDC* dc, const RECT* r) override;
    bool IsMultiLine() const override { return true; }
    void DrawCaretAt(CDC* dc, const RECT* r) override;

    // The text in pieces ending with CR LF, and the rest (possibly empty) as the last piece.
    static void SplitParagraphs(const CString& text, CSimpleArray<CString>& paragraphs);
    // The text height of the font, measured once.
    int GetLineHeight(HDC dc);

    int GetLineCount() const { return m_lines.GetSize(); }
    const CString& GetLine(int index) const { return m_lines[index]; }
    // The caret's line (0 for the first; the line count when the caret is past every line) and
    // column, as found by the last layout.
    int GetCaretLine() const { return m_caretLine; }
    int GetCaretColumn() const { return m_caretColumn; }

private:
    void WrapParagraph(const CMeasuringDC& measuring, const CString& paragraph, int width);
    void LocateCaret(int index);

    CSimpleArray<CString> m_lines;
    int m_lineHeight = 0; // 0: not measured yet
    int m_caretLine = 0;
    int m_caretColumn = 0;
};
