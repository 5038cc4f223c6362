/*
 * Draws on the 480 by 800 screen through display and window device contexts and reads the pixels
 * back. The contexts share one set of pixels, so what is drawn through one is checked through
 * another, and tests that look at the background paint it first. A window context adds an origin
 * and a clip, both in screen pixels, and is given back with ReleaseWindowSurfaceDC instead of
 * DeleteDC. The last test builds a whole picture, checks four of its pixels and saves it as a PNG
 * under the current directory, where it stays.
 */
#include "PixelCanvas.h"
#include "PngHeader.h"

#include "gdi/ScreenSurface.h"
#include "platform/DeviceMetrics.h"
#include "platform/GdiBlit.h"
#include "platform/GdiExtras.h"
#include "platform/GdiText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr COLORREF kRed = RGB(220, 20, 30);

void FillWith(HDC dc, const RECT& rect, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

TEST(GdiScreen, TheDisplayIsThe480By800Screen)
{
    HDC display = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, display);
    EXPECT_EQ(480, GetDeviceCaps(display, HORZRES));
    EXPECT_EQ(800, GetDeviceCaps(display, VERTRES));
    EXPECT_EQ(32, GetDeviceCaps(display, BITSPIXEL));
    EXPECT_EQ(0, GetDeviceCaps(display, 9999));
    EXPECT_EQ(480, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(800, GetSystemMetrics(SM_CYSCREEN));
    FillWith(display, RECT{0, 0, 480, 800}, RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), GetPixel(display, 479, 799));
    EXPECT_EQ(CLR_INVALID, GetPixel(display, 480, 0));
    // Two device contexts on the display see the same pixels.
    HDC other = CreateDCW(u"display", nullptr, nullptr, nullptr);
    SetPixel(other, 10, 10, kRed);
    EXPECT_EQ(kRed, GetPixel(display, 10, 10));
    DeleteDC(other);
    DeleteDC(display);
}

TEST(GdiScreen, AWindowDeviceContextDrawsOnlyInsideItsClip)
{
    HDC display = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
    FillWith(display, RECT{0, 0, 480, 800}, RGB(255, 255, 255));
    HDC window = platform::CreateWindowSurfaceDC(POINT{100, 200}, RECT{100, 200, 150, 230});
    ASSERT_NE(nullptr, window);
    // On the screen this asks for x 50..1100 and y 150..1200; only the 50 by 30 pixels of the clip
    // may change. Right and bottom are exclusive, so (149, 229) is the last red pixel.
    FillWith(window, RECT{-50, -50, 1000, 1000}, kRed);
    EXPECT_EQ(kRed, GetPixel(display, 100, 200));
    EXPECT_EQ(kRed, GetPixel(display, 149, 229));
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(display, 99, 200));
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(display, 150, 229));
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(display, 100, 230));
    // The window's (0, 0) is its origin on the screen.
    SetPixel(window, 3, 4, RGB(0, 0, 255));
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(display, 103, 204));
    // Window (50, 0) is screen (150, 200), one column past the clip, and is not readable through
    // this context.
    EXPECT_EQ(CLR_INVALID, GetPixel(window, 50, 0));
    // Window device contexts are given back to the window system, not deleted.
    EXPECT_FALSE(DeleteDC(window));
    // Each kind of context has its own way to end, and the refused DeleteDC above left the window
    // context valid for the release that follows.
    EXPECT_FALSE(platform::ReleaseWindowSurfaceDC(display));
    EXPECT_TRUE(platform::ReleaseWindowSurfaceDC(window));
    EXPECT_FALSE(platform::ReleaseWindowSurfaceDC(window));
    DeleteDC(display);
}

TEST(GdiScreen, AClipOutsideTheScreenIsCutToIt)
{
    HDC window = platform::CreateWindowSurfaceDC(POINT{400, 750}, RECT{400, 750, 900, 900});
    FillWith(window, RECT{0, 0, 500, 500}, kRed);
    // The origin (400, 750) leaves 80 columns and 50 rows of screen, so (79, 49) is the last
    // pixel.
    EXPECT_EQ(kRed, GetPixel(window, 79, 49));
    EXPECT_EQ(CLR_INVALID, GetPixel(window, 80, 0));
    platform::ReleaseWindowSurfaceDC(window);
}

HFONT MakeFont(LONG height, LONG weight)
{
    LOGFONTW logFont{};
    logFont.lfHeight = height;
    logFont.lfWeight = weight;
    // The size of the literal counts its terminating zero, so the name is closed as it is copied.
    std::memcpy(logFont.lfFaceName, u"Samsung Gothic", sizeof(u"Samsung Gothic"));
    return CreateFontIndirectW(&logFont);
}

TEST(GdiScreen, AScreenshotOfTextShapesAndAGradient)
{
    HDC display = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
    FillWith(display, RECT{0, 0, 480, 800}, RGB(0xF3, 0xF3, 0xF3));
    // A gradient band: one column per shade.
    for (int x = 0; x < 480; ++x) {
        // Integer scaling that meets both ends exactly: x = 0 gives 0, 240 gives 127, 479 gives
        // 255.
        const BYTE shade = static_cast<BYTE>(x * 255 / 479);
        FillWith(display, RECT{x, 0, x + 1, 60}, RGB(shade, 80, 255 - shade));
    }
    // Shapes.
    HPEN frame = CreatePen(PS_SOLID, 3, RGB(0x34, 0x72, 0xDB));
    HBRUSH fill = CreateSolidBrush(RGB(0xFF, 0xE0, 0x80));
    HGDIOBJ oldPen = SelectObject(display, frame);
    HGDIOBJ oldBrush = SelectObject(display, fill);
    Rectangle(display, 20, 80, 220, 180);
    Ellipse(display, 260, 80, 460, 180);
    MoveToEx(display, 20, 200, nullptr);
    LineTo(display, 460, 260);
    SelectObject(display, oldPen);
    SelectObject(display, oldBrush);
    DeleteObject(frame);
    DeleteObject(fill);
    // A dimmed strip.
    HDC dark = CreateCompatibleDC(display);
    HBITMAP black = CreateCompatibleBitmap(display, 480, 40);
    HGDIOBJ oldBitmap = SelectObject(dark, black);
    // A constant alpha of 150 over black keeps 105/255 of each channel, so the 0xF3 background
    // drops from 243 to about 100, dark enough for the white title. It relies on the new bitmap
    // being black.
    AlphaBlend(display, 0, 280, 480, 40, dark, 0, 0, 480, 40, BLENDFUNCTION{AC_SRC_OVER, 0, 150, 0});
    SelectObject(dark, oldBitmap);
    DeleteObject(black);
    DeleteDC(dark);
    // Text.
    HFONT title = MakeFont(32, FW_BOLD);
    HFONT body = MakeFont(24, FW_NORMAL);
    SetBkMode(display, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(display, title);
    SetTextColor(display, RGB(255, 255, 255));
    RECT strip{0, 280, 480, 320};
    DrawTextW(display, u"홈뜰 · 이음", -1, &strip, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(display, body);
    SetTextColor(display, RGB(0x1C, 0x1B, 0x1A));
    RECT paragraph{20, 340, 460, 780};
    DrawTextW(display,
              u"방명록에 새 글이 올라왔습니다. 사진첩과 블로그도 확인해 보세요.\r\n"
              u"The quick brown fox jumps over the lazy dog. ●",
              -1, &paragraph, DT_WORDBREAK);
    // Selecting the body font released the title; putting the old font back releases the body, so
    // both can be deleted.
    SelectObject(display, oldFont);
    DeleteObject(title);
    DeleteObject(body);

    EXPECT_EQ(RGB(0, 80, 255), GetPixel(display, 0, 30));
    EXPECT_EQ(RGB(255, 80, 0), GetPixel(display, 479, 30));
    EXPECT_EQ(RGB(0x34, 0x72, 0xDB), GetPixel(display, 20, 80));
    EXPECT_EQ(RGB(0xFF, 0xE0, 0x80), GetPixel(display, 120, 130));
    DeleteDC(display);

    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "gdi-screenshot.png").string();
    // The display context is already gone: the pixels belong to the screen and not to a context.
    ASSERT_TRUE(platform::SaveScreenPng(path.c_str()));
    const CPngHeader header = ReadPngHeader(path.c_str());
    EXPECT_TRUE(header.valid);
    EXPECT_EQ(480u, header.width);
    EXPECT_EQ(800u, header.height);
}

} // namespace
