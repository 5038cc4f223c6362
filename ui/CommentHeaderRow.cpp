/*
 * Lays out one line at creation with a running left edge: the new mark, the kind icon and the name
 * each push on what follows, while the date is placed from the right edge. The texts become child
 * labels, but the pictures are only fetched there and are drawn in Paint, which works out their
 * positions by itself, so a change to the spacing has to be made in both.
 */
#include "ui/CommentHeaderRow.h"

#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/RowText.h"
#include "ui/TextWrapping.h"

namespace {

constexpr int kImageNewMark = 680;
constexpr int kImageLine = 672;
constexpr int kImageNewLine = 673;
constexpr COLORREF kIconBackground = 0xE7E7E7;
constexpr COLORREF kNewIconBackground = 0xD5EFFF;
constexpr COLORREF kNameColor = 0x9B7B4B;
// One more than the 50 the comment row gives the header: without padding, adding a label grows the
// header to 51, which is where the comment's body starts.
constexpr int kHeight = 51;

int GetKindImage(int kind)
{
    static constexpr int kIcons[] = {696, 686, 687, 703, 691};
    return kind >= 1 && kind <= 5 ? kIcons[kind - 1] : -1;
}

} // namespace

CCommentHeaderRow::~CCommentHeaderRow()
{
    // The labels are members: the child list must not outlive them.
    m_children.RemoveAll();
}

bool CCommentHeaderRow::OnCreate()
{
    m_newMarkImage = GetSourceImage(kImageNewMark, 0);
    int left = 0;
    COLORREF iconBackground = kIconBackground;
    if (m_newMark != 0) {
        iconBackground = kNewIconBackground;
        left = GetImageSize(m_newMarkImage).cx + 5;
    }
    const int kindImage = GetKindImage(m_kind);
    m_kindIcon = kindImage >= 0 ? GetSourceImage(kindImage, iconBackground) : nullptr;
    left += GetImageSize(m_kindIcon).cx;

    SetUpRowLabel(m_nameLabel, m_nameStyle, GetRowFont(24), kNameColor, DT_VCENTER, 0, 0, m_name);
    left += PlaceLabel(m_nameLabel, kNameId, left + 10, 310);
    if (!m_subText.IsEmpty()) {
        SetUpRowLabel(m_subTextLabel, m_subTextStyle, GetRowFont(20), kDateText, DT_VCENTER, 0, 0, m_subText);
        // The label gets narrower as the name gets longer, so its right edge stays at 320: with
        // left at 150 it starts at 160 and is 160 wide.
        PlaceLabel(m_subTextLabel, kSubTextId, left + 10, 310 - left);
    }
    SetUpRowLabel(m_dateLabel, m_dateStyle, GetRowFont(20), m_dateHighlighted != 0 ? kLinkBlue : kDateText,
                  DT_RIGHT | DT_VCENTER, 0, 0, m_date);
    // The font is read from the label, so the label must be set up before this. A date 80 wide in
    // a header of 450 starts at 360 and ends at 440.
    const int dateWidth = MeasureTextWidth(m_dateLabel.m_font, m_date);
    PlaceLabel(m_dateLabel, kDateId, GetWidth() - dateWidth - 10, dateWidth);
    return true;
}

// Creates and adds the label as high as the header; returns the width of its text.
int CCommentHeaderRow::PlaceLabel(CLabel& label, int id, int left, int width)
{
    label.Create(id, left, 0, width, kHeight);
    AddChild(&label);
    return MeasureTextWidth(label.m_font, label.m_text);
}

void CCommentHeaderRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    int iconLeft = 5;
    if (m_newMark != 0 && m_newMarkImage != nullptr) {
        if (CImage* line = GetSourceImage(kImageNewLine, kScreenGrey)) {
            line->Draw(dc, x, y, 0);
        }
        m_newMarkImage->Draw(dc, x + 5, y + (GetHeight() - GetImageSize(m_newMarkImage).cy) / 2, 0);
        // The mark starts at 5 and has 5 free pixels behind it. OnCreate adds only 5 to the mark's
        // width and then 10 before the name, which leaves 5 pixels between icon and name.
        iconLeft = GetImageSize(m_newMarkImage).cx + 10;
    } else if (CImage* line = GetSourceImage(kImageLine, kScreenGrey)) {
        line->Draw(dc, x, y, 0);
    }
    if (m_kindIcon != nullptr) {
        m_kindIcon->Draw(dc, x + iconLeft, y + (GetHeight() - GetImageSize(m_newMarkImage).cy) / 2, 0);
    }
    CContainer::Paint(dc, clip, x, y);
}
