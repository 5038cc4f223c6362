/*
 * Draws pictures onto small canvases through CImage and checks the pixels that arrive. One group
 * runs its checks twice, once for a picture decoded onto a colour and once for a picture kept
 * encoded, so both kinds must answer alike. The other groups test what sets the kinds apart: the
 * colour under transparent parts, and the decoded pixels kept between draws. Results are compared
 * with known rectangles or with a reference drawn by another route. To tell kept pixels from a
 * fresh decoding, some tests zero the image's own bytes between two draws.
 */
#include "ui/Image.h"

#include "ui/ImagingFactoryHolder.h"
#include "ui/ImagingImage.h"

#include "imaging/ImageDecoder.h"
#include "imaging/PictureDrawing.h"

#include "platform/ComPtr.h"
#include "platform/DeviceMetrics.h"

#include "platform/gdi/PixelCanvas.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace testpictures;

enum class EKind
{
    Gdi,
    Imaging,
};

// GoogleTest puts this text at the end of the test's name, so it must be unique for each value and
// made of letters, digits or underscores.
std::string KindName(const testing::TestParamInfo<EKind>& info)
{
    return info.param == EKind::Gdi ? "Gdi" : "Imaging";
}

// The picture as either kind of image: decoded onto white, or kept as an imaging image.
std::unique_ptr<CImage> MakeImage(EKind kind, const Bytes& bytes)
{
    const int count = static_cast<int>(bytes.size());
    // The third argument alone picks the kind: with a colour the constructor makes a GDI bitmap,
    // without one it makes an imaging picture.
    return kind == EKind::Gdi ? std::make_unique<CImage>(bytes.data(), count, RGB(255, 255, 255))
                              : std::make_unique<CImage>(bytes.data(), count);
}

class ImageDrawTest : public testing::TestWithParam<EKind>
{};

struct CentringCase
{
    int width;
    int height;
    // An int and not a bool, because the value 2 is tested too and must behave like 0.
    int centred;
    RECT covered; // drawn at (10, 10)
};

TEST_P(ImageDrawTest, DrawPlacesThePictureAtItsCornerOrCentredOnlyForFlagOne)
{
    // Centring subtracts half the size, rounded down, from the point (10, 10). For 5 x 3 that is
    // 10 - 2 = 8 across and 10 - 1 = 9 down, so the picture covers 8 to 13 and 9 to 12. The right
    // and bottom edges are exclusive. The last two rows leave the corner at (10, 10).
    const CentringCase cases[] = {
        {5, 5, 1, RECT{8, 8, 13, 13}},   {4, 4, 1, RECT{8, 8, 12, 12}},   {5, 3, 1, RECT{8, 9, 13, 12}},
        {4, 4, 0, RECT{10, 10, 14, 14}}, {4, 4, 2, RECT{10, 10, 14, 14}},
    };
    for (const CentringCase& example : cases) {
        const Bytes png = PngOf(MakeSolid(example.width, example.height, kRed));
        auto image = MakeImage(GetParam(), png);
        CPixelCanvas canvas(24, 24);
        EXPECT_EQ(1, image->DrawToDC(canvas.GetDc(), 10, 10, example.centred));
        EXPECT_EQ(example.covered, canvas.FindInk())
            << example.width << "x" << example.height << " flag " << example.centred;
        EXPECT_TRUE(canvas.IsAll(example.covered, RGB(255, 0, 0)));

        // The same drawing through a CDC must cover the same rectangle. A second canvas is used so
        // that ink from the first call cannot hide a failure here.
        CPixelCanvas painted(24, 24);
        CDC paintDc(painted.GetDc());
        EXPECT_EQ(1, image->Draw(&paintDc, 10, 10, example.centred));
        // The handle was borrowed from the canvas, so the wrapper gives it up before it goes out
        // of scope.
        paintDc.Detach();
        EXPECT_EQ(example.covered, painted.FindInk());
    }
}

TEST_P(ImageDrawTest, DrawingWithoutADeviceContextOrPictureFails)
{
    const Bytes png = PngOf(MakeSolid(3, 3, kRed));
    auto image = MakeImage(GetParam(), png);
    EXPECT_EQ(0, image->DrawToDC(nullptr, 0, 0, 0));
    EXPECT_EQ(0, image->Draw(nullptr, 0, 0, 0));
    // Bytes that no decoder accepts do not make the constructor fail. The image exists, answers 0
    // when drawn and reports a size of nothing.
    const Bytes notAPicture{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    auto broken = MakeImage(GetParam(), notAPicture);
    CPixelCanvas canvas(8, 8);
    EXPECT_EQ(0, broken->DrawToDC(canvas.GetDc(), 0, 0, 0));
    // Starts at 5 x 5 so that the zeros below show that GetSize writes the size even when there is
    // no picture.
    SIZE size{5, 5};
    EXPECT_EQ(&size, broken->GetSize(&size));
    EXPECT_EQ(0, size.cx);
    EXPECT_EQ(0, size.cy);
    EXPECT_EQ(RECT{}, canvas.FindInk());
}

TEST_P(ImageDrawTest, DrawStretchedCopiesTheSourcePartOntoTheDestination)
{
    // Left half red, right half blue.
    const Bytes png = PngOf(MakePicture(8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; }));
    auto image = MakeImage(GetParam(), png);
    CPixelCanvas canvas(30, 30);
    // The source part is 4 x 4 and the destination 20 x 10, so the two directions stretch by
    // different factors, 5 and 2.5. The part is wholly blue, so a red pixel in the result would
    // mean that the wrong columns were read.
    const RECT destination{3, 5, 23, 15};
    const RECT rightHalf{4, 0, 8, 4};
    EXPECT_EQ(1, image->DrawStretched(canvas.GetDc(), &destination, &rightHalf));
    EXPECT_EQ(destination, canvas.FindInk());
    EXPECT_TRUE(canvas.IsAll(destination, RGB(0, 0, 255)));
}

TEST_P(ImageDrawTest, AnEmptyImageDoesNothing)
{
    CImage empty;
    CPixelCanvas canvas(8, 8);
    const RECT area{0, 0, 4, 4};
    // An image that was never given a picture answers 0 to each of these calls and leaves the
    // canvas untouched.
    EXPECT_EQ(0, empty.DrawToDC(canvas.GetDc(), 0, 0, 0));
    EXPECT_EQ(0, empty.DrawStretched(canvas.GetDc(), &area, &area));
    EXPECT_EQ(0, empty.Resize(2, 2));
    EXPECT_EQ(0, empty.ResizeByThumbnail(2, 2));
    EXPECT_EQ(0, empty.Save(u"\\never.jpg", u"image/jpeg"));
    EXPECT_EQ(RECT{}, canvas.FindInk());
}

INSTANTIATE_TEST_SUITE_P(BothKinds, ImageDrawTest, testing::Values(EKind::Gdi, EKind::Imaging), KindName);

TEST(ImageOnColor, TransparentPartsTakeTheBackgroundColour)
{
    const Bytes png = PngOf(MakePicture(4, 2, [](int x, int) { return x < 2 ? kClear : kGreen; }));
    const COLORREF backgrounds[] = {RGB(255, 255, 255), RGB(0xF3, 0xF3, 0xF3), RGB(10, 20, 30)};
    for (COLORREF background : backgrounds) {
        CImage image(png.data(), static_cast<int>(png.size()), background);
        // The canvas colour differs from the three backgrounds. If transparency were left to the
        // moment of drawing, this colour would show through the left half.
        CPixelCanvas canvas(4, 2, RGB(200, 0, 200));
        ASSERT_EQ(1, image.DrawToDC(canvas.GetDc(), 0, 0, 0));
        EXPECT_TRUE(canvas.IsAll(RECT{0, 0, 2, 2}, background)) << std::hex << background;
        EXPECT_TRUE(canvas.IsAll(RECT{2, 0, 4, 2}, RGB(0, 255, 0)));
    }
}

TEST(ImageOnColor, IsAGdiBitmapCompatibleWithTheDisplay)
{
    const Bytes jpeg = JpegOf(MakeSolid(6, 5, kBlue));
    CImage image(jpeg.data(), static_cast<int>(jpeg.size()), RGB(255, 255, 255));
    // Detaching hands the bitmap to the test, which therefore has to delete it at the end.
    const HBITMAP bitmap = image.DetachBitmap();
    ASSERT_NE(nullptr, bitmap);
    BITMAP info{};
    ASSERT_EQ(static_cast<int>(sizeof(BITMAP)), GetObjectW(bitmap, sizeof(BITMAP), &info));
    EXPECT_EQ(6, info.bmWidth);
    EXPECT_EQ(5, info.bmHeight);
    EXPECT_EQ(32, info.bmBitsPixel);
    // A null bits pointer tells a device-dependent bitmap from a DIB section, whose pixels could
    // be reached directly.
    EXPECT_EQ(nullptr, info.bmBits);
    DeleteObject(bitmap);
}

// The first two thirds of the bytes: a JPEG whose later rows are missing.
Bytes CutShort(Bytes bytes)
{
    // The parameter is a copy, so the caller's bytes stay whole. The division rounds down: 100
    // bytes become 66.
    bytes.resize(bytes.size() * 2 / 3);
    return bytes;
}

TEST(ImageOnColor, HoldsThePicturesPixelsBlendedOverTheColourForEveryKind)
{
    // A JPEG drawn whole is copied a strip of rows at a time over every pixel, with no colour
    // under it; the other kinds are decoded and blended over the colour. Either way the bitmap
    // holds the decoded picture blended over the colour.
    const auto gradient = [](int x, int y) {
        // The casts keep the low eight bits, so wide pictures wrap: x = 23 gives 253, and x = 24
        // gives 264, stored as 8.
        return platform::MakeArgb(0xFF, static_cast<std::uint8_t>(x * 11), static_cast<std::uint8_t>(y * 7),
                                  0x80);
    };
    const auto partlyClear = [](int x, int y) {
        // Alpha runs from clear to opaque within the 11 x 7 picture: 0 at (0, 0), and 6 * 37 + 3 *
        // 11 = 255 at (6, 3).
        return platform::MakeArgb(static_cast<std::uint8_t>((x * 37 + y * 11) & 0xFF), 0x20, 0xC0,
                                  static_cast<std::uint8_t>(y * 7));
    };
    struct Case
    {
        const char* name;
        Bytes bytes;
    };
    const Case cases[] = {
        {"jpeg of one strip", JpegOf(MakePicture(9, 6, gradient))},
        {"jpeg of strips, the last one short", JpegOf(MakePicture(23, 37, gradient))},
        {"jpeg of whole strips", JpegOf(MakePicture(16, 32, gradient))},
        {"opaque png", PngOf(MakePicture(11, 7, gradient))},
        {"png with clear and half-clear parts", PngOf(MakePicture(11, 7, partlyClear))},
        {"bmp", BmpOf(MakePicture(10, 9, gradient))},
        {"jpeg cut short", CutShort(JpegOf(MakePicture(40, 48, gradient)))},
    };
    for (COLORREF background : {RGB(255, 255, 255), RGB(10, 20, 30)}) {
        for (const Case& item : cases) {
            platform::CPicture picture;
            // This must succeed for the shortened JPEG as well: a picture with missing rows still
            // counts as decoded, and its size is the one used for both canvases.
            ASSERT_TRUE(platform::DecodeImage(item.bytes.data(), item.bytes.size(), &picture)) << item.name;
            // The reference starts in the background colour and the picture is blended over it,
            // without CImage taking part.
            CPixelCanvas expected(picture.GetWidth(), picture.GetHeight(), background);
            ASSERT_EQ(S_OK, platform::BlendPicture(picture, expected.GetDc(), 0, 0)) << item.name;
            CImage image(item.bytes.data(), static_cast<int>(item.bytes.size()), background);
            // Starts in a colour unlike the background, so a pixel that the image fails to cover
            // differs from the reference.
            CPixelCanvas canvas(picture.GetWidth(), picture.GetHeight(), RGB(200, 0, 200));
            ASSERT_EQ(1, image.DrawToDC(canvas.GetDc(), 0, 0, 0)) << item.name;
            EXPECT_EQ(expected.ReadAll(), canvas.ReadAll()) << item.name << " on " << std::hex << background;
        }
    }
}

// What the platform's image over the bytes draws at (3, 4) onto a canvas of the given colour.
std::vector<COLORREF> DrawnByTheEncodedImage(const Bytes& bytes, int width, int height, COLORREF background)
{
    CComPtr<IImage> encoded;
    CImagingFactoryHolder holder;
    EXPECT_TRUE(holder.CreateImageFromBuffer(bytes.data(), static_cast<int>(bytes.size()), &encoded));
    // Leaves a margin of 3 pixels left and right and 4 above and below. Since the whole canvas is
    // returned, drawing outside the destination shows up in the comparison as well.
    CPixelCanvas canvas(width + 6, height + 8, background);
    const RECT destination{3, 4, 3 + width, 4 + height};
    // EXPECT and not ASSERT, because GoogleTest's fatal checks return without a value and this
    // function has to return one.
    EXPECT_TRUE(encoded && SUCCEEDED(encoded->Draw(canvas.GetDc(), &destination, nullptr)));
    return canvas.ReadAll();
}

// The kept copy of the bytes, spoilt: a picture drawn from its decoded pixels does not notice.
void SpoilKeptBytes(CImage& image)
{
    auto* imaging = dynamic_cast<CImagingImage*>(image.GetImpl());
    // A failure here leaves this helper but not the test that called it.
    ASSERT_NE(nullptr, imaging);
    // Writes through the const pointer into the image's own copy. The address and the count stay
    // the same, so nothing tells the image that its bytes have changed.
    std::memset(const_cast<BYTE*>(imaging->GetBytes()), 0, static_cast<std::size_t>(imaging->GetByteCount()));
}

TEST(ImagingImageDraw, DecodesOnceAndDrawsWhatTheEncodedPictureDraws)
{
    const COLORREF background = RGB(200, 0, 200);
    const auto halfClearRed = [](int x, int y) {
        return platform::MakeArgb(static_cast<std::uint8_t>((x * 37 + y * 11) & 0xFF), 0xFF, 0x20, 0);
    };
    const auto gradient = [](int x, int y) {
        // No wrapping here: the largest values, at x = 8 and y = 6, are 200 and 240.
        return platform::MakeArgb(0xFF, static_cast<std::uint8_t>(x * 25), static_cast<std::uint8_t>(y * 40),
                                  0x80);
    };
    const auto clearOrOpaque = [](int x, int y) {
        return (x + y) % 3 == 0 ? platform::MakeArgb(0, 0x12, 0x34, 0x56)
                                : platform::MakeArgb(0xFF, 0x80, 0x10, 0xC0);
    };
    // Every kind the kept pixels are made of: transparency of every alpha, none, and clear pixels
    // that carry a colour.
    const Bytes pictures[] = {PngOf(MakePicture(7, 5, halfClearRed)), JpegOf(MakePicture(9, 6, gradient)),
                              PngOf(MakePicture(8, 3, gradient)), PngOf(MakePicture(6, 6, clearOrOpaque)),
                              BmpOf(MakePicture(5, 7, gradient))};
    // The sizes match the pictures by index, so an entry added to one array needs its partner in
    // the other.
    const SIZE sizes[] = {{7, 5}, {9, 6}, {8, 3}, {6, 6}, {5, 7}};
    for (int i = 0; i < static_cast<int>(std::size(pictures)); ++i) {
        const Bytes& bytes = pictures[i];
        const std::vector<COLORREF> expected =
            DrawnByTheEncodedImage(bytes, sizes[i].cx, sizes[i].cy, background);
        CImage image(bytes.data(), static_cast<int>(bytes.size()));
        // The first draw decodes the intact bytes. They are then zeroed, so the second draw can
        // match the reference only if it uses the pixels kept from the first.
        for (int draw = 0; draw < 2; ++draw) {
            CPixelCanvas canvas(sizes[i].cx + 6, sizes[i].cy + 8, background);
            ASSERT_EQ(1, image.DrawToDC(canvas.GetDc(), 3, 4, 0)) << i << " draw " << draw;
            EXPECT_EQ(expected, canvas.ReadAll()) << i << " draw " << draw;
            SpoilKeptBytes(image);
        }
        // A changed picture draws itself, not the pixels kept before.
        CImage changed(bytes.data(), static_cast<int>(bytes.size()));
        CPixelCanvas first(16, 16, background);
        // This draw comes before the resize on purpose: it makes the image keep its pixels, which
        // the resize must then make it drop.
        ASSERT_EQ(1, changed.DrawToDC(first.GetDc(), 0, 0, 0));
        ASSERT_EQ(1, changed.Resize(2, 2));
        CPixelCanvas resized(16, 16, background);
        ASSERT_EQ(1, changed.DrawToDC(resized.GetDc(), 0, 0, 0));
        // The inner parentheses stop the macro from taking the commas between the braces as
        // separators of its arguments.
        EXPECT_EQ((RECT{0, 0, 2, 2}), resized.FindInk()) << i;
    }
}

TEST(ImagingImageDraw, APictureLargerThanTheScreenIsDecodedAtEachDraw)
{
    // One column wider than the screen is enough to go past the limit for keeping decoded pixels.
    // The small canvas shows just the top left corner.
    const Bytes png = PngOf(MakeSolid(platform::kScreenWidth + 1, platform::kScreenHeight, kRed));
    CImage image(png.data(), static_cast<int>(png.size()));
    CPixelCanvas canvas(4, 4);
    ASSERT_EQ(1, image.DrawToDC(canvas.GetDc(), 0, 0, 0));
    EXPECT_TRUE(canvas.IsAll(RECT{0, 0, 4, 4}, RGB(255, 0, 0)));
    SpoilKeptBytes(image);
    // With the bytes zeroed the second draw fails, which proves that it decoded again and that no
    // pixels were kept from the first.
    EXPECT_EQ(0, image.DrawToDC(canvas.GetDc(), 0, 0, 0));
}

} // namespace
