/*
 * Wraps a text into display lines and shows each in a label of its own. OnCreate settles the row's
 * height from the line count, so SetText comes before creation and SetBackgroundForFlag, which
 * scales to the current size, after it.
 */
#include "ui/EntryBodyRow.h"

#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/RowText.h"
#include "ui/TextWrapping.h"

CEntryBodyRow::~CEntryBodyRow()
{
    m_lines.DeleteAll();
}

bool CEntryBodyRow::OnCreate()
{
    CSimpleArray<CString> lines;
    const int count = WrapTextLines(GetRowFont(24), m_text, kTextWidth, &lines);
    // Three lines give 152 pixels: the labels start at 21, 61 and 101, and the last ends at 141.
    m_rect.bottom = m_rect.top + count * kLinePitch + 32;
    for (int i = 0; i < count; ++i) {
        auto* label = m_lines.Add(new CLabel);
        SetUpRowLabel(*label, m_textStyle, GetRowFont(24), kDarkText, DT_VCENTER, 0, 0, lines[i]);
        label->Create(i + 1, 10, 21 + kLinePitch * i, kTextWidth, kLinePitch);
        AddChild(label);
    }
    return true;
}

void CEntryBodyRow::Release()
{
    // Runs first, while the labels it knows as children still exist.
    CContainer::Release();
    m_lines.DeleteAll();
}

void CEntryBodyRow::SetBackgroundForFlag()
{
    ScaleSourceImage(m_tinted != 0 ? 747 : 746, &m_background, GetWidth(), GetHeight());
}

void CEntryBodyRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    m_background.Draw(dc, x, y, 0);
    CContainer::Paint(dc, clip, x, y);
}
