/*
 * Tests the imaging factory and the objects it hands out: images, bitmaps, encoders and sinks. A
 * test builds a small picture from a formula, encodes it in memory or into a file under a
 * temporary device root, opens it through the factory, and compares drawn pixels with known
 * colours or with what the platform's own picture functions give. The fixture starts COM and
 * creates the factory before the test body runs, and reference holders release the interfaces when
 * they leave scope. A parameterised suite repeats the drawing checks over PNG, JPEG, BMP and GIF
 * data. The encoder fixture adds the file system, so device paths can be checked from the host
 * side.
 */
#include "platform/Imaging.h"

#include "imaging/BmpCodec.h"
#include "imaging/ImageDecoder.h"
#include "imaging/PictureDrawing.h"
#include "imaging/PictureSink.h"
#include "imaging/PixelOps.h"
#include "imaging/PngCodec.h"

#include "ImageFixtures.h"
#include "platform/gdi/PixelCanvas.h"
#include "support/TemporaryDeviceRoot.h"
#include "support/TestPictures.h"

#include "platform/AtlFile.h"
#include "platform/Error.h"
#include "platform/ShellBitmap.h"
#include "platform/Utf8.h"
#include "platform/WideString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using fixtures::Bytes;
using platform::CPicture;
using platform::MakeArgb;
using testpictures::BmpOf;
using testpictures::ColorOf;
using testpictures::IsNear;
using testpictures::PngOf;

// Releases an interface when the test is done with it.
template <typename T>
class CComRef
{
public:
    CComRef() = default;
    // Copying is deleted because two holders of one pointer would both release it while only one
    // reference was taken.
    CComRef(const CComRef&) = delete;
    CComRef& operator=(const CComRef&) = delete;
    ~CComRef()
    {
        if (m_p != nullptr) {
            m_p->Release();
        }
    }
    // Gives out the address of the pointer without releasing what it already holds, so it belongs
    // on an empty reference. Where a test passes one reference to several calls, the earlier calls
    // are expected to fail and leave it null.
    T** Out() { return &m_p; }
    T* operator->() const { return m_p; }
    T* Get() const { return m_p; }
    // The same storage as Out, typed for calls such as QueryInterface and CoCreateInstance that
    // write through a void pointer.
    void** AsVoid() { return reinterpret_cast<void**>(&m_p); }

private:
    T* m_p = nullptr;
};

// Left half red, right half blue, opaque.
CPicture MakeHalves(int width, int height)
{
    // The split uses integer division, so an odd width gives blue the extra column: width 7 makes
    // columns 0 to 2 red and 3 to 6 blue.
    return fixtures::MakePicture(width, height, [width](int x, int) {
        return x < width / 2 ? MakeArgb(0xFF, 0xFF, 0, 0) : MakeArgb(0xFF, 0, 0, 0xFF);
    });
}

// gtest builds a new fixture object for each test, so neither the factory nor an image made from
// it carries over to the next one.
class ImagingApiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SUCCEEDED rather than S_OK, because CoInitializeEx answers S_FALSE on a thread where COM
        // is already initialised. That answer also counts as an initialisation and needs its own
        // CoUninitialize, which TearDown makes.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
        ASSERT_EQ(S_OK, CoCreateInstance(CLSID_ImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                         IID_IImagingFactory, m_factory.AsVoid()));
    }
    void TearDown() override { CoUninitialize(); }

    // An image over bytes the test keeps.
    void MakeImage(const Bytes& bytes, CComRef<IImage>* image)
    {
        // BufferDisposalFlagNone leaves the bytes with the caller, and the image goes on reading
        // them, so the buffer has to outlive the image. The image comes back through a parameter
        // because gtest's ASSERT macros need a function that returns void.
        ASSERT_EQ(S_OK, m_factory->CreateImageFromBuffer(bytes.data(), static_cast<UINT>(bytes.size()),
                                                         BufferDisposalFlagNone, image->Out()));
    }

    void MakeBitmap(IImage* image, PixelFormatID format, CComRef<IBitmapImage>* bitmap)
    {
        // Width and height of 0 keep the image's own size. Tests that compare the bitmap pixel by
        // pixel with the decoded picture depend on no scaling happening here.
        ASSERT_EQ(S_OK, m_factory->CreateBitmapFromImage(image, 0, 0, format,
                                                         InterpolationHintNearestNeighbor, bitmap->Out()));
    }

    // Draws at the image's own size with its top left corner at the canvas origin, so nothing is
    // scaled and canvas coordinates equal picture coordinates.
    static void DrawWhole(IImage* image, const CPixelCanvas& canvas)
    {
        ImageInfo info{};
        ASSERT_EQ(S_OK, image->GetImageInfo(&info));
        // The right and bottom edges are exclusive, so a 7 by 3 image gives {0, 0, 7, 3}. The
        // sizes are unsigned in ImageInfo and signed in RECT, hence the casts.
        const RECT whole{0, 0, static_cast<LONG>(info.Width), static_cast<LONG>(info.Height)};
        ASSERT_EQ(S_OK, image->Draw(canvas.GetDc(), &whole, nullptr));
    }

    CComRef<IImagingFactory> m_factory;
};

TEST_F(ImagingApiTest, FactoryIsInTheDeviceClassTableAndAnswersOnlyItsInterfaces)
{
    CComRef<IUnknown> unknown;
    EXPECT_EQ(S_OK, m_factory->QueryInterface(IID_IUnknown, unknown.AsVoid()));
    CComRef<IImage> notAnImage;
    EXPECT_EQ(E_NOINTERFACE, m_factory->QueryInterface(IID_IImage, notAnImage.AsVoid()));
    // A refused query has to leave the pointer null, since the reference's destructor would
    // otherwise call Release on whatever had been written there.
    EXPECT_EQ(nullptr, notAnImage.Get());
}

TEST_F(ImagingApiTest, ImageFromBufferReportsTheHeaderSizeAndFormat)
{
    // Two different odd numbers, so swapped dimensions or rounding to an even size would show in
    // the checks.
    const Bytes png = PngOf(MakeHalves(7, 3));
    CComRef<IImage> image;
    MakeImage(png, &image);
    ImageInfo info{};
    ASSERT_EQ(S_OK, image->GetImageInfo(&info));
    EXPECT_EQ(7u, info.Width);
    EXPECT_EQ(3u, info.Height);
    // RawDataFormat tells which file format the bytes are in, while PixelFormat below tells how
    // the decoded pixels are laid out.
    EXPECT_TRUE(IsEqualGUID(ImageFormatPNG, info.RawDataFormat));
    EXPECT_EQ(PixelFormat32bppARGB, info.PixelFormat);
}

TEST_F(ImagingApiTest, ImageFromBufferReadsTheCallersBytesInPlace)
{
    // Not const, because the test rewrites a pixel in this buffer after the image has been made
    // from it.
    Bytes bmp = BmpOf(MakeHalves(4, 1));
    CComRef<IImage> image;
    MakeImage(bmp, &image);
    // The first pixel of the only row: blue, green, red bytes after the 54-byte headers.
    bmp[54] = 0x00;
    // The pixel was red, stored as 00 00 FF. Writing 00 FF 00 makes it green, a colour MakeHalves
    // does not produce.
    bmp[55] = 0xFF;
    bmp[56] = 0x00;
    CPixelCanvas canvas(4, 1);
    DrawWhole(image.Get(), canvas);
    // Green can only come from the edited bytes, so the draw read the caller's buffer and not a
    // copy taken when the image was made. The last pixel was not edited and is still blue.
    EXPECT_EQ(RGB(0, 255, 0), canvas.At(0, 0));
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(3, 0));
}

TEST_F(ImagingApiTest, ImageFromBufferRefusesWhatItCannotRead)
{
    const Bytes png = PngOf(MakeHalves(2, 2));
    const Bytes text{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
    CComRef<IImage> image;
    // The PNG itself is readable, so the disposal flag alone causes this refusal: the factory does
    // not take over a buffer it would have to free.
    EXPECT_EQ(E_INVALIDARG, m_factory->CreateImageFromBuffer(png.data(), static_cast<UINT>(png.size()),
                                                             BufferDisposalFlagGlobalFree, image.Out()));
    EXPECT_TRUE(FAILED(m_factory->CreateImageFromBuffer(text.data(), static_cast<UINT>(text.size()),
                                                        BufferDisposalFlagNone, image.Out())));
    // The pointer is good but the size is 0, which has to fail by itself without a look at the
    // bytes.
    EXPECT_TRUE(FAILED(m_factory->CreateImageFromBuffer(png.data(), 0, BufferDisposalFlagNone, image.Out())));
    EXPECT_EQ(nullptr, image.Get());
}

// A PNG whose chunk checksums are right but whose inflated rows do not match the zlib stream's
// checksum: an image from the factory cannot draw it; an image of the program's own resource
// pictures skips that checksum and draws the rows.
TEST_F(ImagingApiTest, OnlyAResourceImageDrawsRowsThatDoNotMatchTheStreamChecksum)
{
    const Bytes good = PngOf(MakeHalves(2, 2));
    // The offset of the chunk's length field. A PNG chunk is four length bytes, four type bytes,
    // the data and then a checksum, so the data starts at chunk + 8.
    const std::size_t chunk = fixtures::FindPngChunk(good, "IDAT");
    ASSERT_LT(chunk, good.size());
    // The length is big-endian and only its two low bytes are read, which holds for chunks below
    // 65536 bytes, as this tiny picture's is. The bytes 00 00 01 2C would give 300.
    const std::size_t length = (static_cast<std::size_t>(good[chunk + 2]) << 8) | good[chunk + 3];
    // The last data byte belongs to the checksum that ends the zlib stream, so the compressed rows
    // before it stay intact. XOR with a value other than zero cannot leave the byte as it was.
    const Bytes damaged =
        fixtures::ChangePngChunkData(good, chunk, length - 1, good[chunk + 8 + length - 1] ^ 0x5A);
    const auto size = static_cast<UINT>(damaged.size());

    CComRef<IImage> outside;
    MakeImage(damaged, &outside);
    // Green does not occur in the picture, so a failed draw that had still written something would
    // show at the pixel checked below.
    CPixelCanvas outsideCanvas(2, 2, RGB(0, 200, 0));
    const RECT whole{0, 0, 2, 2};
    // MakeImage accepted the same bytes, so the mismatch is only found when the rows are decoded
    // for drawing.
    EXPECT_EQ(E_FAIL, outside->Draw(outsideCanvas.GetDc(), &whole, nullptr));
    EXPECT_EQ(RGB(0, 200, 0), outsideCanvas.At(0, 0));

    CComRef<IImage> own;
    ASSERT_EQ(S_OK, platform::CreateResourceImageFromBuffer(damaged.data(), size, own.Out()));
    CPixelCanvas ownCanvas(2, 2, RGB(0, 200, 0));
    DrawWhole(own.Get(), ownCanvas);
    // Reads the lower row, which comes last in the stream, to show that the rows are drawn right
    // to the end despite the bad checksum.
    EXPECT_EQ(RGB(255, 0, 0), ownCanvas.At(0, 1));
    EXPECT_EQ(RGB(0, 0, 255), ownCanvas.At(1, 1));
    EXPECT_EQ(E_POINTER, platform::CreateResourceImageFromBuffer(damaged.data(), size, nullptr));
}

TEST_F(ImagingApiTest, DrawBlendsAlphaOverTheDevicePixels)
{
    // Opaque red, half-covering blue, and a transparent pixel whose colour must not show.
    const CPicture picture = fixtures::MakePicture(3, 1, [](int x, int) {
        const std::uint32_t pixels[] = {MakeArgb(0xFF, 0xFF, 0, 0), MakeArgb(0x80, 0, 0, 0xFF),
                                        MakeArgb(0x00, 0xFF, 0xFF, 0xFF)};
        // The table has one entry per column, and the picture is three wide, so x stays within 0
        // to 2.
        return pixels[x];
    });
    const Bytes png = PngOf(picture);
    CComRef<IImage> image;
    MakeImage(png, &image);
    CPixelCanvas canvas(3, 1, RGB(0, 200, 0));
    DrawWhole(image.Get(), canvas);
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(0, 0));
    // Alpha 0x80 is 128 of 255. Green keeps 200 * 127 / 255, about 100, and blue gains 255 * 128 /
    // 255 = 128. The tolerance of 2 leaves room for rounding.
    EXPECT_TRUE(IsNear(RGB(0, 100, 128), canvas.At(1, 0), 2)) << std::hex << canvas.At(1, 0);
    EXPECT_EQ(RGB(0, 200, 0), canvas.At(2, 0));
}

TEST_F(ImagingApiTest, DrawScalesTheSourcePartIntoTheDestinationOnly)
{
    const Bytes png = PngOf(MakeHalves(8, 4));
    CComRef<IImage> image;
    MakeImage(png, &image);
    CPixelCanvas canvas(20, 20, RGB(255, 255, 255));
    // The destination is 12 by 8 and the source part 4 by 4, so the picture grows three times in
    // width and twice in height. Unequal factors would reveal swapped axes.
    const RECT destination{2, 3, 14, 11};
    const RECT rightHalf{4, 0, 8, 4};
    ASSERT_EQ(S_OK, image->Draw(canvas.GetDc(), &destination, &rightHalf));
    EXPECT_EQ(destination, canvas.FindInk());
    // The source part begins right beside the red half. Solid blue up to the left edge shows that
    // scaling took no pixels from outside the part.
    EXPECT_TRUE(canvas.IsAll(destination, RGB(0, 0, 255)));

    // The right edge 10 lies past the picture's width of 8, and the next rectangle has its left
    // edge right of its right edge. Both are refused instead of being clipped or mirrored.
    const RECT outside{6, 0, 10, 4};
    const RECT reversed{10, 0, 2, 4};
    EXPECT_EQ(E_INVALIDARG, image->Draw(canvas.GetDc(), &destination, &outside));
    EXPECT_EQ(E_INVALIDARG, image->Draw(canvas.GetDc(), &reversed, nullptr));
}

TEST_F(ImagingApiTest, DrawOfAWholePictureSmallerKeepsItsParts)
{
    const Bytes png = PngOf(MakeHalves(64, 32));
    CComRef<IImage> image;
    MakeImage(png, &image);
    // A quarter of 64 by 32. The colour seam at column 32 lands exactly on column 8, so no
    // destination column covers both colours and exact values can be expected.
    CPixelCanvas canvas(16, 8);
    const RECT destination{0, 0, 16, 8};
    ASSERT_EQ(S_OK, image->Draw(canvas.GetDc(), &destination, nullptr));
    EXPECT_TRUE(canvas.IsAll(RECT{0, 0, 8, 8}, RGB(255, 0, 0)));
    EXPECT_TRUE(canvas.IsAll(RECT{8, 0, 16, 8}, RGB(0, 0, 255)));
}

TEST_F(ImagingApiTest, ThumbnailOfALargeJpegHasTheAskedSizeAndItsColours)
{
    // Four coloured quarters that meet at (1024, 768), so a thumbnail that was mirrored, turned or
    // cropped would show the wrong colour at one of the sampled points.
    const CPicture photo = fixtures::MakePicture(2048, 1536, [](int x, int y) {
        return y < 768 ? (x < 1024 ? MakeArgb(0xFF, 0xE0, 0x20, 0x20) : MakeArgb(0xFF, 0x20, 0xE0, 0x20))
                       : (x < 1024 ? MakeArgb(0xFF, 0x20, 0x20, 0xE0) : MakeArgb(0xFF, 0xF0, 0xF0, 0xF0));
    });
    const Bytes jpeg = fixtures::WriteJpeg(photo, 90);
    CComRef<IImage> image;
    MakeImage(jpeg, &image);
    CComRef<IImage> thumbnail;
    ASSERT_EQ(S_OK, image->GetThumbnail(160, 120, thumbnail.Out()));
    ImageInfo info{};
    ASSERT_EQ(S_OK, thumbnail->GetImageInfo(&info));
    EXPECT_EQ(160u, info.Width);
    EXPECT_EQ(120u, info.Height);
    CPixelCanvas canvas(160, 120);
    DrawWhole(thumbnail.Get(), canvas);
    // The reduction is 12.8 times, which puts the seams at column 80 and row 60. The sampled
    // points lie at least 40 pixels from them, and the tolerance of 6 covers JPEG loss.
    EXPECT_TRUE(IsNear(RGB(0xE0, 0x20, 0x20), canvas.At(20, 20), 6));
    EXPECT_TRUE(IsNear(RGB(0x20, 0xE0, 0x20), canvas.At(140, 20), 6));
    EXPECT_TRUE(IsNear(RGB(0x20, 0x20, 0xE0), canvas.At(20, 100), 6));
    EXPECT_TRUE(IsNear(RGB(0xF0, 0xF0, 0xF0), canvas.At(140, 100), 6));
    CComRef<IImage> empty;
    EXPECT_EQ(E_INVALIDARG, image->GetThumbnail(0, 120, empty.Out()));
}

TEST_F(ImagingApiTest, BitmapFromImageIn24BitsIsOpaque)
{
    // The first pixel is blue with alpha 0. Converting to 24 bits drops the alpha and keeps the
    // colour, so it has to come out as solid blue.
    const CPicture picture = fixtures::MakePicture(
        2, 1, [](int x, int) { return x == 0 ? MakeArgb(0, 0, 0, 0xFF) : MakeArgb(0xFF, 0xFF, 0, 0); });
    const Bytes png = PngOf(picture);
    CComRef<IImage> image;
    MakeImage(png, &image);
    CComRef<IBitmapImage> bitmap;
    MakeBitmap(image.Get(), PixelFormat24bppRGB, &bitmap);
    PixelFormatID format = 0;
    ASSERT_EQ(S_OK, bitmap->GetPixelFormatID(&format));
    EXPECT_EQ(PixelFormat24bppRGB, format);
    CComRef<IImage> asImage;
    // Draw belongs to IImage, so a bitmap is asked for that interface before it can be drawn.
    ASSERT_EQ(S_OK, bitmap->QueryInterface(IID_IImage, asImage.AsVoid()));
    // Were the alpha of 0 still honoured, this green would show through at the first pixel.
    CPixelCanvas canvas(2, 1, RGB(0, 255, 0));
    DrawWhole(asImage.Get(), canvas);
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(0, 0));
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(1, 0));
}

TEST_F(ImagingApiTest, ABitmapDrawnWholeAgainBlendsExactlyWhatItsPictureBlends)
{
    // Every alpha from clear to opaque, over two backgrounds, drawn whole, in part, and whole again:
    // the whole draws keep one premultiplied copy, which must blend as the picture itself does.
    const CPicture picture = fixtures::MakePicture(16, 16, [](int x, int y) {
        // Alpha x * 16 + y takes each value from 0 to 255 exactly once over the 16 by 16 pixels:
        // (0, 0) gives 0, (3, 4) gives 52 and (15, 15) gives 255.
        return MakeArgb(static_cast<std::uint8_t>(x * 16 + y), static_cast<std::uint8_t>(y * 15), 0x40,
                        static_cast<std::uint8_t>(255 - x * 9));
    });
    const Bytes png = PngOf(picture);
    CComRef<IImage> image;
    MakeImage(png, &image);
    CComRef<IBitmapImage> bitmap;
    MakeBitmap(image.Get(), PixelFormat32bppARGB, &bitmap);
    CComRef<IImage> asImage;
    ASSERT_EQ(S_OK, bitmap->QueryInterface(IID_IImage, asImage.AsVoid()));
    for (COLORREF background : {RGB(0, 200, 0), RGB(250, 250, 250)}) {
        CPixelCanvas expected(20, 20, background);
        // The reference blends the source picture directly, without the factory. The unqualified
        // name is found through the picture's namespace, platform.
        ASSERT_EQ(S_OK, BlendPicture(picture, expected.GetDc(), 2, 3));
        for (int draw = 0; draw < 2; ++draw) {
            // A fresh canvas for each pass, because blending onto the previous result would darken
            // or lighten the half-transparent pixels a second time.
            CPixelCanvas canvas(20, 20, background);
            const RECT whole{2, 3, 18, 19};
            ASSERT_EQ(S_OK, asImage->Draw(canvas.GetDc(), &whole, nullptr));
            EXPECT_EQ(expected.ReadAll(), canvas.ReadAll()) << draw;
            CPixelCanvas part(20, 20, background);
            // Takes the left 8 columns at their own size to columns 2 to 9. Canvas point (5, 7) is
            // then picture point (3, 4), where the whole draw put it too, while column 12 lies
            // outside and has to keep the background.
            const RECT half{0, 0, 8, 16};
            const RECT destination{2, 3, 10, 19};
            ASSERT_EQ(S_OK, asImage->Draw(part.GetDc(), &destination, &half));
            EXPECT_EQ(expected.At(5, 7), part.At(5, 7));
            EXPECT_EQ(background, part.At(12, 7));
        }
    }
}

// Pictures of every format and kind of alpha, for comparing the ways an image is drawn.
struct DrawCase
{
    // Also the suffix of the gtest test name, so it has to be unique among the cases and made of
    // letters, digits or underscores. The JPEG exception in the drawing test looks for it by text.
    const char* name;
    Bytes bytes;
};

// gtest finds this overload by argument-dependent lookup and uses it to print a case; without it a
// failure message would dump the raw bytes of the struct.
void PrintTo(const DrawCase& row, std::ostream* out)
{
    *out << row.name;
}

// The screen stays 12 by 9 while the frame may cover only some of its columns. The left edge plus
// the width must not pass 12.
Bytes GifWithClearPixels(int frameLeft, int frameWidth)
{
    fixtures::GifSource source;
    source.screenWidth = 12;
    source.screenHeight = 9;
    source.left = frameLeft;
    source.width = frameWidth;
    source.height = 9;
    source.colors = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {250, 200, 10}};
    // Index 2 is blue in the table but marked as transparent, so that blue must not appear in a
    // decoded picture.
    source.transparentIndex = 2;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < frameWidth; ++x) {
            // Indices are stored row by row for the frame alone, so a frame 5 wide has 45 of them.
            // Row 0 starts 0, 1, 2, 3 and row 1 starts 2, 3, 0, 1, which moves the clear pixels
            // from row to row.
            source.indices.push_back(static_cast<BYTE>((x + 2 * y) % 4));
        }
    }
    return fixtures::WriteGif(source);
}

// gtest calls this while it registers the parameterised tests, before a fixture's SetUp has run,
// so the cases are built without the factory.
std::vector<DrawCase> DrawCases()
{
    const CPicture opaque = fixtures::MakePicture(12, 9, [](int x, int y) {
        // Over 12 by 9 pixels the products reach 220 and 224 at most, so the casts to BYTE do not
        // wrap.
        return MakeArgb(0xFF, static_cast<BYTE>(x * 20), static_cast<BYTE>(y * 28), 0x5A);
    });
    const CPicture everyAlpha = fixtures::MakePicture(16, 16, [](int x, int y) {
        return MakeArgb(static_cast<BYTE>(x * 16 + y), static_cast<BYTE>(y * 15), 0x40,
                        static_cast<BYTE>(255 - x * 9));
    });
    const CPicture clearAndOpaque = fixtures::MakePicture(12, 9, [](int x, int y) {
        // The clear pixels carry a colour of their own, 0x123456, which would show if a drawing
        // path used the colour without its alpha.
        return (x + y) % 3 == 0 ? MakeArgb(0, 0x12, 0x34, 0x56) : MakeArgb(0xFF, 0x80, 0x10, 0xC0);
    });
    return {{"PngOpaque", PngOf(opaque)},
            {"PngEveryAlpha", PngOf(everyAlpha)},
            {"PngClearAndOpaque", PngOf(clearAndOpaque)},
            {"Jpeg", fixtures::WriteJpeg(opaque)},
            {"Bmp", BmpOf(opaque)},
            {"GifWholeFrame", GifWithClearPixels(0, 12)},
            {"GifSmallerFrame", GifWithClearPixels(3, 5)}};
}

// Adds the parameter interface to the ordinary fixture, so TEST_P bodies can use GetParam next to
// the factory and the helpers.
class ImagingDrawPaths : public ImagingApiTest, public ::testing::WithParamInterface<DrawCase>
{};

// The image, its bitmap and the scaled and partial draws blend from the decoded pixels premultiplied
// in place or shared with a section; the reference blends a premultiplied copy of the picture.
TEST_P(ImagingDrawPaths, EachWayOfDrawingBlendsWhatTheDecodedPictureBlends)
{
    const Bytes& bytes = GetParam().bytes;
    CPicture picture;
    // The reference picture is decoded directly from the same bytes, so JPEG loss and GIF
    // composition are equal on both sides and pixels can be compared exactly.
    ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), &picture));
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    CComRef<IImage> image;
    MakeImage(bytes, &image);
    CComRef<IBitmapImage> bitmap;
    MakeBitmap(image.Get(), PixelFormat32bppARGB, &bitmap);
    CComRef<IImage> bitmapImage;
    ASSERT_EQ(S_OK, bitmap->QueryInterface(IID_IImage, bitmapImage.AsVoid()));

    const RECT whole{2, 3, 2 + width, 3 + height};
    // One and a half times as wide and twice as high. A 12 by 9 picture gives {1, 1, 19, 19},
    // which fits the 24 by 27 canvas made below.
    const RECT larger{1, 1, 1 + width * 3 / 2, 1 + height * 2};
    // Trims one column from each side and two rows from the top and bottom. For 12 by 9 that
    // leaves {1, 2, 11, 7}, and the rectangle of the same size on the canvas is {3, 2, 13, 7}.
    const RECT part{1, 2, width - 1, height - 2};
    const RECT partAtSize{3, 2, 3 + part.right - part.left, 2 + part.bottom - part.top};
    struct Draw
    {
        const char* what;
        const RECT* destination;
        const RECT* source;
    };
    // A null source stands for the whole picture. The rectangles are held by address, and the JPEG
    // exception below recognises the unscaled draw by comparing that address.
    const Draw draws[] = {{"whole", &whole, nullptr},
                          {"scaled", &larger, nullptr},
                          {"part", &partAtSize, &part},
                          {"part scaled", &larger, &part}};
    for (COLORREF background : {RGB(0, 200, 0), RGB(250, 250, 250)}) {
        for (const Draw& draw : draws) {
            CPixelCanvas expected(2 * width, 3 * height, background);
            ASSERT_EQ(S_OK, platform::DrawPicture(picture, expected.GetDc(), *draw.destination, draw.source));
            CPixelCanvas fromBitmap(2 * width, 3 * height, background);
            // Drawn twice because the first draw may leave prepared pixels in the bitmap for the
            // second to reuse. The fill in between removes the first result, which would otherwise
            // be blended over.
            for (int time = 0; time < 2; ++time) {
                fromBitmap.Fill(background);
                ASSERT_EQ(S_OK, bitmapImage->Draw(fromBitmap.GetDc(), draw.destination, draw.source));
                EXPECT_EQ(expected.ReadAll(), fromBitmap.ReadAll()) << draw.what << " bitmap, draw " << time;
            }
            // The std::string makes this a comparison of text; two plain char pointers would be
            // compared by address.
            if (GetParam().name == std::string("Jpeg") && draw.source == nullptr &&
                draw.destination == &whole) {
                continue; // a JPEG at its size is decoded in strips and copied: its own tests cover it
            }
            CPixelCanvas fromImage(2 * width, 3 * height, background);
            ASSERT_EQ(S_OK, image->Draw(fromImage.GetDc(), draw.destination, draw.source));
            EXPECT_EQ(expected.ReadAll(), fromImage.ReadAll()) << draw.what << " image";
        }
        // Drawn smaller whole, the image is decoded at the smaller size.
        const RECT smaller{1, 2, 1 + width / 2, 2 + height / 2};
        CPicture thumbnail;
        // Halves round down, so 12 by 9 becomes 6 by 4 and is drawn into {1, 2, 7, 6}. The
        // reference has to be a thumbnail decode too, since a full decode scaled down afterwards
        // need not give the same pixels.
        ASSERT_TRUE(
            platform::DecodeImageThumbnail(bytes.data(), bytes.size(), width / 2, height / 2, &thumbnail));
        CPixelCanvas expected(width, height, background);
        ASSERT_EQ(S_OK, platform::BlendPicture(thumbnail, expected.GetDc(), smaller.left, smaller.top));
        CPixelCanvas fromImage(width, height, background);
        ASSERT_EQ(S_OK, image->Draw(fromImage.GetDc(), &smaller, nullptr));
        EXPECT_EQ(expected.ReadAll(), fromImage.ReadAll()) << "smaller image";
    }
}

// A bitmap holding its pixels premultiplied draws whole exactly what the straight picture draws,
// and gives its pixels back straight, as exactly as premultiplied pixels keep them.
TEST_P(ImagingDrawPaths, APremultipliedBitmapDrawsWholeAsTheStraightPictureAndGivesItsPixelsStraight)
{
    const Bytes& bytes = GetParam().bytes;
    CPicture picture;
    ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), &picture));
    // The best result to expect back from premultiplied storage, which loses colour detail. At
    // alpha 0 the colour is multiplied away altogether, and at alpha 16 a channel has only 17
    // possible levels.
    const CPicture roundTrip =
        fixtures::MakePicture(picture.GetWidth(), picture.GetHeight(), [&](int x, int y) {
            return platform::UnpremultiplyArgb(platform::PremultiplyArgb(picture.GetPixel(x, y)));
        });
    CComRef<IImage> image;
    MakeImage(bytes, &image);
    CComRef<IBitmapImage> bitmap;
    MakeBitmap(image.Get(), PixelFormat32bppPARGB, &bitmap);
    PixelFormatID format = PixelFormatDontCare;
    ASSERT_EQ(S_OK, bitmap->GetPixelFormatID(&format));
    EXPECT_EQ(PixelFormat32bppPARGB, format);
    CComRef<IImage> bitmapImage;
    ASSERT_EQ(S_OK, bitmap->QueryInterface(IID_IImage, bitmapImage.AsVoid()));

    const RECT whole{2, 3, 2 + picture.GetWidth(), 3 + picture.GetHeight()};
    for (COLORREF background : {RGB(0, 200, 0), RGB(250, 250, 250)}) {
        // Leaves a border of two columns and three rows on either side of the picture, so pixels
        // written outside it would make the comparison fail.
        CPixelCanvas expected(picture.GetWidth() + 4, picture.GetHeight() + 6, background);
        ASSERT_EQ(S_OK, platform::BlendPicture(picture, expected.GetDc(), whole.left, whole.top));
        for (int time = 0; time < 2; ++time) {
            CPixelCanvas canvas(picture.GetWidth() + 4, picture.GetHeight() + 6, background);
            ASSERT_EQ(S_OK, bitmapImage->Draw(canvas.GetDc(), &whole, nullptr));
            EXPECT_EQ(expected.ReadAll(), canvas.ReadAll()) << "draw " << time;
        }
    }

    CPicture pushed;
    // Reads the pixels back through IImage. They are compared with the round trip and not with the
    // decoded picture, because the lost detail cannot be recovered.
    ASSERT_EQ(S_OK, platform::ReadPictureFromImage(bitmapImage.Get(), &pushed));
    EXPECT_EQ(fixtures::PixelsOf(roundTrip), fixtures::PixelsOf(pushed));
    CComRef<IBasicBitmapOps> ops;
    ASSERT_EQ(S_OK, bitmap->QueryInterface(IID_IBasicBitmapOps, ops.AsVoid()));
    CComRef<IBitmapImage> turned;
    // Operations on a premultiplied bitmap have to keep the same promise: the turned bitmap, read
    // back, must equal the straight round trip turned by one quarter.
    ASSERT_EQ(S_OK, ops->Rotate(90.0f, InterpolationHintDefault, turned.Out()));
    CComRef<IImage> turnedImage;
    ASSERT_EQ(S_OK, turned->QueryInterface(IID_IImage, turnedImage.AsVoid()));
    CPicture turnedPixels;
    ASSERT_EQ(S_OK, platform::ReadPictureFromImage(turnedImage.Get(), &turnedPixels));
    CPicture expectedTurn;
    ASSERT_TRUE(platform::RotateQuarterTurns(roundTrip, 1, &expectedTurn));
    EXPECT_EQ(fixtures::PixelsOf(expectedTurn), fixtures::PixelsOf(turnedPixels));
}

// The generator names tests by case, such as Formats/ImagingDrawPaths with the ending /PngOpaque,
// in place of gtest's running index.
INSTANTIATE_TEST_SUITE_P(Formats, ImagingDrawPaths, ::testing::ValuesIn(DrawCases()),
                         [](const ::testing::TestParamInfo<DrawCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(ImagingApiTest, BasicOpsResizeByNearestNeighbourAndRotateClockwise)
{
    // Columns red, green, blue on one row.
    const CPicture picture = fixtures::MakePicture(3, 1, [](int x, int) {
        const std::uint32_t pixels[] = {MakeArgb(0xFF, 0xFF, 0, 0), MakeArgb(0xFF, 0, 0xFF, 0),
                                        MakeArgb(0xFF, 0, 0, 0xFF)};
        return pixels[x];
    });
    const Bytes png = PngOf(picture);
    CComRef<IImage> image;
    MakeImage(png, &image);
    CComRef<IBitmapImage> bitmap;
    MakeBitmap(image.Get(), PixelFormat32bppARGB, &bitmap);
    CComRef<IBasicBitmapOps> ops;
    ASSERT_EQ(S_OK, bitmap->QueryInterface(IID_IBasicBitmapOps, ops.AsVoid()));

    CComRef<IBitmapImage> wide;
    // Doubles both directions, so each source pixel becomes a block of 2 by 2. Nearest neighbour
    // does not mix colours, which is why the values below are exact.
    ASSERT_EQ(S_OK, ops->Resize(6, 2, PixelFormat32bppARGB, InterpolationHintNearestNeighbor, wide.Out()));
    CComRef<IImage> wideImage;
    ASSERT_EQ(S_OK, wide->QueryInterface(IID_IImage, wideImage.AsVoid()));
    CPixelCanvas wideCanvas(6, 2);
    DrawWhole(wideImage.Get(), wideCanvas);
    const COLORREF expectedWide[] = {RGB(255, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0),
                                     RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 255)};
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(expectedWide[x], wideCanvas.At(x, 0)) << x;
        EXPECT_EQ(expectedWide[x], wideCanvas.At(x, 1)) << x;
    }

    CComRef<IBitmapImage> turned;
    ASSERT_EQ(S_OK, ops->Rotate(90.0f, InterpolationHintNearestNeighbor, turned.Out()));
    SIZE size{};
    ASSERT_EQ(S_OK, turned->GetSize(&size));
    // A quarter turn swaps the sides, so 3 by 1 becomes 1 by 3.
    EXPECT_EQ(1, size.cx);
    EXPECT_EQ(3, size.cy);
    CComRef<IImage> turnedImage;
    ASSERT_EQ(S_OK, turned->QueryInterface(IID_IImage, turnedImage.AsVoid()));
    CPixelCanvas turnedCanvas(1, 3);
    DrawWhole(turnedImage.Get(), turnedCanvas);
    // Clockwise: the left end of the row comes to the top.
    EXPECT_EQ(RGB(255, 0, 0), turnedCanvas.At(0, 0));
    EXPECT_EQ(RGB(0, 0, 255), turnedCanvas.At(0, 2));

    CComRef<IBitmapImage> slanted;
    // An angle of 45 degrees is refused with an error, not rounded to the nearest quarter turn,
    // and no bitmap is handed back.
    EXPECT_EQ(E_INVALIDARG, ops->Rotate(45.0f, InterpolationHintNearestNeighbor, slanted.Out()));
    EXPECT_EQ(nullptr, slanted.Get());
}

TEST_F(ImagingApiTest, InstalledEncodersAnnounceJpegInOneFreedBlock)
{
    UINT count = 0;
    ImageCodecInfo* encoders = nullptr;
    ASSERT_EQ(S_OK, m_factory->GetInstalledEncoders(&count, &encoders));
    ASSERT_NE(nullptr, encoders);
    int jpegEncoders = 0;
    for (UINT i = 0; i < count; ++i) {
        if (wcscmp(encoders[i].MimeType, u"image/jpeg") == 0) {
            ++jpegEncoders;
            EXPECT_TRUE(IsEqualGUID(ImageFormatJPEG, encoders[i].FormatID));
        }
    }
    EXPECT_EQ(1, jpegEncoders);
    // The caller owns the array and gives it back with this one call, so the entries and the text
    // they point to must not be read afterwards.
    CoTaskMemFree(encoders);
}

class ImagingEncoderTest : public ImagingApiTest
{
protected:
    // Looks a codec up by its MIME type and returns an all-zero CLSID if none matches. It checks
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    CLSID FindEncoder(const WCHAR* mimeType)
    {
        UINT count = 0;
        ImageCodecInfo* encoders = nullptr;
        EXPECT_EQ(S_OK, m_factory->GetInstalledEncoders(&count, &encoders));
        CLSID found{};
        for (UINT i = 0; i < count; ++i) {
            if (wcscmp(encoders[i].MimeType, mimeType) == 0) {
                // Copies the CLSID out of the array, which is freed before the function returns.
                found = encoders[i].Clsid;
            }
        }
        CoTaskMemFree(encoders);
        return found;
    }

    Bytes ReadHostFile(const std::string& relative) const
    {
        // The path is relative to the temporary root. A file that cannot be opened gives an empty
        // result, since the stream iterator then equals its end at once; binary mode keeps the
        // bytes unchanged.
        std::ifstream in(m_root.HostPath(relative), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Maps device paths to host files, so \saved.jpg on the device is saved.jpg under this root.
    // As a member it exists before SetUp creates the factory.
    CTemporaryDeviceRoot m_root;
};

TEST_F(ImagingEncoderTest, JpegEncoderWritesTheImagePushedIntoItsSink)
{
    const Bytes png = PngOf(MakeHalves(32, 16));
    CComRef<IImage> image;
    MakeImage(png, &image);
    const CLSID jpeg = FindEncoder(u"image/jpeg");
    CComRef<IImageEncoder> encoder;
    ASSERT_EQ(S_OK, m_factory->CreateImageEncoderToFile(&jpeg, u"\\saved.jpg", encoder.Out()));
    CComRef<IImageSink> sink;
    ASSERT_EQ(S_OK, encoder->GetEncodeSink(sink.Out()));
    // The order matters: the encoder supplies the sink, the image pushes its pixels into it, and
    // TerminateEncoder finishes the file. The host file is read only after that.
    EXPECT_EQ(S_OK, image->PushIntoSink(sink.Get()));
    EXPECT_EQ(S_OK, encoder->TerminateEncoder());

    const Bytes written = ReadHostFile("saved.jpg");
    // Judges the format by the bytes written, as the .jpg in the name would prove nothing.
    ASSERT_EQ(platform::ImageFormat::Jpeg, platform::DetectImageFormat(written.data(), written.size()));
    CPicture decoded;
    ASSERT_TRUE(platform::DecodeImage(written.data(), written.size(), &decoded));
    EXPECT_EQ(32, decoded.GetWidth());
    EXPECT_EQ(16, decoded.GetHeight());
    // Columns 4 and 28 are 12 columns from the seam at 16, away from the colour bleeding that JPEG
    // compression causes at sharp edges.
    EXPECT_TRUE(IsNear(RGB(255, 0, 0), ColorOf(decoded.GetPixel(4, 8)), 8));
    EXPECT_TRUE(IsNear(RGB(0, 0, 255), ColorOf(decoded.GetPixel(28, 8)), 8));
}

TEST_F(ImagingEncoderTest, EncoderFailsForAFileThatCannotBeMadeAndLeavesNoEmptyFile)
{
    const CLSID jpeg = FindEncoder(u"image/jpeg");
    CComRef<IImageEncoder> encoder;
    EXPECT_TRUE(
        FAILED(m_factory->CreateImageEncoderToFile(&jpeg, u"\\missing folder\\x.jpg", encoder.Out())));
    EXPECT_EQ(nullptr, encoder.Get());

    // A genuine class id that names no encoder. The refusal has to come before the file is
    // created, which the check for y.jpg confirms.
    const CLSID notAnEncoder = CLSID_ImagingFactory;
    EXPECT_EQ(REGDB_E_CLASSNOTREG,
              m_factory->CreateImageEncoderToFile(&notAnEncoder, u"\\y.jpg", encoder.Out()));
    EXPECT_FALSE(m_root.HostFileExists("y.jpg"));

    // An encoder ended without a picture removes the file it made.
    CComRef<IImageEncoder> unused;
    ASSERT_EQ(S_OK, m_factory->CreateImageEncoderToFile(&jpeg, u"\\unused.jpg", unused.Out()));
    // The file exists as soon as the encoder is made, so ending without a picture really has
    // something to remove.
    EXPECT_TRUE(m_root.HostFileExists("unused.jpg"));
    EXPECT_EQ(S_OK, unused->TerminateEncoder());
    EXPECT_FALSE(m_root.HostFileExists("unused.jpg"));
}

TEST_F(ImagingEncoderTest, ImageFromFileReadsAPhonePath)
{
    const Bytes png = PngOf(MakeHalves(6, 2));
    // Building the string from iterators keeps the zero bytes of the PNG, where a C string would
    // end at the first one.
    m_root.WriteHostFile("pictures/p.png", std::string(png.begin(), png.end()));
    CComRef<IImage> image;
    ASSERT_EQ(S_OK, m_factory->CreateImageFromFile(u"\\pictures\\p.png", image.Out()));
    CPixelCanvas canvas(6, 2);
    DrawWhole(image.Get(), canvas);
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(0, 1));
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(5, 1));

    CComRef<IImage> missing;
    // The Win32 error arrives wrapped as an HRESULT, so a caller can tell a missing file from a
    // damaged one.
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND),
              m_factory->CreateImageFromFile(u"\\pictures\\q.png", missing.Out()));
}

// A JPEG file's image reads only the header when it is made and the file at each decoding: its
// thumbnails, smaller bitmaps and draws are those of the same bytes in memory, and once the file
// is gone its size is still known but nothing more can be decoded. Files that hold no JPEG the
// device reads make no image.
TEST_F(ImagingEncoderTest, AJpegFileIsReadFromTheFileAtEachDecoding)
{
    const Bytes jpeg = fixtures::WriteJpeg(MakeHalves(640, 480));
    m_root.WriteHostFile("pictures/photo.jpg", std::string(jpeg.begin(), jpeg.end()));
    CComRef<IImage> fromFile;
    ASSERT_EQ(S_OK, m_factory->CreateImageFromFile(u"\\pictures\\photo.jpg", fromFile.Out()));
    CComRef<IImage> fromBuffer;
    ASSERT_EQ(S_OK, m_factory->CreateImageFromBuffer(jpeg.data(), static_cast<UINT>(jpeg.size()),
                                                     BufferDisposalFlagNone, fromBuffer.Out()));
    ImageInfo info{};
    ASSERT_EQ(S_OK, fromFile->GetImageInfo(&info));
    EXPECT_EQ(640u, info.Width);
    EXPECT_EQ(480u, info.Height);
    EXPECT_TRUE(IsEqualGUID(ImageFormatJPEG, info.RawDataFormat));

    // Counts differing pixels so that a mismatch gives one failure and not up to 307,200. Two
    // draws that both did nothing would also count as equal, which is why each draw's result is
    // checked as well.
    const auto samePixels = [](IImage* a, IImage* b, int width, int height) {
        CPixelCanvas first(width, height);
        CPixelCanvas second(width, height);
        const RECT whole{0, 0, width, height};
        EXPECT_EQ(S_OK, a->Draw(first.GetDc(), &whole, nullptr));
        EXPECT_EQ(S_OK, b->Draw(second.GetDc(), &whole, nullptr));
        int different = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                different += first.At(x, y) != second.At(x, y) ? 1 : 0;
            }
        }
        return different;
    };
    EXPECT_EQ(0, samePixels(fromFile.Get(), fromBuffer.Get(), 640, 480));
    // The same image at a smaller destination, 6.4 times down in both directions, which decodes
    // the file again after the full-size draw.
    EXPECT_EQ(0, samePixels(fromFile.Get(), fromBuffer.Get(), 100, 75));
    CComRef<IImage> fileThumbnail;
    CComRef<IImage> bufferThumbnail;
    ASSERT_EQ(S_OK, fromFile->GetThumbnail(80, 60, fileThumbnail.Out()));
    ASSERT_EQ(S_OK, fromBuffer->GetThumbnail(80, 60, bufferThumbnail.Out()));
    EXPECT_EQ(0, samePixels(fileThumbnail.Get(), bufferThumbnail.Get(), 80, 60));
    CComRef<IBitmapImage> smaller;
    ASSERT_EQ(S_OK, m_factory->CreateBitmapFromImage(fromFile.Get(), 160, 120, PixelFormat32bppARGB,
                                                     InterpolationHintNearestNeighbor, smaller.Out()));

    std::filesystem::remove(m_root.HostPath("pictures/photo.jpg"));
    // The size was kept from the header read when the image was made, so this call needs no file.
    ASSERT_EQ(S_OK, fromFile->GetImageInfo(&info));
    EXPECT_EQ(640u, info.Width);
    CComRef<IImage> gone;
    EXPECT_EQ(E_FAIL, fromFile->GetThumbnail(80, 60, gone.Out()));
    EXPECT_EQ(nullptr, gone.Get());
    CPixelCanvas canvas(10, 10);
    const RECT small{0, 0, 10, 10};
    EXPECT_EQ(E_FAIL, fromFile->Draw(canvas.GetDc(), &small, nullptr));

    m_root.WriteHostFile("pictures/empty.jpg", "");
    // The bytes a JPEG starts with, followed by plain text. The space after the last escape ends
    // it; a letter b directly there would be taken as another hex digit.
    m_root.WriteHostFile("pictures/marked.jpg", std::string("\xFF\xD8\xFF but nothing more"));
    // Only the first two bytes of a real JPEG, its start marker, so there is no size to read.
    m_root.WriteHostFile("pictures/header-only.jpg", std::string(jpeg.begin(), jpeg.begin() + 2));
    // The last path is the photo deleted above, which adds a missing file to the three broken
    // ones.
    for (const char16_t* refused : {u"\\pictures\\empty.jpg", u"\\pictures\\marked.jpg",
                                    u"\\pictures\\header-only.jpg", u"\\pictures\\photo.jpg"}) {
        CComRef<IImage> none;
        EXPECT_TRUE(FAILED(m_factory->CreateImageFromFile(refused, none.Out())));
        EXPECT_EQ(nullptr, none.Get());
    }
}

// The image of a chosen photo decodes only a picture whose data is all there: cut halfway through
// its rows, a JPEG that the factory's image draws with the rest filled in gives no thumbnail, no
// draw and no bitmap, while whole pictures of any format decode as the factory's do.
TEST_F(ImagingEncoderTest, AWholeImageOfAFileRefusesAPictureCutShort)
{
    const Bytes jpeg = fixtures::WriteJpeg(fixtures::MakePicture(160, 120, [](int x, int y) {
        // The products wrap around at 256, so x = 7 gives 259 - 256 = 3. Such a busy pattern
        // compresses badly and fills most of the file with row data, so a cut at half its length
        // falls among the rows.
        return MakeArgb(0xFF, static_cast<BYTE>(x * 37), static_cast<BYTE>(y * 53), static_cast<BYTE>(x ^ y));
    }));
    const Bytes png = PngOf(MakeHalves(160, 120));
    m_root.WriteHostFile("pictures/whole.jpg", std::string(jpeg.begin(), jpeg.end()));
    m_root.WriteHostFile("pictures/whole.png", std::string(png.begin(), png.end()));
    m_root.WriteHostFile("pictures/cut.jpg", std::string(jpeg.begin(), jpeg.begin() + jpeg.size() / 2));
    struct SCase
    {
        const char16_t* path;
        // Whether the decoding calls on the strict image are expected to succeed.
        bool whole;
    };
    for (const SCase& row : {SCase{u"\\pictures\\whole.jpg", true}, SCase{u"\\pictures\\whole.png", true},
                             SCase{u"\\pictures\\cut.jpg", false}}) {
        // Adds the path to failure messages inside the loop, since the same checks run for all
        // three files.
        SCOPED_TRACE(platform::utf8::FromWideLossy(row.path));
        CComRef<IImage> any;
        ASSERT_EQ(S_OK, m_factory->CreateImageFromFile(row.path, any.Out()));
        CComRef<IImage> whole;
        ASSERT_EQ(S_OK, platform::CreateWholeImageFromFile(row.path, whole.Out()));
        ImageInfo info{};
        // Even the cut file makes an image and reports its full size, because the header is
        // intact; the refusal comes only when pixels are needed.
        ASSERT_EQ(S_OK, whole->GetImageInfo(&info));
        EXPECT_EQ(160u, info.Width);
        EXPECT_EQ(120u, info.Height);

        CComRef<IImage> anyThumbnail;
        EXPECT_EQ(S_OK, any->GetThumbnail(16, 12, anyThumbnail.Out()));
        CComRef<IImage> wholeThumbnail;
        // Comparing with the expected flag checks both directions: a whole file has to succeed and
        // the cut one has to fail.
        EXPECT_EQ(row.whole, SUCCEEDED(whole->GetThumbnail(16, 12, wholeThumbnail.Out())));
        EXPECT_EQ(row.whole, wholeThumbnail.Get() != nullptr);
        CPixelCanvas canvas(160, 120);
        // Once at the picture's own size and once at half of it, because the two are decoded in
        // different ways. Only the results matter here, so the canvas is not cleared between
        // draws.
        for (const RECT& place : {RECT{0, 0, 160, 120}, RECT{0, 0, 80, 60}}) {
            EXPECT_EQ(S_OK, any->Draw(canvas.GetDc(), &place, nullptr));
            EXPECT_EQ(row.whole, SUCCEEDED(whole->Draw(canvas.GetDc(), &place, nullptr)));
        }
        CComRef<IBitmapImage> bitmap;
        // The bitmap needs the pixels when it is made, so for the cut file this creation itself
        // fails.
        EXPECT_EQ(row.whole, SUCCEEDED(m_factory->CreateBitmapFromImage(
                                 whole.Get(), 40, 30, PixelFormat32bppARGB, InterpolationHintNearestNeighbor,
                                 bitmap.Out())));
    }
    CComRef<IImage> none;
    EXPECT_TRUE(FAILED(platform::CreateWholeImageFromFile(u"\\pictures\\missing.jpg", none.Out())));
    EXPECT_EQ(nullptr, none.Get());
}

TEST_F(ImagingEncoderTest, ShellLoadsABmpFileIntoA24BitBitmap)
{
    // Width 5 gives two red and three blue columns. Its rows take 15 bytes at 24 bits and are
    // padded to 16 in the file, so a reader that skipped the padding would shift the lower rows.
    const CPicture picture = MakeHalves(5, 3);
    const Bytes bmp = BmpOf(picture);
    m_root.WriteHostFile("b.bmp", std::string(bmp.begin(), bmp.end()));
    const Bytes png = PngOf(picture);
    // A PNG under a .bmp name, to show that the content decides and not the extension.
    m_root.WriteHostFile("not-a-bmp.bmp", std::string(png.begin(), png.end()));

    HBITMAP bitmap = SHLoadDIBitmap(u"\\b.bmp");
    ASSERT_NE(nullptr, bitmap);
    BITMAP info{};
    // GetObjectW returns the number of bytes it filled in, so the full structure size means
    // success.
    ASSERT_EQ(static_cast<int>(sizeof(BITMAP)), GetObjectW(bitmap, sizeof(BITMAP), &info));
    EXPECT_EQ(5, info.bmWidth);
    EXPECT_EQ(3, info.bmHeight);
    EXPECT_EQ(24, info.bmBitsPixel);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(dc, 0, 0));
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc, 4, 2));
    // The bitmap has to be taken out of the device context before it is deleted, because GDI does
    // not delete a bitmap that is still selected.
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);

    EXPECT_EQ(nullptr, SHLoadDIBitmap(u"\\not-a-bmp.bmp"));
    // Both failures return null, so the last error is the only thing that tells an unreadable
    // format from a missing file.
    EXPECT_EQ(static_cast<DWORD>(ERROR_BAD_FORMAT), GetLastError());
    EXPECT_EQ(nullptr, SHLoadDIBitmap(u"\\none.bmp"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
}

TEST_F(ImagingApiTest, AJpegBitmapAskedSmallerMatchesAWholeDecodeResized)
{
    // Smooth gradients: neighbouring pixels differ by less than a step, so where the nearest
    // pixel of a scaled decode and of a whole one fall a little apart they still agree.
    const CPicture photo = fixtures::MakePicture(1600, 1200, [](int x, int y) {
        // The divisors keep the values within a byte over the whole picture: 1599 / 7 = 228, 1199
        // / 5 = 239 and 2798 / 11 = 254. A wrap from 255 to 0 would put a sharp edge into the
        // gradient.
        return MakeArgb(0xFF, static_cast<BYTE>(x / 7), static_cast<BYTE>(y / 5),
                        static_cast<BYTE>((x + y) / 11));
    });
    const Bytes bytes = fixtures::WriteJpeg(photo, 90);
    CComRef<IImage> image;
    MakeImage(bytes, &image);
    CPicture whole;
    ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), &whole));
    // Decoded at 1/2, 1/8, 1/4 and whole.
    const SIZE sizes[] = {{480, 360}, {138, 103}, {400, 300}, {480, 640}};
    // The decoder may shrink only while both sides still cover the asked size. For 480 by 360,
    // half gives 800 by 600 and a quarter only 400 by 300, so half is used. For 480 by 640 even
    // half is too low at 600 rows, so the picture is decoded whole.
    for (const SIZE& size : sizes) {
        const std::string name = std::to_string(size.cx) + "x" + std::to_string(size.cy);
        CComRef<IBitmapImage> bitmap;
        ASSERT_EQ(S_OK, m_factory->CreateBitmapFromImage(image.Get(), static_cast<UINT>(size.cx),
                                                         static_cast<UINT>(size.cy), PixelFormat32bppARGB,
                                                         InterpolationHintNearestNeighbor, bitmap.Out()))
            << name;
        CComRef<IImage> scaledImage;
        ASSERT_EQ(S_OK, bitmap->QueryInterface(IID_IImage, scaledImage.AsVoid()));
        CPicture scaled;
        ASSERT_EQ(S_OK, platform::ReadPictureFromImage(scaledImage.Get(), &scaled)) << name;
        CPicture expected;
        ASSERT_TRUE(
            platform::ResizeNearest(whole, static_cast<int>(size.cx), static_cast<int>(size.cy), &expected));
        // The sizes have to agree before the loop, which reads both pictures with the bounds of
        // only one.
        ASSERT_EQ(expected.GetWidth(), scaled.GetWidth()) << name;
        ASSERT_EQ(expected.GetHeight(), scaled.GetHeight()) << name;
        int worst = 0;
        for (int y = 0; y < scaled.GetHeight(); ++y) {
            for (int x = 0; x < scaled.GetWidth(); ++x) {
                const std::uint32_t a = scaled.GetPixel(x, y);
                const std::uint32_t b = expected.GetPixel(x, y);
                // Shifts 0, 8 and 16 pick blue, green and red; alpha is left out of the
                // comparison.
                for (int shift : {0, 8, 16}) {
                    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                                     static_cast<int>((b >> shift) & 0xFF)));
                }
            }
        }
        // The limit applies to the worst single channel in the picture, not to an average, so one
        // misplaced region is enough to fail.
        EXPECT_LE(worst, 6) << name;
    }
}

} // namespace
