// CPopupMenu: a screen's options menu, a column of text rows over the current screen with their
// own first-row, middle-row and last-row backgrounds. Choosing a row closes the menu first and
// then reports the item. Items naming "Snap 업로드" or "연락하기" keep their index but get no row,
// and the menu's top edge comes down by one row for each. Rows taller than the menu's rectangle
// make the page grow down to hold them, unless the opener cut the menu to fit the screen
// (m_cutToFit): then they scroll inside it.
//
// The opener sets it up (SetRect, SetItemSize or LoadItemImages, then AddItem), writes the
// callback and user value, and opens it with the navigation manager's OpenOverlay.
#pragma once

#include "ui/PopupPage.h"
#include "ui/ScrollView.h"

class CPopupMenu : public CPopupPage
{
public:
    static constexpr int kImageMiddleRow = 299;
    static constexpr int kImageMiddleRowPressed = 300;
    static constexpr int kImageFirstRow = 301;
    static constexpr int kImageFirstRowPressed = 302;
    static constexpr int kImageLastRow = 297;
    static constexpr int kImageLastRowPressed = 298;
    static constexpr int kBackgroundRise = 133;

    static constexpr int kScrollViewId = 1;

    CPopupMenu() = default;
    // The children go before the scroll view does.
    ~CPopupMenu() override;

    // The popup background from 133 pixels above the paint rectangle, then the rows.
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    // Builds the rows and completes the transition.
    void OnArgs(CNavArg* argument) override;

    void SetRect(int x, int y, int width, int height);
    void SetItemSize(int width, int height);
    // The six row backgrounds of the resource store; the item size becomes that of the middle row.
    void LoadItemImages();
    void SetTextColors(COLORREF normal, COLORREF pressed);
    void SetFont(HFONT font, UINT format);
    void AddItem(LPCTSTR text);

    CImage* m_middleImages[2] = {}; // not owned: normal, pressed
    CImage* m_firstImages[2] = {};  // not owned
    CImage* m_lastImages[2] = {};   // not owned
    int m_hiddenItems[2] = {-1, -1};
    int m_cutToFit = 0; // 1: the opener cut the rectangle to the screen, the rows scroll in it

protected:
    bool HasRow(int item) const override;
    CControl* HoldRows() override;
    void ChooseRowImages(int item, CImage** normal, CImage** pressed) const override;
    bool ClosesBeforeReport() const override { return true; }

private:
    CScrollView m_scroll; // holds the rows when they do not fit
};
