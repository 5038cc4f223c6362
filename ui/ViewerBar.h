// CViewerBar: a bar of the whole-screen photo views holding picture buttons; a tap on one calls
// the m_clicked its owner set on it (FindButton), and a button given none does nothing.
#pragma once

#include "ui/Container.h"
#include "ui/ControlList.h"
#include "ui/TitleBar.h"

#include <span>
#include <vector>

class CImageButton;

struct SViewerButton
{
    int id;
    RECT rect; // in the bar
    CImagePair images;
    // The colour the pictures are drawn on: black for the opaque ones, or kUndecodedColor for
    // pictures with their own transparency.
    COLORREF background = 0x000000;
};

// The bottom bar of the photo views that step through a list: previous, the list (or the photo
// picked), next.
inline constexpr int kStepPreviousId = 100;
inline constexpr int kStepListId = 101;
inline constexpr int kStepNextId = 102;
inline constexpr SViewerButton kStepButtons[] = {
    {kStepPreviousId, {14, 14, 14 + 102, 14 + 54}, {625, 626}},
    {kStepListId, {188, 14, 188 + 102, 14 + 54}, {621, 622}},
    {kStepNextId, {362, 14, 362 + 102, 14 + 54}, {623, 624}},
};

class CViewerBar : public CContainer
{
public:
    // The descriptions must outlive the bar (constants of the screen).
    explicit CViewerBar(std::span<const SViewerButton> buttons);
    ~CViewerBar() override;

    bool OnCreate() override;
    void Release() override;
    // A button given no function: the bar tells nobody.
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    // The button with the id, null when the bar has none.
    CImageButton* FindButton(int id) const;

private:
    std::span<const SViewerButton> m_descriptions;
    CControlList m_controls;
    std::vector<CImageButton*> m_buttons; // not owned: kept in m_controls
};
