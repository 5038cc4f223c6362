/*
 * Computes the vertical position of stacked children from the edges of their neighbours. Appending
 * measures from the tail of m_children and leaves the rest to AddChild, whereas inserting shifts
 * the followers and links the child into the list itself. List order therefore has to match the
 * order on screen.
 */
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
        // Tested after the move, so the child that changed size keeps its own top and only its
        // followers shift.
        after = after || next == child;
    }
    m_rect.bottom += height;
}

bool CVerticalPanel::InsertChildAfter(const CControl* before, CControl* child)
{
    const POSITION at = m_children.Find(const_cast<CControl*>(before));
    if (child == nullptr || at == nullptr) {
        return false;
    }
    const int height = child->GetHeight();
    child->m_rect.top = before->m_rect.bottom + m_spacing + 1;
    child->m_rect.bottom = child->m_rect.top + height;
    // With height 20 and spacing 4 the shift is 25: if before ends at 50, the child takes 55 to 75
    // and a follower at 55 moves to 80.
    const int shift = height + m_spacing + 1;
    for (POSITION position = at; position != nullptr;) {
        CControl* next = m_children.GetNext(position);
        if (next != before) {
            next->m_rect.top += shift;
            next->m_rect.bottom += shift;
        }
    }
    // Linked in after the loop, which would otherwise shift the new child too.
    m_children.InsertAfter(at, child);
    child->m_parent = this;
    GrowToHold(child->m_rect);
    GrowToHold(m_children.GetTail()->m_rect);
    return true;
}
