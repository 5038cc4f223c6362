/*
 * Turns a layout number and a list of URLs into placed picture cells. The layout and the URLs have
 * to be set before OnCreate, which looks the places up through GetLayoutCells and makes the cells;
 * their ids are what OnCommand reports.
 */
#include "ui/PhotoMosaicPanel.h"

#include "ui/WebImageCell.h"

#include <algorithm>

namespace {

// Each place as (x, y, width, height).
const RECT kLayout1[] = {{0, 0, 138, 123}, {147, 0, 304, 123}};
const RECT kLayout2[] = {{0, 0, 219, 141}, {226, 0, 109, 141}, {342, 0, 109, 141}};
const RECT kLayout3[] = {{0, 0, 108, 123}, {116, 0, 219, 123}, {343, 0, 108, 123}};
// One large place with two stacked beside it: 68 + 5 + 68 = 141, the height of the large one.
const RECT kLayout4[] = {{0, 0, 250, 141}, {259, 0, 185, 68}, {259, 73, 185, 68}};
const RECT kLayout5[] = {{0, 16, 138, 103}};
const RECT kLayout6[] = {{0, 16, 138, 103}, {151, 16, 138, 103}};
const RECT kLayout7[] = {{0, 16, 138, 103}, {151, 16, 138, 103}, {304, 16, 138, 103}};

} // namespace

CPhotoMosaicPanel::CPhotoMosaicPanel() = default;

// Defined here, where CWebImageCell is complete; the header only declares it, and deleting the
// array needs the full type.
CPhotoMosaicPanel::~CPhotoMosaicPanel() = default;

int CPhotoMosaicPanel::GetLayoutCells(int layout, const RECT** cells)
{
    struct CLayout
    {
        const RECT* cells;
        int count;
    };
    static const CLayout layouts[] = {{kLayout1, 2}, {kLayout2, 3}, {kLayout3, 3}, {kLayout4, 3},
                                      {kLayout5, 1}, {kLayout6, 2}, {kLayout7, 3}};
    // Layout numbers start at 1 and the table at 0; a number outside it gives a count of 0, which
    // makes OnCreate return false.
    if (layout < 1 || layout > 7) {
        *cells = nullptr;
        return 0;
    }
    *cells = layouts[layout - 1].cells;
    return layouts[layout - 1].count;
}

bool CPhotoMosaicPanel::OnCreate()
{
    const RECT* places = nullptr;
    // The shorter of the two wins: layout 2 has three places, but two URLs make two cells.
    const int count = std::min(GetLayoutCells(m_layout, &places), m_urls.GetSize());
    if (count <= 0) {
        return false;
    }
    // One array of fixed size, so the addresses given to AddChild stay valid while the panel keeps
    // it.
    m_cells = std::make_unique<CWebImageCell[]>(static_cast<std::size_t>(count));
    m_cellCount = count;
    for (int k = 1; k <= count; ++k) {
        const RECT& place = places[k - 1];
        CWebImageCell& cell = m_cells[static_cast<std::size_t>(k - 1)];
        // In these tables right and bottom hold the width and height, not edges.
        cell.Create(k, place.left, place.top, place.right, place.bottom);
        cell.Setup(place.right, place.bottom, m_placeholderId, m_frameColor);
        cell.SetThumbnailMode(0);
        AddChild(&cell);
        cell.SetUrl(m_urls[k - 1]);
    }
    Invalidate();
    return true;
}

CWebImageCell* CPhotoMosaicPanel::GetCell(int index) const
{
    return index >= 0 && index < m_cellCount ? &m_cells[static_cast<std::size_t>(index)] : nullptr;
}

void CPhotoMosaicPanel::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender != nullptr) {
        m_cellChosen.Call(sender->m_id);
    }
}
