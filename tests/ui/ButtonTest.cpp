// Buttons and check boxes: the image each state shows and where, what a click tells the parent,
// and the caption style a text button chooses.
#include "ui/harness/CommandSink.h"
#include "ui/harness/SolidImages.h"

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Container.h"
#include "ui/ImageButton.h"
#include "ui/ImageCheckBox.h"
#include "ui/TextButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr COLORREF kBackground = RGB(9, 9, 9);
constexpr COLORREF kNormal = RGB(255, 0, 0);
constexpr COLORREF kPressed = RGB(0, 255, 0);
constexpr COLORREF kSelected = RGB(0, 0, 255);
constexpr COLORREF kDisabled = RGB(255, 255, 0);
constexpr COLORREF kForced = RGB(255, 0, 255);

// Bits or-ed into CImageChoice::images to say which images a case gives the button. A failure
// message prints the sum: N | P | F is 1 + 2 + 16 = 19.
enum EImages
{
    N = 1,
    P = 2,
    S = 4,
    D = 8,
    F = 16,
};

struct CImageChoice
{
    int images;
    int state;
    COLORREF shown; // kBackground: nothing drawn
};

TEST(ImageButton, EachStateShowsItsImageOrTheOneItFallsBackTo)
{
    auto normal = MakeSolidImage(40, 20, kNormal);
    auto pressed = MakeSolidImage(40, 20, kPressed);
    auto selected = MakeSolidImage(40, 20, kSelected);
    auto disabled = MakeSolidImage(40, 20, kDisabled);
    auto forced = MakeSolidImage(40, 20, kForced);
    // Without an image of its own, the pressed state takes the selected one, and the selected and
    // disabled states take the normal one. The forced image replaces the normal one in the normal
    // state but not in the selected state, and it needs a normal image to replace: P | F draws
    // nothing.
    const CImageChoice cases[] = {
        {N | P, WIDGET_NORMAL, kNormal},
        {N | P, WIDGET_PRESSED, kPressed},
        {N | P, WIDGET_SELECTED, kNormal},
        {N | P, WIDGET_DISABLED, kNormal},
        {N | P | S | D, WIDGET_SELECTED, kSelected},
        {N | P | S | D, WIDGET_DISABLED, kDisabled},
        {N | S, WIDGET_PRESSED, kSelected},
        {N | F, WIDGET_NORMAL, kForced},
        {N | P | F, WIDGET_PRESSED, kPressed},
        {N | F, WIDGET_SELECTED, kNormal},
        {N | D | F, WIDGET_DISABLED, kDisabled},
        {P | F, WIDGET_NORMAL, kBackground},
        {P | S, WIDGET_DISABLED, kBackground},
        {0, WIDGET_NORMAL, kBackground},
    };
    for (const CImageChoice& item : cases) {
        CTestSurface surface(100, 100, kBackground);
        CImageButton button;
        button.Create(1, 0, 0, 81, 52);
        button.SetAlignment(1);
        button.SetImages(
            (item.images & N) ? normal.get() : nullptr, (item.images & P) ? pressed.get() : nullptr,
            (item.images & S) ? selected.get() : nullptr, (item.images & D) ? disabled.get() : nullptr);
        button.SetForcedImage((item.images & F) ? forced.get() : nullptr);
        // Written straight into the field, so that the case depends on no pen input or parent.
        button.m_state = item.state;
        button.DoPaint(surface.GetDC(), &button.m_rect, 10, 10);
        EXPECT_EQ(surface.GetPixel(10, 10), item.shown)
            << "images " << item.images << " state " << item.state;
        // One pixel up and left of the button's corner at (10, 10), which painting must leave
        // alone.
        EXPECT_EQ(surface.GetPixel(9, 9), kBackground);
    }
}

struct CPlacement
{
    int flags;
    int left; // relative to the button
    int top;
};

TEST(ImageButton, AlignmentPlacesTheImageInsideTheButton)
{
    auto normal = MakeSolidImage(40, 20, kNormal);
    // The free space is 81 - 40 = 41 across and 52 - 20 = 32 down. Centring takes half of it,
    // rounded down: 20 and 16. Where both flags of one direction are set, right wins over centre
    // and bottom wins over centre.
    const CPlacement cases[] = {
        {9, 0, 0},
        {IMAGE_ALIGN_HCENTER, 20, 0},
        {IMAGE_ALIGN_RIGHT, 41, 0},
        {IMAGE_ALIGN_RIGHT | IMAGE_ALIGN_HCENTER, 41, 0},
        {IMAGE_ALIGN_VCENTER, 0, 16},
        {IMAGE_ALIGN_BOTTOM | IMAGE_ALIGN_VCENTER, 0, 32},
        {IMAGE_ALIGN_HCENTER | IMAGE_ALIGN_VCENTER, 20, 16},
    };
    for (const CPlacement& item : cases) {
        CTestSurface surface(200, 200, kBackground);
        CImageButton button;
        button.Create(1, 0, 0, 81, 52);
        button.SetImages(normal.get(), nullptr, nullptr, nullptr);
        button.SetAlignment(item.flags);
        button.DoPaint(surface.GetDC(), &button.m_rect, 50, 60);
        // Three pixels pin the image's top left corner: the first one has its colour, while the
        // one to its left and the one above it still show the background.
        EXPECT_EQ(surface.GetPixel(50 + item.left, 60 + item.top), kNormal) << "flags " << item.flags;
        EXPECT_EQ(surface.GetPixel(49 + item.left, 60 + item.top), kBackground) << "flags " << item.flags;
        EXPECT_EQ(surface.GetPixel(50 + item.left, 59 + item.top), kBackground) << "flags " << item.flags;
    }
}

TEST(ImageButton, TheFirstImageAmongDisabledPressedSelectedNormalSetsThePlace)
{
    auto normal = MakeSolidImage(40, 20, kNormal);
    auto disabled = MakeSolidImage(10, 20, kDisabled);
    CTestSurface surface(200, 100, kBackground);
    CImageButton button;
    button.Create(1, 0, 0, 81, 52);
    // The two images differ in width, 40 and 10, so the place tells which of them was measured.
    // The normal image is the one drawn, yet it starts where the disabled one would be centred, at
    // 35; centred by its own width it would start at (81 - 40) / 2 = 20.
    button.SetImages(normal.get(), nullptr, nullptr, disabled.get());
    button.SetAlignment(IMAGE_ALIGN_HCENTER);
    button.DoPaint(surface.GetDC(), &button.m_rect, 0, 0);
    EXPECT_EQ(surface.GetPixel(35, 0), kNormal); // (81 - 10) / 2
    EXPECT_EQ(surface.GetPixel(34, 0), kBackground);
}

TEST(ImageButton, ThePressedStateIsToldToTheParentsFocus)
{
    CCommandSink parent;
    parent.Create(1, 0, 0, 480, 800);
    CImageButton button;
    button.Create(1, 0, 0, 10, 10);
    const POINT point{5, 5};
    button.OnPressedChanged(true); // no parent yet: nobody told
    parent.AddChild(&button);
    button.OnPenDown(&point);
    // x = 50 is outside the 10 pixel wide button, so this move ends the press that the pen down
    // began, and the parent hears false after true.
    const POINT far{50, 5};
    button.OnPenMove(&far);
    EXPECT_EQ(parent.m_focus, (std::vector<bool>{true, false}));
}

TEST(Button, AClickTellsTheParentUnlessNotifyingIsOff)
{
    CCommandSink parent;
    parent.Create(1, 0, 0, 480, 800);
    CButton button;
    button.Create(7, 0, 0, 10, 10);
    parent.AddChild(&button);
    button.OnClick();
    button.NotifyParentCode1();
    // With m_notify at 0 both ways of telling the parent fall silent, so the list must still hold
    // just the two commands sent before.
    button.m_notify = 0;
    button.OnClick();
    button.NotifyParentCode1();
    ASSERT_EQ(parent.m_commands.size(), 2u);
    EXPECT_EQ(parent.m_commands[0].sender, &button);
    EXPECT_EQ(parent.m_commands[0].code, 0);
    EXPECT_EQ(parent.m_commands[1].code, 1);
}

TEST(CheckBox, ClicksToggleAndNotifyEvenWithNotifyingOffButSettingMayBeSilent)
{
    CCommandSink parent;
    parent.Create(1, 0, 0, 480, 800);
    CCheckBox box;
    box.Create(3, 0, 0, 10, 10);
    parent.AddChild(&box);
    // Unlike a plain button, the check box tells its parent of clicks even with m_notify at 0.
    box.m_notify = 0;
    box.OnClick();
    EXPECT_TRUE(box.IsChecked());
    box.OnClick();
    EXPECT_FALSE(box.IsChecked());
    // The second argument decides whether the parent is told. With 0 the box changes silently, so
    // the four changes in this test leave three codes.
    box.SetChecked(1, 0);
    EXPECT_TRUE(box.IsChecked());
    box.SetChecked(0, 1);
    std::vector<int> codes;
    for (const CCommand& command : parent.m_commands) {
        codes.push_back(command.code);
    }
    EXPECT_EQ(codes, (std::vector<int>{CHECKBOX_CHECKED, CHECKBOX_UNCHECKED, CHECKBOX_UNCHECKED}));
}

TEST(Button, PaintsWhiteBlackOrNothingByState)
{
    const struct
    {
        int state;
        COLORREF inside;
    } cases[] = {{WIDGET_NORMAL, RGB(255, 255, 255)},
                 {WIDGET_SELECTED, RGB(255, 255, 255)},
                 {WIDGET_PRESSED, RGB(0, 0, 0)},
                 {WIDGET_DISABLED, kBackground}};
    for (const auto& item : cases) {
        CTestSurface surface(50, 50, kBackground);
        CButton button;
        button.Create(1, 0, 0, 20, 20);
        button.m_state = item.state;
        button.DoPaint(surface.GetDC(), &button.m_rect, 5, 5);
        // The button covers 5 to 25 in both directions, so (15, 15) is its middle. The test says
        // nothing about what is drawn at its edge.
        EXPECT_EQ(surface.GetPixel(15, 15), item.inside) << "state " << item.state;
    }
}

struct CBoxChoice
{
    bool checked;
    int state;
    bool checkedPressedImage;
    COLORREF shown;
};

TEST(ImageCheckBox, ShowsTheImageOfItsCheckedAndPressedState)
{
    auto unchecked = MakeSolidImage(45, 45, kNormal);
    auto checked = MakeSolidImage(45, 45, kSelected);
    auto uncheckedPressed = MakeSolidImage(45, 45, kPressed);
    auto checkedPressed = MakeSolidImage(45, 45, kForced);
    // The selected state shows the same image as the normal one. A checked box that is pressed but
    // has no image for that takes the unchecked pressed one, and a disabled box draws nothing
    // although all four images are set.
    const CBoxChoice cases[] = {
        {false, WIDGET_NORMAL, true, kNormal},      {true, WIDGET_NORMAL, true, kSelected},
        {true, WIDGET_SELECTED, true, kSelected},   {false, WIDGET_PRESSED, true, kPressed},
        {true, WIDGET_PRESSED, true, kForced},      {true, WIDGET_PRESSED, false, kPressed},
        {true, WIDGET_DISABLED, true, kBackground},
    };
    for (const CBoxChoice& item : cases) {
        CTestSurface surface(60, 60, kBackground);
        CImageCheckBox box;
        box.Create(200, 0, 0, 45, 45);
        box.SetImages(unchecked.get(), checked.get(), uncheckedPressed.get(),
                      item.checkedPressedImage ? checkedPressed.get() : nullptr);
        // Set through the field, so no callback or parent is involved in reaching the state.
        box.m_checked = item.checked ? 1 : 0;
        box.m_state = item.state;
        box.DoPaint(surface.GetDC(), &box.m_rect, 3, 3);
        EXPECT_EQ(surface.GetPixel(3, 3), item.shown) << item.checked << " state " << item.state;
    }
}

// Counts the pixels that have exactly this colour. The right and bottom edges of the area are left
// out, as usual for a RECT, so an empty area gives 0.
int CountPixels(const CTestSurface& surface, const RECT& area, COLORREF color)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            count += surface.GetPixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

TEST(TextButton, TheCaptionIsDrawnInTheStyleOfTheState)
{
    // The three styles differ in nothing but their colour, so the colour found on the surface
    // tells which style drew the caption. None is given for the pressed state.
    CTextStyle caption;
    caption.Set(RGB(200, 0, 0), 37, false, 0);
    caption.m_transparent = 1;
    CTextStyle selected;
    selected.Set(RGB(0, 0, 200), 37, false, 0);
    selected.m_transparent = 1;
    CTextStyle disabled;
    disabled.Set(RGB(0, 200, 0), 37, false, 0);
    disabled.m_transparent = 1;
    const struct
    {
        int state;
        COLORREF color;
    } cases[] = {{WIDGET_NORMAL, RGB(200, 0, 0)},
                 {WIDGET_PRESSED, RGB(0, 0, 200)}, // no pressed style: the selected one
                 {WIDGET_SELECTED, RGB(0, 0, 200)},
                 {WIDGET_DISABLED, RGB(0, 200, 0)}};
    for (const auto& item : cases) {
        CTestSurface surface(200, 80, RGB(255, 255, 255));
        CTextButton button;
        button.Place(1, 0, 0, 200, 60);
        button.SetTextStyles(caption, nullptr, &selected, &disabled);
        button.m_caption = u"확인";
        button.m_state = item.state;
        button.DoPaint(surface.GetDC(), &button.m_rect, 0, 0);
        const RECT area{0, 0, 200, 60};
        // The number of pixels in the pure colour depends on the font and on how glyph edges are
        // smoothed, so the test asks for more than 20 and not for an exact count.
        EXPECT_GT(CountPixels(surface, area, item.color), 20) << "state " << item.state;
        // The other two colours must be absent altogether, which also rules out a caption drawn
        // twice in different styles.
        for (COLORREF other : {RGB(200, 0, 0), RGB(0, 0, 200), RGB(0, 200, 0)}) {
            if (other != item.color) {
                EXPECT_EQ(CountPixels(surface, area, other), 0) << "state " << item.state;
            }
        }
    }
}

} // namespace
