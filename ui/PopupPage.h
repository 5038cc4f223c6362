// CPopupPage: what popup menus and popup lists share. A page shown as an overlay at its own
// rectangle over the current screen, holding a row list of text buttons, one per item; a tap on a
// row reports the item's index to the callback and closes the popup, a tap outside closes it
// without a report.
//
// The callback's user value is usually the control that opened the popup. When that control is
// deleted while the popup is open the popup forgets it: a later choice only closes the popup.
// The popup asks to be closed once; further taps before the close arrives change nothing.
//
// Lifecycle: made by its opener, opened with the screen navigation manager (which owns it from
// then on); OnArgs builds the rows; leaving the top removes the children; the row buttons are
// deleted with the popup.
#pragma once

#include "ui/ControlList.h"
#include "ui/Page.h"
#include "ui/RowList.h"
#include "ui/TextStyle.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

class CImage;
class CTextButton;

using PopupCallback = void (*)(int item, void* user);

// The first row id: row ids are the item index + 2.
inline constexpr int kFirstPopupRowId = 2;

class CPopupPage : public CPage
{
public:
    CPopupPage();
    ~CPopupPage() override;

    // The page's rectangle becomes the popup rectangle.
    bool OnCreate() override;
    // A tap outside the popup's own area closes it; the rows get the pen in any case.
    int OnPenDown(const POINT* point) override;
    // Leaving the top: every child is removed and released.
    void OnActivate(bool active) override;
    // A click of a row with a callback set: the choice.
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    // Every open popup whose user value is this control forgets it (the control goes away).
    static void ForgetOwner(const void* owner);

    CRowList m_rows;
    int m_itemWidth = 0;
    CTextStyle m_normalStyle;  // copied into each row
    CTextStyle m_pressedStyle; // referred to by each row
    HFONT m_font = nullptr;    // not owned; kept, the rows draw with the text button's font
    CSimpleArray<CString> m_items;
    PopupCallback m_callback = nullptr;
    void* m_user = nullptr; // not owned: handed to the callback
    RECT m_popupRect{};     // the popup's place on the screen

protected:
    // Builds a text button row for every item that gets one, adds the row list and completes the
    // transition.
    void BuildRows();
    virtual bool HasRow(int item) const;
    // The control the page shows the row list in: the list itself.
    virtual CControl* HoldRows();
    // The row's background images (normal, pressed).
    virtual void ChooseRowImages(int item, CImage** normal, CImage** pressed) const = 0;
    // The menu closes before it reports, the list after.
    virtual bool ClosesBeforeReport() const = 0;
    // Asks the manager once to close the popup.
    void Close();

    CControlList m_controls; // owned: the row buttons

private:
    int m_closeRequested = 0;
    int m_ownerGone = 0;
};
