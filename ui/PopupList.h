// CPopupList: the list of choices a combo button opens under itself: uniform rows of one pair of
// backgrounds, painted as a plain container. Choosing a row reports the item first and then
// closes the list. The combo button keeps one list as a template that is never shown and opens a
// copy of it each time.
#pragma once

#include "ui/PopupPage.h"

class CPopupList : public CPopupPage
{
public:
    CPopupList() = default;
    // A copy of the template's setup: row size, row images, styles, font, items, callback, user
    // and rectangle.
    CPopupList(const CPopupList& other);
    ~CPopupList() override = default;

    // Builds the rows and completes the transition.
    void OnArgs(CNavArg* argument) override;

    void AddItem(LPCTSTR text);
    // The item's text; an empty text for an index outside the items.
    LPCTSTR GetItemText(int index) const;

    CImage* m_rowImages[2] = {}; // not owned: normal, pressed

protected:
    void ChooseRowImages(int item, CImage** normal, CImage** pressed) const override;
    bool ClosesBeforeReport() const override { return false; }
};
