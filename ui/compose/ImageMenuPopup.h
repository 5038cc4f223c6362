// CImageMenuPopup: a popup of image buttons over the current screen (the tool panels' pen sizes).
// It has no background of its own: only its buttons are drawn over the screen below. Clicking button i (ids
// 1, 2, 3) closes the popup and calls the callback with i; lifting the pen anywhere else closes it and calls
// the callback with the initial value + 1, so a tap away chooses that value. Without a callback the popup
// only closes.
//
// Lifecycle: made by its opener for one opening with AddItem (the popup owns its items) and
// SetCallback, opened with the navigation manager's OpenOverlay (which owns and later deletes it).
// When the callback's user value goes away first (ForgetOwner), a later choice only closes the
// popup.
#pragma once

#include "ui/Page.h"

#include <memory>
#include <vector>

class CImageButton;

using ImageMenuCallback = void (*)(int value, void* user);

class CImageMenuPopup : public CPage
{
public:
    explicit CImageMenuPopup(int initialValue);
    ~CImageMenuPopup() override;

    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    int OnPenDown(const POINT* point) override;
    int OnPenUp(const POINT* point) override;
    // Adds the items as children and completes the transition.
    void OnArgs(CNavArg* argument) override;

    // Appends an item (its id is the value it chooses); the popup takes it over.
    void AddItem(CImageButton* item);
    void SetCallback(ImageMenuCallback callback, void* user);

    int GetInitialValue() const { return m_initialValue; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    CImageButton* GetItem(int index) const { return m_items[static_cast<std::size_t>(index)].get(); }

    // Every open popup whose user value is owner forgets it.
    static void ForgetOwner(const void* owner);

private:
    // Closes once and tells the callback, if any, the value.
    void Choose(int value);

    std::vector<std::unique_ptr<CImageButton>> m_items;
    ImageMenuCallback m_callback = nullptr;
    void* m_user = nullptr; // not owned: handed to the callback
    int m_initialValue;
    int m_closeRequested = 0;
};
