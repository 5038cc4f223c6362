/*
 * Draws a menu button's picture and lays its caption over it, choosing between two placements by
 * the caption's measured width plus an optional extra.
 */
#include "ui/BlogMenuButton.h"

#include "ui/ImageSource.h"
#include "ui/MenuButtonText.h"
#include "ui/Palette.h"

void SetMenuButtonImages(CImageButton* button)
{
    button->SetImages(GetSourceImage(711, kScreenGrey), GetSourceImage(712, kScreenGrey), nullptr, nullptr);
}

bool CBlogMenuButton::OnCreate()
{
    SetMenuButtonImages(this);
    return true;
}

int CBlogMenuButton::Setup(int id, int x, int y, const CString& caption, int wide)
{
    Create(id, x, y, kWidth, kHeight);
    m_caption = caption;
    m_wide = wide;
    return 1;
}

void CBlogMenuButton::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    CImageButton::Paint(dc, clip, x, y);
    const CMenuCaptionFont font(dc);
    // The extra counts towards the limit: a caption of 160 becomes 187 and stays on the centre
    // line, while one of 170 becomes 197, above 192, and takes the lower placement.
    const int width = MeasureCaptionPiece(dc, m_caption) + (m_wide != 0 ? kWideExtra : 0);
    const int right = x + GetWidth();
    const int bottom = y + GetHeight();
    if (width <= kOneLineWidth) {
        // The left edge is computed here instead of using DT_CENTER, so that the extra takes part
        // in the centring: 187 in a 222 wide button starts at x + 17.
        DrawCaptionPiece(dc, m_caption, 0x575655, DT_SINGLELINE | DT_VCENTER, x + (GetWidth() - width) / 2, y,
                         right, bottom);
    } else {
        DrawCaptionPiece(dc, m_caption, 0x575655, DT_SINGLELINE | DT_CENTER, x, y + 15, right, bottom);
    }
}
