/*
 * Sizes the row to its wrapped text during OnCreate, so SetText has to come first; Paint then
 * draws the scaled background under the label.
 */
#include "ui/NoteRow.h"

#include "ui/Palette.h"
#include "ui/RowText.h"
#include "ui/TextWrapping.h"

bool CNoteRow::OnCreate()
{
    SetUpRowLabel(m_textLabel, m_textStyle, GetRowFont(24), kDarkText, DT_VCENTER, 0, 40, m_text);
    m_textLabel.Create(2, 10, 23, 420, 20);
    m_textLabel.FitHeight();
    AddChild(&m_textLabel);
    // Two lines give 40 * 2 + 72 = 152. This comes before the background is scaled to the row's
    // height.
    m_rect.bottom = 40 * CountWrappedLines(GetRowFont(24), m_text, 430) + 72;
    ScaleSourceImage(746, &m_background, GetWidth(), GetHeight());
    return true;
}

void CNoteRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    m_background.Draw(dc, x, y, 0);
    CContainer::Paint(dc, clip, x, y);
}
