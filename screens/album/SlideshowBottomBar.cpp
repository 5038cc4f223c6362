#include "screens/album/SlideshowBottomBar.h"

#include "ui/ImageButton.h"

namespace {

constexpr int kButtonWidth = 102;
constexpr int kButtonHeight = 54;
constexpr int kButtonTop = 14;

constexpr RECT ButtonAt(int x)
{
    return RECT{x, kButtonTop, x + kButtonWidth, kButtonTop + kButtonHeight};
}

constexpr SViewerButton kButtons[] = {
    {CSlideshowBottomBar::kPreviousId, ButtonAt(14), {625, 626}},
    {CSlideshowBottomBar::kSelectId, ButtonAt(188), {621, 622}},
    {CSlideshowBottomBar::kNextId, ButtonAt(362), {623, 624}},
};

} // namespace

CSlideshowBottomBar::CSlideshowBottomBar() : CViewerBar(kButtons)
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
