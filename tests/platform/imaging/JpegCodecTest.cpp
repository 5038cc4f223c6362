/*
 * Builds small JPEG files in memory from pixels whose decoded colours are known, runs them through
 * the codec, and checks size, pixels and report. The flat-quadrant helpers give the expected
 * colour at a position, so lossy results are compared within a tolerance, while two decodings of
 * the same bytes are compared byte for byte. Damaged and shortened inputs come from locating a
 * marker in a good file and changing or cutting the bytes there. Failing decodes mostly get a
 * target that already holds something, to show that it is left alone. The later tests feed the
 * same bytes through a chunked reader, compare progressive with baseline files, and withdraw a
 * decoding from inside a read.
 */
#include "imaging/JpegCodec.h"

#include "imaging/CoefficientBudget.h"
#include "imaging/EncodedImage.h"
#include "imaging/ImageDecoder.h"
#include "imaging/PictureDrawing.h"

#include "ImageFixtures.h"
#include "platform/ImageDecodeScope.h"
#include "platform/gdi/PixelCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using fixtures::Bytes;
using fixtures::JpegSource;
using fixtures::SChunkReader;
using platform::CPicture;
using platform::MakeArgb;

// Four flat quadrants. Their edges lie on 16-pixel block boundaries, and pixels within two of
// an edge are left out of comparisons, where chroma upsampling mixes the neighbours.
struct Quadrants
{
    int width;
    int height;
    std::uint32_t colors[4]; // top-left, top-right, bottom-left, bottom-right

    // Gives the index into colors: the lower half adds 2 and the right half adds 1. At 32 x 32,
    // (15, 16) is in the lower left and gives 2, while (16, 16) gives 3.
    int QuadrantOf(int x, int y) const { return (y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0); }
    bool NearAnEdge(int x, int y) const
    {
        // Doubling keeps the distance from the pixel's centre to the edge in whole numbers. At
        // width 32, x = 14 gives |29 - 32| = 3 and is near, x = 13 gives 5 and is not, so columns
        // 14 to 17 are left out. The outer border of the picture does not count as an edge.
        return std::abs(2 * x + 1 - width) < 5 || std::abs(2 * y + 1 - height) < 5;
    }
};

// The tolerance applies to the four 8-bit channels one by one, alpha included, so a result with
// the wrong opacity fails even when its colours match.
bool IsClose(std::uint32_t expected, std::uint32_t actual, int tolerance)
{
    for (int shift = 0; shift < 32; shift += 8) {
        // Both channels become int before the subtraction; as unsigned values, 10 - 12 would wrap
        // to a huge number instead of giving -2.
        const int difference =
            static_cast<int>((expected >> shift) & 0xFF) - static_cast<int>((actual >> shift) & 0xFF);
        if (std::abs(difference) > tolerance) {
            return false;
        }
    }
    return true;
}

// Counts the pixels away from the quadrant edges that differ by more than the tolerance.
int CountWrongPixels(const CPicture& picture, const Quadrants& quadrants, int tolerance)
{
    // The loop runs over the picture's own size while the expected colour comes from the size in
    // quadrants. A wrong size is therefore not reported as such, and a picture with no rows counts
    // 0 wrong pixels, so the size needs its own check.
    int wrong = 0;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            if (!quadrants.NearAnEdge(x, y) &&
                !IsClose(quadrants.colors[quadrants.QuadrantOf(x, y)], picture.GetPixel(x, y), tolerance)) {
                ++wrong;
            }
        }
    }
    return wrong;
}

constexpr Quadrants kColorQuadrants = {32,
                                       32,
                                       {MakeArgb(255, 220, 30, 30), MakeArgb(255, 30, 200, 40),
                                        MakeArgb(255, 20, 40, 210), MakeArgb(255, 240, 240, 200)}};

// Same four colours on another size. As the edges are placed at half the width and height, this
// also describes what a resized picture should look like, even when its proportions changed.
Quadrants ColorQuadrants(int width, int height)
{
    Quadrants quadrants = kColorQuadrants;
    quadrants.width = width;
    quadrants.height = height;
    return quadrants;
}

JpegSource RgbSource(const Quadrants& quadrants)
{
    JpegSource source;
    source.width = quadrants.width;
    source.height = quadrants.height;
    // Three bytes for a pixel, widened to size_t before multiplying. 2048 x 1536 needs 9,437,184
    // bytes. The loops below write through a raw pointer, so this size has to match them exactly.
    source.samples.resize(3 * static_cast<std::size_t>(quadrants.width) *
                          static_cast<std::size_t>(quadrants.height));
    BYTE* sample = source.samples.data();
    for (int y = 0; y < quadrants.height; ++y) {
        for (int x = 0; x < quadrants.width; ++x) {
            const std::uint32_t color = quadrants.colors[quadrants.QuadrantOf(x, y)];
            *sample++ = platform::ArgbRed(color);
            *sample++ = platform::ArgbGreen(color);
            *sample++ = platform::ArgbBlue(color);
        }
    }
    return source;
}

// One file to encode with the colours it should decode to. The name goes into the failure
// messages, since the tests run through these cases in a loop.
struct DecodeCase
{
    std::string name;
    JpegSource source;
    Quadrants expected;
};

// Several tests share this list: whole decoding, drawing, strips and reading through a reader. A
// case added here must hold in all of them, and the strip test picks out the CMYK ones by
// colorSpace to expect a refusal.
std::vector<DecodeCase> DecodeCases()
{
    std::vector<DecodeCase> cases;
    cases.push_back({"YCbCr", RgbSource(kColorQuadrants), kColorQuadrants});
    // Only the order in which the coefficients are stored differs, so the same quadrants are
    // expected as for the baseline file.
    JpegSource progressive = RgbSource(kColorQuadrants);
    progressive.progressive = true;
    cases.push_back({"progressive", progressive, kColorQuadrants});

    // One sample for a pixel. With a single component the blocks are 8 x 8, so at 16 x 16 the
    // quadrant edges at 8 still lie between blocks.
    const BYTE greys[4] = {10, 90, 170, 250};
    JpegSource grey;
    grey.width = 16;
    grey.height = 16;
    grey.components = 1;
    grey.colorSpace = JCS_GRAYSCALE;
    Quadrants greyQuadrants{16, 16, {}};
    for (int i = 0; i < 4; ++i) {
        // A decoded grey pixel is expected as an opaque colour with the grey in red, green and
        // blue alike.
        greyQuadrants.colors[i] = MakeArgb(255, greys[i], greys[i], greys[i]);
    }
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            grey.samples.push_back(greys[greyQuadrants.QuadrantOf(x, y)]);
        }
    }
    cases.push_back({"greyscale", grey, greyQuadrants});

    // Adobe's inverted CMYK, as the encoder marks it: stored values are 255 - ink.
    JpegSource cmyk;
    cmyk.width = 16;
    cmyk.height = 16;
    cmyk.components = 4;
    cmyk.colorSpace = JCS_CMYK;
    // These are stored samples, so 255 means no ink. Each colour channel is its sample scaled by
    // the black sample: {0, 0, 255, 128} gives blue 255 * 128 / 255 = 128, and four zeros are full
    // ink, which is black.
    const BYTE inks[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {0, 0, 0, 0}};
    const Quadrants cmykQuadrants{16,
                                  16,
                                  {MakeArgb(255, 255, 0, 0), MakeArgb(255, 0, 255, 0),
                                   MakeArgb(255, 0, 0, 128), MakeArgb(255, 0, 0, 0)}};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const BYTE* ink = inks[cmykQuadrants.QuadrantOf(x, y)];
            // The samples are interleaved, four bytes for a pixel, in the order cyan, magenta,
            // yellow, black.
            cmyk.samples.insert(cmyk.samples.end(), ink, ink + 4);
        }
    }
    cases.push_back({"CMYK with an Adobe marker", cmyk, cmykQuadrants});
    return cases;
}

TEST(JpegCodec, DecodesColourGreyAndCmykFiles)
{
    for (const auto& item : DecodeCases()) {
        const Bytes bytes = fixtures::WriteJpeg(item.source);
        CPicture picture;
        platform::ImageDecodeReport report;
        // DecodeImage is given no format, so this also covers recognising these files as JPEG. The
        // assertions stop the test here because the pixel count further down means nothing without
        // a picture of the expected size.
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), &picture, &report)) << item.name;
        ASSERT_EQ(item.source.width, picture.GetWidth()) << item.name;
        ASSERT_EQ(item.source.height, picture.GetHeight()) << item.name;
        EXPECT_TRUE(report.complete) << item.name;
        // A tolerance of 4 per channel absorbs the rounding of the colour conversion and the
        // quantised coefficients.
        EXPECT_EQ(0, CountWrongPixels(picture, item.expected, 4)) << item.name;
    }
}

TEST(JpegCodec, SavesAndReloads)
{
    // Alpha is dropped: a half-transparent picture comes back opaque in the same colours.
    Quadrants translucent = kColorQuadrants;
    for (auto& color : translucent.colors) {
        // Keeps red, green and blue and sets alpha to 0x80, about half. The comparison at the end
        // is with the opaque quadrants and covers alpha, so 0x80 surviving the round trip would
        // fail it.
        color = (color & 0x00FFFFFF) | 0x80000000;
    }
    const CPicture picture = fixtures::MakePicture(
        32, 32, [&](int x, int y) { return translucent.colors[translucent.QuadrantOf(x, y)]; });
    Bytes bytes;
    ASSERT_TRUE(platform::EncodeJpeg(picture, platform::kDefaultJpegQuality, &bytes));
    EXPECT_EQ(platform::ImageFormat::Jpeg, platform::DetectImageFormat(bytes.data(), bytes.size()));
    CPicture reloaded;
    ASSERT_TRUE(platform::DecodeJpeg(bytes.data(), bytes.size(), &reloaded));
    ASSERT_EQ(32, reloaded.GetWidth());
    ASSERT_EQ(32, reloaded.GetHeight());
    EXPECT_EQ(0, CountWrongPixels(reloaded, kColorQuadrants, 6));
}

TEST(JpegCodec, QualityChangesTheSize)
{
    // A fixed seed makes the noise, and so the file sizes, the same on each run. Noise fills the
    // high frequencies that a lower quality throws away; a flat picture would hardly change in
    // size.
    std::uint32_t state = 7;
    const CPicture noise = fixtures::MakePicture(64, 64, [&](int, int) {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped. The remaining 24 become red, green and blue under a full alpha.
        return 0xFF000000u | (state >> 8);
    });
    std::vector<std::size_t> sizes;
    // -5 and 500 lie outside the range on either side. The sizes are pushed in this order, and the
    // comparisons after the loop index them by it.
    for (int quality : {-5, 1, 50, 95, 100, 500}) {
        Bytes bytes;
        ASSERT_TRUE(platform::EncodeJpeg(noise, quality, &bytes)) << quality;
        sizes.push_back(bytes.size());
    }
    EXPECT_EQ(sizes[0], sizes[1]); // clamped to 1
    EXPECT_LT(sizes[1], sizes[2]);
    EXPECT_LT(sizes[2], sizes[3]);
    EXPECT_LT(sizes[3], sizes[4]);
    EXPECT_EQ(sizes[4], sizes[5]); // clamped to 100

    // An empty picture cannot be encoded: the call fails and writes nothing to the output.
    Bytes untouched;
    EXPECT_FALSE(platform::EncodeJpeg(CPicture(), 80, &untouched));
    EXPECT_TRUE(untouched.empty());
}

TEST(JpegCodec, ThumbnailIsDecodedScaledByTheDecoder)
{
    // The asked size and the decoder's size are kept apart because they are checked against
    // different things: the first against the thumbnail, the second against the report.
    struct Case
    {
        int photoWidth, photoHeight;
        int width, height;               // asked
        int decodedWidth, decodedHeight; // the decoder's own scale
    };
    // The decoder's scale is the smallest of 1/8, 2/8, 4/8 and 8/8 at which both sides cover the
    // size asked. For 100 x 400, 2/8 gives 512 x 384, which is 16 rows short; 3/8 would give 768 x
    // 576 and do, but the expected step is 4/8, 1024 x 768.
    const Case cases[] = {
        {2048, 1536, 200, 150, 256, 192},   // 1/8
        {2048, 1536, 256, 192, 256, 192},   // 1/8 exactly, no resize after
        {2048, 1536, 300, 150, 512, 384},   // 2/8: 1/8 is too narrow
        {2048, 1536, 100, 400, 1024, 768},  // 4/8: 2/8 is too low, 3/8 is never used
        {2048, 1536, 1100, 60, 2048, 1536}, // 8/8: 4/8 is too narrow, 5/8 is never used
        {2048, 1536, 1024, 768, 1024, 768}, // 4/8 exactly
        {256, 192, 250, 10, 256, 192},      // 8/8: 4/8 is too narrow
        {256, 192, 400, 300, 256, 192},     // no scale reaches it: whole, then enlarged
    };
    // Encoded once each and picked by photoWidth inside the loop, as writing a 2048 x 1536 file
    // for each case would slow the test.
    const Bytes large = fixtures::WriteJpeg(RgbSource(ColorQuadrants(2048, 1536)));
    const Bytes small = fixtures::WriteJpeg(RgbSource(ColorQuadrants(256, 192)));
    for (const auto& item : cases) {
        const Bytes& bytes = item.photoWidth == 2048 ? large : small;
        CPicture thumbnail;
        platform::ImageDecodeReport report;
        const std::string name = std::to_string(item.width) + "x" + std::to_string(item.height);
        ASSERT_TRUE(platform::DecodeImageThumbnail(bytes.data(), bytes.size(), item.width, item.height,
                                                   &thumbnail, &report))
            << name;
        // The report holds the size before the final resize, which is how the test sees the chosen
        // scale. The thumbnail itself looks the same whichever scale it came from.
        EXPECT_EQ(item.decodedWidth, report.decodedWidth) << name;
        EXPECT_EQ(item.decodedHeight, report.decodedHeight) << name;
        ASSERT_EQ(item.width, thumbnail.GetWidth()) << name;
        ASSERT_EQ(item.height, thumbnail.GetHeight()) << name;
        // The quadrants are laid out at the asked size, so a stretched thumbnail is covered too.
        // For 250 x 10 the rows 3 to 6 are near the edge and left out, and the other six rows are
        // compared.
        EXPECT_EQ(0, CountWrongPixels(thumbnail, ColorQuadrants(item.width, item.height), 6)) << name;
    }
}

TEST(JpegCodec, ThumbnailOfAnotherFormatDecodesWholeAndResizes)
{
    fixtures::PngSource source;
    source.width = 64;
    source.height = 48;
    for (int y = 0; y < 48; ++y) {
        Bytes row;
        for (int x = 0; x < 64; ++x) {
            // Red tells left from right and blue tells top from bottom: the upper left is (200, 0,
            // 0) and the lower right is (0, 0, 100).
            row.insert(row.end(),
                       {static_cast<BYTE>(x < 32 ? 200 : 0), 0, static_cast<BYTE>(y < 24 ? 0 : 100)});
        }
        source.rows.push_back(row);
    }
    const Bytes bytes = fixtures::WritePng(source);
    CPicture thumbnail;
    platform::ImageDecodeReport report;
    ASSERT_TRUE(platform::DecodeImageThumbnail(bytes.data(), bytes.size(), 16, 12, &thumbnail, &report));
    // A PNG has no reduced decoding here, so the report shows the full 64 x 48 although 16 x 12
    // was asked.
    EXPECT_EQ(64, report.decodedWidth);
    EXPECT_EQ(48, report.decodedHeight);
    ASSERT_EQ(16, thumbnail.GetWidth());
    ASSERT_EQ(12, thumbnail.GetHeight());
    // Exact equality works because PNG is lossless and both sides shrink by 4: each corner pixel
    // stands for a 4 x 4 area of one colour, far from the quadrant edges.
    EXPECT_EQ(MakeArgb(255, 200, 0, 0), thumbnail.GetPixel(0, 0));
    EXPECT_EQ(MakeArgb(255, 0, 0, 100), thumbnail.GetPixel(15, 11));

    CPicture untouched;
    // A width of 0 and one of 9000 are both refused although the file itself is good, and the
    // target stays empty.
    EXPECT_FALSE(platform::DecodeImageThumbnail(bytes.data(), bytes.size(), 0, 12, &untouched));
    EXPECT_FALSE(platform::DecodeImageThumbnail(bytes.data(), bytes.size(), 9000, 12, &untouched));
    EXPECT_TRUE(untouched.IsEmpty());
}

// Offset of the first marker of the given code, or the size when there is none.
std::size_t FindMarker(const Bytes& bytes, BYTE code, std::size_t from = 2)
{
    // The default start skips the two bytes of the start marker. This is a plain byte search, not
    // a walk over the segments, so it can also match inside a segment's payload. Within scan data
    // an 0xFF byte is followed by a stuffed 0 or a restart code, which keeps the codes looked for
    // here from turning up there.
    for (std::size_t i = from; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == code) {
            return i;
        }
    }
    return bytes.size();
}

// Every pixel different, on a size that is no multiple of the decoder's blocks.
JpegSource GradientSource(int width, int height)
{
    JpegSource source;
    source.width = width;
    source.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts keep the low eight bits. At (36, 28) the sums are 252, 252 and 320, so the
            // last sample is stored as 64.
            source.samples.push_back(static_cast<BYTE>(x * 7));
            source.samples.push_back(static_cast<BYTE>(y * 9));
            source.samples.push_back(static_cast<BYTE>((x + y) * 5));
        }
    }
    return source;
}

// The picture decoded and blended the general way, at (x, y) on a canvas of that colour.
std::vector<COLORREF> BlendedPixels(const Bytes& bytes, int x, int y, COLORREF background)
{
    CPicture picture;
    // EXPECT rather than ASSERT, as ASSERT returns without a value and so compiles only in
    // functions returning void.
    EXPECT_TRUE(platform::DecodeJpeg(bytes.data(), bytes.size(), &picture));
    // The canvas size must equal that of the canvas drawn on in the test, since the two pixel
    // lists are compared whole.
    CPixelCanvas canvas(48, 40, background);
    EXPECT_EQ(S_OK, platform::BlendPicture(picture, canvas.GetDc(), x, y));
    return canvas.ReadAll();
}

TEST(JpegCodec, DrawnWholeAtItsSizeItGivesThePixelsOfTheBlendedPicture)
{
    // The image draws an opaque JPEG by decoding it straight into a bitmap; the pixels must be
    // those of the picture blended over the canvas, also where the canvas clips it.
    std::vector<std::pair<std::string, Bytes>> files;
    files.emplace_back("gradient", fixtures::WriteJpeg(GradientSource(37, 29)));
    JpegSource progressive = GradientSource(37, 29);
    progressive.progressive = true;
    files.emplace_back("progressive", fixtures::WriteJpeg(progressive));
    // A copy, not a reference: the next emplace_back may move the elements of files and would
    // leave a reference dangling.
    const Bytes whole = files.front().second;
    // 0xDA starts a scan. The cut keeps everything before it plus half of what follows, so the
    // headers are complete and part of the rows is missing. Both ways of drawing must then fill
    // the missing part alike.
    const std::size_t scan = FindMarker(whole, 0xDA);
    ASSERT_LT(scan, whole.size());
    files.emplace_back(
        "cut short",
        Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(scan + (whole.size() - scan) / 2)));
    for (const auto& item : DecodeCases()) {
        files.emplace_back(item.name, fixtures::WriteJpeg(item.source));
    }
    // On the 48 x 40 canvas a 37 x 29 picture at (2, 3) ends at (39, 32) and fits. At (-5, -4) its
    // left and top are clipped, and at (20, 18) it would end at (57, 47), so its right and bottom
    // are.
    const POINT places[] = {{2, 3}, {-5, -4}, {20, 18}};
    for (const auto& [name, bytes] : files) {
        IImage* image = nullptr;
        ASSERT_EQ(S_OK, platform::CEncodedImage::CreateOverBuffer(bytes.data(), bytes.size(), &image))
            << name;
        ImageInfo info{};
        ASSERT_EQ(S_OK, image->GetImageInfo(&info));
        for (const POINT& place : places) {
            // The destination has exactly the image's size, so no scaling takes place and the
            // pixels can be compared one to one.
            const RECT destination{place.x, place.y, place.x + static_cast<LONG>(info.Width),
                                   place.y + static_cast<LONG>(info.Height)};
            // A fresh canvas for each place, so nothing from the draw before can show through. The
            // image is kept, which also checks that drawing it again gives the same pixels.
            CPixelCanvas canvas(48, 40, RGB(10, 200, 30));
            ASSERT_EQ(S_OK, image->Draw(canvas.GetDc(), &destination, nullptr)) << name;
            EXPECT_EQ(BlendedPixels(bytes, place.x, place.y, RGB(10, 200, 30)), canvas.ReadAll())
                << name << " at " << place.x << "," << place.y;
        }
        // CreateOverBuffer returned a reference that belongs to the caller; it is given back
        // before the loop moves on to the next file's bytes.
        image->Release();
    }
}

// Decodes the file in strips of the given rows; false with nothing handed on, or true with the
// strips handed on, each checked to follow the one before.
bool DecodeInStrips(const Bytes& bytes, int width, int height, const platform::CJpegRows& strip, int* handed)
{
    *handed = 0;
    // The first strip must start at row 0 and each later one where the last ended. The total is
    // not checked here, so a caller that needs to know that the last row arrived must look for
    // itself.
    int nextRow = 0;
    return platform::DecodeJpegInStrips(bytes.data(), bytes.size(), width, height, strip,
                                        [&](int firstRow, int rowCount) {
                                            EXPECT_EQ(nextRow, firstRow);
                                            nextRow = firstRow + rowCount;
                                            // Counts strips, not rows. Returning true asks for the
                                            // next strip.
                                            ++*handed;
                                            return true;
                                        });
}

TEST(JpegCodec, DecodingInStripsTakesOnlyAFileOfThatSizeWithoutInks)
{
    const Bytes bytes = fixtures::WriteJpeg(GradientSource(37, 29));
    // Rows are 40 pixels apart, 160 bytes, while the picture needs 37 * 4 = 148. The 12 bytes left
    // over hold 0x55, so a write past the end of a row can be seen.
    std::vector<BYTE> bits(40 * 4 * 29, 0x55);
    int handed = 0;
    // Three mismatches in turn: the width given is one less than the file's, then the height is,
    // then the size is right but the rows are 144 bytes apart where 148 are needed. Each is
    // refused before a strip is handed on.
    EXPECT_FALSE(DecodeInStrips(bytes, 36, 29, {bits.data(), 40 * 4, 36, 29}, &handed));
    EXPECT_EQ(0, handed);
    EXPECT_FALSE(DecodeInStrips(bytes, 37, 28, {bits.data(), 40 * 4, 37, 29}, &handed));
    EXPECT_EQ(0, handed);
    EXPECT_FALSE(DecodeInStrips(bytes, 37, 29, {bits.data(), 36 * 4, 37, 29}, &handed))
        << "rows narrower than the picture";
    EXPECT_EQ(0, handed);
    ASSERT_TRUE(DecodeInStrips(bytes, 37, 29, {bits.data(), 40 * 4, 37, 29}, &handed));
    EXPECT_EQ(1, handed) << "a strip as tall as the picture holds it whole";
    CPicture picture;
    ASSERT_TRUE(platform::DecodeJpeg(bytes.data(), bytes.size(), &picture));
    for (int y = 0; y < 29; ++y) {
        const BYTE* row = bits.data() + static_cast<std::size_t>(y) * 40 * 4;
        // Strip decoding and DecodeJpeg must agree to the byte, in the layout of four bytes for a
        // pixel that CPicture's rows have.
        ASSERT_EQ(0, std::memcmp(row, picture.GetRowBytes(y), 37 * 4)) << "row " << y;
        EXPECT_EQ(0x55, row[37 * 4]) << "the bytes beyond a row are left alone";
    }
    for (const auto& item : DecodeCases()) {
        if (item.source.colorSpace == JCS_CMYK) {
            const Bytes inks = fixtures::WriteJpeg(item.source);
            const int width = item.source.width;
            const int height = item.source.height;
            // The buffer fits the picture exactly and the size given is the file's own, which
            // leaves the CMYK colour space as the reason for the refusal.
            std::vector<BYTE> inkBits(static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height));
            EXPECT_FALSE(DecodeInStrips(inks, width, height,
                                        {inkBits.data(), static_cast<std::size_t>(width) * 4, width, height},
                                        &handed))
                << item.name;
            EXPECT_EQ(0, handed) << item.name;
        }
    }
}

TEST(JpegCodec, DecodingInStripsHandsOnEveryRowOfTheWholeDecodeInOrder)
{
    struct Case
    {
        int width;
        int height;
        int stripRows;
    };
    // Covers a short last strip (29 rows as 16 + 13), single rows, a strip taller than the picture
    // (5 rows in one call), heights that divide evenly, and strips out of step with the decoder's
    // blocks (40 rows as five times 7, then 5).
    const Case cases[] = {{37, 29, 16}, {37, 29, 1}, {20, 5, 16}, {16, 32, 16}, {16, 32, 32}, {9, 40, 7}};
    for (const Case& item : cases) {
        const Bytes bytes = fixtures::WriteJpeg(GradientSource(item.width, item.height));
        CPicture whole;
        ASSERT_TRUE(platform::DecodeJpeg(bytes.data(), bytes.size(), &whole));
        const std::size_t stride = static_cast<std::size_t>(item.width) * 4;
        // The buffer holds one strip and is used again for the next, so the rows have to be
        // compared inside the callback, before the decoder overwrites them.
        std::vector<BYTE> strip(stride * static_cast<std::size_t>(item.stripRows));
        int nextRow = 0;
        const auto check = [&](int firstRow, int rowCount) {
            EXPECT_EQ(nextRow, firstRow);
            // A strip is full except for the last, which holds the rest: with 40 rows in strips of
            // 7, the one starting at row 35 has 5 rows.
            EXPECT_EQ(std::min(item.stripRows, item.height - firstRow), rowCount);
            for (int row = 0; row < rowCount; ++row) {
                EXPECT_EQ(0, std::memcmp(strip.data() + static_cast<std::size_t>(row) * stride,
                                         whole.GetRowBytes(firstRow + row), stride))
                    << "row " << firstRow + row;
            }
            nextRow = firstRow + rowCount;
            return true;
        };
        EXPECT_TRUE(platform::DecodeJpegInStrips(bytes.data(), bytes.size(), item.width, item.height,
                                                 {strip.data(), stride, item.width, item.stripRows}, check))
            << item.width << "x" << item.height << " in strips of " << item.stripRows;
        // The callback checks only the strips it gets; this shows that they reached the last row.
        EXPECT_EQ(item.height, nextRow) << item.width << "x" << item.height;
    }
}

TEST(JpegCodec, DecodingInStripsHandsOnNothingWhenTheFirstRowIsMissingAndStopsWhenTold)
{
    const Bytes good = fixtures::WriteJpeg(GradientSource(37, 29));
    const std::size_t scan = FindMarker(good, 0xDA);
    ASSERT_LT(scan, good.size());
    // With three components the scan header takes 14 bytes, so 20 leaves 6 bytes of coded data,
    // too few for the first row of blocks.
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(scan + 20));
    std::vector<BYTE> strip(37 * 4 * 16);
    const platform::CJpegRows rows{strip.data(), 37 * 4, 37, 16};
    int handed = 0;
    EXPECT_FALSE(DecodeInStrips(cut, 37, 29, rows, &handed)) << "cut a few bytes into the scan";
    EXPECT_EQ(0, handed);
    // 29 rows in strips of 16 would make two calls. The count is 0 when this starts and 1
    // afterwards, so the second strip was held back, and the stopped decoding returns false.
    EXPECT_FALSE(platform::DecodeJpegInStrips(good.data(), good.size(), 37, 29, rows, [&](int, int) {
        ++handed;
        return false;
    }));
    EXPECT_EQ(1, handed) << "a sink that says stop is handed no more strips";
}

TEST(JpegCodec, KeepsTheRowsThatArrivedWhenTheDataEndsEarly)
{
    const Bytes whole = fixtures::WriteJpeg(RgbSource(ColorQuadrants(64, 64)));
    CPicture full;
    platform::ImageDecodeReport fullReport;
    ASSERT_TRUE(platform::DecodeJpeg(whole.data(), whole.size(), &full, &fullReport));
    EXPECT_TRUE(fullReport.complete);

    const std::size_t scan = FindMarker(whole, 0xDA);
    ASSERT_LT(scan, whole.size());
    // Keeps the headers and two thirds of the scan, enough for the first block rows but not for
    // the last ones. The decoding still succeeds; only report.complete tells that data was
    // missing.
    const Bytes cut(whole.begin(),
                    whole.begin() + static_cast<std::ptrdiff_t>(scan + (whole.size() - scan) * 2 / 3));
    CPicture partial;
    platform::ImageDecodeReport report;
    ASSERT_TRUE(platform::DecodeJpeg(cut.data(), cut.size(), &partial, &report));
    EXPECT_FALSE(report.complete);
    ASSERT_EQ(64, partial.GetWidth());
    ASSERT_EQ(64, partial.GetHeight());
    // The first 16 rows are one row of blocks, which arrived well before the cut, so they must be
    // identical to those of the whole file. Rows further down are not compared, as the test does
    // not know where the data ran out.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(full.GetPixel(x, y), partial.GetPixel(x, y)) << x << "," << y;
        }
    }
}

TEST(JpegCodec, KeepsTheScansThatArrivedOfAProgressiveFile)
{
    JpegSource source = RgbSource(kColorQuadrants);
    source.progressive = true;
    const Bytes whole = fixtures::WriteJpeg(source);
    // The first four scans carry the average colour of each block and most of the colour
    // detail; cut where the fifth begins.
    std::size_t fifth = FindMarker(whole, 0xDA);
    for (int i = 0; i < 4; ++i) {
        // The search restarts two bytes on, past the marker just found; from the same offset it
        // would find that one again. With fewer than five scans the result is the file's size,
        // which the assertion catches.
        fifth = FindMarker(whole, 0xDA, fifth + 2);
    }
    ASSERT_LT(fifth, whole.size());
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(fifth));
    CPicture partial;
    platform::ImageDecodeReport report;
    ASSERT_TRUE(platform::DecodeJpeg(cut.data(), cut.size(), &partial, &report));
    EXPECT_FALSE(report.complete);
    // The tolerance is 8 here, twice that for a complete file, since the scans left out would have
    // refined these coefficients.
    EXPECT_EQ(0, CountWrongPixels(partial, kColorQuadrants, 8));
}

TEST(JpegCodec, DamagedAndTruncatedHeadersFailCleanly)
{
    const Bytes good = fixtures::WriteJpeg(RgbSource(kColorQuadrants));
    // 0xC0 is the baseline frame header and 0xC4 a Huffman table. Both start with two marker bytes
    // and two length bytes, so their content begins at offset 4.
    const std::size_t frame = FindMarker(good, 0xC0);
    const std::size_t tables = FindMarker(good, 0xC4);
    const std::size_t scan = FindMarker(good, 0xDA);
    ASSERT_LT(scan, good.size());

    struct Case
    {
        std::string name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    // Each case starts from a new copy of the good file, so it carries one kind of damage and a
    // failure points to that.
    auto changed = [&](const std::string& name, std::vector<std::pair<std::size_t, BYTE>> changes) {
        Bytes bytes = good;
        for (auto [at, value] : changes) {
            bytes[at] = value;
        }
        cases.push_back({name, bytes});
    };
    // In the frame header, offset 4 is the sample precision, 5 and 6 are the height, 7 and 8 the
    // width and 9 the number of components. The height takes both its bytes to become 0.
    changed("12-bit precision", {{frame + 4, 12}});
    changed("height 0 and no DNL", {{frame + 5, 0}, {frame + 6, 0}});
    changed("no components", {{frame + 9, 0}});
    changed("two components", {{frame + 9, 2}});
    // Offset 4 names the table, and the sixteen counts of codes by length begin at 5. In the scan
    // header, offset 4 is the number of components and 5 the first one's identifier; the frame
    // defines no component 9.
    changed("Huffman table counts past 256", {{tables + 5, 0xFF}});
    changed("scan of an unknown component", {{scan + 5, 9}});
    cases.push_back(
        {"cut before the scan", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(scan))});
    cases.push_back({"cut a few bytes into the scan",
                     Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(scan + 20))});
    // Six bytes keep the marker, the length, the precision and the first byte of the height, so
    // the data ends in the middle of a number.
    cases.push_back({"cut inside the frame header",
                     Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(frame + 6))});
    cases.push_back({"marker only", Bytes{0xFF, 0xD8, 0xFF}});

    for (const auto& item : cases) {
        CPicture picture;
        // The target starts as one pixel of a telltale colour. A decoder that cleared or resized
        // it before noticing the damage would change that pixel.
        ASSERT_TRUE(picture.Create(1, 1, 0x12345678));
        EXPECT_FALSE(platform::DecodeJpeg(item.bytes.data(), item.bytes.size(), &picture)) << item.name;
        EXPECT_EQ(0x12345678u, picture.GetPixel(0, 0)) << item.name;
    }
}

TEST(JpegCodec, RefusesFilesWithTooManyScans)
{
    JpegSource source = RgbSource(kColorQuadrants);
    source.progressive = true;
    const Bytes good = fixtures::WriteJpeg(source);
    // Repeat the last scan: the decoder warns about each repeat but would go on through them all.
    std::size_t lastScan = good.size();
    // Goes from scan marker to scan marker and remembers the last one. FindMarker returns the size
    // when there are no more, which ends the loop.
    for (std::size_t at = FindMarker(good, 0xDA); at < good.size(); at = FindMarker(good, 0xDA, at + 2)) {
        lastScan = at;
    }
    ASSERT_LT(lastScan, good.size());
    const std::size_t end = good.size() - 2; // before EOI
    // Everything up to the end marker, the original last scan included, then the copies, then a
    // new end marker. The bytes copied start at the scan's own marker; the tables it uses stay in
    // force from before.
    auto withScans = [&](int repeats) {
        Bytes bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(end));
        for (int i = 0; i < repeats; ++i) {
            bytes.insert(bytes.end(), good.begin() + static_cast<std::ptrdiff_t>(lastScan),
                         good.begin() + static_cast<std::ptrdiff_t>(end));
        }
        bytes.insert(bytes.end(), {0xFF, 0xD9});
        return bytes;
    };
    CPicture picture;
    // 20 extra scans are still accepted and 300 are refused. The test leaves open where between
    // the two the limit lies.
    const Bytes some = withScans(20);
    EXPECT_TRUE(platform::DecodeJpeg(some.data(), some.size(), &picture));
    const Bytes many = withScans(300);
    EXPECT_FALSE(platform::DecodeJpeg(many.data(), many.size(), &picture));
}

} // namespace

namespace {

// Compares row by row, and in each row only width * 4 bytes, so nothing beyond the pixels has a
// say. The size comes first, because the loop reads both pictures by the size of a. Unlike IsClose
// it allows no difference at all.
bool SamePixels(const CPicture& a, const CPicture& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) {
        return false;
    }
    for (int y = 0; y < a.GetHeight(); ++y) {
        if (std::memcmp(a.GetRow(y), b.GetRow(y), static_cast<std::size_t>(a.GetWidth()) * 4) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

// A JPEG read through a reader a block at a time decodes to exactly what the same bytes in memory
// give, at every scale, whatever the blocks' size; the reader is never asked for more than one
// block.
TEST(JpegCodec, ReadThroughAReaderItDecodesAsFromMemory)
{
    std::vector<DecodeCase> cases = DecodeCases();
    cases.push_back({"1024 x 768", RgbSource(ColorQuadrants(1024, 768)), ColorQuadrants(1024, 768)});
    const struct
    {
        // 0 x 0 asks for the whole picture. For the 1024 x 768 file, 1 x 1 gives 1/8, 200 x 150
        // gives 2/8 because 128 x 96 is too small, and 600 x 60 gives the full size because 512 is
        // too narrow. The small pictures come out whole where no scale covers the size.
        int minWidth;
        int minHeight;
    } scales[] = {{0, 0}, {1, 1}, {200, 150}, {600, 60}};
    for (const DecodeCase& item : cases) {
        const Bytes bytes = fixtures::WriteJpeg(item.source);
        int width = 0;
        int height = 0;
        // With 5 bytes at a time a marker and its length can fall into different reads, so the
        // header has to be put together across them.
        SChunkReader header{&bytes, 5};
        ASSERT_TRUE(platform::ReadJpegSizeFrom(header.AsReader(), &width, &height)) << item.name;
        EXPECT_EQ(item.source.width, width) << item.name;
        EXPECT_EQ(item.source.height, height) << item.name;
        for (const auto& scale : scales) {
            for (const std::size_t chunk : {std::size_t{7}, platform::kJpegReadBlock}) {
                const std::string name = item.name + " at " + std::to_string(scale.minWidth) + "x" +
                                         std::to_string(scale.minHeight) + " in blocks of " +
                                         std::to_string(chunk);
                CPicture fromMemory;
                platform::ImageDecodeReport memoryReport;
                // From memory the whole picture comes from DecodeJpeg, while the reader's function
                // takes 0 x 0 for it; both must end in the same pixels.
                const bool decoded =
                    scale.minWidth == 0
                        ? platform::DecodeJpeg(bytes.data(), bytes.size(), &fromMemory, &memoryReport)
                        : platform::DecodeJpegScaled(bytes.data(), bytes.size(), scale.minWidth,
                                                     scale.minHeight, &fromMemory, &memoryReport);
                ASSERT_TRUE(decoded) << name;
                SChunkReader reader{&bytes, chunk};
                CPicture read;
                platform::ImageDecodeReport readReport;
                ASSERT_TRUE(platform::DecodeJpegScaledFrom(reader.AsReader(), scale.minWidth, scale.minHeight,
                                                           &read, &readReport))
                    << name;
                EXPECT_TRUE(SamePixels(fromMemory, read)) << name;
                EXPECT_EQ(memoryReport.decodedWidth, readReport.decodedWidth) << name;
                EXPECT_TRUE(readReport.complete) << name;
                // The decoder asks for a full block even when the reader hands out 7 bytes at a
                // time, so a short answer must not be taken for the end of the file.
                EXPECT_EQ(platform::kJpegReadBlock, reader.largestAsk) << name;
            }
        }
    }
}

// Markers the decoder skips, longer than a block together, are skipped across the blocks.
TEST(JpegCodec, ReadThroughAReaderItSkipsMarkersLongerThanABlock)
{
    const Bytes plain = fixtures::WriteJpeg(RgbSource(kColorQuadrants));
    // The extra segments go right after the two-byte start marker and ahead of all the others, so
    // they must be passed before the frame header is reached.
    Bytes padded(plain.begin(), plain.begin() + 2);
    for (int segment = 0; segment < 3; ++segment) {
        // The length field has 16 bits, so 60000 fits below its limit of 65535. It counts itself,
        // which leaves 59998 bytes of content; with the marker a segment takes 60002 bytes and the
        // three together 180006.
        const std::size_t length = 60000; // the marker's length counts its two length bytes
        padded.insert(padded.end(),
                      {0xFF, 0xE9, static_cast<BYTE>(length >> 8), static_cast<BYTE>(length & 0xFF)});
        padded.insert(padded.end(), length - 2, static_cast<BYTE>(segment));
    }
    padded.insert(padded.end(), plain.begin() + 2, plain.end());
    ASSERT_GT(padded.size(), 2 * platform::kJpegReadBlock);
    CPicture fromMemory;
    ASSERT_TRUE(platform::DecodeJpeg(plain.data(), plain.size(), &fromMemory));
    SChunkReader reader{&padded, platform::kJpegReadBlock};
    CPicture read;
    ASSERT_TRUE(platform::DecodeJpegScaledFrom(reader.AsReader(), 0, 0, &read));
    EXPECT_TRUE(SamePixels(fromMemory, read));
    // The file is longer than two blocks, so at least three reads are needed to get through it.
    EXPECT_GE(reader.calls, 3);
}

// A reader that ends early gives the rows that arrived, as bytes that end early do; one that gives
// nothing, or no JPEG, gives no picture and leaves the target as it was.
TEST(JpegCodec, ReadThroughAReaderEndingEarlyItKeepsWhatArrived)
{
    const Bytes whole = fixtures::WriteJpeg(RgbSource(ColorQuadrants(64, 64)));
    const std::size_t scan = FindMarker(whole, 0xDA);
    ASSERT_LT(scan, whole.size());
    const Bytes cut(whole.begin(),
                    whole.begin() + static_cast<std::ptrdiff_t>(scan + (whole.size() - scan) * 2 / 3));
    CPicture fromMemory;
    ASSERT_TRUE(platform::DecodeJpeg(cut.data(), cut.size(), &fromMemory));
    // 100 bytes at a time, so the end of the data comes at a read of its own choosing rather than
    // at a block's edge. The pixels must still equal those from the same cut bytes in memory, the
    // rows that never arrived included.
    SChunkReader reader{&cut, 100};
    CPicture read;
    platform::ImageDecodeReport report;
    ASSERT_TRUE(platform::DecodeJpegScaledFrom(reader.AsReader(), 0, 0, &read, &report));
    EXPECT_FALSE(report.complete);
    EXPECT_TRUE(SamePixels(fromMemory, read));

    const Bytes empty;
    const Bytes notJpeg = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    const Bytes headerOnly(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(scan + 20));
    // No bytes at all, bytes that are no JPEG, and a file that stops 6 bytes into its coded data.
    // The size serves as the label in a failure message.
    for (const Bytes* bytes : {&empty, &notJpeg, &headerOnly}) {
        SChunkReader failing{bytes, 64};
        CPicture untouched;
        ASSERT_TRUE(untouched.Create(1, 1, 0x12345678));
        EXPECT_FALSE(platform::DecodeJpegScaledFrom(failing.AsReader(), 1, 1, &untouched)) << bytes->size();
        EXPECT_EQ(0x12345678u, untouched.GetPixel(0, 0));
    }
    int width = 0;
    int height = 0;
    SChunkReader none{&empty, 64};
    EXPECT_FALSE(platform::ReadJpegSizeFrom(none.AsReader(), &width, &height));
    // A default-constructed reader is refused like one that has nothing to give.
    EXPECT_FALSE(platform::ReadJpegSizeFrom(platform::JpegByteReader(), &width, &height));
}

namespace {

// The counterpart of SamePixels for two different encodings of one picture, which cannot match to
// the bit. It goes by the size of a and reads b at the same places, so b must be no smaller.
int CountPixelsApart(const CPicture& a, const CPicture& b, int tolerance)
{
    int apart = 0;
    for (int y = 0; y < a.GetHeight(); ++y) {
        for (int x = 0; x < a.GetWidth(); ++x) {
            apart += IsClose(a.GetPixel(x, y), b.GetPixel(x, y), tolerance) ? 0 : 1;
        }
    }
    return apart;
}

} // namespace

// A progressive file (colour halved both ways, as cameras write it) decodes at the decoder's scale
// that covers the size asked, as the baseline file of the same picture does: the same size, never
// smaller than asked, and the same pixels but for the rounding of the two encodings; read through a
// reader, as a photo is read from its file, and from memory alike.
TEST(JpegCodec, ProgressiveFileDecodesScaledAsTheBaselineOneDoes)
{
    JpegSource baselineSource = fixtures::DetailedJpegSource(400, 300);
    JpegSource progressiveSource = baselineSource;
    // Set on a copy, so both files come from the same samples and settings and differ only in how
    // they are stored.
    progressiveSource.progressive = true;
    const Bytes baseline = fixtures::WriteJpeg(baselineSource);
    const Bytes progressive = fixtures::WriteJpeg(progressiveSource);
    // If the progressive setting had no effect, the test would compare a file with itself and pass
    // without showing anything.
    ASSERT_NE(baseline, progressive);
    const struct
    {
        int minWidth, minHeight;         // asked
        int decodedWidth, decodedHeight; // the smallest quick scale that covers it
    } cases[] = {
        {1, 1, 50, 38},       // 1/8 (the decoder rounds up)
        {50, 38, 50, 38},     // 1/8 exactly
        {51, 20, 100, 75},    // 2/8: 1/8 is too narrow
        {138, 103, 200, 150}, // 4/8: a picker's thumbnail
        {201, 10, 400, 300},  // 8/8: 4/8 is too narrow
        {0, 0, 400, 300},     // whole
    };
    for (const auto& item : cases) {
        const std::string name = std::to_string(item.minWidth) + "x" + std::to_string(item.minHeight);
        SChunkReader baselineReader{&baseline, platform::kJpegReadBlock};
        // Blocks of 4096 here and kJpegReadBlock for the baseline file: the size of the blocks
        // must not influence the result.
        SChunkReader progressiveReader{&progressive, 4096};
        CPicture fromBaseline;
        CPicture fromProgressive;
        platform::ImageDecodeReport report;
        ASSERT_TRUE(platform::DecodeJpegScaledFrom(baselineReader.AsReader(), item.minWidth, item.minHeight,
                                                   &fromBaseline))
            << name;
        ASSERT_TRUE(platform::DecodeJpegScaledFrom(progressiveReader.AsReader(), item.minWidth,
                                                   item.minHeight, &fromProgressive, &report))
            << name;
        EXPECT_TRUE(report.complete) << name;
        EXPECT_EQ(item.decodedWidth, report.decodedWidth) << name;
        EXPECT_EQ(item.decodedHeight, report.decodedHeight) << name;
        ASSERT_EQ(item.decodedWidth, fromProgressive.GetWidth()) << name;
        ASSERT_EQ(item.decodedHeight, fromProgressive.GetHeight()) << name;
        EXPECT_GE(fromProgressive.GetWidth(), item.minWidth) << name;
        EXPECT_GE(fromProgressive.GetHeight(), item.minHeight) << name;
        ASSERT_EQ(fromBaseline.GetWidth(), fromProgressive.GetWidth()) << name;
        ASSERT_EQ(fromBaseline.GetHeight(), fromProgressive.GetHeight()) << name;
        // Tolerance 3 per channel for the rounding; a wrong scale or a scan left out would show as
        // larger differences in this detailed picture.
        EXPECT_EQ(0, CountPixelsApart(fromBaseline, fromProgressive, 3)) << name;

        // The whole picture is left out here, since from memory it is decoded by DecodeJpeg and
        // not by the scaled function.
        if (item.minWidth > 0) {
            CPicture fromMemory;
            ASSERT_TRUE(platform::DecodeJpegScaled(progressive.data(), progressive.size(), item.minWidth,
                                                   item.minHeight, &fromMemory))
                << name;
            EXPECT_TRUE(SamePixels(fromProgressive, fromMemory)) << name;
        }
    }
}

// A thumbnail of a progressive photo is its scaled decoding brought to exactly the size asked, as a
// baseline photo's is.
TEST(JpegCodec, ProgressiveThumbnailHasTheSizeAskedAndTheBaselinePixels)
{
    JpegSource source = fixtures::DetailedJpegSource(640, 480);
    const Bytes baseline = fixtures::WriteJpeg(source);
    // The baseline file has to be written before this line, as the same source is changed and used
    // again.
    source.progressive = true;
    const Bytes progressive = fixtures::WriteJpeg(source);
    // From 640 x 480, 138 x 103 decodes at 2/8 (160 x 120) and is shrunk, 80 x 60 is 1/8 exactly,
    // and 400 x 300 needs the full size because 4/8 gives only 320 x 240.
    for (const SIZE asked : {SIZE{138, 103}, SIZE{80, 60}, SIZE{400, 300}}) {
        const std::string name = std::to_string(asked.cx) + "x" + std::to_string(asked.cy);
        SChunkReader baselineReader{&baseline, platform::kJpegReadBlock};
        SChunkReader progressiveReader{&progressive, platform::kJpegReadBlock};
        CPicture fromBaseline;
        CPicture fromProgressive;
        ASSERT_TRUE(
            platform::DecodeJpegThumbnailFrom(baselineReader.AsReader(), asked.cx, asked.cy, &fromBaseline))
            << name;
        ASSERT_TRUE(platform::DecodeJpegThumbnailFrom(progressiveReader.AsReader(), asked.cx, asked.cy,
                                                      &fromProgressive))
            << name;
        ASSERT_EQ(asked.cx, fromProgressive.GetWidth()) << name;
        ASSERT_EQ(asked.cy, fromProgressive.GetHeight()) << name;
        EXPECT_EQ(0, CountPixelsApart(fromBaseline, fromProgressive, 3)) << name;
    }
}

// A withdrawn decoding stops at its next row or scan: it reads at most a few blocks past the
// withdrawal, fails, leaves the target as it was, and gives back before it returns the
// coefficients a progressive file held while it ran. Withdrawn before it starts, it reads its
// header and nothing of its picture, and never takes the coefficients' turn.
TEST(JpegCodec, AWithdrawnDecodingStopsAtItsNextRowOrScanAndGivesItsMemoryBack)
{
    constexpr std::size_t kChunk = 1024;
    JpegSource source = fixtures::DetailedJpegSource(640, 480);
    const Bytes baseline = fixtures::WriteJpeg(source);
    source.progressive = true;
    const Bytes progressive = fixtures::WriteJpeg(source);
    // The budget is shared by the process, so the holder counts below are right only while no
    // other decoding runs beside this test.
    platform::CCoefficientBudget& budget = platform::CCoefficientBudget::GetShared();
    const struct
    {
        const char* name;
        const Bytes* bytes;
        int minWidth, minHeight;
        // Progressive files must hold their coefficients until the scans are read, at a reduced
        // scale too; baseline files are decoded row by row and hold none.
        bool holdsCoefficients;
    } cases[] = {
        {"baseline, whole", &baseline, 0, 0, false},
        {"baseline, at 1/8", &baseline, 80, 60, false},
        {"progressive, whole", &progressive, 0, 0, true},
        {"progressive, at 1/8", &progressive, 80, 60, true},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Makes the limits below tell something. With more than 30 chunks, a sixth of the file,
        // the way from the withdrawal at a third to the limit at half, is at least 5 chunks, more
        // than the 3 extra reads allowed.
        ASSERT_GT(item.bytes->size(), 30 * kChunk);
        platform::CDecodeWithdrawal withdrawal;
        // Puts the decodings below under this withdrawal until the end of the loop's pass. It is
        // declared after the withdrawal and so destroyed before it, which keeps the withdrawal
        // alive for as long as the scope refers to it.
        const platform::CImageDecodeScope scope(platform::EDecodeUrgency::Ahead, &withdrawal);
        int callsAtWithdrawal = 0;
        // -1 is neither expected value, so a hook that did not run cannot pass for a count of 0.
        int holdersAtWithdrawal = -1;
        SChunkReader reader{item.bytes, kChunk, [&](const SChunkReader& read) {
                                // The hook runs inside a read, so the decoding is withdrawn in the
                                // middle of its work without a second thread. The first condition
                                // keeps the counts of the moment of withdrawal from being
                                // overwritten by later reads.
                                if (!withdrawal.IsWithdrawn() && read.at >= read.bytes->size() / 3) {
                                    callsAtWithdrawal = read.calls;
                                    holdersAtWithdrawal = budget.GetHolderCount();
                                    withdrawal.Withdraw();
                                }
                            }};
        CPicture untouched;
        ASSERT_TRUE(untouched.Create(1, 1, 0x12345678));
        platform::ImageDecodeReport report;
        EXPECT_FALSE(platform::DecodeJpegScaledFrom(reader.AsReader(), item.minWidth, item.minHeight,
                                                    &untouched, &report));
        ASSERT_TRUE(withdrawal.IsWithdrawn());
        EXPECT_LE(reader.calls, callsAtWithdrawal + 3);
        EXPECT_LT(reader.at, item.bytes->size() / 2);
        // Being withdrawn is not reported as giving way; the two outcomes stay distinct.
        EXPECT_FALSE(report.gaveWay);
        EXPECT_EQ(0x12345678u, untouched.GetPixel(0, 0));
        // One holder at the withdrawal shows that a progressive file had taken its coefficients by
        // then. The 0 after the return shows that they were given back on the failing path too.
        EXPECT_EQ(holdersAtWithdrawal, item.holdsCoefficients ? 1 : 0);
        EXPECT_EQ(budget.GetHolderCount(), 0);

        // The same withdrawal is still in force, so this decoding begins already withdrawn. The
        // hook keeps the highest holder count over the reads, because a count taken after the
        // return would miss coefficients taken and given back in between.
        SChunkReader late{item.bytes, kChunk, [&](const SChunkReader&) {
                              holdersAtWithdrawal = std::max(holdersAtWithdrawal, budget.GetHolderCount());
                          }};
        holdersAtWithdrawal = 0;
        EXPECT_FALSE(platform::DecodeJpegScaledFrom(late.AsReader(), item.minWidth, item.minHeight,
                                                    &untouched, &report));
        // A tenth of the file is at least 3 chunks, room for the header but not for much of the
        // picture.
        EXPECT_LT(late.at, item.bytes->size() / 10);
        EXPECT_EQ(holdersAtWithdrawal, 0);
    }
}
