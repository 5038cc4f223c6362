// The clip rectangle of a device context and saved states: every drawing family stays inside the
// clip, the clip follows the origins of the moment it was set, and RestoreDC brings back what
// SaveDC kept.
#include "PixelCanvas.h"

#include "platform/GdiBlit.h"
#include "platform/GdiClip.h"
#include "platform/GdiText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(200, 30, 40);

// Paints from -1000 to 1000 on both axes, far past the 100 by 100 canvases, so an unpainted pixel
// was held back by the clip and not by this rectangle. FillRect takes the brush as an argument
// without a selection, which is why it can be deleted straight away.
void FillAll(HDC dc, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    const RECT all{-1000, -1000, 1000, 1000};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
}

struct CDrawingCase
{
    const char* name;
    std::function<void(HDC)> draw;
};

TEST(GdiClip, EveryDrawingFamilyStaysInsideTheClip)
{
    // Two of the cases below capture this canvas by reference, so it has to outlive the loop that
    // runs them.
    CPixelCanvas source(100, 100, kInk);
    const CDrawingCase cases[] = {
        {"FillRect", [](HDC dc) { FillAll(dc, kInk); }},
        {"Rectangle",
         [](HDC dc) {
             HBRUSH brush = CreateSolidBrush(kInk);
             HGDIOBJ old = SelectObject(dc, brush);
             Rectangle(dc, 0, 0, 100, 100);
             SelectObject(dc, old);
             DeleteObject(brush);
         }},
        {"BitBlt", [&source](HDC dc) { BitBlt(dc, 0, 0, 100, 100, source.GetDc(), 0, 0, SRCCOPY); }},
        {"StretchBlt",
         [&source](HDC dc) { StretchBlt(dc, 0, 0, 100, 100, source.GetDc(), 0, 0, 50, 50, SRCCOPY); }},
        {"SetPixel",
         [](HDC dc) {
             // Only i = 30 to 59 lies inside both 20..60 and 30..70, so the ink starts at x = 30
             // and not at the clip's left edge. The shared checks are therefore bounds and not
             // equalities.
             for (int i = 0; i < 100; ++i) {
                 SetPixel(dc, i, i, kInk);
             }
         }},
    };
    for (const CDrawingCase& item : cases) {
        CPixelCanvas canvas(100, 100, kWhite);
        EXPECT_EQ(SIMPLEREGION, IntersectClipRect(canvas.GetDc(), 20, 30, 60, 70)) << item.name;
        item.draw(canvas.GetDc());
        SelectClipRgn(canvas.GetDc(), nullptr); // reading is clipped too
        const RECT ink = canvas.FindInk();
        EXPECT_GE(ink.left, 20) << item.name;
        EXPECT_GE(ink.top, 30) << item.name;
        EXPECT_LE(ink.right, 60) << item.name;
        EXPECT_LE(ink.bottom, 70) << item.name;
        EXPECT_NE(ink.right, ink.left) << item.name << " drew nothing inside the clip";
    }
}

TEST(GdiClip, TextStaysInsideTheClip)
{
    CPixelCanvas canvas(200, 60, kWhite);
    IntersectClipRect(canvas.GetDc(), 0, 0, 30, 60);
    // The text box spans the full 200 pixels, so it is the clip and not the box that must stop the
    // glyphs at x = 30.
    RECT box{0, 0, 200, 60};
    DrawTextW(canvas.GetDc(), u"MMMMMMMMMMMM", -1, &box, DT_LEFT | DT_TOP | DT_SINGLELINE);
    SelectClipRgn(canvas.GetDc(), nullptr);
    const RECT ink = canvas.FindInk();
    EXPECT_GT(ink.right, ink.left);
    EXPECT_LE(ink.right, 30);
}

TEST(GdiClip, ClipsNarrowAndFollowTheOriginsOfTheirMoment)
{
    CPixelCanvas canvas(100, 100, kWhite);
    HDC dc = canvas.GetDc();
    RECT box{};
    EXPECT_EQ(SIMPLEREGION, GetClipBox(dc, &box));
    EXPECT_EQ((RECT{0, 0, 100, 100}), box);

    SetViewportOrgEx(dc, 10, 10, nullptr);
    IntersectClipRect(dc, 0, 0, 50, 50);   // bitmap pixels 10..60
    IntersectClipRect(dc, 20, 20, 80, 80); // narrowed to 30..60
    // The second rectangle became 30..90 in bitmap pixels and met 10..60, leaving 30..60. Moving
    // the origin back must not shift that: a clip kept in logical coordinates would now read
    // 20..50.
    SetViewportOrgEx(dc, 0, 0, nullptr);
    EXPECT_EQ(SIMPLEREGION, GetClipBox(dc, &box));
    EXPECT_EQ((RECT{30, 30, 60, 60}), box);
    FillAll(dc, kInk);
    EXPECT_EQ(CLR_INVALID, GetPixel(dc, 10, 10)) << "outside the clip nothing is read either";
    EXPECT_EQ(SIMPLEREGION, SelectClipRgn(dc, nullptr));
    EXPECT_EQ((RECT{30, 30, 60, 60}), canvas.FindInk());

    canvas.Fill(kWhite);
    IntersectClipRect(dc, 30, 30, 60, 60);
    // 30..60 and 0..10 share no pixel. The resulting empty clip has to block all drawing and must
    // not be taken for having no clip, so the fill that follows leaves all 10000 pixels white.
    EXPECT_EQ(NULLREGION, IntersectClipRect(dc, 0, 0, 10, 10));
    FillAll(dc, kInk);
    SelectClipRgn(dc, nullptr);
    EXPECT_EQ(canvas.GetWidth() * canvas.GetHeight(), canvas.CountColor(kWhite))
        << "an empty clip draws nothing";

    FillAll(dc, kInk);
    EXPECT_EQ((RECT{0, 0, 100, 100}), canvas.FindInk());
    EXPECT_EQ(ERROR, IntersectClipRect(nullptr, 0, 0, 1, 1));
}

TEST(GdiClip, RestoreDcBringsBackTheSavedClipOriginsAndColours)
{
    CPixelCanvas canvas(100, 100, kWhite);
    HDC dc = canvas.GetDc();
    const int outer = SaveDC(dc);
    EXPECT_EQ(1, outer);
    IntersectClipRect(dc, 0, 0, 50, 50);
    SetTextColor(dc, kInk);
    const int inner = SaveDC(dc);
    EXPECT_EQ(2, inner);
    IntersectClipRect(dc, 0, 0, 10, 10);
    SetViewportOrgEx(dc, 5, 5, nullptr);
    SetTextColor(dc, kWhite);

    // -1 names the latest save, so state 2 is taken off the stack: clip 0..50, origin 0 and the
    // ink colour, which was set before that save.
    EXPECT_TRUE(RestoreDC(dc, -1));
    RECT box{};
    GetClipBox(dc, &box);
    EXPECT_EQ((RECT{0, 0, 50, 50}), box);
    POINT origin{};
    GetViewportOrgEx(dc, &origin);
    EXPECT_EQ(0, origin.x);
    EXPECT_EQ(kInk, GetTextColor(dc));

    // A positive number names a saved state directly; here state 1, kept before any clip was set,
    // so the whole canvas is drawable again.
    EXPECT_TRUE(RestoreDC(dc, outer));
    GetClipBox(dc, &box);
    EXPECT_EQ((RECT{0, 0, 100, 100}), box);
    EXPECT_FALSE(RestoreDC(dc, outer)) << "a state is brought back once";
    EXPECT_FALSE(RestoreDC(dc, 0));
    EXPECT_EQ(0, SaveDC(nullptr));
}

} // namespace
