/*
 * Builds a tool panel from its layout table, draws it and turns its controls' notices into calls
 * to the owner. Slider notices expand the panel, move the balloon and swatch, and collapse it
 * again. Size box notices open a popup whose answer comes back through the static OnSizeChosen.
 * Two flags follow that popup: one in the panel, for its destructor, and one shared by the panel's
 * class, checked before a popup is opened.
 */
#include "ui/compose/ToolPanel.h"

#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/ScreenHost.h"
#include "ui/compose/ImageMenuPopup.h"

#include "platform/Rect.h"

#include <algorithm>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0;
constexpr COLORREF kAsIs = static_cast<COLORREF>(-1);
constexpr int kSizeCount = 3;

void DrawSourceImage(CDC* dc, int id, COLORREF colour, int x, int y)
{
    if (CImage* image = GetSourceImage(id, colour)) {
        image->Draw(dc, x, y, 0);
    }
}

void HideLabel(CLabel& label)
{
    label.m_visible = 0;
    label.OnShow(false);
}

void ShowLabel(CLabel& label)
{
    label.m_visible = 1;
    label.OnShow(true);
}

} // namespace

CToolPanel::CToolPanel(const SToolPanelLayout& layout, unsigned char& popupOpen)
    : m_layout(layout), m_classPopupOpen(popupOpen)
{}

CToolPanel::~CToolPanel()
{
    if (m_popupOpen != 0) {
        // The popup outlives the panel: it must not call back, and the next panel of this class
        // starts with no popup open.
        CImageMenuPopup::ForgetOwner(this);
        m_classPopupOpen = 0;
    }
}

// Scales the position to v, 0 to 768, and lets three ramps of 255 steps hand over from red to
// green, green to blue and blue to red. Position 100 gives v = 374, so red is 0, green 255 - 119 =
// 136 and blue 119. Position 205 gives v = 768, where the clamps hold the result at pure red.
COLORREF CToolPanel::ColourAt(int position)
{
    const int v = 768 * position / kSliderRange;
    const int red = 255 - std::min(v, 255) + std::clamp(v - 510, 0, 255);
    const int green = std::min(v, 255) - std::clamp(v - 255, 0, 255);
    const int blue = std::clamp(v - 255, 0, 255) - std::clamp(v - 510, 0, 255);
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

bool CToolPanel::OnCreate()
{
    m_inner.CreateAutoId(0, 0, m_rect.right, GetHeight() + kExpandHeight);
    AddChild(&m_inner);

    if (m_layout.hasCloseButton) {
        m_closeButton.SetImages(GetSourceImage(kImageCloseNormal, kAsIs),
                                GetSourceImage(kImageClosePressed, kAsIs), nullptr, nullptr);
        m_closeButton.CreateFromRect(TOOL_PANEL_CLOSE, &m_layout.closeRect);
        m_inner.AddChild(&m_closeButton);
    }
    m_whiteButton.SetFillColour(kWhite);
    m_whiteButton.SetFrameColour(kBlack);
    m_whiteButton.CreateFromRect(TOOL_PANEL_WHITE, &m_layout.whiteRect);
    m_inner.AddChild(&m_whiteButton);
    m_blackButton.SetFillColour(kBlack);
    m_blackButton.SetFrameColour(kWhite);
    m_blackButton.CreateFromRect(TOOL_PANEL_BLACK, &m_layout.blackRect);
    m_inner.AddChild(&m_blackButton);

    m_sizeBox.SetImages(GetSourceImage(m_layout.sizeBoxImages[0], kAsIs),
                        GetSourceImage(m_layout.sizeBoxImages[1], kAsIs), nullptr, nullptr);
    m_sizeBox.CreateFromRect(m_layout.sizeBoxId, &m_layout.sizeBoxRect);
    m_inner.AddChild(&m_sizeBox);

    m_slider.SetRange(kSliderRange);
    m_slider.SetImages(GetSourceImage(kImageKnob, kPanelColour), nullptr, nullptr, nullptr);
    m_slider.CreateFromRect(TOOL_PANEL_SLIDER, &m_layout.sliderRect);
    m_sliderRect = m_layout.sliderRect;
    m_inner.AddChild(&m_slider);

    // Both labels are children of the panel, not of m_inner, so shifting m_inner leaves them in
    // the band gained at the top. They have no size until Expand places them.
    m_balloon.Create(m_layout.balloonId, 0, 0, 0, 0);
    AddChild(&m_balloon);
    m_swatch.CreateAutoId(0, 0, 0, 0);
    AddChild(&m_swatch);

    m_prePaint = nullptr;
    m_postPaint = &CToolPanel::DrawSizeIndicator;
    return true;
}

void CToolPanel::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    const int shift = GetExpandShift();
    if (m_layout.backgroundImage != 0) {
        DrawSourceImage(dc, m_layout.backgroundImage, kPanelColour, x, y + shift);
    }
    // Subtracting the panel's left undoes its own offset: with x and left both 20 and trackX 30,
    // the track starts at 30 instead of 50.
    const int trackX = m_layout.trackFromScreen ? x - m_rect.left + m_layout.trackX : x + m_layout.trackX;
    DrawSourceImage(dc, kImageHueTrack, kPanelColour, trackX, y + kTrackTop + shift);
    CContainer::Paint(dc, clip, x, y);
}

void CToolPanel::DrawSizeIndicator(CControl* control, CDC* dc, const RECT* /*clip*/, int x, int y)
{
    auto* panel = dynamic_cast<CToolPanel*>(control);
    if (panel == nullptr) {
        return;
    }
    // An index outside the three sizes falls back to the first picture.
    const int index = panel->m_sizeIndex >= 0 && panel->m_sizeIndex < kSizeCount ? panel->m_sizeIndex : 0;
    DrawSourceImage(dc, panel->m_layout.indicatorImages[index], kAsIs, x + panel->m_layout.indicatorX,
                    y + kIndicatorTop + panel->GetExpandShift());
}

void CToolPanel::OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b)
{
    if (sender == &m_closeButton && m_layout.hasCloseButton) {
        Invalidate();
        m_visible = 0;
        OnShow(false);
        m_closed.Call();
    } else if (sender == &m_whiteButton) {
        m_colourChosen.Call(kWhite);
    } else if (sender == &m_blackButton) {
        m_colourChosen.Call(kBlack);
    } else if (sender == &m_slider) {
        if (code == TOOL_SLIDER_NOTICE) {
            OnSliderNotice(static_cast<int>(a), static_cast<int>(b));
        }
    } else if (sender == &m_sizeBox) {
        OnSizeBoxNotice(code);
    }
}

void CToolPanel::OnSliderNotice(int position, int event)
{
    const COLORREF colour = ColourAt(position);
    // Expand must run before FollowKnob, because it sets the balloon's base and resets both label
    // rectangles, which FollowKnob then adjusts to the knob.
    if (event == TOOL_SLIDER_RELEASED) {
        Collapse();
    } else if (event == TOOL_SLIDER_GRABBED) {
        Expand();
    }
    FollowKnob(position, colour);
    m_colourChosen.Call(colour);
}

// Raises the panel's top and lowers m_inner by the same 64 pixels, so the two cancel out: with a
// collapsed top of 700 the panel starts at 636 and m_inner at 636 + 64 = 700. Both are set from
// fixed values, so a repeated call adds no further shift. m_collapsedTop must already hold the
// panel's resting top.
void CToolPanel::Expand()
{
    m_expanded = 1;
    ShowLabel(m_balloon);
    ShowLabel(m_swatch);
    ::OffsetRect(&m_inner.m_rect, 0, kExpandHeight - m_inner.m_rect.top);
    m_rect.top = m_collapsedTop - kExpandHeight;
    m_balloon.SetImage(GetSourceImage(kImageBalloon, kAsIs));
    m_balloonBaseX = m_sliderRect.left - 3;
    m_balloon.m_rect = RECT{m_balloonBaseX, 0, m_sliderRect.right, kExpandHeight};
    m_swatch.m_rect = RECT{m_sliderRect.left, 4, m_sliderRect.right, 43};
}

void CToolPanel::Collapse()
{
    Invalidate(); // the band above the collapsed panel shows what lies below it again
    HideLabel(m_balloon);
    HideLabel(m_swatch);
    ::OffsetRect(&m_inner.m_rect, 0, -m_inner.m_rect.top);
    m_expanded = 0;
    m_rect.top = m_collapsedTop;
}

// The base lies 3 pixels left of the slider, and the swatch adds them back to line up with the
// knob. For a slider at 50 and position 100, the balloon starts at 147 and the swatch spans 150 to
// 174.
void CToolPanel::FollowKnob(int position, COLORREF colour)
{
    m_swatch.m_backgroundColor = colour;
    m_balloon.m_rect.left = m_balloonBaseX + position;
    m_swatch.m_rect.left = m_balloonBaseX + position + 3;
    m_swatch.m_rect.right = m_balloonBaseX + position + 3 + kSwatchWidth;
    Invalidate();
}

void CToolPanel::OnSizeBoxNotice(int code)
{
    unsigned char& popupOpen = m_classPopupOpen;
    if (code == CHECKBOX_CHECKED && popupOpen == 0) {
        popupOpen = 1;
        OpenSizePopup();
    } else if (popupOpen != 0) {
        popupOpen = 0; // the notice of the box unchecked after a choice
    }
    // Else the box unchecked with no popup of the class open: no size was chosen.
}

void CToolPanel::OpenSizePopup()
{
    auto* popup = new CImageMenuPopup(m_layout.popupStartsAtSizeIndex ? m_sizeIndex : 0);
    for (int i = 0; i < kSizeCount; ++i) {
        auto* item = new CImageButton;
        item->SetImages(GetSourceImage(m_layout.popupImages[i][0], kAsIs),
                        GetSourceImage(m_layout.popupImages[i][1], kAsIs), nullptr, nullptr);
        item->CreateFromRect(i + 1, &m_layout.popupRects[i]);
        popup->AddItem(item);
    }
    popup->SetCallback(&CToolPanel::OnSizeChosen, this);
    // Set before the popup is handed over, so that the destructor detaches the panel from a popup
    // still open.
    m_popupOpen = 1;
    if (IScreenHost* host = GetScreenHost()) {
        host->OpenOverlay(popup, nullptr);
    } else {
        delete popup; // nothing shows pages: no popup
        m_popupOpen = 0;
    }
}

// The item ids 1 to 3 arrive as size, one above the stored index. Size 2 with an offset of 1
// stores index 1 and reports width 5 * (2 + 1) = 15. m_popupOpen is cleared first, so a panel
// deleted by the owner's function no longer treats the popup as its own.
void CToolPanel::OnSizeChosen(int size, void* user)
{
    auto* panel = static_cast<CToolPanel*>(user);
    if (panel == nullptr) {
        return;
    }
    panel->m_popupOpen = 0;
    panel->m_sizeIndex = size - 1;
    panel->m_sizeBox.SetChecked(0, 1);
    const int width = 5 * (size + panel->m_layout.sizeWidthOffset);
    panel->Invalidate();
    panel->m_sizeChosen.Call(width); // may delete the panel: nothing of it is read after
}
