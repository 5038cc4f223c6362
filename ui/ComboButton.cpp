/*
 * Runs a button that opens a popup list and shows the chosen item as its caption. Items, row
 * pictures and list font are collected in m_listTemplate, from which each click makes a new list
 * for the screen host. A choice comes back through the static callback to SelectItem, which stores
 * it, redraws and tells the owner.
 */
#include "ui/ComboButton.h"

#include "ui/FontTable.h"
#include "ui/ScreenHost.h"

bool CComboButton::OnCreate()
{
    if (m_useCaptionInset != 0) {
        // The right inset is measured from the button's right edge: 30 in a 200 wide button ends
        // the caption at 170. The inset's bottom is not used; the caption reaches the full height.
        m_captionRect =
            RECT{m_captionInset.left, m_captionInset.top, GetWidth() - m_captionInset.right, GetHeight()};
    } else {
        m_captionRect = RECT{kCaptionLeftInset, 0, GetWidth() - kCaptionRightInset, GetHeight()};
    }
    m_font = GetTableFont(&CFontTable::GetFont24);
    CTextStyle caption;
    caption.Set(kCaptionColor, DT_VCENTER | DT_SINGLELINE, true, 0);
    SetTextStyles(caption, nullptr, nullptr, nullptr);
    return true;
}

void CComboButton::SetImages(CImage* normal, CImage* pressed, CImage* rowNormal, CImage* rowPressed)
{
    CImageButton::SetImages(normal, pressed, nullptr, nullptr);
    m_listTemplate.m_rowImages[0] = rowNormal;
    m_listTemplate.m_rowImages[1] = rowPressed;
}

void CComboButton::SetListItemSize(int width, int height)
{
    m_listTemplate.m_itemWidth = width;
    m_listTemplate.m_rows.m_rowHeight = height;
}

void CComboButton::SetFont(HFONT font, COLORREF color, UINT format)
{
    m_keptFont = font;
    m_fontStyle.Set(color, format, false, 0);
}

void CComboButton::SetListFont(HFONT font, COLORREF /*color*/, UINT format)
{
    m_listTemplate.m_font = font;
    m_listTemplate.m_normalStyle.m_format = format;
    m_listTemplate.m_pressedStyle.m_format = format;
}

void CComboButton::AddItem(LPCTSTR text)
{
    m_listTemplate.AddItem(text);
}

void CComboButton::SetCurrentItem(int index)
{
    // This changes only the text: unlike SelectItem it leaves m_selectedIndex alone, requests no
    // redraw and does not call m_clicked.
    m_currentText = m_listTemplate.GetItemText(index);
    m_caption = m_currentText;
}

void CComboButton::SelectItem(int index)
{
    m_selectedIndex = index;
    SetCurrentItem(index);
    Invalidate();
    // Called last, so the owner's handler finds the new index and caption in place.
    m_clicked.Call();
}

void CComboButton::OnComboListChosen(int index, void* user)
{
    // user is the button that OnClick stored in m_user.
    static_cast<CComboButton*>(user)->SelectItem(index);
}

void CComboButton::OnClick()
{
    const POINT origin{0, 0};
    POINT window{};
    LocalToWindow(&window, &origin);
    RECT absolute{};
    GetAbsoluteRect(&absolute);
    const int height = absolute.bottom - absolute.top;
    // The place and the callback are filled in only while the template's id is 0. The list opens
    // directly below the button: at window y 100 and height 50 its top is 150.
    if (m_listTemplate.m_id == 0) {
        m_listTemplate.m_popupRect =
            RECT{window.x, window.y + height, window.x + GetWidth(), window.y + height + kListInitialHeight};
        m_listTemplate.m_callback = &CComboButton::OnComboListChosen;
        m_listTemplate.m_user = this;
    }
    // Checked before the list is made, so that none is allocated without a host to take it.
    IScreenHost* host = GetScreenHost();
    if (host == nullptr) {
        return; // nowhere to show the list
    }
    // The list calls back through a plain pointer to this button, so the button must outlive it.
    host->OpenOverlay(new CPopupList(m_listTemplate), nullptr);
}
