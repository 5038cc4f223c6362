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
