// CPhotoMosaicPanel: one to three web picture cells placed by a layout number (1 to 7; 0 shows
// nothing). A click on cell k (ids 1 to 3) calls the owner's m_cellChosen with k. The panel owns its
// cells; releasing it cancels their downloads.
//
// A cell is made only for a URL it was given: a list shorter than the layout's cells leaves the
// last places empty instead of reading past the list.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <memory>

class CWebImageCell;

class CPhotoMosaicPanel : public CContainer
{
public:
    static constexpr int kPlaceholderImage = 13;
    static constexpr COLORREF kFrameColor = 0x0861DF;

    CPhotoMosaicPanel();
    ~CPhotoMosaicPanel() override;

    // Makes and places the cells and starts their downloads; false with layout 0 or no URL.
    bool OnCreate() override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    // Both before the panel is created.
    void SetLayout(int layout) { m_layout = layout; }
    void SetImageUrls(CSimpleArray<CString> urls) { m_urls = urls; }

    int GetCellCount() const { return m_cellCount; }

    // A click on cell k (1 to 3) calls it with k.
    CCommandCallback<int> m_cellChosen;
    CWebImageCell* GetCell(int index) const;
    // The places of the layout's cells (x, y, width, height), and how many there are.
    static int GetLayoutCells(int layout, const RECT** cells);

private:
    std::unique_ptr<CWebImageCell[]> m_cells; // owned, allocated together
    CSimpleArray<CString> m_urls;
    int m_layout = 0;
    int m_cellCount = 0;
    int m_placeholderId = kPlaceholderImage;
    COLORREF m_frameColor = kFrameColor;
};
