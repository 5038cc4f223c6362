/*
 * Builds picture buttons from a table of descriptions and finds them again by id. m_controls owns
 * the buttons, while the container's child list and m_buttons refer to the same objects, so
 * teardown has to clear all three.
 */
#include "ui/ViewerBar.h"

#include "ui/ImageButton.h"
#include "ui/ImageSource.h"

CViewerBar::CViewerBar(std::span<const SViewerButton> buttons) : m_descriptions(buttons)
{}

CViewerBar::~CViewerBar()
{
    // Qualified because a virtual call in a destructor goes no further down than this class
    // anyway.
    CViewerBar::Release();
}

bool CViewerBar::OnCreate()
{
    for (const SViewerButton& description : m_descriptions) {
        auto* button = m_controls.Add(new CImageButton);
        button->SetImages(GetSourceImage(description.images.normal, description.background),
                          GetSourceImage(description.images.pressed, description.background), nullptr,
                          nullptr);
        button->CreateFromRect(description.id, &description.rect);
        AddChild(button);
        m_buttons.push_back(button);
    }
    return true;
}

void CViewerBar::Release()
{
    // The container lets go of its children before DeleteAll destroys them; the reverse order
    // would leave it handling deleted buttons.
    CContainer::Release();
    m_controls.DeleteAll();
    m_buttons.clear();
}

CImageButton* CViewerBar::FindButton(int id) const
{
    for (CImageButton* button : m_buttons) {
        if (button->m_id == id) {
            return button;
        }
    }
    return nullptr;
}

void CViewerBar::OnCommand(CControl* /*sender*/, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{}
