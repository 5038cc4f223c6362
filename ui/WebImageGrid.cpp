/*
 * Shows a long list of picture URLs through a fixed set of cells that are reused for each page.
 * Setup creates and places the cells, ShowPage loads them with the URLs of one page, and OnCommand
 * turns a cell's id back into a list index. m_click.page doubles as the current page, so both
 * painting a page and resolving a click depend on it.
 */
#include "ui/WebImageGrid.h"

#include "ui/WebImageCell.h"

CWebImageGrid::~CWebImageGrid()
{
    DeleteCells();
}

void CWebImageGrid::Release()
{
    // Removing the cells releases them, so each cancels its download before it is deleted.
    CContainer::Release();
    DeleteCells();
    m_urls.RemoveAll();
}

void CWebImageGrid::DeleteCells()
{
    for (int i = 0; i < m_cells.GetSize(); ++i) {
        delete m_cells[i];
    }
    m_cells.RemoveAll();
}

int CWebImageGrid::Setup(int id, int x, int y, int width, int height, int total, int columns, int rows,
                         int cellWidth, int cellHeight, COLORREF frameColor, CSimpleArray<CString> urls,
                         int placeholderId)
{
    Create(id, x, y, width, height);
    m_click.page = 0;
    // At least 1, because the page count, the padding and OnCommand all divide by it.
    m_cellsPerPage = columns * rows != 0 ? columns * rows : 1;
    m_total = total;
    // Rounds up: 25 items at 12 per page give 2 full pages and a third for the last item.
    m_pageCount = total / m_cellsPerPage + (total % m_cellsPerPage != 0 ? 1 : 0);
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    // Spreads the leftover width over the gaps between columns and at both edges: 480 wide with 3
    // columns of 140 leaves 60, so 4 gaps of 15 and cells at x 15, 170 and 325.
    const int gapX = columns + 1 != 0 ? (width - columns * cellWidth) / (columns + 1) : 0;
    const int gapY = rows + 1 != 0 ? (height - rows * cellHeight) / (rows + 1) : 0;

    m_urls = urls;
    // Runs from 1 to a full page: 25 URLs at 12 per page get 11 blanks, and 24 get 12. The page
    // count is unaffected, as it comes from total.
    const int padding = m_cellsPerPage - m_urls.GetSize() % m_cellsPerPage;
    for (int i = 0; i < padding; ++i) {
        m_urls.Add(CString());
    }
    for (int i = 0; i < m_cellsPerPage; ++i) {
        m_cells.Add(new CWebImageCell);
    }
    int k = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns && k < m_cellsPerPage; ++c, ++k) {
            CWebImageCell* cell = m_cells[k];
            // Ids start at 1 in list order; OnCommand relies on this to find the cell again.
            cell->Create(k + 1, gapX + c * (cellWidth + gapX), gapY + r * (cellHeight + gapY), cellWidth,
                         cellHeight);
            cell->Setup(cellWidth, cellHeight, placeholderId, frameColor);
            cell->SetThumbnailMode(m_thumbnailMode);
            AddChild(cell);
        }
    }
    ShowPage(0);
    return 1;
}

void CWebImageGrid::ShowPage(int page)
{
    if (page < 0 || page >= m_pageCount) {
        return;
    }
    // Cancels the downloads of the old page and drops its pictures, so none of them shows under
    // the new items.
    ClearCells();
    m_click.page = page;
    for (int i = 0; i < m_cells.GetSize(); ++i) {
        const int n = page * m_cellsPerPage + i;
        // A total beyond the URLs given shows the missing items without pictures.
        if (n < m_urls.GetSize() && !m_urls[n].IsEmpty()) {
            m_cells[i]->SetUrl(m_urls[n]);
        }
        // Has to follow SetUrl, which marks the cell as having content even for an empty URL;
        // cells past the total are unmarked here.
        m_cells[i]->SetHasContent(n < m_total ? 1 : 0);
    }
    Invalidate();
}

void CWebImageGrid::ClearCells()
{
    for (int i = 0; i < m_cells.GetSize(); ++i) {
        m_cells[i]->SetUrl(CString());
    }
}

void CWebImageGrid::HighlightCell(int index)
{
    if (index < 0 || index > m_cells.GetSize()) {
        return;
    }
    for (int i = 0; i < m_cells.GetSize(); ++i) {
        m_cells[i]->SetSelected(i == index ? 1 : 0);
    }
}

void CWebImageGrid::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_highlight != 0) {
        // Applied at paint time, so a new selected index shows with the next repaint.
        HighlightCell(m_selectedIndex);
    }
    CContainer::Paint(dc, clip, x, y);
}

void CWebImageGrid::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender == nullptr) {
        return;
    }
    // Undoes the numbering from Setup: id 5 on page 2 with 12 cells per page gives 5 + 24 - 1 =
    // 28, and 28 % 12 is cell 4.
    m_click.absoluteIndex = sender->m_id + m_cellsPerPage * m_click.page - 1;
    m_click.indexInPage = m_click.absoluteIndex % m_cellsPerPage;
    const int place = m_click.indexInPage;
    if (place < 0 || place >= m_cells.GetSize() || m_cells[place]->HasContent() == 0) {
        return;
    }
    m_cellChosen.Call(m_click);
}
