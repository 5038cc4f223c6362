/*
 * Runs the decoding entry points on damaged files of each format, on data that is no picture, on
 * sizes that make JPEG decoding choose a scale, and on several threads at once. GoodFiles supplies
 * the valid files, CMutator derives repeatable damaged copies, and DecodeEveryWay checks that the
 * results for one input agree with each other, since a damaged file has no right picture to
 * compare with. The thread test decodes the same files once on its own thread as the reference and
 * then again on four threads.
 */
#include "imaging/ImageDecoder.h"

#include "imaging/BmpCodec.h"
#include "imaging/GifCodec.h"
#include "imaging/ImageLimits.h"
#include "imaging/JpegCodec.h"
#include "imaging/PngCodec.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

using fixtures::Bytes;
using platform::CPicture;

// Runs every decoder over the bytes. Whatever they are, a decoded picture must have the size the
// header gives, within the limits, and a thumbnail the asked size. Returns whether DecodeImage
// succeeded.
bool DecodeEveryWay(const Bytes& bytes, const std::string& name)
{
    const BYTE* data = bytes.data();
    const std::size_t size = bytes.size();
    CPicture picture;
    platform::ImageDecodeReport report;
    const bool decoded = platform::DecodeImage(data, size, &picture, &report);
    platform::ImageHeader header;
    const bool headerRead = platform::ReadImageHeader(data, size, &header);
    // A header that cannot be read is wrong only after a successful decode; a damaged file may
    // well have a good header and no picture.
    if (decoded) {
        EXPECT_TRUE(headerRead) << name;
        EXPECT_EQ(header.width, picture.GetWidth()) << name;
        EXPECT_EQ(header.height, picture.GetHeight()) << name;
        EXPECT_EQ(picture.GetWidth(), report.decodedWidth) << name;
        EXPECT_EQ(picture.GetHeight(), report.decodedHeight) << name;
        EXPECT_TRUE(platform::IsImageSizeAllowed(picture.GetWidth(), picture.GetHeight())) << name;
    }
    CPicture thumbnail;
    // Success here is not compared with that of the full decode. When there is a thumbnail, it
    // must be exactly 8x6, whatever the shape of the source.
    if (platform::DecodeImageThumbnail(data, size, 8, 6, &thumbnail)) {
        EXPECT_EQ(8, thumbnail.GetWidth()) << name;
        EXPECT_EQ(6, thumbnail.GetHeight()) << name;
    }
    // Each decoder on its own, also on bytes of another format.
    CPicture other;
    // The results are ignored: the calls have to return without a crash, which is all that can be
    // asked for foreign bytes. Sharing one picture means a decoder also meets what an earlier one
    // left in it.
    platform::DecodeJpeg(data, size, &other);
    platform::DecodePng(data, size, &other);
    platform::DecodeGif(data, size, &other);
    platform::DecodeBmp(data, size, &other);
    return decoded;
}

// A small deterministic generator, so a failure names a mutant that can be made again.
class CMutator
{
public:
    explicit CMutator(std::uint32_t seed) : m_state(seed) {}

    // Advances the state modulo 2^32 and drops its low 8 bits, the least random ones, before
    // reducing. The result is 0 to below - 1; below must not be 0, so Mutate needs a file that is
    // not empty.
    std::uint32_t Next(std::uint32_t below)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) % below;
    }

    // Works on a copy, so damage does not add up from one mutant to the next. The kinds draw
    // different numbers of values, so a given mutant is made again by running the same seed from
    // the start.
    Bytes Mutate(Bytes bytes)
    {
        switch (Next(4)) {
        case 0: // a few random bytes
            for (std::uint32_t i = 0, count = 1 + Next(4); i < count; ++i) {
                // Since C++17 the right side of an assignment is evaluated first, so the value is
                // drawn before the position. That order is part of what makes a mutant repeatable.
                bytes[Next(static_cast<std::uint32_t>(bytes.size()))] = static_cast<BYTE>(Next(256));
            }
            break;
        case 1: // cut short
            // The new length is 0 to size - 1: at least one byte goes, and perhaps all of them.
            bytes.resize(Next(static_cast<std::uint32_t>(bytes.size())));
            break;
        case 2: // a byte pushed to an extreme, as lengths and sizes often are
            bytes[Next(static_cast<std::uint32_t>(bytes.size()))] = Next(2) == 0 ? 0x00 : 0xFF;
            break;
        default: { // a run copied over another place
            const std::uint32_t from = Next(static_cast<std::uint32_t>(bytes.size()));
            const std::uint32_t to = Next(static_cast<std::uint32_t>(bytes.size()));
            // Up to 15 bytes, limited so that neither run passes the end: in 100 bytes with from
            // 90 and to 95, at most 100 - 95 = 5.
            const std::uint32_t length = std::min<std::uint32_t>(
                Next(16), static_cast<std::uint32_t>(bytes.size()) - std::max(from, to));
            std::copy(bytes.begin() + from, bytes.begin() + from + length, bytes.begin() + to);
            break;
        }
        }
        return bytes;
    }

private:
    std::uint32_t m_state;
};

// One small file per format, plus a progressive JPEG, whose picture is spread over several scans
// and so is decoded in another way.
std::vector<std::pair<std::string, Bytes>> GoodFiles()
{
    // The casts keep the low byte: x * y reaches 23 * 16 = 368, which becomes 112. Alpha runs from
    // 0 to 39, so the PNG holds partly transparent pixels; the JPEG and the 24-bit BMP have no
    // place for it.
    const CPicture picture = fixtures::MakePicture(24, 17, [](int x, int y) {
        return platform::MakeArgb(static_cast<BYTE>(10 * x), static_cast<BYTE>(x * y),
                                  static_cast<BYTE>(255 - 9 * y), static_cast<BYTE>(x + y));
    });
    std::vector<std::pair<std::string, Bytes>> files;
    files.emplace_back("JPEG", fixtures::WriteJpeg(picture, 80));
    fixtures::JpegSource progressive;
    progressive.width = 24;
    progressive.height = 17;
    progressive.progressive = true;
    // WriteJpeg reads the rows straight from this buffer, so it must hold all 24 * 17 * 3 = 1224
    // samples.
    progressive.samples.assign(24 * 17 * 3, 99);
    files.emplace_back("progressive JPEG", fixtures::WriteJpeg(progressive));
    Bytes png;
    platform::EncodePng(picture, platform::PngChannels::Rgba, &png);
    files.emplace_back("PNG", png);
    fixtures::GifSource gif;
    gif.screenWidth = gif.width = 24;
    gif.screenHeight = gif.height = 17;
    gif.interlaced = true;
    gif.transparentIndex = 1;
    gif.colors = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (int i = 0; i < 24 * 17; ++i) {
        // Steps by 1 or 2, giving 0 1 2 0 1 3 0 and so on instead of a plain cycle.
        gif.indices.push_back(static_cast<BYTE>((i * 7 / 5) % 4));
    }
    files.emplace_back("GIF", fixtures::WriteGif(gif));
    Bytes bmp;
    platform::EncodeBmp24(picture, 3780, &bmp);
    files.emplace_back("BMP", bmp);
    return files;
}

TEST(ImageDecoder, SurvivesDamagedBytesOfEveryFormat)
{
    for (const auto& [name, good] : GoodFiles()) {
        // The undamaged file has to pass first, or refusing its mutants would prove nothing.
        ASSERT_TRUE(DecodeEveryWay(good, name)) << name;
        // Seeding with the file's size keeps runs repeatable and gives files of different lengths
        // different damage.
        CMutator mutator(static_cast<std::uint32_t>(good.size()));
        int decoded = 0;
        int refused = 0;
        for (int i = 0; i < 300; ++i) {
            const Bytes mutant = mutator.Mutate(good);
            (DecodeEveryWay(mutant, name + " mutant " + std::to_string(i)) ? decoded : refused)++;
        }
        // The mutants are of both kinds, so both paths ran.
        EXPECT_GT(decoded, 0) << name;
        EXPECT_GT(refused, 0) << name;
    }
}

TEST(ImageDecoder, RefusesUnknownAndEmptyData)
{
    const Bytes text = {'<', 'h', 't', 'm', 'l', '>'};
    CPicture picture;
    EXPECT_FALSE(platform::DecodeImage(text.data(), text.size(), &picture));
    EXPECT_FALSE(platform::DecodeImage(nullptr, 0, &picture));
    EXPECT_FALSE(platform::DecodeImageThumbnail(text.data(), text.size(), 4, 4, &picture));
    // None of the three refused calls may have created a picture.
    EXPECT_TRUE(picture.IsEmpty());
}

} // namespace

namespace {

// Pictures are decoded on worker threads (downloads, photo thumbnails): decoders share no state.
TEST(ImageDecoder, ALargeJpegIsDecodedAtTheQuickScaleThatCoversTheSize)
{
    // Expected is the smallest of the scales that reaches both asked sides, or the whole picture
    // when none does. For 138x103 an eighth gives 250x188 (1500 / 8 = 187.5), which is enough; for
    // 251x150 its width is one short, though its height would do, so a quarter is taken.
    struct Case
    {
        int width, height;               // asked
        int decodedWidth, decodedHeight; // 1/8, 1/4, 1/2 or whole
    };
    const Case cases[] = {
        {138, 103, 250, 188},    // a thumbnail cell: 1/8 (the decoder rounds up)
        {251, 150, 500, 375},    // 1/4
        {480, 360, 500, 375},    // the screen's width: 1/4
        {501, 360, 1000, 750},   // a pixel more: 1/2, not 3/8
        {1000, 750, 1000, 750},  // 1/2 exactly
        {1001, 750, 2000, 1500}, // past 1/2: whole, never 5/8 to 7/8
        {2500, 100, 2000, 1500}, // larger than the photo: whole
    };
    // Both slopes end at 249 (1999 / 8 and 1499 / 6), so no channel wraps.
    const Bytes photo = fixtures::WriteJpeg(fixtures::MakePicture(2000, 1500, [](int x, int y) {
        return platform::MakeArgb(0xFF, static_cast<BYTE>(x / 8), static_cast<BYTE>(y / 6), 0x80);
    }));
    for (const auto& item : cases) {
        const std::string name = std::to_string(item.width) + "x" + std::to_string(item.height);
        CPicture decoded;
        platform::ImageDecodeReport report;
        ASSERT_TRUE(platform::DecodeImageCovering(photo.data(), photo.size(), item.width, item.height,
                                                  &decoded, &report))
            << name;
        EXPECT_EQ(item.decodedWidth, decoded.GetWidth()) << name;
        EXPECT_EQ(item.decodedHeight, decoded.GetHeight()) << name;
        // The report gives the size after scaling, not the photo's 2000x1500.
        EXPECT_EQ(item.decodedWidth, report.decodedWidth) << name;
    }
    // Other formats have no scaled decoding: whole.
    fixtures::PngSource source;
    source.width = 64;
    source.height = 48;
    source.rows.assign(48, Bytes(64 * 3, BYTE{0x40}));
    const Bytes png = fixtures::WritePng(source);
    CPicture decoded;
    // 8x6 is exactly an eighth of 64x48, so a scaled decoding would have shown here.
    ASSERT_TRUE(platform::DecodeImageCovering(png.data(), png.size(), 8, 6, &decoded));
    EXPECT_EQ(64, decoded.GetWidth());
    EXPECT_EQ(48, decoded.GetHeight());
}

TEST(ImageDecoderThreads, DecodersRunOnManyThreadsAtOnce)
{
    const auto files = GoodFiles();
    std::vector<CPicture> expected;
    for (const auto& [name, bytes] : files) {
        expected.emplace_back();
        ASSERT_TRUE(platform::DecodeImage(bytes.data(), bytes.size(), &expected.back())) << name;
    }
    // One counter per thread, written by that thread alone, so no lock is needed. The main thread
    // reads them after the joins.
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < mismatches.size(); ++t) {
        // t is captured by value because the loop changes it while threads run. The rest is
        // captured by reference, stays alive until the joins, and apart from the counters is only
        // read.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 10; ++round) {
                for (std::size_t i = 0; i < files.size(); ++i) {
                    CPicture picture;
                    const Bytes& bytes = files[i].second;
                    // Reading width * height pixels from GetRow(0) relies on the rows lying one
                    // after another in memory without gaps.
                    if (!platform::DecodeImage(bytes.data(), bytes.size(), &picture) ||
                        picture.GetWidth() != expected[i].GetWidth() ||
                        !std::equal(picture.GetRow(0),
                                    picture.GetRow(0) + picture.GetWidth() * picture.GetHeight(),
                                    expected[i].GetRow(0))) {
                        ++mismatches[t];
                    }
                }
            }
        });
    }
    // Joining is required: destroying a std::thread that is still joinable ends the program.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(std::vector<int>(4, 0), mismatches);
}

} // namespace
