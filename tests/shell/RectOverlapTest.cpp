#include "shell/RectOverlap.h"

#include <gtest/gtest.h>

namespace {

struct OverlapCase
{
    RECT a;
    RECT b;
    bool overlap;
};

TEST(RectOverlap, EdgesCountAndTheAnswerIsSymmetric)
{
    const OverlapCase cases[] = {
        {{0, 0, 100, 50}, {100, 0, 200, 50}, true},     // right edge touches left edge
        {{0, 0, 100, 50}, {0, 50, 100, 90}, true},      // bottom touches top
        {{0, 0, 100, 50}, {100, 50, 120, 60}, true},    // corners touch
        {{0, 0, 100, 50}, {101, 0, 200, 50}, false},    // one pixel apart
        {{0, 0, 100, 50}, {0, 51, 100, 90}, false},     // one row apart
        {{0, 0, 480, 800}, {20, 30, 40, 50}, true},     // strictly inside
        {{10, 10, 20, 20}, {10, 10, 20, 20}, true},     // the same
        {{0, 40, 480, 60}, {200, 0, 220, 800}, true},   // a cross: each spans the other in one direction
        {{0, 0, 100, 50}, {150, 10, 200, 40}, false},   // overlap vertically only
        {{0, 0, 100, 50}, {10, 100, 90, 150}, false},   // overlap horizontally only
        {{-50, -50, -10, -10}, {-10, -10, 0, 0}, true}, // negative coordinates touching
    };
    for (const OverlapCase& item : cases) {
        EXPECT_EQ(item.overlap, RectsOverlap(&item.a, &item.b))
            << item.a.left << "," << item.a.top << "," << item.a.right << "," << item.a.bottom << " / "
            << item.b.left << "," << item.b.top << "," << item.b.right << "," << item.b.bottom;
        EXPECT_EQ(item.overlap, RectsOverlap(&item.b, &item.a));
    }
}

} // namespace
