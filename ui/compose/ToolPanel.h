// CToolPanel: a strip of pen controls at the bottom of a drawing screen: white and black buttons,
// a colour slider over a hue track, a size box that opens a popup of three pen sizes and, on the
// photo decoration panel, a close button. The two panels (CTextToolPanel, CPenToolPanel) differ
// only in their SToolPanelLayout and in their popup-open flag, one per panel class.
//
// Every choice goes to the owner's function of its meaning: m_colourChosen with white (0xFFFFFF),
// black (0) or the colour under the knob (as it is grabbed, moved and released), m_sizeChosen with
// the pen width of the size chosen, and m_closed when the close button hid the panel.
//
// While the knob is held the panel reaches 64 pixels higher, its controls staying where they were
// on the screen, and a balloon with a swatch of the colour follows the knob.
#pragma once

#include "ui/CommandCallback.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/Label.h"
#include "ui/compose/ToolButton.h"
#include "ui/compose/ToolImageButton.h"
#include "ui/compose/ToolPanelLayout.h"

enum EToolPanelControl
{
    TOOL_PANEL_CLOSE = 1,
    TOOL_PANEL_WHITE = 2,
    TOOL_PANEL_BLACK = 3,
    TOOL_PANEL_SLIDER = 4,
};

class CToolPanel : public CContainer
{
public:
    static constexpr int kExpandHeight = 64;
    static constexpr int kSliderRange = 205;
    static constexpr COLORREF kPanelColour = 0xDEDEDE;
    static constexpr int kImageHueTrack = 1037;
    static constexpr int kImageKnob = 1039;
    static constexpr int kImageBalloon = 1051;
    static constexpr int kImageCloseNormal = 1053;
    static constexpr int kImageClosePressed = 1054;
    static constexpr int kTrackTop = 29;
    static constexpr int kIndicatorTop = 7;
    static constexpr int kSwatchWidth = 24;

    ~CToolPanel() override;

    bool OnCreate() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;

    // The colour of knob position p (0 to 205): red, green, blue and back to red along the travel.
    static COLORREF ColourAt(int position);
    // Post-paint callback: the picture of the chosen size.
    static void DrawSizeIndicator(CControl* control, CDC* dc, const RECT* clip, int x, int y);
    // The popup's callback: size 1 to 3 chosen, user the panel.
    static void OnSizeChosen(int size, void* user);

    int GetSizeIndex() const { return m_sizeIndex; }
    bool IsExpanded() const { return m_expanded != 0; }
    int GetCollapsedTop() const { return m_collapsedTop; }
    const SToolPanelLayout& GetLayout() const { return m_layout; }

    CContainer m_inner;
    CImageButton m_closeButton;
    CToolButton m_whiteButton;
    CToolButton m_blackButton;
    CImageCheckBox m_sizeBox;
    CLabel m_swatch;
    CLabel m_balloon;
    CToolImageButton m_slider;
    CCommandCallback<COLORREF> m_colourChosen; // the white or black button, or the slider's colour
    CCommandCallback<int> m_sizeChosen;        // the pen width
    CCommandCallback<> m_closed;               // the close button hid the panel

protected:
    // popupOpen: the popup-open flag of the panel's class.
    CToolPanel(const SToolPanelLayout& layout, unsigned char& popupOpen);

    int m_collapsedTop = 0;

private:
    void OnSliderNotice(int position, int event);
    void Expand();
    void Collapse();
    void FollowKnob(int position, COLORREF colour);
    void OnSizeBoxNotice(int code);
    void OpenSizePopup();
    // The pictures drawn at the panel's own top move down while it is expanded.
    int GetExpandShift() const { return m_expanded != 0 ? kExpandHeight : 0; }

    const SToolPanelLayout& m_layout;
    unsigned char& m_classPopupOpen; // shared by the panels of one class
    int m_sizeIndex = 2;
    int m_balloonBaseX = 0;
    RECT m_sliderRect{};
    int m_expanded = 0;
    int m_popupOpen = 0; // this panel opened the size popup that is still open
};
