// CWebImageGrid: columns x rows of web picture cells showing one page of a list of picture URLs at
// a time. It hands a click on a cell that stands for an item to its owner's m_cellChosen, and can
// mark one cell as selected.
//
// The grid owns its cells: Setup makes them, Release (or the destructor, for a grid deleted
// without one) deletes them, each cancelling its download first.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

class CWebImageCell;

class CWebImageGrid : public CContainer
{
public:
    // Read by the parent through the address it is handed with a click.
    struct CClickPosition
    {
        int absoluteIndex = 0; // of the item in the whole list
        int page = 0;          // the page on show
        int indexInPage = 0;   // of the cell
    };

    CWebImageGrid() = default;
    ~CWebImageGrid() override;

    void Release() override;
    // Marks the selected cell first when the highlight is on.
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    // A cell's click, passed on as (grid, code, address of the click position, b).
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    // Creates the grid, lays out one page of cells (ids 1 to columns x rows, row by row) and
    // shows page 0. The URL list is copied. Returns 1.
    int Setup(int id, int x, int y, int width, int height, int total, int columns, int rows, int cellWidth,
              int cellHeight, COLORREF frameColor, CSimpleArray<CString> urls, int placeholderId);
    // A page outside 0 .. page count - 1 is ignored.
    void ShowPage(int page);
    // Every cell gets an empty URL.
    void ClearCells();
    int GetPageCount() const { return m_pageCount; }
    // Set before Setup: the cells keep their pictures' shapes within 138 x 103.
    void SetThumbnailMode(int on) { m_thumbnailMode = on; }
    void SetSelectedIndex(int index) { m_selectedIndex = index; }
    void SetHighlightSelection(int on) { m_highlight = on; }
    // Marks the cell of that index selected and the others not; an index equal to the number of
    // cells clears every mark, a negative or larger one changes nothing.
    void HighlightCell(int index);

    const CClickPosition& GetClickPosition() const { return m_click; }
    int GetCurrentPage() const { return m_click.page; }
    int GetCellsPerPage() const { return m_cellsPerPage; }
    int GetCellCount() const { return m_cells.GetSize(); }
    CWebImageCell* GetCell(int index) const { return m_cells[index]; }

    // A click on a cell that stands for an item.
    CCommandCallback<const CClickPosition&> m_cellChosen;

private:
    void DeleteCells();

    int m_cellsPerPage = 1;
    int m_pageCount = 0;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    int m_thumbnailMode = 0;
    CClickPosition m_click;
    CSimpleArray<CWebImageCell*> m_cells; // owned
    CSimpleArray<CString> m_urls;         // padded with empty URLs to whole pages
    int m_selectedIndex = 0;
    int m_highlight = 0;
    int m_total = 0;
};
