/*
 * Keeps the title in m_title and shows it through a label inside a holder container, so a title
 * set before OnCreate appears once the label is made, and hiding the holder leaves the strip
 * itself.
 */
#include "screens/album/SlideshowTopBar.h"

#include "screens/common/PageControls.h"

#include "ui/FontTable.h"
#include "ui/Label.h"
#include "ui/TextFormats.h"

CSlideshowTopBar::~CSlideshowTopBar()
{
    CSlideshowTopBar::Release();
}

bool CSlideshowTopBar::OnCreate()
{
    const RECT whole{0, 0, GetWidth(), kHeight};
    m_holder = m_controls.Add(new CContainer);
    m_holder->CreateFromRect(kHolderId, &whole);
    AddChild(m_holder);
    m_label = AddTextLabel(m_controls, m_holder, kTitleId, whole, m_title.GetString(),
                           CFontTable::GetInstance()->GetFont24(), kTitleColor, kCentred);
    return true;
}

void CSlideshowTopBar::Release()
{
    CContainer::Release();
    m_controls.DeleteAll();
    // SetTitle and ShowTitle test these pointers, so a call after Release reaches no deleted
    // control.
    m_holder = nullptr;
    m_label = nullptr;
}

void CSlideshowTopBar::SetTitle(const CString& title)
{
    m_title = title;
    if (m_label != nullptr) {
        m_label->m_text = title;
    }
    Invalidate();
}

void CSlideshowTopBar::ShowTitle(bool shown)
{
    if (m_holder != nullptr) {
        m_holder->m_visible = shown ? 1 : 0;
    }
    Invalidate();
}
