/*
 * Shows a count and its caption as two labels that are centred together as one group over a band
 * image. OnCreate measures both texts and places the labels, so m_count and the caption have to be
 * set before the row is created. Paint draws the band first and then lets the container draw the
 * labels over it.
 */
#include "ui/CountCaptionRow.h"

#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/RowParts.h"
#include "ui/TextWrapping.h"

namespace {

constexpr UINT kFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

} // namespace

CCountCaptionRow::~CCountCaptionRow()
{
    // The labels are members: the child list must not outlive them.
    m_children.RemoveAll();
}

bool CCountCaptionRow::OnCreate()
{
    if (m_caption.IsEmpty()) {
        m_caption = u" 건의 방명록 새글  ";
    }
    CString countText;
    countText.Format(u"%d", m_count);
    const HFONT font = GetTableFont(&CFontTable::GetFont26);
    const int countWidth = MeasureTextWidth(font, countText);
    const int captionWidth = MeasureTextWidth(font, m_caption);
    // The space left over is split evenly. In a row 480 wide with a count of 20 and a caption of
    // 200, left is 130, the count spans 130 to 150 and the caption 150 to 350.
    const int left = (GetWidth() - captionWidth - countWidth) / 2;

    StyleRowLabel(m_countLabel, &CFontTable::GetFont26, 0x3472DB, kFormat, 0);
    m_countLabel.m_text = countText;
    const RECT countRect{left, 24, left + countWidth, 52};
    m_countLabel.CreateFromRect(kCountId, &countRect);

    StyleRowLabel(m_captionLabel, &CFontTable::GetFont26, 0x71706D, kFormat, 0);
    m_captionLabel.m_text = m_caption;
    const RECT captionRect{countRect.right, 24, countRect.right + captionWidth, 52};
    m_captionLabel.CreateFromRect(kCaptionId, &captionRect);
    return AddChildren(*this, {&m_countLabel, &m_captionLabel});
}

void CCountCaptionRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (CImage* band = GetSourceImage(290, kScreenGrey)) {
        band->Draw(dc, x, y, 0);
    }
    CContainer::Paint(dc, clip, x, y);
}
