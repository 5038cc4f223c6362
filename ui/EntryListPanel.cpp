/*
 * Prepares a list group's caption and draws the line that closes the group. SetCaption must come
 * before creation, as OnCreate sizes the caption label from the text. OnCreate also installs the
 * bottom line as the panel's post-paint, which looks at the children present at each painting, so
 * rows may be added later.
 */
#include "ui/EntryListPanel.h"

#include "ui/GuestbookEntryRow.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/Palette.h"
#include "ui/RowText.h"

bool CEntryListPanel::OnCreate()
{
    int height = 0;
    if (!m_caption.IsEmpty()) {
        m_captionLabel.SetStyle(GetRowFont(20), kScreenGrey, DT_VCENTER, 0, 0, 0, 0);
        m_captionLabel.SetImage(GetSourceImage(713, kScreenGrey));
        // 16 pixels in from the strip's left end; a margin taking the text 16 pixels out of the
        // label would cut its first characters off.
        m_captionLabel.m_marginLeft = kCaptionIndent;
        m_captionLabel.m_text = m_caption;
        height = 39;
    }
    m_captionLabel.m_transparent = 1;
    // Created even without a caption, with height 0, so that the child count below can take the
    // first child for granted.
    m_captionLabel.Create(1, 0, 20, 450, height);
    AddChild(&m_captionLabel);
    m_postPaint = DrawEntryListBottomLine;
    return true;
}

void DrawEntryListBottomLine(CControl* control, CDC* dc, const RECT* /*clip*/, int x, int y)
{
    auto* panel = dynamic_cast<CContainer*>(control);
    // One child is the caption label alone, so the list has no row to close.
    if (panel == nullptr || panel->GetChildCount() < 2) {
        return;
    }
    const auto* last = dynamic_cast<const CGuestbookEntryRow*>(panel->GetChildren().GetTail());
    const bool tinted = last != nullptr && last->m_id == CGuestbookEntryRow::kId && last->IsTinted() != 0;
    CImage* line = GetSourceImage(tinted ? 745 : 744, kScreenGrey);
    if (line != nullptr) {
        // In a panel 300 high, a line picture 2 high is drawn at y + 298.
        line->Draw(dc, x, y + control->GetHeight() - GetImageSize(line).cy, 0);
    }
}
