/*
 * Stacks the header and body of an entry, fits the row's height to them and adds the control its
 * mode asks for. OnCreate reads the mode and tint once, so both must be set before creation. Taps
 * come back through OnCommand, which passes on a row part instead of a control id.
 */
#include "ui/GuestbookEntryRow.h"

#include "ui/ImageSource.h"
#include "ui/RowParts.h"

bool CGuestbookEntryRow::OnCreate()
{
    m_header.Create(1, 0, 0, 450, kHeaderHeight);
    AddChild(&m_header);
    m_body.Create(m_id + 2, 0, 51, 450, 100);
    // Any mode above 0 makes the body 56 pixels taller, leaving room for the button or box.
    if (m_mode > ENTRY_MODE_NONE) {
        m_body.m_rect.bottom += 56;
    }
    m_body.SetBackgroundForFlag();
    AddChild(&m_body);
    // The header as created: its 51-pixel labels grow it by one pixel that the body covers.
    m_rect.bottom = m_rect.top + kHeaderHeight + m_body.GetHeight();
    const COLORREF background = m_tinted != 0 ? 0xFFF8EC : 0xFFFFFF;
    m_headerButton.Create(kHeaderButtonId, 0, 0, 450, 50);
    AddChild(&m_headerButton);
    PlaceActionButton(m_rect.bottom, background);
    return true;
}

void CGuestbookEntryRow::PlaceActionButton(int bottom, COLORREF background)
{
    // With the row's top at 15 and a body of 156, bottom is 15 + 50 + 156 = 221: a reply button
    // starts at 166 and ends at 199 in a row 206 high.
    switch (m_mode) {
    case ENTRY_MODE_REPLY:
        SetButtonImagePair(m_replyButton, 598, 599, background);
        m_replyButton.Create(kReplyButtonId, 379, bottom - 55, 54, 33);
        AddChild(&m_replyButton);
        break;
    case ENTRY_MODE_SECOND:
        SetButtonImagePair(m_secondButton, 641, 642, background);
        m_secondButton.Create(kSecondButtonId, 379, bottom - 55, 54, 33);
        AddChild(&m_secondButton);
        break;
    case ENTRY_MODE_DELETE:
        m_deleteBox.SetImages(GetSourceImage(655, background), GetSourceImage(656, background), nullptr,
                              nullptr);
        m_deleteBox.Create(kCheckBoxId, 379, bottom - 65, 41, 41);
        AddChild(&m_deleteBox);
        break;
    default:
        break;
    }
}

// Stops the build if the row's child ids and the kEntry ids drift apart.
static_assert(kEntryRowButtonId == CGuestbookEntryRow::kHeaderButtonId &&
              kEntryReplyButtonId == CGuestbookEntryRow::kReplyButtonId &&
              kEntrySecondButtonId == CGuestbookEntryRow::kSecondButtonId &&
              kEntryCheckBoxId == CGuestbookEntryRow::kCheckBoxId);

void CGuestbookEntryRow::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    ERowPart part = ERowPart::Row;
    if (sender != nullptr && ReadEntryRowPart(sender->m_id, &part)) {
        m_tapped.Call(part);
    }
}
