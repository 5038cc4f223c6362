/*
 * Builds and paints one reply row whose height follows from its wrapped text. OnCreate works from
 * top to bottom, since the date, the check box and the background take their place or size from
 * m_rect.bottom. It reads the name, text, date, mark and mode, so their setters must run before
 * creation. Later, OnCommand turns a click of the check box into a call of m_tapped.
 */
#include "ui/ReplyRow.h"

#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/RowText.h"
#include "ui/TextWrapping.h"

bool CReplyRow::OnCreate()
{
    m_markImage = GetSourceImage(682, 0xFFFFFF);
    m_replyIcon = GetSourceImage(671, 0xFFFFFF);
    int a = GetImageSize(m_replyIcon).cx;
    if (m_marked != 0) {
        // Paint puts the mark at icon width + 2, so the 10 leaves 8 pixels between mark and name.
        a += GetImageSize(m_markImage).cx + 10;
    }
    SetUpRowLabel(m_nameLabel, m_nameStyle, GetRowFont(24), 0xB29973, DT_VCENTER, 0, 0, m_name);
    m_nameLabel.Create(1, a, 20, 430 - a, 24);
    AddChild(&m_nameLabel);

    SetUpRowLabel(m_textLabel, m_textStyle, GetRowFont(24), m_marked != 0 ? 0x26546C : kDarkText, DT_VCENTER,
                  0, 40, m_text);
    m_textLabel.Create(2, 10, 51, 430, 20);
    m_textLabel.FitHeight();
    AddChild(&m_textLabel);

    // The line count must use the text label's font and width. Three lines give 40 * 3 + 77 = 197.
    m_rect.bottom = 40 * CountWrappedLines(GetRowFont(24), m_text, 430) + 77;
    const int dateWidth = MeasureTextWidth(GetRowFont(20), m_date);
    SetUpRowLabel(m_dateLabel, m_dateStyle, GetRowFont(20), 0x71706D, DT_RIGHT | DT_VCENTER, 0, 0, m_date);
    m_dateLabel.Create(3, GetWidth() - dateWidth - 10, GetHeight() - 30, dateWidth, 30);
    AddChild(&m_dateLabel);

    if (m_mode == kDeleteMode) {
        // The date, already placed, stays above the added strip. With a top of 15 and three lines
        // the bottom is now 262, the row 247 high, and the box spans 197 to 238.
        m_rect.bottom += 65;
        m_deleteBox.SetImages(GetSourceImage(655, 0xFFFFFF), GetSourceImage(656, 0xFFFFFF), nullptr, nullptr);
        m_deleteBox.Create(kCheckBoxId, 379, m_rect.bottom - 65, 41, 41);
        AddChild(&m_deleteBox);
    }
    ScaleSourceImage(746, &m_background, GetWidth(), GetHeight());
    return true;
}

void CReplyRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    m_background.Draw(dc, x, y, 0);
    if (CImage* line = GetSourceImage(665, 0)) {
        line->Draw(dc, x, y, 0);
    }
    if (m_replyIcon != nullptr) {
        m_replyIcon->Draw(dc, x + 2, y + 20, 0);
    }
    if (m_marked != 0 && m_markImage != nullptr) {
        m_markImage->Draw(dc, x + GetImageSize(m_replyIcon).cx + 2, y + 14, 0);
    }
    CContainer::Paint(dc, clip, x, y);
}

void CReplyRow::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    // The check box is the one child that reports a tap.
    if (sender != nullptr && sender->m_id == kCheckBoxId) {
        m_tapped.Call(ERowPart::CheckBox);
    }
}

void CReplyRow::SetChecked(int checked)
{
    if (m_mode == kDeleteMode) {
        m_deleteBox.SetChecked(checked, 1);
    }
}
