// A window with text, a picture and shapes, painted through WM_PAINT and saved as a PNG by the
// headless display, the device's status bar included.
#include "TestWindow.h"

#include "platform/Brush.h"
#include "platform/Font.h"
#include "platform/GdiBitmap.h"
#include "platform/GdiBlit.h"
#include "platform/GdiDc.h"
#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"
#include "platform/Paint.h"
#include "platform/Pen.h"
#include "platform/TestDriver.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <png.h>
#include <vector>

using windowtest::CMessageLog;
using windowtest::CTestWindow;

namespace {

// The colours differ from each other and from the black of the text and outlines, so one sampled
// pixel tells which shape covers it.
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kBox = RGB(220, 40, 40);
constexpr COLORREF kDisc = RGB(30, 90, 210);

// A 64 x 64 picture: red grows to the right, green downwards.
HBITMAP MakePicture(std::vector<BYTE>* expectedRow0)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 64;
    // A negative height makes the first row in memory the top one, so y counts downwards as it
    // does on the screen.
    info.bmiHeader.biHeight = -64;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<BYTE*>(bits);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Each pixel is four bytes in the order blue, green, red, alpha, and a row of 64 needs
            // no padding. Pixel (10, 0) gets red 40, and pixel (63, 63) gets red and green 252.
            BYTE* pixel = pixels + (y * 64 + x) * 4;
            pixel[0] = 0;
            pixel[1] = static_cast<BYTE>(y * 4);
            pixel[2] = static_cast<BYTE>(x * 4);
            pixel[3] = 255;
        }
    }
    expectedRow0->assign(pixels, pixels + 64 * 4);
    return picture;
}

// Draws the scene in client coordinates. BeginPaint and EndPaint must enclose it: they mark the
// window as painted, and without them WM_PAINT would keep coming back.
void PaintScene(HWND window, HBITMAP picture)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    CBrush paper;
    paper.CreateSolidBrush(kPaper);
    FillRect(dc, &client, paper);

    LOGFONTW logFont{};
    logFont.lfHeight = 32;
    logFont.lfWeight = FW_BOLD;
    const char16_t face[] = u"Samsung Gothic";
    // The array's end includes the terminator, so the copied face name is complete.
    std::copy(std::begin(face), std::end(face), logFont.lfFaceName);
    CFont font;
    font.CreateFontIndirect(&logFont);
    HGDIOBJ oldFont = SelectObject(dc, font);
    // The paper between the strokes stays as it was filled.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT title{20, 20, 460, 70};
    DrawTextW(dc, u"홈뜰 화면 Screenshot", -1, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // GDI does not delete an object that is still selected, so the old font goes back before the
    // new one is released. The brush, the pen and the picture follow the same rule below.
    SelectObject(dc, oldFont);

    CBrush box;
    box.CreateSolidBrush(kBox);
    const RECT boxRect{20, 100, 220, 200};
    FillRect(dc, &boxRect, box);

    CBrush disc;
    disc.CreateSolidBrush(kDisc);
    CPen outline;
    outline.CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    // Ellipse fills with the selected brush and draws its edge with the selected pen, so both have
    // to be in place before the call.
    HGDIOBJ oldBrush = SelectObject(dc, disc);
    HGDIOBJ oldPen = SelectObject(dc, outline);
    Ellipse(dc, 260, 100, 460, 300);
    MoveToEx(dc, 20, 320, nullptr);
    LineTo(dc, 460, 320);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);

    // A bitmap can be copied from only while it is selected into a device context, hence this one
    // in memory. The picture itself belongs to the caller and outlives it.
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ oldPicture = SelectObject(memory, picture);
    BitBlt(dc, 20, 360, 64, 64, memory, 0, 0, SRCCOPY);
    StretchBlt(dc, 120, 360, 128, 128, memory, 0, 0, 64, 64, SRCCOPY);
    SelectObject(memory, oldPicture);
    DeleteDC(memory);
    EndPaint(window, &paint);
}

// Returns the pixels row by row from the top. On failure the result is empty and width and height
// are left alone, so the caller's zeros fail its size checks before any pixel is looked up.
std::vector<std::uint32_t> ReadPng(const std::string& path, int* width, int* height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return {};
    }
    image.format = PNG_FORMAT_BGRA;
    // The image size is in bytes and a pixel takes four of them.
    std::vector<std::uint32_t> pixels(PNG_IMAGE_SIZE(image) / 4);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        return {};
    }
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    return pixels;
}

TEST(Screenshot, AWindowWithTextPictureAndShapesIsSavedAsPng)
{
    platform::CTestDriver driver;
    CMessageLog log;
    std::vector<BYTE> row0;
    HBITMAP picture = MakePicture(&row0);
    CTestWindow window(log, [picture](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_PAINT) {
            PaintScene(hwnd, picture);
            return 0;
        }
        return std::nullopt;
    });
    // The window is painted only when its WM_PAINT is dispatched, so the pixels can't be read
    // before this.
    driver.PumpUntilIdle();

    // The window's client area starts below the status bar.
    EXPECT_EQ(driver.GetPixel(120, 52 + 150), kBox);
    // The disc spans 260 to 460 across and 100 to 300 down, so (360, 200) is its centre, far from
    // the black outline.
    EXPECT_EQ(driver.GetPixel(360, 52 + 200), kDisc);
    // Picture pixel (10, 0) has red 10 * 4 = 40, and below it pixel (63, 63) has 63 * 4 = 252 in
    // red and green.
    EXPECT_EQ(driver.GetPixel(20 + 10, 52 + 360), RGB(40, 0, 0));
    EXPECT_EQ(driver.GetPixel(20 + 63, 52 + 360 + 63), RGB(252, 252, 0));
    // The stretched copy doubles every picture pixel.
    EXPECT_EQ(driver.GetPixel(120 + 2 * 10, 52 + 360), RGB(40, 0, 0));
    // Offset (21, 1) in the stretched copy still falls on picture pixel (10, 0).
    EXPECT_EQ(driver.GetPixel(120 + 2 * 10 + 1, 52 + 360 + 1), RGB(40, 0, 0));

    // Counts the pixels in the title's rectangle that are no longer paper. The bound is loose, so
    // the test does not depend on the exact shape of the glyphs.
    int inked = 0;
    for (const COLORREF color : driver.ReadScreen(RECT{20, 52 + 20, 460, 52 + 70})) {
        inked += color != kPaper ? 1 : 0;
    }
    EXPECT_GT(inked, 300) << "the title text was not drawn";

    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "window-headless.png").string();
    ASSERT_TRUE(driver.SaveScreen(path));

    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> saved = ReadPng(path, &width, &height);
    ASSERT_EQ(width, 480);
    ASSERT_EQ(height, 800);
    // The points lie in the box, the disc, twice in the status bar above row 52, and in the
    // picture at its pixel (10, 0).
    for (const POINT point :
         {POINT{120, 202}, POINT{360, 252}, POINT{5, 5}, POINT{240, 26}, POINT{30, 412}}) {
        // The rows are 480 pixels wide, so (30, 412) is at 412 * 480 + 30 = 197790.
        const std::uint32_t pixel = saved[static_cast<std::size_t>(point.y * 480 + point.x)];
        // The PNG pixel has red in bits 16 to 23 and COLORREF has it in the lowest byte, so the
        // channels are rebuilt: 0xFF1E5AD2 becomes RGB(30, 90, 210).
        const COLORREF color = RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        EXPECT_EQ(color, driver.GetPixel(point.x, point.y)) << point.x << "," << point.y;
    }
    // The window's handler still holds this handle, so nothing may pump another paint after this
    // line.
    DeleteObject(picture);
}

} // namespace
