/*
 * Sets out one entry's heading from left to right, each part starting where the measured width of
 * the parts before it ends. The owner fills the public fields before creation; OnCreate reads
 * them, fetches the pictures and creates the labels and the button. Paint draws the line picture,
 * the new mark and the kind icon itself, then the children over them, so its icon positions must
 * agree with the offsets OnCreate reserved.
 */
#include "ui/EntryHeaderRow.h"

#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/RowParts.h"
#include "ui/RowText.h"
#include "ui/TextWrapping.h"

int CEntryHeaderRow::GetKindImage(int kind)
{
    switch (kind) {
    case 1:
        return 696;
    case 2:
        return 687;
    case 3:
        return 703;
    case 4:
        return 691;
    default:
        return 0;
    }
}

bool CEntryHeaderRow::OnCreate()
{
    // Fetched for an old entry too, because Paint centres the kind icon by this picture's height.
    m_newMarkImage = GetSourceImage(kNewMarkImage, 0);
    COLORREF background = 0xE7E7E7;
    int c = 0;
    if (m_newMark != 0) {
        background = 0xD5EFFF;
        c = GetImageSize(m_newMarkImage).cx + 5;
    }
    const int kindImage = GetKindImage(m_kind);
    m_kindIcon = kindImage != 0 ? GetSourceImage(kindImage, background) : nullptr;
    // With a mark 20 wide and an icon 30 wide, c is 55 here: Paint puts the icon at 30 to 60 and
    // the name starts at 65.
    c += GetImageSize(m_kindIcon).cx;

    SetUpRowLabel(m_nameLabel, m_nameStyle, GetRowFont(24), 0x9B7B4B, DT_VCENTER, 0, 0, m_name);
    m_nameLabel.Create(1, c + 10, 0, 310, 51);
    AddChild(&m_nameLabel);
    c += MeasureTextWidth(GetRowFont(24), m_name);

    if (!m_subText.IsEmpty()) {
        SetUpRowLabel(m_subTextLabel, m_subTextStyle, GetRowFont(20), 0x71706D, DT_VCENTER, 0, 0, m_subText);
        // The right edge stays at 320 whatever c is: c 155 gives x 165 and width 155.
        m_subTextLabel.Create(2, c + 10, 0, 310 - c, 51);
        AddChild(&m_subTextLabel);
        c += MeasureTextWidth(GetRowFont(20), m_subText);
    }

    m_smallButton.Create(4, c + 20, 6, 31, 33);
    SetButtonImagePair(m_smallButton, 607, 608, background);
    AddChild(&m_smallButton);

    const int dateWidth = MeasureTextWidth(GetRowFont(20), m_date);
    SetUpRowLabel(m_dateLabel, m_dateStyle, GetRowFont(20), m_dateHighlighted != 0 ? 0x3472DB : 0x71706D,
                  DT_RIGHT | DT_VCENTER, 0, 0, m_date);
    // Ends 10 pixels before the row's right edge: in a row 450 wide, a date of 90 starts at 350.
    m_dateLabel.Create(3, GetWidth() - dateWidth - 10, 0, dateWidth, 51);
    AddChild(&m_dateLabel);
    return true;
}

void CEntryHeaderRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    const SIZE mark = GetImageSize(m_newMarkImage);
    int iconX = 5;
    if (m_newMark != 0 && m_newMarkImage != nullptr) {
        if (CImage* line = GetSourceImage(673, kScreenGrey)) {
            line->Draw(dc, x, y, 0);
        }
        m_newMarkImage->Draw(dc, x + 5, y + (GetHeight() - mark.cy) / 2, 0);
        iconX = mark.cx + 10;
    } else if (CImage* line = GetSourceImage(672, kScreenGrey)) {
        line->Draw(dc, x, y, 0);
    }
    // Centred as the new mark is, whatever the icon's own height.
    if (m_kindIcon != nullptr) {
        m_kindIcon->Draw(dc, x + iconX, y + (GetHeight() - mark.cy) / 2, 0);
    }
    CContainer::Paint(dc, clip, x, y);
}
