/*
 * Builds the frame of the block screens and paints the box behind their controls. A derived screen
 * calls BuildFrame first, which clears what was there and makes the panel, and then the Add
 * methods, which put each control into m_controls, where it is owned, and into m_panel, where it
 * is shown. Paint reads only the box's measures and the images, so the box needs no control of its
 * own.
 */
#include "screens/home/gate/BlockFrameScreen.h"

#include "screens/common/PageControls.h"
#include "ui/FontTable.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/ImageSource.h"
#include "ui/Label.h"
#include "ui/Palette.h"
#include "ui/ScrollView.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"
#include "ui/VerticalPanel.h"

namespace {

constexpr int kTitleHeight = 72;
// The box is centred on a width of 480: 35 on the left, 410 of box, 35 on the right.
constexpr int kBoxLeft = 35;
constexpr int kBoxWidth = 410;
constexpr int kBoxEdgeHeight = 4;
constexpr int kBoxTopImage = 798;
constexpr int kBoxMiddleImage = 797;
constexpr int kBoxBottomImage = 796;

// Heights other than 20 and 24 give the 26 font, so a new size needs its own case here.
HFONT FontOfHeight(int height)
{
    CFontTable* fonts = CFontTable::GetInstance();
    switch (height) {
    case 20:
        return fonts->GetFont20();
    case 24:
        return fonts->GetFont24();
    default:
        return fonts->GetFont26();
    }
}

void DrawImage(CDC* dc, int imageId, int x, int y)
{
    // An image that cannot be had is left out and the rest of the screen is still painted.
    if (CImage* image = GetSourceImage(imageId, kScreenGrey)) {
        image->Draw(dc, x, y, 0);
    }
}

} // namespace

CBlockFrameScreen::CBlockFrameScreen(int boxTop, int boxHeight) : m_boxTop(boxTop), m_boxHeight(boxHeight)
{}

CBlockFrameScreen::~CBlockFrameScreen()
{
    m_controls.DeleteAll();
}

void CBlockFrameScreen::Release()
{
    CScreen::Release();
    m_controls.DeleteAll();
    // Both pointed into the list just emptied. Until BuildFrame runs again there is no panel, and
    // the Add methods must not be called.
    m_scrollView = nullptr;
    m_panel = nullptr;
}

void CBlockFrameScreen::BuildFrame()
{
    // The children are detached before they are deleted, so the screen holds no pointer to a
    // deleted control.
    RemoveAllChildren();
    m_controls.DeleteAll();
    const int width = m_rect.right - m_rect.left;
    const int height = m_rect.bottom - m_rect.top;
    // The title's height comes off the scroll view: on a screen 800 high it gets 728, and the last
    // argument is 656.
    m_panel =
        AddScrollPanel(m_controls, *this, kScrollViewId, kPanelId, RECT{0, 0, width, height - kTitleHeight},
                       &m_scrollView, height - 2 * kTitleHeight);
    auto* titleBar = m_controls.Add(new CTitleBar);
    titleBar->Setup(kTitleBarId, u"서비스 차단", nullptr, nullptr);
    auto* band = m_controls.Add(new CContainer);
    band->CreateAutoId(0, 68, 480, 54);
    titleBar->AddChild(band);
    AddChild(titleBar);
}

// The label is given the style's address, so callers pass a member of the screen, a separate one
// for each text, and no local variable. The rectangle holds edges, which become a position and a
// size: {50, 310, 439, 410} makes a label 389 wide and 100 high.
CLabel* CBlockFrameScreen::AddText(int id, const RECT& rect, LPCWSTR text, int fontHeight, CTextStyle& style,
                                   COLORREF color, UINT format, int lineSpacing)
{
    auto* label = m_controls.Add(new CLabel);
    label->m_text = text;
    label->m_transparent = 1;
    label->SetStyle(FontOfHeight(fontHeight), color, format, 0, 0, 0, 0);
    style.Set(color, format, false, lineSpacing);
    style.m_transparent = 1;
    label->SetTextStyle(&style);
    label->Create(id, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    m_panel->AddChild(label);
    return label;
}

CLabel* CBlockFrameScreen::AddPicture(int id, const RECT& rect, int imageId)
{
    auto* label = m_controls.Add(new CLabel);
    label->SetImage(GetSourceImage(imageId, kScreenGrey));
    label->m_transparent = 1;
    label->Create(id, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    m_panel->AddChild(label);
    return label;
}

CImageButton* CBlockFrameScreen::AddButton(int id, const RECT& rect, const CImagePair& images)
{
    auto* button = m_controls.Add(new CImageButton);
    button->SetImages(GetSourceImage(images.normal, kScreenGrey), GetSourceImage(images.pressed, kScreenGrey),
                      nullptr, nullptr);
    button->Create(id, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    m_panel->AddChild(button);
    return button;
}

// The order is the layering: grey ground, box, then the children on top. With a top of 279, a
// height of 150 and y at 0, the top image is drawn at 279, the middle from 283 to 433 and the
// bottom image at 433.
void CBlockFrameScreen::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    dc->FillSolidRect(clip, kScreenGrey);
    DrawImage(dc, kBoxTopImage, x + kBoxLeft, y + m_boxTop);
    if (CImage* middle = GetSourceImage(kBoxMiddleImage, kScreenGrey)) {
        SIZE size{};
        middle->GetSize(&size);
        const RECT destination{x + kBoxLeft, y + m_boxTop + kBoxEdgeHeight, x + kBoxLeft + kBoxWidth,
                               y + m_boxTop + kBoxEdgeHeight + m_boxHeight};
        const RECT source{0, 0, size.cx, size.cy};
        middle->DrawStretched(dc->m_hDC, &destination, &source);
    }
    DrawImage(dc, kBoxBottomImage, x + kBoxLeft, y + m_boxTop + kBoxEdgeHeight + m_boxHeight);
    CContainer::Paint(dc, clip, x, y);
}
