/*
 * Stacks rows of one height and works out from that height which rows to paint and which row the
 * pen is on. AddRow places a row and makes the list taller; Paint and RowFromPoint then divide by
 * m_rowHeight rather than ask the rows, so the height has to be set before the first row and kept.
 * When a scroll ends, OnScrollEnd aligns the surrounding view with a row edge.
 */
#include "ui/RowList.h"

#include "ui/PaintModes.h"
#include "ui/ScrollView.h"

#include "platform/Rect.h"

CRowList::~CRowList()
{
    m_rows.RemoveAll();
}

int CRowList::AddRow(CControl* row)
{
    const int index = m_rows.GetSize();
    m_rows.Add(row);
    // With a height of 60 the third row, index 2, spans 120 to 180 and the list becomes 180 high.
    row->m_rect = RECT{0, index * m_rowHeight, m_rect.right, (index + 1) * m_rowHeight};
    row->m_parent = this;
    m_rect.bottom = m_rect.top + m_rows.GetSize() * m_rowHeight;
    return index;
}

void CRowList::RemoveAllRows()
{
    for (int i = 0; i < m_rows.GetSize(); ++i) {
        m_rows[i]->Release();
    }
    ClearRows();
}

void CRowList::ClearRows()
{
    m_rows.RemoveAll();
}

void CRowList::Release()
{
    RemoveAllRows();
    CWidget::Release();
}

CControl* CRowList::GetRow(int index) const
{
    if (index < 0 || index >= m_rows.GetSize()) {
        return nullptr;
    }
    return m_rows[index];
}

int CRowList::RowFromPoint(const POINT* point, POINT* rowPoint) const
{
    if (m_rows.GetSize() == 0 || m_rowHeight <= 0) {
        return -1;
    }
    // Division truncates toward zero, so a y of -30 with rows of 60 still gives row 0, at -30
    // within it; -60 gives -1.
    const int index = point->y / m_rowHeight;
    if (index < 0 || index >= m_rows.GetSize()) {
        return -1;
    }
    if (rowPoint != nullptr) {
        *rowPoint = POINT{point->x, point->y % m_rowHeight};
    }
    return index;
}

// Painting.

void CRowList::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_rows.GetSize() == 0 || m_rowHeight <= 0) {
        return;
    }
    const RECT whole{x, y, x + GetWidth(), y + GetHeight()};
    RECT area{};
    if (!::IntersectRect(&area, &whole, clip)) {
        return;
    }
    const int last = m_rows.GetSize() - 1;
    // The area's bottom is exclusive, hence the - 1 below. With y at -90, rows of 60 and an area
    // from 0 to 120, first is 90 / 60 = 1 and end is 209 / 60 = 3.
    int first = (area.top - y) / m_rowHeight;
    int end = (area.bottom - 1 - y) / m_rowHeight;
    first = first < 0 ? 0 : (first > last ? last : first);
    end = end < first ? first : (end > last ? last : end);
    for (int i = first; i <= end; ++i) {
        CControl* row = m_rows[i];
        const RECT placed{x, y + i * m_rowHeight, x + m_rect.right, y + (i + 1) * m_rowHeight};
        RECT rowArea{};
        if (!::IntersectRect(&rowArea, &placed, &area)) {
            continue;
        }
        PaintInMode(row, dc, rowArea, placed.left, placed.top);
    }
}

// The pen.

int CRowList::RoutePen(int (CWidget::*handler)(const POINT*), const POINT* point)
{
    POINT rowPoint{};
    const int index = RowFromPoint(point, &rowPoint);
    if (index < 0) {
        return 0;
    }
    CControl* row = m_rows[index];
    auto* widget = row->AcceptsInput() ? dynamic_cast<CWidget*>(row) : nullptr;
    if (widget == nullptr || widget->GetState() == WIDGET_DISABLED) {
        return 1;
    }
    return (widget->*handler)(&rowPoint);
}

int CRowList::OnPenDown(const POINT* point)
{
    return RoutePen(&CWidget::OnPenDown, point);
}

int CRowList::OnPenMove(const POINT* point)
{
    return RoutePen(&CWidget::OnPenMove, point);
}

int CRowList::OnPenUp(const POINT* point)
{
    return RoutePen(&CWidget::OnPenUp, point);
}

// Snapping.

void CRowList::OnScrollEnd(int offset)
{
    auto* view = dynamic_cast<CScrollView*>(m_parent);
    if (view == nullptr || m_rowHeight <= 0) {
        return;
    }
    // The end offset need not be a whole number of rows: ten rows of 60 in a view 200 high end at
    // 400, and rounding would ask for 420.
    if (offset == 0 || offset == GetHeight() - view->GetHeight()) {
        return;
    }
    const int rest = offset % m_rowHeight;
    if (rest == 0) {
        return;
    }
    // With rows of 60, offset 130 goes back to 120 and 170 on to 180; an exact half goes back.
    if (rest <= m_rowHeight / 2) {
        view->ScrollTo(offset - rest);
    } else {
        view->ScrollTo(offset + (m_rowHeight - rest));
    }
}
