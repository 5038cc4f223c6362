/*
 * Holds the rectangle helpers to half-open rectangles, where left and top belong to the area and
 * right and bottom do not. Fixed rectangles go in, and both the return value and the written
 * rectangle are compared. Rectangles without width count as empty throughout, and results that are
 * empty must come back as all zeros.
 */
#include "PixelCanvas.h"

#include "platform/Rect.h"

#include <gtest/gtest.h>

namespace {

struct IntersectCase
{
    const char* name;
    RECT a;
    RECT b;
    BOOL overlaps;
    RECT expected;
};

TEST(Rect, IntersectRectKeepsTheCommonPart)
{
    const IntersectCase cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 6, 20, 20}, TRUE, {5, 6, 10, 10}},
        {"inside", {0, 0, 10, 10}, {2, 3, 4, 5}, TRUE, {2, 3, 4, 5}},
        {"edges touch", {0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}},
        {"apart", {0, 0, 10, 10}, {20, 20, 30, 30}, FALSE, {0, 0, 0, 0}},
        {"empty input", {0, 0, 0, 10}, {0, 0, 10, 10}, FALSE, {0, 0, 0, 0}},
        {"negative", {-10, -10, 0, 0}, {-5, -20, 5, -5}, TRUE, {-5, -10, 0, -5}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Starts with values no case expects, so a result of zeros proves that the function wrote
        // them.
        RECT out{99, 99, 99, 99};
        EXPECT_EQ(item.overlaps, IntersectRect(&out, &item.a, &item.b));
        EXPECT_EQ(item.expected, out);
    }
}

TEST(Rect, UnionRectSkipsEmptyRectangles)
{
    const RECT a{0, 0, 10, 10};
    const RECT b{5, -5, 12, 8};
    // Height but no width. If it counted, the union with b would reach out to 100.
    const RECT empty{100, 100, 100, 200};
    RECT out{};
    EXPECT_TRUE(UnionRect(&out, &a, &b));
    EXPECT_EQ((RECT{0, -5, 12, 10}), out);
    EXPECT_TRUE(UnionRect(&out, &empty, &b));
    EXPECT_EQ(b, out);
    EXPECT_FALSE(UnionRect(&out, &empty, &empty));
    EXPECT_EQ((RECT{0, 0, 0, 0}), out);
}

TEST(Rect, PointsOnTheRightAndBottomEdgesAreOutside)
{
    // Covers x 2 to 5 and y 3 to 7.
    const RECT rect{2, 3, 6, 8};
    EXPECT_TRUE(PtInRect(&rect, POINT{2, 3}));
    EXPECT_TRUE(PtInRect(&rect, POINT{5, 7}));
    EXPECT_FALSE(PtInRect(&rect, POINT{6, 7}));
    EXPECT_FALSE(PtInRect(&rect, POINT{5, 8}));
    EXPECT_FALSE(PtInRect(&rect, POINT{1, 3}));
    EXPECT_FALSE(PtInRect(nullptr, POINT{2, 3}));
}

TEST(Rect, SmallHelpers)
{
    RECT rect{};
    EXPECT_TRUE(SetRect(&rect, 1, 2, 3, 4));
    EXPECT_EQ((RECT{1, 2, 3, 4}), rect);
    // Each step works on the result of the one before, so the expected values build up in order.
    EXPECT_TRUE(OffsetRect(&rect, 10, -2));
    EXPECT_EQ((RECT{11, 0, 13, 2}), rect);
    EXPECT_TRUE(InflateRect(&rect, 1, 2));
    EXPECT_EQ((RECT{10, -2, 14, 4}), rect);
    RECT copy{};
    EXPECT_TRUE(CopyRect(&copy, &rect));
    EXPECT_TRUE(EqualRect(&copy, &rect));
    EXPECT_FALSE(IsRectEmpty(&rect));
    EXPECT_TRUE(SetRectEmpty(&rect));
    EXPECT_TRUE(IsRectEmpty(&rect));
    // copy still holds {10, -2, 14, 4}, unaffected by the emptying of rect.
    EXPECT_FALSE(EqualRect(&copy, &rect));
    // Right lies before left, which makes it empty despite its height of 3.
    const RECT inverted{5, 5, 2, 8};
    EXPECT_TRUE(IsRectEmpty(&inverted));
}

} // namespace
