/*
 * Checks what reaches the disk when bitmaps, areas of the screen and whole pictures are saved. The
 * BMP tests compare the output byte for byte with a file built by hand from two rows of known
 * colours. The screen tests first paint those rows on the display and then capture that rectangle,
 * directly or through either kind of image. Saved pictures are read back from a temporary device
 * root and decoded, with exact comparison for BMP and a tolerance for JPEG. Failed saves must
 * answer 0, and for several of them the test also makes sure that no file appeared.
 */
#include "ui/BmpWriting.h"
#include "ui/GdiImage.h"
#include "ui/Image.h"
#include "ui/ImagingImage.h"
#include "ui/ScreenCapture.h"

#include "imaging/ImageDecoder.h"

#include "platform/gdi/PixelCanvas.h"
#include "support/TemporaryDeviceRoot.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace testpictures;

// Five pixels a row, two rows: the rows take 16 bytes each, 15 of pixels and one filling byte.
constexpr int kWidth = 5;
constexpr int kHeight = 2;
// Thirty different values from 1 to 30, so a swapped row, column or channel changes the bytes of
// the file.
const COLORREF kTopRow[kWidth] = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12), RGB(13, 14, 15)};
const COLORREF kBottomRow[kWidth] = {RGB(16, 17, 18), RGB(19, 20, 21), RGB(22, 23, 24), RGB(25, 26, 27),
                                     RGB(28, 29, 30)};

void PutLittleEndian(Bytes& bytes, std::size_t offset, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        // Lowest byte first: the file size 86 is 0x56 and is stored in four bytes as 56 00 00 00.
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<BYTE>(value >> (8 * i));
    }
}

// The whole file, field by field: headers, then the bottom row first, blue-green-red, each row
// filled to 16 bytes.
Bytes ExpectedBmp(std::uint32_t pixelsPerMetre)
{
    // 54 bytes of headers, 14 for the file and 40 for the bitmap, then two rows of 16. Fields not
    // written below, and the filling byte of each row, stay 0.
    Bytes bytes(54 + 32, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The file size, 54 + 32 = 86, followed by the offset of the pixels and the length of the
    // second header.
    PutLittleEndian(bytes, 2, 86, 4);
    PutLittleEndian(bytes, 10, 54, 4);
    PutLittleEndian(bytes, 14, 40, 4);
    PutLittleEndian(bytes, 18, kWidth, 4);
    PutLittleEndian(bytes, 22, kHeight, 4);
    PutLittleEndian(bytes, 26, 1, 2);
    PutLittleEndian(bytes, 28, 24, 2);
    // The size of the pixel data with its filling bytes: 2 rows of 16, not 2 of 15.
    PutLittleEndian(bytes, 34, 32, 4);
    PutLittleEndian(bytes, 38, pixelsPerMetre, 4);
    PutLittleEndian(bytes, 42, pixelsPerMetre, 4);
    // A positive height in the header means that rows are stored from the bottom up.
    const COLORREF* rows[] = {kBottomRow, kTopRow};
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < kWidth; ++x) {
            // For row 1 and x = 2 this is 54 + 16 + 6 = 76.
            const std::size_t at = 54 + static_cast<std::size_t>(row) * 16 + static_cast<std::size_t>(x) * 3;
            bytes[at] = GetBValue(rows[row][x]);
            bytes[at + 1] = GetGValue(rows[row][x]);
            bytes[at + 2] = GetRValue(rows[row][x]);
        }
    }
    return bytes;
}

// Writes the two rows with the given corner, so the same picture can go on a canvas or on the
// display.
void PaintRows(HDC dc, int left, int top)
{
    for (int x = 0; x < kWidth; ++x) {
        SetPixel(dc, left + x, top, kTopRow[x]);
        SetPixel(dc, left + x, top + 1, kBottomRow[x]);
    }
}

TEST(BmpWriting, WritesTheSelectedBitmapByteForByte)
{
    CPixelCanvas canvas(kWidth, kHeight);
    PaintRows(canvas.GetDc(), 0, 0);
    CAppendBuffer buffer;
    ASSERT_EQ(1, WriteBitmapAsBmp(canvas.GetDc(), canvas.GetBitmap(), &buffer));
    // 3780 pixels per metre is about 96 per inch. The screen captures further down expect 0 in the
    // same two fields.
    EXPECT_EQ(ExpectedBmp(3780), Bytes(buffer.GetBytes(), buffer.GetBytes() + buffer.GetCount()));
}

TEST(BmpWriting, NeedsADeviceContextAndABitmap)
{
    CPixelCanvas canvas(kWidth, kHeight);
    CAppendBuffer buffer;
    EXPECT_EQ(0, WriteBitmapAsBmp(nullptr, canvas.GetBitmap(), &buffer));
    EXPECT_EQ(0, WriteBitmapAsBmp(canvas.GetDc(), nullptr, &buffer));
    // The writer must refuse before it appends anything, so no half-written header is left in the
    // buffer.
    EXPECT_EQ(0, buffer.GetCount());
}

// Paints the known rows on the display before each test, away from the screen's corner, so a
// capture that ignores its left or top gets other pixels.
class ScreenSaving : public testing::Test
{
protected:
    void SetUp() override
    {
        HDC display = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
        PaintRows(display, kLeft, kTop);
        // Only the device context goes; the painted pixels stay on the display for the test to
        // capture.
        DeleteDC(display);
    }

    Bytes ReadFile(const std::string& relative) const
    {
        const std::string content = m_root.ReadHostFile(relative);
        return Bytes(content.begin(), content.end());
    }

    static constexpr int kLeft = 100;
    static constexpr int kTop = 200;
    CTemporaryDeviceRoot m_root;
};

TEST_F(ScreenSaving, CaptureToBmpWritesTheDisplayRectangleWithoutResolution)
{
    EXPECT_TRUE(CaptureScreenAreaToBmp(u"\\capture.bmp", kLeft, kTop, kWidth, kHeight));
    EXPECT_EQ(ExpectedBmp(0), ReadFile("capture.bmp"));
}

TEST_F(ScreenSaving, CaptureReportsAFileThatCannotBeMade)
{
    EXPECT_FALSE(CaptureScreenAreaToBmp(u"\\no folder\\capture.bmp", kLeft, kTop, kWidth, kHeight));
    // An area without width fails before a file is made, as the next check shows.
    EXPECT_FALSE(CaptureScreenAreaToBmp(u"\\empty.bmp", kLeft, kTop, 0, kHeight));
    EXPECT_FALSE(m_root.HostFileExists("empty.bmp"));
}

TEST_F(ScreenSaving, EitherKindOfImageSavesTheAreaInTheFormatItsNameSays)
{
    const Bytes png = PngOf(MakeSolid(3, 3, kGreen));
    CImage gdi(png.data(), static_cast<int>(png.size()), RGB(255, 255, 255));
    CImage imaging(png.data(), static_cast<int>(png.size()));
    for (CImage* image : {&gdi, &imaging}) {
        ASSERT_EQ(1, image->SaveScreenArea(u"\\area.bmp", kLeft, kTop, kWidth, kHeight));
        EXPECT_EQ(ExpectedBmp(0), ReadFile("area.bmp"));

        // The capitals are deliberate: the extension must select JPEG whatever its case, while the
        // file keeps the name as given.
        ASSERT_EQ(1, image->SaveScreenArea(u"\\Area.JPG", kLeft, kTop, kWidth, kHeight));
        const Bytes jpeg = ReadFile("Area.JPG");
        ASSERT_EQ(platform::ImageFormat::Jpeg, platform::DetectImageFormat(jpeg.data(), jpeg.size()));
        platform::CPicture decoded;
        // JPEG changes colours slightly, so the size is compared here and not the pixels.
        ASSERT_TRUE(platform::DecodeImage(jpeg.data(), jpeg.size(), &decoded));
        EXPECT_EQ(kWidth, decoded.GetWidth());
        EXPECT_EQ(kHeight, decoded.GetHeight());

        EXPECT_EQ(0, image->SaveScreenArea(u"\\no folder\\area.jpg", kLeft, kTop, kWidth, kHeight));
    }
}

TEST_F(ScreenSaving, AnImageWithoutAPictureSavesNothing)
{
    CImage empty;
    CImage broken(nullptr, 0);
    // The cast selects the constructor that takes a bitmap handle; a bare nullptr would not say
    // which pointer type is meant.
    CImage noBitmap(static_cast<HBITMAP>(nullptr));
    // No picture ever given, bytes that were missing and a null bitmap. The area on the screen
    // could be captured in all three cases, but saving still needs an image that holds something.
    for (CImage* image : {&empty, &broken, &noBitmap}) {
        EXPECT_EQ(0, image->SaveScreenArea(u"\\area.bmp", kLeft, kTop, kWidth, kHeight));
    }
    EXPECT_FALSE(m_root.HostFileExists("area.bmp"));
}

// Adds nothing to the fixture; the separate name puts the tests for saving whole pictures in a
// group of their own.
class ImageSaving : public ScreenSaving
{};

TEST_F(ImageSaving, AGdiPictureSavesAsJpegThroughItsBmpImage)
{
    const Bytes png = PngOf(MakePicture(16, 8, [](int x, int) { return x < 8 ? kRed : kBlue; }));
    CImage image(png.data(), static_cast<int>(png.size()), RGB(255, 255, 255));
    ASSERT_EQ(1, image.Save(u"\\saved.jpg", u"image/jpeg"));
    const Bytes jpeg = ReadFile("saved.jpg");
    ASSERT_EQ(platform::ImageFormat::Jpeg, platform::DetectImageFormat(jpeg.data(), jpeg.size()));
    platform::CPicture decoded;
    ASSERT_TRUE(platform::DecodeImage(jpeg.data(), jpeg.size(), &decoded));
    EXPECT_EQ(16, decoded.GetWidth());
    // Both samples lie well away from the border at x = 8, where JPEG may mix red and blue.
    EXPECT_TRUE(IsNear(RGB(255, 0, 0), ColorOf(decoded.GetPixel(2, 4)), 10));
    EXPECT_TRUE(IsNear(RGB(0, 0, 255), ColorOf(decoded.GetPixel(13, 4)), 10));
}

TEST_F(ImageSaving, EitherKindSavesAsBmpThroughTheBmpEncoder)
{
    const platform::CPicture picture =
        MakePicture(5, 3, [](int x, int y) { return (x + y) % 2 == 0 ? kRed : kBlue; });
    const Bytes png = PngOf(picture);
    CImage gdi(png.data(), static_cast<int>(png.size()), RGB(255, 255, 255));
    CImage imaging(png.data(), static_cast<int>(png.size()));
    for (CImage* image : {&gdi, &imaging}) {
        ASSERT_EQ(1, image->Save(u"\\saved.bmp", u"image/bmp"));
        const Bytes bmp = ReadFile("saved.bmp");
        ASSERT_EQ(platform::ImageFormat::Bmp, platform::DetectImageFormat(bmp.data(), bmp.size()));
        platform::CPicture decoded;
        ASSERT_TRUE(platform::DecodeImage(bmp.data(), bmp.size(), &decoded));
        ASSERT_EQ(5, decoded.GetWidth());
        ASSERT_EQ(3, decoded.GetHeight());
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // BMP loses nothing, so the pixels must match exactly. In the chequered pattern a
                // shift by one row or column would turn each pixel into the other colour.
                EXPECT_EQ(picture.GetPixel(x, y), decoded.GetPixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST_F(ImageSaving, OnlyAnExactlyMatchingMimeTypeSaves)
{
    const Bytes png = PngOf(MakeSolid(4, 4, kRed));
    CImage gdi(png.data(), static_cast<int>(png.size()), RGB(255, 255, 255));
    CImage imaging(png.data(), static_cast<int>(png.size()));
    for (CImage* image : {&gdi, &imaging}) {
        // The type is compared with its case, so capitals find no encoder, just like a type that
        // is not supported.
        EXPECT_EQ(0, image->Save(u"\\upper.jpg", u"image/JPEG"));
        EXPECT_EQ(0, image->Save(u"\\tiff.tif", u"image/tiff"));
        // Here the type is right and the missing folder makes the save fail.
        EXPECT_EQ(0, image->Save(u"\\no folder\\x.jpg", u"image/jpeg"));
    }
    EXPECT_FALSE(m_root.HostFileExists("upper.jpg"));
    EXPECT_FALSE(m_root.HostFileExists("tiff.tif"));
}

TEST_F(ImageSaving, AnImagingPictureSavesWhatItHolds)
{
    const Bytes png = PngOf(MakeSolid(9, 7, kBlue));
    CImage image(png.data(), static_cast<int>(png.size()));
    ASSERT_EQ(1, image.Save(u"\\copy.jpg", u"image/jpeg"));
    const Bytes jpeg = ReadFile("copy.jpg");
    platform::CPicture decoded;
    ASSERT_TRUE(platform::DecodeImage(jpeg.data(), jpeg.size(), &decoded));
    EXPECT_EQ(9, decoded.GetWidth());
    EXPECT_EQ(7, decoded.GetHeight());
    EXPECT_TRUE(IsNear(RGB(0, 0, 255), ColorOf(decoded.GetPixel(4, 3)), 10));

    // After the release there is nothing left to encode, so the save fails without making a file.
    image.Release();
    EXPECT_EQ(0, image.Save(u"\\released.jpg", u"image/jpeg"));
    EXPECT_FALSE(m_root.HostFileExists("released.jpg"));
}

} // namespace
