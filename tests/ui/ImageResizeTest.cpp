/*
 * Checks that turning, zooming, resizing and copying give the right size and the right pixels for
 * both kinds of image. Most tests build a tiny picture of known colours, change it, draw it at its
 * own size and compare the colours row by row. The two implementations share the tables for
 * rotation and zoom, so they have to agree. A scripted implementation replaces the real ones where
 * the order of calls matters, to show which resize is tried first and when the other follows.
 */
#include "ui/GdiImage.h"
#include "ui/Image.h"
#include "ui/ImagingImage.h"

#include "platform/gdi/PixelCanvas.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace testpictures;

// Overloaded for the wrapper and for the implementation, since the tests below work on both
// levels.
SIZE SizeOf(CImage& image)
{
    SIZE size{};
    image.GetSize(&size);
    return size;
}

SIZE SizeOf(CImageImpl& image)
{
    SIZE size{};
    image.GetSize(&size);
    return size;
}

// Every pixel of the picture, row by row, as drawn at its own size.
std::vector<COLORREF> PixelsOf(CImageImpl& image)
{
    const SIZE size = SizeOf(image);
    // The canvas is exactly as large as the picture and starts in a colour that no test picture
    // uses, so a pixel left undrawn shows up in the comparison.
    CPixelCanvas canvas(size.cx, size.cy, RGB(1, 2, 3));
    EXPECT_EQ(1, image.DrawOnHdc(canvas.GetDc(), 0, 0, 0));
    return canvas.ReadAll();
}

// Six different colours in two rows: A B C over D E F.
const COLORREF A = RGB(255, 0, 0);
const COLORREF B = RGB(0, 255, 0);
const COLORREF C = RGB(0, 0, 255);
const COLORREF D = RGB(255, 255, 0);
const COLORREF E = RGB(0, 255, 255);
const COLORREF F = RGB(255, 0, 255);

Bytes SixColours()
{
    return PngOf(MakePicture(3, 2, [](int x, int y) {
        const std::uint32_t pixels[2][3] = {{kRed, kGreen, kBlue},
                                            {platform::MakeArgb(0xFF, 0xFF, 0xFF, 0),
                                             platform::MakeArgb(0xFF, 0, 0xFF, 0xFF),
                                             platform::MakeArgb(0xFF, 0xFF, 0, 0xFF)}};
        // The table is written as the picture looks, so the row index comes first.
        return pixels[y][x];
    }));
}

std::unique_ptr<CImageImpl> MakeGdi(const Bytes& bytes)
{
    // White goes under the picture, but the pictures made here are opaque, so it does not show.
    return std::make_unique<CGdiImage>(bytes.data(), static_cast<int>(bytes.size()), RGB(255, 255, 255));
}

std::unique_ptr<CImageImpl> MakeImaging(const Bytes& bytes)
{
    return std::make_unique<CImagingImage>(bytes.data(), static_cast<int>(bytes.size()));
}

struct RotationCase
{
    // One turn is 90 degrees clockwise.
    int quarterTurns;
    SIZE size;
    std::vector<COLORREF> pixels;
};

// With one turn the left column, read upwards, becomes the top row: A B C over D E F turns into D
// A, E B, F C, and 3 x 2 becomes 2 x 3. Three turns give the mirror case, with the right column
// read downwards as the top row: C F, B E, A D.
const RotationCase kRotations[] = {
    {0, SIZE{3, 2}, {A, B, C, D, E, F}},
    {1, SIZE{2, 3}, {D, A, E, B, F, C}},
    {2, SIZE{3, 2}, {F, E, D, C, B, A}},
    {3, SIZE{2, 3}, {C, F, B, E, A, D}},
};

TEST(GdiImageRotate, QuarterTurnsTurnThePixels)
{
    for (const RotationCase& rotation : kRotations) {
        auto image = MakeGdi(SixColours());
        EXPECT_EQ(1, image->Rotate(rotation.quarterTurns));
        EXPECT_EQ(rotation.size.cx, SizeOf(*image).cx) << rotation.quarterTurns;
        EXPECT_EQ(rotation.size.cy, SizeOf(*image).cy) << rotation.quarterTurns;
        EXPECT_EQ(rotation.pixels, PixelsOf(*image)) << rotation.quarterTurns;
    }
}

TEST(GdiImageRotate, OtherTurnsLeaveThePictureAndNoPictureFails)
{
    auto image = MakeGdi(SixColours());
    // Counts outside 0 to 3 are not reduced to a quarter turn: 5 does not act as 1, nor -1 as 3.
    // They report success and change nothing.
    EXPECT_EQ(1, image->Rotate(5));
    EXPECT_EQ(1, image->Rotate(-1));
    EXPECT_EQ(kRotations[0].pixels, PixelsOf(*image));
    CGdiImage empty(nullptr);
    // No turn needs no bitmap, so this succeeds even without a picture. A real turn fails.
    EXPECT_EQ(1, empty.Rotate(0));
    EXPECT_EQ(0, empty.Rotate(1));
}

TEST(ImagingImageRotate, TurnsLikeTheGdiPicture)
{
    for (const RotationCase& rotation : kRotations) {
        auto image = MakeImaging(SixColours());
        EXPECT_EQ(1, image->Rotate(rotation.quarterTurns));
        EXPECT_EQ(rotation.pixels, PixelsOf(*image)) << rotation.quarterTurns;
    }
    CImagingImage empty(nullptr, 0);
    EXPECT_EQ(0, empty.Rotate(1));
}

struct ZoomCase
{
    int width;
    int height;
    int percent;
    // What Zoom answers. With 0 the picture must keep its old size, which is then the one given
    // below.
    int result;
    SIZE zoomed;
};

TEST(ImageZoom, GrowsAndShrinksBothSidesByThePercentage)
{
    // The percentage is a change and not a target: 50 makes 10 x 4 into 15 x 6, and 100 doubles.
    // Half of 101 is 50.5, which must come out as 51. At -100 nothing would be left, so the zoom
    // fails and the picture stays 4 x 4.
    const ZoomCase cases[] = {
        {101, 20, -50, 1, SIZE{51, 10}}, {10, 4, 50, 1, SIZE{15, 6}}, {10, 4, 0, 1, SIZE{10, 4}},
        {7, 3, 100, 1, SIZE{14, 6}},     {4, 4, -100, 0, SIZE{4, 4}},
    };
    for (const ZoomCase& zoom : cases) {
        const Bytes png = PngOf(MakeSolid(zoom.width, zoom.height, kGreen));
        std::unique_ptr<CImageImpl> kinds[] = {MakeGdi(png), MakeImaging(png)};
        for (auto& image : kinds) {
            EXPECT_EQ(zoom.result, image->Zoom(zoom.percent)) << zoom.width << " by " << zoom.percent;
            EXPECT_EQ(zoom.zoomed.cx, SizeOf(*image).cx) << zoom.width << " by " << zoom.percent;
            EXPECT_EQ(zoom.zoomed.cy, SizeOf(*image).cy) << zoom.width << " by " << zoom.percent;
        }
    }
}

TEST(ImageZoom, NothingHeldFails)
{
    CGdiImage gdi(nullptr);
    CImagingImage imaging(nullptr, 0);
    EXPECT_EQ(0, gdi.Zoom(50));
    EXPECT_EQ(0, imaging.Zoom(50));
    // Fails even though no change is asked for, unlike a GDI rotation by 0, which succeeds without
    // a picture.
    EXPECT_EQ(0, imaging.Zoom(0));
}

TEST(GdiImageResize, ToItsOwnSizeKeepsTheSameBitmap)
{
    const Bytes png = PngOf(MakeSolid(5, 4, kRed));
    CGdiImage image(png.data(), static_cast<int>(png.size()), RGB(255, 255, 255));
    const HBITMAP before = image.GetBitmapHandle();
    EXPECT_EQ(1, image.Resize(5, 4));
    // The same handle shows that no new bitmap was made. Code that holds the handle may go on
    // using it after such a resize.
    EXPECT_EQ(before, image.GetBitmapHandle());
}

TEST(GdiImageResize, StretchesTheWholePicture)
{
    const Bytes png = PngOf(MakePicture(2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; }));
    CGdiImage image(png.data(), static_cast<int>(png.size()), RGB(255, 255, 255));
    EXPECT_EQ(1, image.Resize(4, 2));
    // Each source pixel becomes a block of 2 x 2, with no mixed colours at the border between red
    // and blue.
    EXPECT_EQ((std::vector<COLORREF>{A, A, C, C, A, A, C, C}), PixelsOf(image));
    EXPECT_EQ(1, image.ResizeThumbnail(2, 1));
    // Shrinking back gives the two pure colours again, so the GDI thumbnail does not blend
    // neighbours here.
    EXPECT_EQ((std::vector<COLORREF>{A, C}), PixelsOf(image));
    // A side of 0 is refused.
    EXPECT_EQ(0, image.Resize(0, 3));
}

TEST(ImagingImageResize, ResizesAndThumbnailsToTheAskedSize)
{
    const Bytes jpeg = JpegOf(MakeSolid(64, 48, kBlue));
    CImagingImage image(jpeg.data(), static_cast<int>(jpeg.size()));
    // Keeping the shape of 64 x 48 at a width of 32 would give a height of 24. The answer must be
    // 20, so the size asked for wins over the proportions.
    EXPECT_EQ(1, image.Resize(32, 20));
    EXPECT_EQ(32, SizeOf(image).cx);
    EXPECT_EQ(20, SizeOf(image).cy);

    CImage thumbnail(jpeg.data(), static_cast<int>(jpeg.size()));
    EXPECT_EQ(1, thumbnail.ResizeByThumbnail(16, 12));
    EXPECT_EQ(16, SizeOf(thumbnail).cx);
    EXPECT_EQ(12, SizeOf(thumbnail).cy);
    CPixelCanvas canvas(16, 12);
    thumbnail.DrawToDC(canvas.GetDc(), 0, 0, 0);
    // Looks at a pixel in the middle and allows a small difference, as the picture went through
    // JPEG.
    EXPECT_TRUE(IsNear(RGB(0, 0, 255), canvas.At(8, 6), 4));
}

// A picture whose resizes answer as told and note the order in which they were asked.
class CScriptedImage : public CImageImpl
{
public:
    // The list belongs to the test and has to outlive this object, which writes to it at each
    // resize.
    CScriptedImage(int resizeResult, int thumbnailResult, std::vector<std::string>* calls)
        : m_resizeResult(resizeResult), m_thumbnailResult(thumbnailResult), m_calls(calls)
    {}
    // The remaining overrides are there just to make the class concrete; the fallback test uses
    // none of their answers.
    int Rotate(int) override { return 0; }
    int Zoom(int) override { return 0; }
    int SaveScreenArea(CString, int, int, int, int) override { return 0; }
    int Resize(int, int) override
    {
        m_calls->push_back("resize");
        return m_resizeResult;
    }
    int ResizeThumbnail(int, int) override
    {
        m_calls->push_back("thumbnail");
        return m_thumbnailResult;
    }
    int DrawStretched(HDC, const RECT*, const RECT*) override { return 0; }
    int DrawOnHdc(HDC, int, int, int) override { return 0; }
    int Draw(CDC*, int, int, int) override { return 0; }
    int Save(CString, CString) override { return 0; }
    void Release() override {}
    void GetSize(SIZE* size) override { *size = SIZE{0, 0}; }
    std::unique_ptr<CImageImpl> ScaledCopy(int, int) override { return nullptr; }

private:
    int m_resizeResult;
    int m_thumbnailResult;
    std::vector<std::string>* m_calls; // not owned
};

// The first two fields are what the scripted picture answers. The rest is what CImage must return,
// and the calls it must have made, for Resize and then for ResizeByThumbnail.
struct FallbackCase
{
    int resizeResult;
    int thumbnailResult;
    int resized;
    std::vector<std::string> resizeCalls;
    int thumbnailed;
    std::vector<std::string> thumbnailCalls;
};

TEST(ImageResizeFallback, EachResizeFallsBackToTheOther)
{
    // A second call is made only after the first answered 0. In the third row Resize succeeds at
    // once, while the thumbnail fails and is followed by a resize, so both return 1. The last row
    // returns 0 after trying both.
    const FallbackCase cases[] = {
        {1, 1, 1, {"resize"}, 1, {"thumbnail"}},
        {0, 1, 1, {"resize", "thumbnail"}, 1, {"thumbnail"}},
        {1, 0, 1, {"resize"}, 1, {"thumbnail", "resize"}},
        {0, 0, 0, {"resize", "thumbnail"}, 0, {"thumbnail", "resize"}},
    };
    for (const FallbackCase& example : cases) {
        // Declared before the image and so destroyed after it, which keeps the pointer inside the
        // scripted picture valid.
        std::vector<std::string> calls;
        CImage image(std::make_unique<CScriptedImage>(example.resizeResult, example.thumbnailResult, &calls));
        EXPECT_EQ(example.resized, image.Resize(4, 4));
        EXPECT_EQ(example.resizeCalls, calls);
        // The same list serves both halves, so the calls of the first are removed before the
        // second.
        calls.clear();
        EXPECT_EQ(example.thumbnailed, image.ResizeByThumbnail(4, 4));
        EXPECT_EQ(example.thumbnailCalls, calls);
    }
}

TEST(ImageScaleTo, AnEmptySourceLeavesTheDestinationAlone)
{
    const Bytes png = PngOf(MakeSolid(3, 3, kRed));
    CImage empty;
    CImage destination(png.data(), static_cast<int>(png.size()));
    // With no source picture the call answers 0 before it touches the destination, whose 3 x 3
    // picture survives.
    EXPECT_EQ(0, empty.ScaleTo(&destination, 6, 6));
    EXPECT_EQ(3, SizeOf(destination).cx);
}

TEST(ImageScaleTo, GivesTheDestinationAScaledCopyAndKeepsTheSource)
{
    const Bytes png = PngOf(MakePicture(2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; }));
    CImage gdi(png.data(), static_cast<int>(png.size()), RGB(255, 255, 255));
    CImage imaging(png.data(), static_cast<int>(png.size()));
    for (CImage* source : {&gdi, &imaging}) {
        // Holds a picture of its own at first, so the checks also show that the copy replaces it.
        CImage destination(png.data(), static_cast<int>(png.size()));
        EXPECT_EQ(1, source->ScaleTo(&destination, 6, 3));
        EXPECT_EQ(6, SizeOf(destination).cx);
        EXPECT_EQ(3, SizeOf(destination).cy);
        EXPECT_EQ(2, SizeOf(*source).cx);
        // 2 x 1 scaled to 6 x 3 makes a block of 3 x 3 from each pixel: the row A A A C C C, three
        // times.
        EXPECT_EQ((std::vector<COLORREF>{A, A, A, C, C, C, A, A, A, C, C, C, A, A, A, C, C, C}),
                  PixelsOf(*destination.GetImpl()));
    }
    // The GDI copy is a 24-bit DIB section.
    CImage destination;
    gdi.ScaleTo(&destination, 5, 5);
    const HBITMAP copy = destination.DetachBitmap();
    BITMAP info{};
    ASSERT_EQ(static_cast<int>(sizeof(BITMAP)), GetObjectW(copy, sizeof(BITMAP), &info));
    EXPECT_EQ(24, info.bmBitsPixel);
    // A DIB section reports the address of its pixels; a bitmap made for the display reports null.
    EXPECT_NE(nullptr, info.bmBits);
    DeleteObject(copy);
}

TEST(ImageScaleTo, AFailedCopyStillEmptiesTheDestination)
{
    const Bytes png = PngOf(MakeSolid(3, 3, kRed));
    CImage source(png.data(), static_cast<int>(png.size()));
    CImage destination(png.data(), static_cast<int>(png.size()));
    // The answer 1 does not promise a copy. A width of 0 yields none, yet the destination loses
    // its old picture. A caller that needs to know has to look at the destination itself.
    EXPECT_EQ(1, source.ScaleTo(&destination, 0, 5));
    EXPECT_EQ(nullptr, destination.GetImpl());
}

} // namespace
