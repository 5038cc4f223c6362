// One pixman glyph cache serves every sized face: entries are told apart by their font, and a
// face that goes frees its entries' room.
#include "gdi/PixmanGlyphCache.h"

#include <gtest/gtest.h>
#include <pixman.h>

#include <cstdint>
#include <vector>

namespace {

using platform::CPixmanGlyphCache;

// Serves both as the largest width and height of a mask and as its row stride in bytes. Pixman
// wants strides that are a multiple of four, which 12 is.
constexpr int kSide = 12;

// An a8 mask over its own bytes, each pixel's coverage from seed and its place.
class CTestMask
{
public:
    // Coverage runs from 40 to 255 and is never zero, so every mask pixel leaves a trace when
    // blended. With seed 1 the corner pixel is 40 + 53 = 93, with seed 2 it is 146.
    CTestMask(int width, int height, int seed) : m_bytes(static_cast<std::size_t>(kSide * kSide), 0)
    {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                m_bytes[static_cast<std::size_t>(y * kSide + x)] =
                    static_cast<std::uint8_t>(40 + (x * 37 + y * 11 + seed * 53) % 216);
            }
        }
        // Pixman keeps the pointer and copies nothing, so m_bytes must not be resized while the
        // image lives.
        m_image = pixman_image_create_bits(PIXMAN_a8, width, height,
                                           reinterpret_cast<std::uint32_t*>(m_bytes.data()), kSide);
    }
    // A copy would hold the same image pointer and release it a second time.
    CTestMask(const CTestMask&) = delete;
    CTestMask& operator=(const CTestMask&) = delete;
    // The body runs before m_bytes is destroyed, so the image goes before the memory it points
    // into.
    ~CTestMask() { pixman_image_unref(m_image); }

    pixman_image_t* Get() const { return m_image; }

private:
    std::vector<std::uint8_t> m_bytes;
    pixman_image_t* m_image = nullptr; // owned
};

// A 32 x 32 picture, grey, with the ink that glyphs are blended in.
class CTestPicture
{
public:
    CTestPicture() : m_pixels(32 * 32, 0xFF808080u)
    {
        // Pixman blends straight into m_pixels, 128 bytes to a row, which is why Pixels() shows
        // the result without any read-back.
        m_image = pixman_image_create_bits(PIXMAN_x8r8g8b8, 32, 32, m_pixels.data(), 32 * 4);
    }
    CTestPicture(const CTestPicture&) = delete;
    CTestPicture& operator=(const CTestPicture&) = delete;
    ~CTestPicture() { pixman_image_unref(m_image); }

    pixman_image_t* Get() const { return m_image; }
    const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }

private:
    std::vector<std::uint32_t> m_pixels;
    pixman_image_t* m_image = nullptr; // owned
};

// The caller owns the returned reference and must unref it.
pixman_image_t* MakeInk()
{
    const pixman_color_t red{0xC000, 0x1000, 0x2000, 0xFFFF};
    return pixman_image_create_solid_fill(&red);
}

// The picture of mask blended with its origin at (x, y), left and top as Insert takes them.
std::vector<std::uint32_t> DrawDirectly(const CTestMask& mask, int left, int top, int x, int y)
{
    CTestPicture picture;
    pixman_image_t* ink = MakeInk();
    const int width = pixman_image_get_width(mask.Get());
    const int height = pixman_image_get_height(mask.Get());
    // top counts upwards from the origin, hence the subtraction. The 5 x 7 mask with left 1 and
    // top 6 drawn at (10, 15) covers x 11 to 15 and y 9 to 15.
    pixman_image_composite32(PIXMAN_OP_OVER, ink, mask.Get(), picture.Get(), 0, 0, 0, 0, x + left, y - top,
                             width, height);
    pixman_image_unref(ink);
    return picture.Pixels();
}

// Takes only the origin, since left and top were given to Insert. The entry must not have been
// removed from the cache yet.
std::vector<std::uint32_t> DrawFromCache(CPixmanGlyphCache& cache, const void* entry, int x, int y)
{
    CTestPicture picture;
    pixman_image_t* ink = MakeInk();
    const pixman_glyph_t glyph{x, y, entry};
    cache.Composite(ink, picture.Get(), &glyph, 1);
    pixman_image_unref(ink);
    return picture.Pixels();
}

TEST(PixmanGlyphCache, GlyphsOfTwoFontsUnderOneKeyStayApart)
{
    CPixmanGlyphCache cache;
    // Both elements hold 0, so the two fonts differ by address alone.
    const int fonts[2] = {0, 0};
    const int key = 0;
    const CTestMask first(5, 7, 1);
    const CTestMask second(9, 4, 2);
    const void* firstEntry = cache.Insert(&fonts[0], &key, 1, 6, first.Get());
    const void* secondEntry = cache.Insert(&fonts[1], &key, -2, 3, second.Get());
    ASSERT_NE(nullptr, firstEntry);
    ASSERT_NE(nullptr, secondEntry);
    const std::vector<std::uint32_t> firstDrawn = DrawDirectly(first, 1, 6, 10, 15);
    const std::vector<std::uint32_t> secondDrawn = DrawDirectly(second, -2, 3, 10, 15);
    // Were the two pictures alike, the checks below could not tell when the entries are mixed up.
    ASSERT_NE(firstDrawn, secondDrawn);

    EXPECT_EQ(firstDrawn, DrawFromCache(cache, firstEntry, 10, 15));
    EXPECT_EQ(secondDrawn, DrawFromCache(cache, secondEntry, 10, 15));
    // Removing the first font's glyph leaves the second font's one under the same key.
    cache.Remove(&fonts[0], &key);
    EXPECT_EQ(secondDrawn, DrawFromCache(cache, secondEntry, 10, 15));
    cache.Remove(&fonts[1], &key);
}

TEST(PixmanGlyphCache, AFullCacheRefusesGlyphsUntilSomeAreRemoved)
{
    CPixmanGlyphCache cache;
    const int font = 0;
    const CTestMask mask(2, 3, 4);
    constexpr int kTries = 100'000;
    // Only the addresses of the elements serve as keys, so their contents do not matter.
    std::vector<char> keys(kTries);
    int added = 0;
    // The bound on added ends the loop even if the cache never refuses. After a refusal, added is
    // also the index of the first refused key.
    while (added < kTries &&
           cache.Insert(&font, &keys[static_cast<std::size_t>(added)], 0, 3, mask.Get()) != nullptr) {
        ++added;
    }
    ASSERT_LT(added, kTries);
    ASSERT_GT(added, 1000);
    const void* refusedKey = &keys[static_cast<std::size_t>(added)];
    // Asking again must not succeed either, as nothing has been removed in between.
    EXPECT_EQ(nullptr, cache.Insert(&font, refusedKey, 0, 3, mask.Get()));

    cache.Remove(&font, &keys[7]);
    const void* entry = cache.Insert(&font, refusedKey, 0, 3, mask.Get());
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(DrawDirectly(mask, 0, 3, 4, 20), DrawFromCache(cache, entry, 4, 20));
    // The refused key took the room that key 7 left, so key 7 is now a newcomer to a full cache.
    EXPECT_EQ(nullptr, cache.Insert(&font, &keys[7], 0, 3, mask.Get()));
}

} // namespace
