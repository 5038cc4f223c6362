/*
 * Shows one content control through a window that can be scrolled down. Painting subtracts
 * m_offset from the content's y and the pen handlers add it, so a touch lands on what is drawn
 * there.
 */
#include "screens/writing/forms/InputScrollView.h"

#include "platform/Rect.h"

#include <algorithm>

void CInputScrollView::SetContent(CControl* content)
{
    m_children.RemoveAll();
    m_content = content;
    if (content != nullptr) {
        m_children.AddTail(content);
        content->m_parent = this;
    }
}

void CInputScrollView::SetScrollY(int offset)
{
    // Only the lower end is limited here; keeping the offset within the content's height is up to
    // the caller.
    m_offset = std::max(offset, 0);
}

void CInputScrollView::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_content == nullptr || m_content->m_visible == 0) {
        return;
    }
    const RECT view{x, y, x + GetWidth(), y + GetHeight()};
    RECT area{};
    // Nothing is painted when the view lies wholly outside the clip.
    if (!::IntersectRect(&area, &view, clip)) {
        return;
    }
    m_content->DoPaint(dc, &area, x + m_content->m_rect.left, y + m_content->m_rect.top - m_offset);
}

POINT CInputScrollView::ToContent(const POINT* point) const
{
    // With an offset of 100, a touch at y 30 reaches the content at y 130.
    return POINT{point->x, point->y + m_offset};
}

int CInputScrollView::OnPenDown(const POINT* point)
{
    const POINT shifted = ToContent(point);
    return CContainer::OnPenDown(&shifted);
}

int CInputScrollView::OnPenMove(const POINT* point)
{
    const POINT shifted = ToContent(point);
    return CContainer::OnPenMove(&shifted);
}

int CInputScrollView::OnPenUp(const POINT* point)
{
    const POINT shifted = ToContent(point);
    return CContainer::OnPenUp(&shifted);
}
