/*
 * Passes a tap on one of its three buttons to the owner while it is enabled; it starts disabled,
 * and SetStepButtons enables it and chooses the buttons.
 */
#include "screens/album/SlideshowBottomBar.h"

#include "ui/ImageButton.h"

CSlideshowBottomBar::CSlideshowBottomBar() : CViewerBar(kStepButtons)
{}

bool CSlideshowBottomBar::OnCreate()
{
    if (!CViewerBar::OnCreate()) {
        return false;
    }
    for (const int id : {kPreviousId, kSelectId, kNextId}) {
        // The id is captured by copy, so each button reports its own. m_enabled is read at the
        // tap, not when the action is set.
        FindButton(id)->m_clicked.Set([this, id] {
            if (m_enabled) {
                m_buttonChosen.Call(id);
            }
        });
    }
    return true;
}

void CSlideshowBottomBar::SetStepButtons(EStepButtons shown)
{
    m_enabled = true;
    // NextOnly gives previous false and next true; Both gives true for each.
    m_previousVisible = shown != EStepButtons::NextOnly;
    m_nextVisible = shown != EStepButtons::PreviousOnly;
    ShowButton(kPreviousId, m_previousVisible);
    ShowButton(kSelectId, true);
    ShowButton(kNextId, m_nextVisible);
    Invalidate();
}

// Showing again brings back only the step buttons the last SetStepButtons chose.
void CSlideshowBottomBar::HideButtons(bool hidden)
{
    ShowButton(kPreviousId, !hidden && m_previousVisible);
    ShowButton(kSelectId, !hidden);
    ShowButton(kNextId, !hidden && m_nextVisible);
    Invalidate();
}

void CSlideshowBottomBar::ShowButton(int id, bool shown)
{
    if (CImageButton* button = FindButton(id)) {
        button->m_visible = shown ? 1 : 0;
    }
}
