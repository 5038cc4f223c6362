/*
 * Runs the platform's rotation, resizing and alpha routines on pictures small enough for the
 * expected pixels to be worked out by hand. In the rotation and nearest-resize tests the pixels
 * carry numbers that tell where they came from, and the result is read back as rows of numbers and
 * compared as a whole grid. The smooth-resize and alpha tests compare exact channel values, so
 * they also pin down the rounding. Rotation and resizing write to a second picture, while
 * compositing changes its picture in place. The tests share helpers but no state.
 */
#include "imaging/PixelOps.h"

#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::CPicture;
using platform::MakeArgb;

// A picture whose pixel at (x, y) is the number 10 * y + x + 1, opaque, so each pixel names its
// place.
CPicture MakeNumbered(int width, int height)
{
    // The numbers stay distinct only up to 10 columns, since (10, 0) and (0, 1) would both give
    // 11, and only up to 255, where the cast to BYTE wraps. The largest picture here is 4 x 4 and
    // ends at 34.
    return fixtures::MakePicture(
        width, height, [](int x, int y) { return MakeArgb(255, 0, 0, static_cast<BYTE>(10 * y + x + 1)); });
}

// Reads back the blue channel alone, so alpha, red and green go unchecked. Because the rows are
// nested vectors, comparing them also compares the picture's width and height.
std::vector<std::vector<int>> Numbers(const CPicture& picture)
{
    std::vector<std::vector<int>> rows;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        std::vector<int> row;
        for (int x = 0; x < picture.GetWidth(); ++x) {
            row.push_back(platform::ArgbBlue(picture.GetPixel(x, y)));
        }
        rows.push_back(row);
    }
    return rows;
}

struct RotationCase
{
    // May be negative or above 3: whole circles drop out, so 5 acts as 1, -1 as 3 and -6 as 2.
    int turns;
    std::vector<std::vector<int>> expected;
};

TEST(PixelOps, RotatesByQuarterTurnsClockwise)
{
    // The source is 3 wide and 2 high:
    //  1  2  3
    // 11 12 13
    const RotationCase cases[] = {
        {0, {{1, 2, 3}, {11, 12, 13}}},   {1, {{11, 1}, {12, 2}, {13, 3}}},  {2, {{13, 12, 11}, {3, 2, 1}}},
        {3, {{3, 13}, {2, 12}, {1, 11}}}, {-1, {{3, 13}, {2, 12}, {1, 11}}}, {5, {{11, 1}, {12, 2}, {13, 3}}},
        {-6, {{13, 12, 11}, {3, 2, 1}}},
    };
    const CPicture source = MakeNumbered(3, 2);
    for (const auto& item : cases) {
        CPicture rotated;
        // An odd number of turns swaps the sides: after one turn the 3 x 2 source is 2 x 3, and
        // its bottom left pixel, 11, is at the top left.
        ASSERT_TRUE(platform::RotateQuarterTurns(source, item.turns, &rotated));
        EXPECT_EQ(item.expected, Numbers(rotated)) << "turns " << item.turns;
    }
}

TEST(PixelOps, NearestResizeTakesThePixelUnderEachCentre)
{
    const CPicture source = MakeNumbered(4, 4);
    CPicture grown;
    ASSERT_TRUE(platform::ResizeNearest(MakeNumbered(2, 2), 4, 4, &grown));
    EXPECT_EQ((std::vector<std::vector<int>>{{1, 1, 2, 2}, {1, 1, 2, 2}, {11, 11, 12, 12}, {11, 11, 12, 12}}),
              Numbers(grown));

    CPicture shrunk;
    // Centres map to (x + 0.5) * 4 / 2, which is 1 and 3, so columns and rows 1 and 3 are taken:
    // 10 * 1 + 1 + 1 = 12 comes first.
    ASSERT_TRUE(platform::ResizeNearest(source, 2, 2, &shrunk));
    EXPECT_EQ((std::vector<std::vector<int>>{{12, 14}, {32, 34}}), Numbers(shrunk));

    CPicture uneven;
    // Column centres fall at 0.67, 2 and 3.33, giving columns 0, 2 and 3; the single row's centre
    // falls at 2, giving row 2.
    ASSERT_TRUE(platform::ResizeNearest(source, 3, 1, &uneven));
    EXPECT_EQ((std::vector<std::vector<int>>{{21, 23, 24}}), Numbers(uneven));
}

TEST(PixelOps, SmoothShrinkAveragesTheCoveredArea)
{
    // 2 x 2 blocks of one colour each shrink to one pixel of that colour.
    const std::uint32_t colors[] = {MakeArgb(255, 200, 10, 30), MakeArgb(255, 0, 128, 255),
                                    MakeArgb(255, 17, 34, 51), MakeArgb(255, 255, 255, 255)};
    const CPicture blocks =
        fixtures::MakePicture(4, 4, [&](int x, int y) { return colors[(y / 2) * 2 + x / 2]; });
    CPicture shrunk;
    ASSERT_TRUE(platform::ResizeSmooth(blocks, 2, 2, &shrunk));
    EXPECT_EQ(colors[0], shrunk.GetPixel(0, 0));
    EXPECT_EQ(colors[1], shrunk.GetPixel(1, 0));
    EXPECT_EQ(colors[2], shrunk.GetPixel(0, 1));
    EXPECT_EQ(colors[3], shrunk.GetPixel(1, 1));

    // Black and white columns average to mid grey; a third of a pixel counts as a third.
    const CPicture stripes = fixtures::MakePicture(
        3, 1, [](int x, int) { return x == 1 ? MakeArgb(255, 255, 255, 255) : MakeArgb(255, 0, 0, 0); });
    CPicture two;
    // Each target pixel covers 1.5 source pixels, one black and half of the white one: 255 * 0.5 /
    // 1.5 = 85.
    ASSERT_TRUE(platform::ResizeSmooth(stripes, 2, 1, &two));
    EXPECT_EQ(MakeArgb(255, 85, 85, 85), two.GetPixel(0, 0));
    EXPECT_EQ(MakeArgb(255, 85, 85, 85), two.GetPixel(1, 0));
}

TEST(PixelOps, SmoothGrowInterpolatesBetweenCentres)
{
    const CPicture source = fixtures::MakePicture(
        2, 1, [](int x, int) { return x == 0 ? MakeArgb(255, 0, 0, 0) : MakeArgb(255, 255, 255, 255); });
    CPicture grown;
    ASSERT_TRUE(platform::ResizeSmooth(source, 4, 1, &grown));
    // Target centres lie at -0.25, 0.25, 0.75 and 1.25 in source pixels. The outer two are held at
    // the edge pixels; the inner two give 63.75 and 191.25, rounded.
    const BYTE expected[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(MakeArgb(255, expected[x], expected[x], expected[x]), grown.GetPixel(x, 0)) << x;
    }
}

TEST(PixelOps, SmoothResizeKeepsAUniformPictureAndTransparentColoursOut)
{
    const std::uint32_t teal = MakeArgb(200, 0, 128, 128);
    const CPicture uniform = fixtures::MakePicture(7, 5, [&](int, int) { return teal; });
    // The sizes mix directions: 3 x 11 shrinks across and grows down, 13 x 2 does the reverse.
    // Weights that did not add up to one would shift the colour.
    for (auto [width, height] : {std::pair{3, 11}, std::pair{1, 1}, std::pair{13, 2}}) {
        CPicture resized;
        ASSERT_TRUE(platform::ResizeSmooth(uniform, width, height, &resized));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(teal, resized.GetPixel(x, y)) << width << "x" << height << " at " << x << "," << y;
            }
        }
    }
    // An opaque red pixel next to a transparent green one: half covered, and still red.
    const CPicture pair = fixtures::MakePicture(
        2, 1, [](int x, int) { return x == 0 ? MakeArgb(255, 255, 0, 0) : MakeArgb(0, 0, 255, 0); });
    CPicture one;
    // Alpha is 255 / 2 = 127.5, rounded to 128. Colours are weighted by alpha, so the green, with
    // weight 0, adds nothing.
    ASSERT_TRUE(platform::ResizeSmooth(pair, 1, 1, &one));
    EXPECT_EQ(MakeArgb(128, 255, 0, 0), one.GetPixel(0, 0));
}

TEST(PixelOps, ResizeAndRotateRefuseEmptySourcesAndBadSizes)
{
    const CPicture empty;
    const CPicture source = MakeNumbered(2, 2);
    CPicture result = MakeNumbered(1, 1);
    EXPECT_FALSE(platform::ResizeNearest(empty, 2, 2, &result));
    EXPECT_FALSE(platform::ResizeSmooth(empty, 2, 2, &result));
    EXPECT_FALSE(platform::RotateQuarterTurns(empty, 1, &result));
    EXPECT_FALSE(platform::ResizeNearest(source, 0, 2, &result));
    EXPECT_FALSE(platform::ResizeSmooth(source, 2, -1, &result));
    // Only 9000 pixels in all, so it is the length of the side that gets this refused.
    EXPECT_FALSE(platform::ResizeNearest(source, 9000, 1, &result));
    EXPECT_FALSE(platform::ResizeSmooth(source, 8192, 4096, &result));
    EXPECT_EQ(1, result.GetWidth()); // untouched
    EXPECT_EQ(1, platform::ArgbBlue(result.GetPixel(0, 0)));
}

TEST(PixelOps, CompositeOverColorMixesByAlpha)
{
    CPicture picture = fixtures::MakePicture(3, 1, [](int x, int) {
        const BYTE alphas[] = {0, 128, 255};
        return MakeArgb(alphas[x], 255, 0, 100);
    });
    // The three alphas cover both ends and the middle: 0 leaves just the background, 255 just the
    // picture, and the result is opaque throughout.
    platform::CompositeOverColor(&picture, RGB(0, 200, 50));
    EXPECT_EQ(MakeArgb(255, 0, 200, 50), picture.GetPixel(0, 0));
    // 255 * 128 / 255 = 128; 200 * 127 / 255 = 99.6; (100 * 128 + 50 * 127) / 255 = 75.1
    EXPECT_EQ(MakeArgb(255, 128, 100, 75), picture.GetPixel(1, 0));
    EXPECT_EQ(MakeArgb(255, 255, 0, 100), picture.GetPixel(2, 0));
}

TEST(PixelOps, PremultipliedAlphaConversion)
{
    struct Case
    {
        std::uint32_t straight;
        std::uint32_t premultiplied;
    };
    // Channels become value * alpha / 255, rounded: 100 * 128 / 255 = 50.2 gives 50. At alpha 0
    // the colour is lost, so white turns into plain 0.
    const Case cases[] = {
        {MakeArgb(255, 10, 20, 30), MakeArgb(255, 10, 20, 30)},
        {MakeArgb(128, 255, 100, 0), MakeArgb(128, 128, 50, 0)},
        {MakeArgb(0, 255, 255, 255), 0},
        {MakeArgb(51, 255, 0, 5), MakeArgb(51, 51, 0, 1)},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(item.premultiplied, platform::PremultiplyArgb(item.straight)) << std::hex << item.straight;
    }
    // The way back rounds too: 50 * 255 / 128 = 99.6 gives 100.
    EXPECT_EQ(MakeArgb(128, 255, 100, 0), platform::UnpremultiplyArgb(MakeArgb(128, 128, 50, 0)));
    EXPECT_EQ(MakeArgb(255, 10, 20, 30), platform::UnpremultiplyArgb(MakeArgb(255, 10, 20, 30)));
    // Alpha 0 has no colour to recover and cannot be a divisor, so the answer is 0 whatever the
    // channels hold.
    EXPECT_EQ(0u, platform::UnpremultiplyArgb(MakeArgb(0, 9, 9, 9)));
    // A premultiplied channel larger than its alpha is out of range; it saturates.
    EXPECT_EQ(MakeArgb(10, 255, 255, 255), platform::UnpremultiplyArgb(MakeArgb(10, 200, 11, 10)));
}

} // namespace
