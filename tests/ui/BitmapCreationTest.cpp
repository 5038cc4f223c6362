/*
 * Checks the two ways of putting a new bitmap into a CBitmap holder: a 24-bit DIB section, and a
 * compatible bitmap that gives way to such a section when none can be made. Both tests read the
 * result back with GetObjectW, and the second also collects the debug output in a global list.
 */
#include "ui/BitmapCreation.h"

#include "platform/DebugOutput.h"

#include "platform/GdiExtras.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

BITMAP Describe(HBITMAP bitmap)
{
    BITMAP info{};
    EXPECT_EQ(static_cast<int>(sizeof(BITMAP)), GetObjectW(bitmap, sizeof(BITMAP), &info));
    return info;
}

TEST(BitmapCreation, DibSectionReplacesTheHoldersBitmap)
{
    CBitmap holder(CreateCompatibleBitmap(nullptr, 2, 2));
    const HBITMAP old = holder;
    const HBITMAP made = CreateDibSection24(holder, nullptr, 7, 3);
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(made, static_cast<HBITMAP>(holder));
    const BITMAP info = Describe(made);
    EXPECT_EQ(7, info.bmWidth);
    EXPECT_EQ(3, info.bmHeight);
    EXPECT_EQ(24, info.bmBitsPixel);
    EXPECT_EQ(24, info.bmWidthBytes) << "rows of 21 bytes filled to 24";
    EXPECT_NE(nullptr, info.bmBits);
    BITMAP gone{};
    // GetObjectW returns 0 for a handle that no longer exists, so the holder must have deleted its
    // former bitmap.
    EXPECT_EQ(0, GetObjectW(old, sizeof(BITMAP), &gone));
    // A width of 0 fails, and the holder ends empty instead of keeping the 7 x 3 bitmap.
    EXPECT_EQ(nullptr, CreateDibSection24(holder, nullptr, 0, 3));
    EXPECT_TRUE(holder.IsNull());
}

std::vector<std::u16string> g_lines;

TEST(BitmapCreation, ACompatibleBitmapOrA24BitSectionWhenNoneCanBeHad)
{
    g_lines.clear();
    platform::SetDebugOutputHook([](std::u16string_view text) { g_lines.emplace_back(text); });
    CBitmap holder;
    const BITMAP compatible = Describe(CreateCompatibleBitmapOrDib(holder, nullptr, 5, 4));
    EXPECT_EQ(32, compatible.bmBitsPixel);
    EXPECT_EQ(nullptr, compatible.bmBits);
    EXPECT_TRUE(g_lines.empty());

    platform::SetCompatibleBitmapFailures(1);
    const BITMAP fallback = Describe(CreateCompatibleBitmapOrDib(holder, nullptr, 5, 4));
    // Taken out before the ASSERT below, which could leave the test early with the hook still set.
    platform::SetDebugOutputHook(nullptr);
    EXPECT_EQ(24, fallback.bmBitsPixel);
    EXPECT_EQ(5, fallback.bmWidth);
    EXPECT_NE(nullptr, fallback.bmBits);
    ASSERT_EQ(1u, g_lines.size());
    EXPECT_EQ(u"☆★○☆★○☆★○☆★○CreateCompatibleBitmap Error☆★○☆★○☆★○\r\n", g_lines[0]);
}

} // namespace
