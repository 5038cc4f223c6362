// CGridPickerScreen: what the sticker and background pickers share: a title bar with a cancel
// button, a grey caption, and a scroll view below it holding the grid of image buttons. Each
// opening builds the page afresh and completes the transition; the left title button goes back
// with nothing. The derived picker answers the grid's choices.
#pragma once

#include "ui/ControlList.h"
#include "ui/Screen.h"
#include "ui/StickerGrid.h"
#include "ui/TitleBar.h"

class CScrollView;
class CLabel;

class CGridPickerScreen : public CScreen
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kScrollViewId = 2;
    static constexpr int kGridId = 3;

    CGridPickerScreen() = default;
    ~CGridPickerScreen() override;

    void Release() override;

    CTitleBar* GetTitleBar() const { return m_titleBar; }
    CLabel* GetCaption() const { return m_caption; }
    CScrollView* GetScrollView() const { return m_scrollView; }
    CStickerGrid* GetGrid() const { return m_grid; }

protected:
    // The page for the grid mode, then the transition is completed.
    void BuildPage(EStickerGridMode gridMode, LPCWSTR title, LPCWSTR caption);
    // A choice of the grid: what was chosen and its number (0 for the photo button).
    virtual void OnChoice(EStickerGridCode code, int number) = 0;

private:
    CControlList m_ownedControls;        // owned: every control below
    CTitleBar* m_titleBar = nullptr;     // not owned: in the owned controls
    CLabel* m_caption = nullptr;         // not owned: in the owned controls
    CScrollView* m_scrollView = nullptr; // not owned: in the owned controls
    CStickerGrid* m_grid = nullptr;      // not owned: in the owned controls
};
