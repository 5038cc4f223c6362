// CEditFieldRow: a write-form row that shows a field's name over its value (or a hint) in a
// pressable text box on a three-part background: "날짜", "내용", "폴더", a photo's title. The text
// box grows to its text, and the row with it, keeping a free band of 18 pixels under the box.
// A tap on the box calls the row's m_tapped, where the owner opens whatever edits the field.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/FormRow.h"
#include "ui/TextBox.h"

class CEditFieldRow : public CFormRow
{
public:
    static constexpr int kTextBoxId = 1;
    static constexpr int kBandBelow = 18;

    CEditFieldRow() = default;
    ~CEditFieldRow() override = default;

    bool OnCreate() override;
    // The container's painting, then the separator line on the row's last pixel row (the rows'
    // parents hold their children to their areas, so a line under the row would not show).
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    CCommandCallback<> m_tapped; // a tap on the box

    // The text box's top, middle and bottom pictures of the image source, asked on the row grey.
    void SetImages(int top, int middle, int bottom);
    // The box's text and its look: the font, the colour (a value's dark text or a hint's pale
    // one), margin on both sides and the DrawText format.
    void SetText(const CString& text, HFONT font, COLORREF color, int margin, UINT format);

    CTextBox& GetTextBox() { return m_textBox; }

    int m_arrow = 0; // 1: the text box shows its arrow mark (SetFormRowArrow)

private:
    CTextBox m_textBox;
};

// Gives the row's text box the arrow mark from its next creation on; returns the row.
CEditFieldRow* SetFormRowArrow(CEditFieldRow* row);
