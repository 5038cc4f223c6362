#include "ui/CommentReplyRow.h"

#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/RowParts.h"
#include "ui/RowText.h"
#include "ui/TextWrapping.h"

namespace {

constexpr int kImageMark = 682;
constexpr int kImageReplyIcon = 671;
constexpr int kImageRow = 746;
constexpr int kImageTopLine = 665;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kLineHeight = 40;
constexpr int kTextWidth = 420;

} // namespace

CCommentReplyRow::~CCommentReplyRow()
{
    // The children are members: the child list must not outlive them.
    m_children.RemoveAll();
}

bool CCommentReplyRow::OnCreate()
{
    m_markImage = GetSourceImage(kImageMark, kWhite);
    m_replyIcon = GetSourceImage(kImageReplyIcon, kWhite);
    int left = GetImageSize(m_replyIcon).cx;
    if (m_marked != 0) {
        left += GetImageSize(m_markImage).cx + 10;
    }
    StyleRowLabel(m_nameLabel, &CFontTable::GetFont24, 0xB29973, DT_VCENTER, 0);
    m_nameLabel.m_text = m_name;
    m_nameLabel.Create(kNameId, left, 20, 430 - left, 24);
    AddChild(&m_nameLabel);

    PlaceText();

    StyleRowLabel(m_dateLabel, &CFontTable::GetFont20, 0x71706D, DT_RIGHT | DT_VCENTER, 0);
    m_dateLabel.m_text = m_date;
    const int dateWidth = MeasureTextWidth(m_dateLabel.m_font, m_date);
    m_dateLabel.Create(kDateId, GetWidth() - dateWidth - 10, GetHeight() - 30, dateWidth, 30);
    AddChild(&m_dateLabel);

    m_rowButton.Create(kRowButtonId, 0, 0, GetWidth(), GetHeight());
    AddChild(&m_rowButton);
    if (m_mode == kDeleteMode) {
        m_rect.bottom += 65;
        m_checkBox.SetImages(GetSourceImage(655, kWhite), GetSourceImage(656, kWhite), nullptr, nullptr);
        m_checkBox.Create(kCheckBoxId, 379, m_rect.bottom - 65, 41, 41);
        AddChild(&m_checkBox);
    }
    return true;
}

// The text label fits its height to the text; the row ends 26 pixels below its last line, at an
// absolute bottom edge as the screens' rows expect. The lines are counted as the label draws
// them (420 wide, breaks included), so that no line runs into the date.
void CCommentReplyRow::PlaceText()
{
    m_textStyle = MakeTransparentStyle(m_marked != 0 ? 0x26546C : kDarkText, DT_VCENTER);
    m_textStyle.m_lineSpacing = kLineHeight;
    m_textLabel.SetTextStyle(&m_textStyle);
    m_textLabel.m_font = GetTableFont(&CFontTable::GetFont24);
    m_textLabel.m_transparent = 1;
    m_textLabel.m_text = m_text;
    m_textLabel.Create(kTextId, 10, 51, kTextWidth, 20);
    m_textLabel.FitHeight();
    AddChild(&m_textLabel);
    const int lines = CountStyledLines(m_textStyle, m_textLabel.m_font, kTextWidth, m_text);
    m_rect.bottom = kLineHeight * lines + 77;
}

void CCommentReplyRow::SetChecked(int checked, int notify)
{
    m_checkBox.SetChecked(checked, notify);
}

bool CCommentReplyRow::IsChecked() const
{
    return m_mode == kDeleteMode && m_checkBox.IsChecked();
}

void CCommentReplyRow::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    // The background image's top line, stretched down the whole row.
    if (CImage* background = GetSourceImage(kImageRow, 0)) {
        const RECT source{0, 0, GetImageSize(background).cx, 1};
        const RECT destination{x, y, x + GetImageSize(background).cx, y + GetHeight()};
        background->DrawStretched(dc->m_hDC, &destination, &source);
    }
    if (CImage* line = GetSourceImage(kImageTopLine, 0)) {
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

void CCommentReplyRow::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender->m_id == kRowButtonId || sender->m_id == kCheckBoxId) {
        m_tapped.Call(sender->m_id == kRowButtonId ? ERowPart::Row : ERowPart::CheckBox);
    }
}
