// CSlideshowBottomBar: the slideshow's bottom strip with the previous, select and next buttons.
// While disabled (from a step the member asked for until its picture is shown) every tap is
// ignored; a tap otherwise calls the owner's m_buttonChosen with the button's id.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/ViewerBar.h"

// Which of previous and next the bar shows (select it always shows).
enum class EStepButtons : unsigned char
{
    NextOnly,
    PreviousOnly,
    Both,
};

class CSlideshowBottomBar : public CViewerBar
{
public:
    static constexpr int kPreviousId = kStepPreviousId;
    static constexpr int kSelectId = kStepListId;
    static constexpr int kNextId = kStepNextId;
    static constexpr int kHeight = 81;

    CSlideshowBottomBar();
    ~CSlideshowBottomBar() override = default;

    bool OnCreate() override;

    // Enables the bar and shows previous and next as asked (select always).
    void SetStepButtons(EStepButtons shown);
    // Hides (true) or shows (false) all three buttons.
    void HideButtons(bool hidden);
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }

    CCommandCallback<int> m_buttonChosen; // kPreviousId, kSelectId or kNextId

private:
    void ShowButton(int id, bool shown);

    bool m_previousVisible = false;
    bool m_nextVisible = false;
    bool m_enabled = false;
};
