// CPhotoGrid: the pictures and sub-folders of one folder of the phone as a grid of thumbnail
// cells (CThumbnailCell), used by the phone album pickers. Setup lists the folder (creating it
// when it is missing): its sub-folders, then its pictures (".jpg", ".png" and ".gif" in any
// letter case), each in the listing's order. The grid has columns x rows cells, never more: they
// show one page of that many entries, the first page after Setup. The other entries stay in the
// path list, where ShowPage reaches them and the attach preview steps through them; so a folder
// of any size keeps one page of thumbnails.
//
// A tapped cell (outside check mode) calls the owner's m_cellChosen with the grid's
// SPhotoGridClick. In check mode taps only tick pictures;
// GetCheckedPaths reads the ticks. The grid owns its cells; Release deletes them (waiting for
// their loaders) and forgets the paths, and a new Setup lists the folder again.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/PhotoGridClick.h"
#include "ui/ThumbnailCell.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <memory>
#include <vector>

class CPhotoGrid : public CContainer
{
public:
    static constexpr int kMinimumHeight = 676;
    static constexpr int kRowSpacing = 15;

    CPhotoGrid() = default;
    ~CPhotoGrid() override;

    // Nothing while the grid is being filled; otherwise the container release, then every cell
    // is deleted and the paths are forgotten.
    void Release() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    // Stores the values and lists the folder; the grid's height becomes rows x (cell height + 15),
    // at least 676, whatever height is given. The filter and the flag are stored only. The cells
    // show the page given (the last one when the folder has fewer). Returns 1.
    int Setup(int id, int x, int y, int width, int height, int columns, int rows, int cellWidth,
              int cellHeight, COLORREF frameColor, const CString& folder, const CString& filter, int flag,
              int page = 0);
    // Cell j shows entry page x page size (columns x rows) + j, the cells after the last entry are
    // hidden; pages outside the grid's are ignored. Another page unticks the cells.
    void ShowPage(int page);
    // Check marks on every picture cell (flag 1) or off; leaving check mode unticks the cells.
    void SetCheckMode(int flag);
    // Appends the paths of the ticked picture cells, in cell order.
    void GetCheckedPaths(CSimpleArray<CString>& paths) const;

    // Whether a file name is one of the grid's pictures: an extension (after the last ".") of
    // "jpg", "png" or "gif" in any letter case.
    static bool IsPictureName(const CString& name);

    int GetPictureCount() const { return m_pictureCount; }
    int GetFolderCount() const { return m_folderCount; }
    const CSimpleArray<CString>& GetAllPaths() const { return m_allPaths; }
    int GetCellCount() const { return static_cast<int>(m_cells.size()); }
    // The pages of columns x rows entries (0 for an empty folder), and the page shown.
    int GetPageCount() const { return m_pageCount; }
    int GetPage() const { return m_page; }
    CThumbnailCell* GetCell(int index) const { return m_cells[static_cast<std::size_t>(index)].get(); }
    const SPhotoGridClick& GetClick() const { return m_click; }
    int GetCheckMode() const { return m_checkMode; }
    const CString& GetFilter() const { return m_filter; }

    // A tapped cell.
    CCommandCallback<const SPhotoGridClick&> m_cellChosen;

private:
    void Fill(const CString& folder, int page);
    // Lists the folder into the sub-folder and picture lists.
    void ListFolder(const CString& folder, CSimpleArray<CString>& folders,
                    CSimpleArray<CString>& pictures) const;
    void MakeCells(int count);
    void ClearCells();
    void DeleteCells();
    int IndexOfCell(const CControl* control) const;

    int m_pictureCount = 0;
    int m_folderCount = 0;
    int m_pageSize = 0;
    int m_pageCount = 0;
    int m_page = 0;
    COLORREF m_frameColor = 0;
    int m_checkMode = 0;
    int m_filling = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    CString m_filter;
    int m_flag = 0;
    SPhotoGridClick m_click;
    std::vector<std::unique_ptr<CThumbnailCell>> m_cells;
    CSimpleArray<CString> m_allPaths;
};
