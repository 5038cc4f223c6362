/*
 * Runs a popup of image buttons that yields one choice. Button commands and pen events all end in
 * Choose, which acts on the first one only: it asks the host to close the overlay, then reports
 * the value. A static list of live popups lets ForgetOwner cut the callback of an owner that goes
 * away first.
 */
#include "ui/compose/ImageMenuPopup.h"

#include "ui/ImageButton.h"
#include "ui/ScreenHost.h"

#include "platform/Rect.h"

#include <algorithm>

namespace {

// The popups made and not yet deleted, for ForgetOwner.
std::vector<CImageMenuPopup*>& GetPopups()
{
    static std::vector<CImageMenuPopup*> popups;
    return popups;
}

} // namespace

CImageMenuPopup::CImageMenuPopup(int initialValue) : m_initialValue(initialValue)
{
    GetPopups().push_back(this);
}

CImageMenuPopup::~CImageMenuPopup()
{
    std::erase(GetPopups(), this);
    // The children are buttons owned by m_items, which is destroyed after this body, so they are
    // detached while they still exist.
    RemoveAllChildren();
}

void CImageMenuPopup::ForgetOwner(const void* owner)
{
    // Popups without a user value hold null, so a null owner would match them and drop their
    // callbacks.
    if (owner == nullptr) {
        return;
    }
    for (CImageMenuPopup* popup : GetPopups()) {
        if (popup->m_user == owner) {
            popup->m_callback = nullptr;
            popup->m_user = nullptr;
        }
    }
}

void CImageMenuPopup::AddItem(CImageButton* item)
{
    if (item != nullptr) {
        m_items.emplace_back(item);
    }
}

void CImageMenuPopup::SetCallback(ImageMenuCallback callback, void* user)
{
    m_callback = callback;
    m_user = user;
}

void CImageMenuPopup::OnArgs(CNavArg* /*argument*/)
{
    // A second call finds the children in place and does not add the buttons again.
    if (GetChildCount() == 0) {
        for (const std::unique_ptr<CImageButton>& item : m_items) {
            AddChild(item.get());
        }
    }
    if (IScreenHost* host = GetScreenHost()) {
        host->CompleteTransition();
    }
}

void CImageMenuPopup::OnCommand(CControl* sender, int code, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    Choose(code == 0 && sender != nullptr ? sender->m_id : -1);
}

int CImageMenuPopup::OnPenDown(const POINT* point)
{
    const RECT own{0, 0, GetWidth(), GetHeight()};
    if (!::PtInRect(&own, *point)) {
        Choose(-1);
    }
    return CPage::OnPenDown(point);
}

int CImageMenuPopup::OnPenUp(const POINT* point)
{
    const RECT own{0, 0, GetWidth(), GetHeight()};
    if (m_callback != nullptr && ::PtInRect(&own, *point)) {
        // The initial value counts from 0 and the reported one from 1: an initial value of 1
        // reports 2.
        Choose(m_initialValue + 1);
    }
    return CPage::OnPenUp(point);
}

void CImageMenuPopup::Choose(int value)
{
    if (m_closeRequested != 0) {
        return; // the close is on its way; later events change nothing
    }
    // Set before the host is called, so an event raised during the close cannot report a second
    // value. The callback members are read after CloseOverlay, so the popup has to outlive that
    // call.
    m_closeRequested = 1;
    if (IScreenHost* host = GetScreenHost()) {
        host->CloseOverlay();
    }
    if (m_callback != nullptr) {
        m_callback(value, m_user);
    }
}
