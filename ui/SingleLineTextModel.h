// CSingleLineTextModel: one line of text that scrolls sideways to keep the caret shown. While the
// caret moves right past the right edge, the first visible character advances 3 at a time (the
// end of the text then touching the right edge); when the caret reaches the first visible
// character it moves back 2, and never stays right of the caret. In password mode every
// character is drawn as a black circle, except, while the field has the focus, the one just
// before the caret.
#pragma once

#include "ui/TextModel.h"

class CMeasuringDC;

class CSingleLineTextModel : public CTextModel
{
public:
    CSingleLineTextModel() = default;
    explicit CSingleLineTextModel(const CTextModel& other) : CTextModel(other) {}
    ~CSingleLineTextModel() override = default;

    void Reset() override;
    void Recalc() override;
    // The visible text; the placeholder instead while unfocused and nothing is visible.
    void DrawText(CDC* dc, const RECT* r) override;
    // Only while focused: the block at the caret x on the top of r.
    void DrawCaret(CDC* dc, const RECT* r) override;
    bool IsMultiLine() const override { return false; }
    void SetDisplayText(LPCWSTR text) override;

    const CString& GetVisibleText() const { return m_visibleText; }
    int GetFirstVisible() const { return m_firstVisible; }

private:
    CString MaskText(const CString& text, int clearIndex) const;
    int ChooseFirstVisible(const CMeasuringDC& measuring, const CString& shown, int caret,
                           int composition) const;

    CString m_visibleText;
    int m_firstVisible = 0;
};
