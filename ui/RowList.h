// CRowList: equal-height rows stacked from the top. Unlike a container it paints only the rows
// under the paint rectangle and finds the row under the pen by dividing by the row height, so a
// list of any length costs the same per frame. Inside a scroll view it snaps the view to whole
// rows when a scroll comes to rest.
//
// The rows are not owned: the owner keeps them in its control list and deletes them.
#pragma once

#include "ui/Widget.h"

#include "platform/SimpleArray.h"

class CRowList : public CWidget
{
public:
    CRowList() = default;
    ~CRowList() override;

    // Releases every row and forgets them, then the control itself.
    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    // Snaps the scroll view holding the list to the nearer row boundary.
    void OnScrollEnd(int offset) override;
    // The row under the pen gets the event at its own point; 0 when there is no row there, 1 (and
    // nothing delivered) when the row does not take the pen.
    int OnPenDown(const POINT* point) override;
    int OnPenMove(const POINT* point) override;
    int OnPenUp(const POINT* point) override;

    // Appends the row at index x row height across the list, the list grows; the index.
    int AddRow(CControl* row);
    // Releases every row, then ClearRows.
    void RemoveAllRows();
    // Forgets the rows (they are left alone).
    void ClearRows();
    // The index of the row at the point, or -1 (no rows, no row height, or a point below the last
    // row or more than a row above the first); with rowPoint, the point within that row.
    int RowFromPoint(const POINT* point, POINT* rowPoint) const;
    int GetRowCount() const { return m_rows.GetSize(); }
    CControl* GetRow(int index) const;

    int m_rowHeight = 0;            // set by the owner
    CSimpleArray<CControl*> m_rows; // not owned

private:
    int RoutePen(int (CWidget::*handler)(const POINT*), const POINT* point);
};
