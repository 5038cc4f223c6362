#include "ui/VerticalPanel.h"

bool CVerticalPanel::AppendChildWithGap(CControl* child, int gap)
{
    if (child == nullptr) {
        return false;
    }
    const int reference = m_children.IsEmpty() ? m_firstChildTop : m_children.GetTail()->m_rect.bottom;
    const int height = child->GetHeight();
    child->m_rect.top = reference + gap + 1;
    child->m_rect.bottom = child->m_rect.top + height;
    return AddChild(child);
}

bool CVerticalPanel::AppendChild(CControl* child)
{
    if (child == nullptr) {
        return false;
    }
    return AppendChildWithGap(child, m_spacing);
}

void CVerticalPanel::MoveChildrenAfter(const CControl* child, int height)
{
    bool after = false;
    for (POSITION position = m_children.GetHeadPosition(); position != nullptr;) {
        CControl* next = m_children.GetNext(position);
        if (after) {
            next->m_rect.top += height;
            next->m_rect.bottom += height;
        }
        after = after || next == child;
    }
    m_rect.bottom += height;
}
