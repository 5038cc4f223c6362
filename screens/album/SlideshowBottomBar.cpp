#include "screens/album/SlideshowBottomBar.h"

#include "ui/ImageButton.h"

CSlideshowBottomBar::CSlideshowBottomBar() : CViewerBar(kStepButtons)
{}

void CSlideshowBottomBar::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (m_enabled) {
        ReportButton(sender);
    }
}

void CSlideshowBottomBar::SetStepButtons(bool previousVisible, bool nextVisible)
{
    m_enabled = true;
    m_previousVisible = previousVisible;
    m_nextVisible = nextVisible;
    ShowButton(kPreviousId, previousVisible);
    ShowButton(kSelectId, true);
    ShowButton(kNextId, nextVisible);
    Invalidate();
}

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
