#include "ui/CommentEntryRow.h"

#include "ui/ImageSource.h"
#include "ui/RowParts.h"

CCommentEntryRow::~CCommentEntryRow()
{
    // The children are members: the child list must not outlive them.
    m_children.RemoveAll();
}

bool CCommentEntryRow::OnCreate()
{
    m_header.Create(kHeaderId, 0, 0, 450, 50);
    m_body.Create(m_id + 2, 0, 51, 450, 100);
    AddChildren(*this, {&m_header, &m_body});
    if (m_mode > MODE_NONE) {
        m_body.m_rect.bottom += 56;
    }
    m_body.SetBackgroundForFlag();
    m_rect.bottom = m_rect.top + m_header.GetHeight() + m_body.GetHeight();
    m_rowButton.Create(kRowButtonId, 0, 0, GetWidth(), GetHeight());
    AddChild(&m_rowButton);
    PlaceModeButton();
    return true;
}

// The button of the mode sits at the bottom right, measured from the row's bottom edge in its
// parent (the screens create rows at y 15 and move them into their list afterwards).
void CCommentEntryRow::PlaceModeButton()
{
    const COLORREF background = m_tinted != 0 ? 0x969696 : 0xFFFFFF;
    const int bottom = m_rect.bottom;
    switch (m_mode) {
    case MODE_REPLY:
        m_replyButton.SetAlignment(IMAGE_ALIGN_HCENTER);
        SetButtonImagePair(m_replyButton, 598, 599, background);
        m_replyButton.Create(kReplyButtonId, 379, bottom - 55, 64, 35);
        AddChild(&m_replyButton);
        break;
    case MODE_SECOND:
        SetButtonImagePair(m_secondButton, 641, 642, background);
        m_secondButton.Create(kSecondButtonId, 379, bottom - 55, 54, 33);
        AddChild(&m_secondButton);
        break;
    case MODE_DELETE:
        m_checkBox.SetImages(GetSourceImage(655, background), GetSourceImage(656, background), nullptr,
                             nullptr);
        m_checkBox.Create(kCheckBoxId, 379, bottom - 65, 50, 50);
        AddChild(&m_checkBox);
        break;
    default:
        break;
    }
}

static_assert(kEntryRowButtonId == CCommentEntryRow::kRowButtonId &&
              kEntryReplyButtonId == CCommentEntryRow::kReplyButtonId &&
              kEntrySecondButtonId == CCommentEntryRow::kSecondButtonId &&
              kEntryCheckBoxId == CCommentEntryRow::kCheckBoxId);

void CCommentEntryRow::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    ERowPart part = ERowPart::Row;
    if (ReadEntryRowPart(sender->m_id, &part)) {
        m_tapped.Call(part);
    }
}
