// CSlideshowBottomBar: the slideshow's bottom strip with the previous, select and next buttons.
// While disabled (from a step the member asked for until its picture is shown) every tap is
// ignored; a tap otherwise reaches the slideshow as (bar, button id, button id, 0).
#pragma once

#include "ui/ViewerBar.h"

class CSlideshowBottomBar : public CViewerBar
{
public:
    static constexpr int kPreviousId = kStepPreviousId;
    static constexpr int kSelectId = kStepListId;
    static constexpr int kNextId = kStepNextId;
    static constexpr int kHeight = 81;

    CSlideshowBottomBar();
    ~CSlideshowBottomBar() override = default;

    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    // Enables the bar and shows previous and next as asked (select always).
    void SetStepButtons(bool previousVisible, bool nextVisible);
    // Hides (true) or shows (false) all three buttons.
    void HideButtons(bool hidden);
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }

private:
    void ShowButton(int id, bool shown);

    bool m_previousVisible = false;
    bool m_nextVisible = false;
    bool m_enabled = false;
};
