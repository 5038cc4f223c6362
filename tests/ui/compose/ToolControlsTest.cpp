// The small controls of the drawing tools: the colour buttons' pixels, the colour slider's drag
// (first grab anywhere, later only on the knob, limits at both ends, what the parent hears), the
// colours along the slider's travel, and the sticker item's size and picture.
#include "ui/compose/StickerItem.h"
#include "ui/compose/ToolButton.h"
#include "ui/compose/ToolImageButton.h"
#include "ui/compose/ToolPanel.h"

#include "ui/PenCapture.h"

#include "tests/ui/harness/CommandSink.h"
#include "tests/ui/harness/SolidImages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr COLORREF kBackground = 0x123456;

TEST(ToolButton, FillsAndFramesTheSameWhetherPressedOrNot)
{
    CToolButton button;
    button.SetFillColour(0x00FF00);
    button.SetFrameColour(0x0000FF);
    button.Create(2, 0, 0, 25, 43);
    // The state is set directly, without pen events, so only the painting is under test.
    for (int state : {WIDGET_NORMAL, WIDGET_PRESSED}) {
        button.m_state = state;
        CTestSurface surface(40, 60, kBackground);
        button.Paint(surface.GetDC(), nullptr, 5, 6);
        EXPECT_EQ(surface.GetPixel(5 + 12, 6 + 20), 0x00FF00u) << state;
        // One pixel in from the corner is already fill, so the frame is a single pixel wide.
        EXPECT_EQ(surface.GetPixel(5 + 1, 6 + 1), 0x00FF00u) << state;
        // For a 25 x 43 button drawn at (5, 6) the last column is 5 + 24 and the last row 6 + 42.
        for (POINT edge : {POINT{5, 6}, POINT{5 + 24, 6 + 20}, POINT{5 + 12, 6 + 42}, POINT{5, 6 + 42}}) {
            EXPECT_EQ(surface.GetPixel(edge.x, edge.y), 0x0000FFu)
                << state << " at " << edge.x << "," << edge.y;
        }
        EXPECT_EQ(surface.GetPixel(4, 6), kBackground);
        EXPECT_EQ(surface.GetPixel(5 + 25, 6), kBackground);
        EXPECT_EQ(surface.GetPixel(5, 6 + 43), kBackground);
    }
}

// A slider 229 wide with a 24-pixel knob in a parent that keeps what it hears.
class ToolSlider : public testing::Test
{
protected:
    void SetUp() override
    {
        m_parent.Create(1, 0, 0, 480, 100);
        // The travel is the slider's width less the knob's, 229 - 24 = 205, so here range and
        // travel agree.
        m_slider.SetRange(205);
        m_slider.SetImages(m_knob.get(), nullptr, nullptr, nullptr);
        m_slider.Create(4, 10, 10, 229, 45);
        m_parent.AddChild(&m_slider);
    }
    // The capture is shared beyond this fixture. A test that ends in mid-drag would otherwise
    // leave it pointing at a destroyed slider.
    void TearDown() override { ReleaseCaptureControl(&m_slider); }

    int Down(int x) { return PenAt(&CToolImageButton::OnPenDown, x); }
    int Move(int x) { return PenAt(&CToolImageButton::OnPenMove, x); }
    int Up(int x) { return PenAt(&CToolImageButton::OnPenUp, x); }
    // Sends one pen event through a member pointer. The x counts from the slider's own left edge,
    // and the fixed y of 20 falls within the knob's 44 rows.
    int PenAt(int (CToolImageButton::*event)(const POINT*), int x)
    {
        const POINT point{x, 20};
        return (m_slider.*event)(&point);
    }
    // Reduces each command to a pair of knob position and event: 100 when grabbed, 0 for a move,
    // 101 when let go. Sender and code are checked on the way, so the tests compare pairs only.
    std::vector<std::pair<int, int>> Heard() const
    {
        std::vector<std::pair<int, int>> heard;
        for (const CCommand& command : m_parent.m_commands) {
            EXPECT_EQ(command.sender, &m_slider);
            EXPECT_EQ(command.code, TOOL_SLIDER_NOTICE);
            heard.emplace_back(static_cast<int>(command.a), static_cast<int>(command.b));
        }
        return heard;
    }

    // Declared before the slider and so destroyed after it, because the slider is handed only a
    // raw pointer.
    std::unique_ptr<CImage> m_knob = MakeSolidImage(24, 44, 0x0000FF);
    CCommandSink m_parent;
    CToolImageButton m_slider;
};

TEST_F(ToolSlider, FirstGrabAnywhereThenOnlyOnTheKnob)
{
    // Until the knob has moved the whole slider grabs it, keeping the knob where it is.
    EXPECT_EQ(Down(150), 1);
    EXPECT_TRUE(m_slider.IsDragging());
    EXPECT_EQ(GetCaptureControl(), &m_slider);
    EXPECT_EQ(Move(180), 1);
    EXPECT_EQ(Up(180), 1);
    EXPECT_FALSE(m_slider.IsDragging());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    // The grab at 150 with the knob at 0 fixes an offset of 150, so the pen at 180 puts the knob
    // at 30.
    EXPECT_EQ(Heard(), (std::vector<std::pair<int, int>>{{0, 100}, {30, 0}, {30, 101}}));
    EXPECT_EQ(m_slider.GetKnobRect().left, 30);
    // The right edge is exclusive: 30 + 24 = 54.
    EXPECT_EQ(m_slider.GetKnobRect().right, 54);

    // Now only the knob picture (30 to 53) grabs; elsewhere the pen is taken but nothing moves.
    m_parent.m_commands.clear();
    // 29 and 54 are the pixels just outside the knob on either side.
    EXPECT_EQ(Down(29), 1);
    EXPECT_EQ(Move(100), 1);
    EXPECT_EQ(Up(100), 1);
    EXPECT_EQ(Down(54), 1);
    EXPECT_FALSE(m_slider.IsDragging());
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(m_slider.GetPosition(), 30);

    // Grabbed 10 pixels into the knob: the knob keeps that offset under the pen.
    EXPECT_EQ(Down(40), 1);
    Move(70);
    Up(70);
    // The pen at 70 less the offset of 10 gives position 60.
    EXPECT_EQ(Heard(), (std::vector<std::pair<int, int>>{{30, 100}, {60, 0}, {60, 101}}));
}

TEST_F(ToolSlider, DraggingPastEitherEndStopsAtTheLimits)
{
    m_slider.SetRange(100); // the travel stays 205 whatever the range
    Down(5);
    // Grabbed with an offset of 5, the pen at -25 asks for position -30 and gets 0. The next two
    // moves ask for 235 and 265 and both get 205.
    Move(5 - 30);
    Move(205 + 30 + 5);
    Move(205 + 60 + 5);
    Up(205 + 30 + 5);
    // A move is reported even when the knob is already at its limit, hence the repeated 205.
    EXPECT_EQ(Heard(), (std::vector<std::pair<int, int>>{{0, 100}, {0, 0}, {205, 0}, {205, 0}, {205, 101}}));
    EXPECT_EQ(m_slider.GetKnobRect().left, 205);
    EXPECT_EQ(m_slider.GetKnobRect().right, 229);

    m_parent.m_commands.clear();
    // The knob now covers 205 to 228, so 210 grabs it with an offset of 5, and -30 asks for -35.
    Down(210);
    Move(-30);
    Up(-30);
    EXPECT_EQ(Heard(), (std::vector<std::pair<int, int>>{{205, 100}, {0, 0}, {0, 101}}));
}

TEST_F(ToolSlider, KnobIsDrawnAtItsPosition)
{
    Down(1);
    // No move comes in between: the release itself carries the knob to 78 - 1 = 77.
    Up(1 + 77);
    CTestSurface surface(260, 60, kBackground);
    // The slider's place in its parent is not added when painting, so the knob's first column is
    // 77 and not 87.
    m_slider.Paint(surface.GetDC(), nullptr, 0, 0);
    EXPECT_EQ(surface.GetPixel(76, 10), kBackground);
    EXPECT_EQ(surface.GetPixel(77, 10), 0x0000FFu);
    // Column 77 + 23 and row 43 are the last ones of the 24 x 44 knob.
    EXPECT_EQ(surface.GetPixel(77 + 23, 43), 0x0000FFu);
    EXPECT_EQ(surface.GetPixel(77 + 24, 10), kBackground);
}

struct SColourCase
{
    int position;
    int red;
    int green;
    int blue;
};

class SliderColours : public testing::TestWithParam<SColourCase>
{};

TEST_P(SliderColours, HueAlongTheTravel)
{
    const SColourCase& item = GetParam();
    EXPECT_EQ(CToolPanel::ColourAt(item.position), RGB(item.red, item.green, item.blue)) << item.position;
}

INSTANTIATE_TEST_SUITE_P(Travel, SliderColours,
                         testing::Values(SColourCase{0, 255, 0, 0}, SColourCase{1, 252, 3, 0},
                                         SColourCase{34, 128, 127, 0}, SColourCase{67, 4, 251, 0},
                                         SColourCase{68, 1, 254, 0}, SColourCase{69, 0, 252, 3},
                                         SColourCase{102, 0, 128, 127}, SColourCase{135, 0, 5, 250},
                                         SColourCase{136, 0, 1, 254}, SColourCase{137, 3, 0, 252},
                                         SColourCase{170, 126, 0, 129}, SColourCase{203, 250, 0, 5},
                                         SColourCase{204, 254, 0, 1}, SColourCase{205, 255, 0, 0}));

TEST(SliderColourTravel, EveryPositionIsAFullHueChangingSmoothly)
{
    // Starts at the colour of position 0, so the first comparison has a predecessor too.
    int previous[3] = {255, 0, 0};
    for (int p = 0; p <= 205; ++p) {
        const COLORREF colour = CToolPanel::ColourAt(p);
        const int channels[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
        // What one channel loses the next one gains, and with the third at zero the colour never
        // turns greyish.
        EXPECT_EQ(channels[0] + channels[1] + channels[2], 255) << p;
        EXPECT_TRUE(channels[0] == 0 || channels[1] == 0 || channels[2] == 0) << p;
        for (int c = 0; c < 3; ++c) {
            // A channel crosses 255 in a third of 205 positions, about 3.7 a step, so whole
            // numbers may differ by up to 4.
            EXPECT_LE(std::abs(channels[c] - previous[c]), 4) << p << " channel " << c;
            previous[c] = channels[c];
        }
    }
}

TEST(StickerItem, TakesTheSizeOfItsPictureAndDrawsIt)
{
    const std::unique_ptr<CImage> picture = MakeSolidImage(30, 20, 0x00A000);
    CStickerItem item;
    item.Create(10001, 0, 0, 480, 748);
    // Comes after Create, whose 480 x 748 gives way to the picture's own size.
    item.SetImage(picture.get());
    EXPECT_EQ(item.m_rect.right, 30);
    EXPECT_EQ(item.m_rect.bottom, 20);
    CTestSurface surface(60, 40, kBackground);
    item.Paint(surface.GetDC(), nullptr, 7, 8);
    EXPECT_EQ(surface.GetPixel(7, 8), 0x00A000u);
    // Drawn at (7, 8), the 30 x 20 picture ends at column 7 + 29 and row 8 + 19.
    EXPECT_EQ(surface.GetPixel(36, 27), 0x00A000u);
    EXPECT_EQ(surface.GetPixel(37, 27), kBackground);
    EXPECT_EQ(surface.GetPixel(6, 8), kBackground);

    CStickerItem empty;
    CTestSurface blank(10, 10, kBackground);
    // An item with neither Create nor a picture must paint nothing and leave the surface as it
    // was.
    empty.Paint(blank.GetDC(), nullptr, 0, 0);
    EXPECT_EQ(blank.GetPixel(0, 0), kBackground);
}

} // namespace
