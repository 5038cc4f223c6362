/*
 * Turns a list of items into button rows, shows them as an overlay page and reports the row
 * chosen. BuildRows makes the buttons, which m_controls owns while m_rows only points at them;
 * their clicks arrive in OnCommand. Each popup also stays in a shared list from constructor to
 * destructor, through which ForgetOwner reaches the popups of a control that goes away.
 */
#include "ui/PopupPage.h"

#include "ui/ScreenHost.h"
#include "ui/TextButton.h"

#include "platform/Rect.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kRowListId = 1;

// Every popup that exists, so that a control that goes away can be forgotten as their user.
std::vector<CPopupPage*>& GetPopups()
{
    static std::vector<CPopupPage*> popups;
    return popups;
}

} // namespace

CPopupPage::CPopupPage()
{
    GetPopups().push_back(this);
}

CPopupPage::~CPopupPage()
{
    auto& popups = GetPopups();
    popups.erase(std::remove(popups.begin(), popups.end(), this), popups.end());
    // The links go first and the buttons last, so neither the page nor the row list is left
    // pointing at a deleted button.
    RemoveAllChildren();
    m_rows.ClearRows();
    m_controls.DeleteAll();
}

void CPopupPage::ForgetOwner(const void* owner)
{
    if (owner == nullptr) {
        return;
    }
    for (CPopupPage* popup : GetPopups()) {
        if (popup->m_user == owner) {
            popup->m_callback = nullptr;
            popup->m_user = nullptr;
            popup->m_ownerGone = 1;
        }
    }
}

bool CPopupPage::OnCreate()
{
    m_rect = m_popupRect;
    return true;
}

bool CPopupPage::HasRow(int /*item*/) const
{
    return true;
}

CControl* CPopupPage::HoldRows()
{
    return &m_rows;
}

void CPopupPage::BuildRows()
{
    m_rows.Create(kRowListId, 0, 0, m_itemWidth, GetHeight());
    for (int i = 0; i < m_items.GetSize(); ++i) {
        if (!HasRow(i)) {
            continue;
        }
        auto* row = m_controls.Add(new CTextButton());
        // The id carries the item index, not the row position: if item 1 of four gets no row, the
        // ids are 2, 4 and 5, and a click on id 4 reports item 2.
        row->Place(kFirstPopupRowId + i, 0, 0, m_itemWidth, m_rows.m_rowHeight);
        m_rows.AddRow(row);
        row->m_caption = m_items[i];
        row->SetTextStyles(m_normalStyle, &m_pressedStyle, nullptr, nullptr);
        CImage* normal = nullptr;
        CImage* pressed = nullptr;
        ChooseRowImages(i, &normal, &pressed);
        row->SetImages(normal, pressed, nullptr, nullptr);
    }
    AddChild(HoldRows());
    if (IScreenHost* host = GetScreenHost()) {
        host->CompleteTransition();
    }
}

void CPopupPage::Close()
{
    if (m_closeRequested == 0) {
        m_closeRequested = 1;
        if (IScreenHost* host = GetScreenHost()) {
            host->CloseOverlay();
        }
    }
}

int CPopupPage::OnPenDown(const POINT* point)
{
    const RECT own{0, 0, GetWidth(), GetHeight()};
    // The point is relative to the page, and PtInRect counts the right and bottom edges as
    // outside.
    if (!::PtInRect(&own, *point)) {
        Close();
    }
    return CPage::OnPenDown(point);
}

void CPopupPage::OnActivate(bool active)
{
    if (!active) {
        RemoveAllChildren();
    }
}

void CPopupPage::OnCommand(CControl* sender, int code, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender == nullptr || sender->m_id < kFirstPopupRowId || code != 0 || m_closeRequested != 0) {
        return;
    }
    if (m_ownerGone != 0) {
        Close(); // whoever asked is gone: nobody is told
        return;
    }
    if (m_callback == nullptr) {
        return;
    }
    const int item = sender->m_id - kFirstPopupRowId;
    // In either order members are read after the first call, so that call may not delete the popup
    // on the spot.
    if (ClosesBeforeReport()) {
        Close();
        m_callback(item, m_user);
    } else {
        m_callback(item, m_user);
        Close();
    }
}
