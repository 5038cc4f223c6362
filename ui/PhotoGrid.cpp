/*
 * Reads a folder into one path list, sub-folders before pictures, and shows that list a page at a
 * time. Setup stores the dimensions and calls Fill, which drops the former cells, lists the
 * folder, makes at most one page of cells and ends in ShowPage. Paging hands the same cells other
 * paths, so a cell is tied to its entry only by arithmetic on its id, the page size and the page;
 * OnCommand does that sum backwards for a tap.
 */
#include "ui/PhotoGrid.h"

#include "ui/FolderMaking.h"

#include "platform/File.h"
#include "platform/Handle.h"

#include <algorithm>

namespace {

constexpr const WCHAR* kPictureExtensions[] = {u"jpg", u"png", u"gif"};

} // namespace

CPhotoGrid::~CPhotoGrid()
{
    DeleteCells();
}

bool CPhotoGrid::IsPictureName(const CString& name)
{
    // Only the last dot counts: "a.b.JPG" gives "JPG" and matches, while "photo." gives an empty
    // extension and does not.
    const int dot = name.ReverseFind(u'.');
    if (dot < 0) {
        return false;
    }
    const CString extension = name.Mid(dot + 1);
    for (const WCHAR* picture : kPictureExtensions) {
        if (extension.CompareNoCase(picture) == 0) {
            return true;
        }
    }
    return false;
}

int CPhotoGrid::Setup(int id, int x, int y, int width, int height, int columns, int rows, int cellWidth,
                      int cellHeight, COLORREF frameColor, const CString& folder, const CString& filter,
                      int flag, int page)
{
    // Fill takes the position and width from this rectangle, so it is set first; the bottom is
    // replaced there by the computed height.
    m_rect = RECT{x, y, x + width, y + height};
    m_columns = columns;
    m_rows = rows;
    m_cellWidth = cellWidth;
    m_cellHeight = cellHeight;
    m_frameColor = frameColor;
    m_filter = filter;
    m_flag = flag;
    m_id = id;
    Fill(folder, page);
    return 1;
}

void CPhotoGrid::ListFolder(const CString& folder, CSimpleArray<CString>& folders,
                            CSimpleArray<CString>& pictures) const
{
    WIN32_FIND_DATAW entry{};
    const CString pattern = folder + u"\\*";
    const HANDLE find = FindFirstFileW(pattern.GetString(), &entry);
    // A folder that cannot be listed leaves both lists empty, and Fill then ends with no cells and
    // no pages.
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const CString name(entry.cFileName);
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            // Folder paths carry a trailing backslash in the path list; OnCommand cuts it off for
            // the tapped path.
            folders.Add(folder + u"\\" + name + u"\\");
        } else if (IsPictureName(name)) {
            pictures.Add(folder + u"\\" + name);
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

void CPhotoGrid::Fill(const CString& folder, int page)
{
    if (!m_cells.empty()) {
        Release();
    }
    // Set only after the Release above, which would otherwise return early; from here until it is
    // cleared, a Release call changes nothing.
    m_filling = 1;
    CreateFolderPath(folder);
    CSimpleArray<CString> folders;
    CSimpleArray<CString> pictures;
    ListFolder(folder, folders, pictures);
    m_folderCount = folders.GetSize();
    m_pictureCount = pictures.GetSize();
    m_allPaths.RemoveAll();
    for (int i = 0; i < folders.GetSize(); ++i) {
        m_allPaths.Add(folders[i]);
    }
    for (int i = 0; i < pictures.GetSize(); ++i) {
        m_allPaths.Add(pictures[i]);
    }

    // Four rows of 150 give 4 x 165 = 660, raised to 676. Create has to run before MakeCells,
    // whose gaps are worked out from the grid's height.
    const int height = std::max(m_rows * (m_cellHeight + kRowSpacing), kMinimumHeight);
    Create(m_id, m_rect.left, m_rect.top, GetWidth(), height);
    const int entries = m_allPaths.GetSize();
    const int places = m_columns * m_rows;
    m_page = 0;
    m_pageSize = 0;
    m_pageCount = 0;
    if (entries > 0 && places > 0) {
        m_pageSize = places;
        // Rounds up: 25 entries on 12 places make (25 + 11) / 12 = 3 pages, the last with one
        // entry.
        m_pageCount = (entries + places - 1) / places;
        MakeCells(std::min(entries, places));
    }
    m_checkMode = 0;
    m_filling = 0;
    // With no pages the clamp gives 0, which ShowPage ignores because 0 is not below the page
    // count.
    ShowPage(std::clamp(page, 0, std::max(m_pageCount - 1, 0)));
}

void CPhotoGrid::MakeCells(int count)
{
    // The spare width is shared among the gaps between the columns and at both edges: 480 wide
    // with 3 columns of 140 leaves 60 / 4 = 15, so column 1 starts at 15 + 155 = 170. Fill calls
    // this only when columns x rows is above 0, so the column count is not zero here.
    const int gapX = (GetWidth() - m_columns * m_cellWidth) / (m_columns + 1);
    const int gapY = (GetHeight() - m_rows * m_cellHeight) / (m_rows + 1);
    for (int k = 0; k < count; ++k) {
        const int row = k / m_columns;
        const int column = k % m_columns;
        auto cell = std::make_unique<CThumbnailCell>();
        cell->m_frameColor = m_frameColor;
        // Ids start at 1 in cell order; OnCommand relies on this to find the entry.
        cell->Create(k + 1, gapX + column * (m_cellWidth + gapX), gapY + row * (m_cellHeight + gapY),
                     m_cellWidth, m_cellHeight);
        AddChild(cell.get());
        m_cells.push_back(std::move(cell));
    }
}

void CPhotoGrid::ShowPage(int page)
{
    if (page < 0 || page >= m_pageCount) {
        return;
    }
    ClearCells();
    if (page != m_page) {
        // A tick belongs to the picture it was given on.
        for (const auto& cell : m_cells) {
            cell->SetChecked(0, 0);
        }
    }
    m_page = page;
    for (std::size_t j = 0; j < m_cells.size(); ++j) {
        const int entry = page * m_pageSize + static_cast<int>(j);
        const bool listed = entry < m_allPaths.GetSize();
        // The places after the last entry of the last page stay empty.
        m_cells[j]->m_visible = listed ? 1 : 0;
        if (listed) {
            m_cells[j]->SetPath(m_allPaths[entry]);
        }
    }
    Invalidate();
}

void CPhotoGrid::ClearCells()
{
    for (const auto& cell : m_cells) {
        cell->SetPath(CString());
    }
}

void CPhotoGrid::DeleteCells()
{
    // Each cell waits for its loader as it goes.
    m_cells.clear();
    m_allPaths.RemoveAll();
}

void CPhotoGrid::Release()
{
    if (m_filling != 0) {
        return;
    }
    // AddChild gave the container plain pointers to the cells, so it is released before they are
    // deleted.
    CContainer::Release();
    DeleteCells();
    m_pageCount = 0;
    m_pageSize = 0;
    m_page = 0;
}

void CPhotoGrid::SetCheckMode(int flag)
{
    m_checkMode = flag;
    for (const auto& cell : m_cells) {
        if (CThumbnailCell::IsFolder(cell->GetPath())) {
            continue;
        }
        cell->m_checkMark = flag;
        // A tick left from check mode would turn the next tap on the cell into an untick, which
        // opens nothing.
        if (flag == 0) {
            cell->SetChecked(0, 0);
        }
    }
    Invalidate();
}

void CPhotoGrid::GetCheckedPaths(CSimpleArray<CString>& paths) const
{
    // Covers the page shown only, since turning to another page unticks the cells.
    for (const auto& cell : m_cells) {
        if (cell->IsChecked() && !CThumbnailCell::IsFolder(cell->GetPath())) {
            paths.Add(cell->GetPath());
        }
    }
}

int CPhotoGrid::IndexOfCell(const CControl* control) const
{
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i].get() == control) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CPhotoGrid::OnCommand(CControl* sender, int code, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    // IndexOfCell compares addresses without reading the sender, so a null or foreign sender is
    // turned away before its id is used below. The page size is checked because it divides further
    // down.
    if (m_checkMode != 0 || code == CHECKBOX_UNCHECKED || IndexOfCell(sender) < 0 || m_pageSize == 0) {
        return;
    }
    // The reverse of ShowPage's sum: with 12 places, id 5 on page 2 is 5 + 24 - 1 = entry 28, and
    // 28 % 12 = 4 is its index in the page.
    const int clicked = sender->m_id + m_pageSize * m_page - 1;
    if (clicked < 0 || clicked >= m_allPaths.GetSize()) {
        return;
    }
    // A copy, so that cutting the backslash below leaves the folder's entry in m_allPaths as it
    // was.
    CString path = m_allPaths[clicked];
    m_click.clickedIndex = clicked;
    m_click.page = m_page;
    m_click.indexInPage = clicked % m_pageSize;
    m_click.folder = CThumbnailCell::IsFolder(path) ? 1 : 0;
    if (m_click.folder != 0) {
        path = path.Left(path.GetLength() - 1);
    }
    m_click.clickedPaths.Add(path);
    m_click.allPaths = m_allPaths;
    m_cellChosen.Call(m_click);
}
