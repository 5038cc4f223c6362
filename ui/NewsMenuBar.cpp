/*
 * Lays out captioned buttons from one table and turns a press into a callback with the button's
 * number. OnCreate reads m_current once to choose pictures and text styles, so a later SetCurrent
 * does not restyle buttons already made. The ids given there are the numbers OnCommand passes on.
 */
#include "ui/NewsMenuBar.h"

#include "ui/ImageSource.h"
#include "ui/RowParts.h"

namespace {

constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

struct CMenuButtonPlace
{
    int x;
    int width;
    const WCHAR* caption;
    int currentImage;
    int pressedImage;
};

// Each button starts 6 pixels after the previous one ends (12 + 99 + 6 = 117). The last ends at
// 468, leaving 12 pixels of the 480 free, as on the left.
constexpr CMenuButtonPlace kPlaces[CNewsMenuBar::kButtonCount] = {
    {12, 99, u"알림", 793, 794},
    {117, 120, u"새방명록", 789, 790},
    {243, 99, u"댓글", 793, 794},
    {348, 120, u"업뎃이음", 789, 790},
};

} // namespace

CNewsMenuBar::~CNewsMenuBar()
{
    // The buttons are members: the child list must not outlive them.
    m_children.RemoveAll();
}

bool CNewsMenuBar::Place(int id)
{
    return PlaceBar(*this, id);
}

bool CNewsMenuBar::OnCreate()
{
    m_normalStyle = MakeTransparentStyle(0xFFFFFF, kCaptionFormat);
    m_darkStyle = MakeTransparentStyle(0, kCaptionFormat);
    // With a number outside 1 to 4 the buttons still get captions and places, but no pictures or
    // text styles here.
    const bool known = m_current >= 1 && m_current <= kButtonCount;
    bool added = true;
    for (int i = 0; i < kButtonCount; ++i) {
        CTextButton& button = m_buttons[i];
        const CMenuButtonPlace& place = kPlaces[i];
        button.m_caption = place.caption;
        button.Place(i + 1, place.x, 9, place.width, 63);
        // AddChild stands first so that the remaining buttons are added even after one has failed.
        added = AddChild(&button) && added;
        if (!known) {
            continue;
        }
        if (i + 1 == m_current) {
            button.SetImages(GetSourceImage(place.currentImage, 0), nullptr, nullptr, nullptr);
            button.SetTextStyles(m_darkStyle, nullptr, nullptr, nullptr);
        } else {
            button.SetImages(nullptr, GetSourceImage(place.pressedImage, 0), nullptr, nullptr);
            button.SetTextStyles(m_normalStyle, &m_darkStyle, nullptr, nullptr);
        }
    }
    return added;
}

void CNewsMenuBar::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    PaintBarBackground(*this, dc, clip, x, y);
}

void CNewsMenuBar::OnCommand(CControl* sender, int /*code*/, std::intptr_t /*a*/, std::intptr_t /*b*/)
{
    if (sender != nullptr) {
        m_chosen.Call(sender->m_id);
    }
}
