/*
 * Tests the zeroed pixel buffer CPixelMemory, which takes small sizes from the allocator and
 * larger ones from huge-page mappings, and then the surfaces and DIB sections that hold pixels.
 * Tables of cases drive the tests of sizes, of reuse and of surface layouts; single tests cover
 * poisoning, empty requests, moves and pixels owned by the caller. Mappings given back are kept as
 * spares for later allocations, so one test can receive memory that another has drawn on. The
 * reuse test therefore has to use up the spares before it can tell which mapping it gets.
 */
#include "gdi/PixelMemory.h"
#include "gdi/BitmapObject.h"
#include "gdi/Surface.h"

#include "platform/GdiDc.h"
#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"

#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::CPixelMemory;
using platform::CSurface;
using platform::ESurfaceFormat;

constexpr std::size_t kPage = 4096;

// Every byte is zero, and every page of the span takes a write that reads back.
void ExpectZeroedAndWritable(const CPixelMemory& memory)
{
    BYTE* bytes = memory.Get();
    const std::size_t size = memory.GetSize();
    std::size_t nonZero = 0;
    for (std::size_t i = 0; i < size; ++i) {
        nonZero += bytes[i] != 0 ? 1 : 0;
    }
    EXPECT_EQ(0u, nonZero);
    for (std::size_t i = 0; i < size; i += kPage) {
        // The mark is the page number plus one, cut to a byte: page 0 gets 1, page 1 gets 2, and
        // page 255 wraps to 0. All pages are written before any is read back, so neighbouring
        // pages that shared memory would show the wrong mark.
        bytes[i] = static_cast<BYTE>(i / kPage + 1);
    }
    for (std::size_t i = 0; i < size; i += kPage) {
        ASSERT_EQ(static_cast<BYTE>(i / kPage + 1), bytes[i]) << "offset " << i;
    }
    // The last byte is tried on its own, since the page steps reach it only when the size is one
    // more than a multiple of kPage.
    bytes[size - 1] = 0xA5;
    EXPECT_EQ(0xA5, bytes[size - 1]);
}

struct SizeCase
{
    const char* name;
    std::size_t size;
    // Whether the size is expected to come from a mapping rather than from the allocator.
    bool mapped;
};

class PixelMemorySizes : public ::testing::TestWithParam<SizeCase>
{};

TEST_P(PixelMemorySizes, GivesZeroedBytesOfTheSizeAskedFromTheAllocatorOrAHugePageMapping)
{
    const SizeCase& row = GetParam();
    const CPixelMemory memory = CPixelMemory::Allocate(row.size);
    ASSERT_NE(nullptr, memory.Get());
    // The size reported is the one asked for, not the rounded size of the mapping behind it.
    EXPECT_EQ(row.size, memory.GetSize());
    EXPECT_EQ(row.mapped, memory.IsMapped());
    if (memory.IsMapped()) {
        // A mapping must start on a huge-page boundary for the system to be able to back it with
        // huge pages.
        EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(memory.Get()) % CPixelMemory::kHugePage);
    }
    ExpectZeroedAndWritable(memory);
}

// The rows sit on both sides of each limit: one byte below kMappedFrom and exactly on it, then one
// below, on and one above a huge page. The names become part of the test names, so they may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PixelMemorySizes,
    ::testing::Values(SizeCase{"OneByte", 1, false}, SizeCase{"OnePage", kPage, false},
                      SizeCase{"JustBelowTheMappedSize", CPixelMemory::kMappedFrom - 1, false},
                      SizeCase{"TheMappedSize", CPixelMemory::kMappedFrom, true},
                      SizeCase{"AScreenOfTheBackBuffer", 480u * 748u * 4u, true},
                      SizeCase{"AScreen", 480u * 800u * 4u, true},
                      SizeCase{"OneHugePageLessOne", CPixelMemory::kHugePage - 1, true},
                      SizeCase{"OneHugePage", CPixelMemory::kHugePage, true},
                      SizeCase{"OneByteIntoTheSecondHugePage", CPixelMemory::kHugePage + 1, true},
                      SizeCase{"SeveralHugePagesAndABit", 3 * CPixelMemory::kHugePage + 12345, true}),
    [](const ::testing::TestParamInfo<SizeCase>& param) { return std::string(param.param.name); });

// A mapping given back serves the next allocation of its mapped size, cleared up to the new size
// however much of it the last owner drew on.
struct ReuseCase
{
    const char* name;
    std::size_t first;
    std::size_t second;
};

class PixelMemoryReuse : public ::testing::TestWithParam<ReuseCase>
{};

TEST_P(PixelMemoryReuse, AMappingGivenBackComesBackClearedForTheNextOfItsSize)
{
    const ReuseCase& row = GetParam();
    // Spares of this size left by earlier cases are taken first, so that the one given back
    // below is the only one.
    std::vector<CPixelMemory> held;
    // These stay alive until the test ends; if they were released earlier, their mappings would
    // become spares again and could be handed out instead of the one under test.
    for (int i = 0; i < CPixelMemory::kSpareMappings; ++i) {
        held.push_back(CPixelMemory::Allocate(row.first));
    }
    BYTE* given = nullptr;
    {
        // The inner scope gives the mapping back at its closing brace, after every byte asked for
        // has been made non-zero.
        CPixelMemory first = CPixelMemory::Allocate(row.first);
        ASSERT_TRUE(first.IsMapped());
        std::memset(first.Get(), 0xC3, first.GetSize());
        // Kept only to compare addresses; it is not read through once first is gone.
        given = first.Get();
    }
    const CPixelMemory second = CPixelMemory::Allocate(row.second);
    // The same address shows that the mapping was reused, so the zero check below tests the
    // clearing of used memory and not merely a fresh mapping.
    EXPECT_EQ(given, second.Get());
    EXPECT_EQ(row.second, second.GetSize());
    EXPECT_TRUE(second.IsMapped());
    ExpectZeroedAndWritable(second);
}

// Both sizes of a pair must round up to the same mapped size, or the mapping would not be reused.
// In the last row kHugePage + 1 and 2 * kHugePage both take two huge pages.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PixelMemoryReuse,
    ::testing::Values(ReuseCase{"TheSameSize", 480u * 748u * 4u, 480u * 748u * 4u},
                      ReuseCase{"ASmallerOne", CPixelMemory::kHugePage, CPixelMemory::kMappedFrom},
                      ReuseCase{"ALargerOne", CPixelMemory::kMappedFrom, CPixelMemory::kHugePage},
                      ReuseCase{"ALargerOneOfTwoHugePages", CPixelMemory::kHugePage + 1,
                                2 * CPixelMemory::kHugePage}),
    [](const ::testing::TestParamInfo<ReuseCase>& param) { return std::string(param.param.name); });

TEST(PixelMemory, AMappingIsNotReusedForAnotherMappedSize)
{
    BYTE* given = nullptr;
    {
        const CPixelMemory first = CPixelMemory::Allocate(CPixelMemory::kHugePage);
        given = first.Get();
    }
    // One byte more than a huge page needs a mapping of two, so the single one just given back
    // would be too short.
    const CPixelMemory larger = CPixelMemory::Allocate(CPixelMemory::kHugePage + 1);
    ASSERT_TRUE(larger.IsMapped());
    EXPECT_NE(given, larger.Get());
    ExpectZeroedAndWritable(larger);
}

TEST(PixelMemory, TheRoundingPastAMappedSizeIsOutOfBoundsToTheAddressSanitizer)
{
#if defined(__SANITIZE_ADDRESS__)
    // None of these sizes fills its mapping, so the byte at offset size exists but lies in the
    // rounding. Reading it would not fault by itself; only the poisoning reveals such an overrun.
    for (const std::size_t size :
         {CPixelMemory::kMappedFrom, std::size_t{480u * 748u * 4u + 3u}, CPixelMemory::kHugePage + 100u}) {
        {
            const CPixelMemory memory = CPixelMemory::Allocate(size);
            ASSERT_TRUE(memory.IsMapped());
            EXPECT_FALSE(__asan_address_is_poisoned(memory.Get() + size - 1)) << size;
            EXPECT_TRUE(__asan_address_is_poisoned(memory.Get() + size)) << size;
        }
        // Given back and taken again for a larger size: the bytes added are open again.
        const CPixelMemory larger = CPixelMemory::Allocate(size + 64);
        ASSERT_TRUE(larger.IsMapped());
        EXPECT_FALSE(__asan_address_is_poisoned(larger.Get() + size + 63)) << size;
        EXPECT_TRUE(__asan_address_is_poisoned(larger.Get() + size + 64)) << size;
    }
#else
    GTEST_SKIP() << "built without the address sanitizer";
#endif
}

TEST(PixelMemory, NothingIsAllocatedForNoBytes)
{
    // A request for no bytes gives the same empty state that a move leaves in its source: null,
    // size 0 and not mapped.
    const CPixelMemory memory = CPixelMemory::Allocate(0);
    EXPECT_EQ(nullptr, memory.Get());
    EXPECT_EQ(0u, memory.GetSize());
    EXPECT_FALSE(memory.IsMapped());
}

TEST(PixelMemory, AMoveHandsTheBytesOverAndLeavesTheSourceEmpty)
{
    // One size from the allocator and one from a mapping, as the two kinds are released
    // differently and the move has to carry over which one it holds.
    for (const std::size_t size : {std::size_t{64}, CPixelMemory::kMappedFrom}) {
        CPixelMemory first = CPixelMemory::Allocate(size);
        ASSERT_NE(nullptr, first.Get());
        first.Get()[size - 1] = 7;
        BYTE* bytes = first.Get();
        const bool mapped = first.IsMapped();

        CPixelMemory second(std::move(first));
        // Reading first after the move is intended: the emptied source is part of what the class
        // promises, and it keeps two owners from releasing the same bytes.
        EXPECT_EQ(nullptr, first.Get());
        EXPECT_EQ(0u, first.GetSize());
        EXPECT_FALSE(first.IsMapped());
        EXPECT_EQ(bytes, second.Get());
        EXPECT_EQ(size, second.GetSize());
        EXPECT_EQ(mapped, second.IsMapped());
        EXPECT_EQ(7, second.Get()[size - 1]);

        // Assigning over memory that holds bytes gives the old bytes back first.
        CPixelMemory third = CPixelMemory::Allocate(size);
        third = std::move(second);
        // third had a buffer of the same size, so only the address and the marker 7 tell that it
        // now holds the bytes of second.
        EXPECT_EQ(bytes, third.Get());
        EXPECT_EQ(nullptr, second.Get());
        EXPECT_EQ(7, third.Get()[size - 1]);
    }
}

// Surfaces on either kind of memory: zeroed, and every row addressed where the layout puts it.
struct SurfaceCase
{
    const char* name;
    int width;
    int height;
    ESurfaceFormat format;
    bool bottomUp;
};

class PixelMemorySurfaces : public ::testing::TestWithParam<SurfaceCase>
{};

TEST_P(PixelMemorySurfaces, ASurfaceStartsBlackAndKeepsEveryRowInItsPlace)
{
    const SurfaceCase& row = GetParam();
    const auto surface = CSurface::CreateDib(row.width, row.height, row.format, row.bottomUp);
    ASSERT_NE(nullptr, surface);
    // Only Argb32 reports its stored alpha, which is zero in cleared memory. The other formats
    // have no alpha to report, and their pixels read as opaque.
    const std::uint32_t black = row.format == ESurfaceFormat::Argb32 ? 0u : 0xFF000000u;
    // Stepping by height - 1 and width - 1 visits just the four corners. Both dimensions must be
    // at least 2, since a step of 0 would never end.
    for (int y = 0; y < row.height; y += row.height - 1) {
        for (int x = 0; x < row.width; x += row.width - 1) {
            EXPECT_EQ(black, surface->ReadPixel(x, y)) << x << "," << y;
        }
    }
    // The top row and the bottom row each at their own end of the buffer.
    surface->FillRow(0, row.width, 0, 0xFF102030u);
    surface->FillRow(0, row.width, row.height - 1, 0xFF405060u);
    const BYTE* first = surface->GetBits();
    // The start of the row at the high end of the buffer. For a bottom-up surface that is the top
    // row of the picture, and the buffer begins with the bottom row.
    const BYTE* last =
        surface->GetBits() + static_cast<std::ptrdiff_t>(row.height - 1) * surface->GetStride();
    const BYTE* top = row.bottomUp ? last : first;
    const BYTE* bottom = row.bottomUp ? first : last;
    // Blue is stored first in a pixel, so the first byte of a row is the low byte of its colour:
    // 0x30 of 0xFF102030 and 0x60 of 0xFF405060.
    EXPECT_EQ(0x30, top[0]);
    EXPECT_EQ(0x60, bottom[0]);
    EXPECT_EQ(0xFF102030u, surface->ReadPixel(row.width - 1, 0));
    EXPECT_EQ(0xFF405060u, surface->ReadPixel(row.width - 1, row.height - 1));
    // The middle pixel is still black, so neither fill ran into other rows there.
    EXPECT_EQ(black, surface->ReadPixel(row.width / 2, row.height / 2));
}

// The odd widths give 24-bit rows that need padding to a multiple of 4 bytes: 41 pixels take 123
// bytes and 641 take 1923, so a row offset computed without the padding would miss.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PixelMemorySurfaces,
    ::testing::Values(SurfaceCase{"SmallScreenFormat", 40, 30, ESurfaceFormat::Xrgb32, false},
                      SurfaceCase{"SmallBottomUpRgb", 41, 30, ESurfaceFormat::Rgb24, true},
                      SurfaceCase{"ScreenFormat", 480, 800, ESurfaceFormat::Xrgb32, false},
                      SurfaceCase{"BottomUpArgb", 480, 748, ESurfaceFormat::Argb32, true},
                      SurfaceCase{"BottomUpRgbWithPaddedRows", 641, 700, ESurfaceFormat::Rgb24, true}),
    [](const ::testing::TestParamInfo<SurfaceCase>& param) { return std::string(param.param.name); });

TEST(PixelMemoryBorrowed, ASectionOverTheCallersPixelsReadsAndWritesThemAndNeverFreesThem)
{
    constexpr int kWidth = 5;
    constexpr int kHeight = 3;
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Gives each pixel its own colour with no carry between channels: the last, index 14, is
        // 0xFF0E1C2A. A wrong row or column would therefore read a different value.
        pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 0x010203u);
    }
    HBITMAP section = platform::CreateDibSectionOver(kWidth, kHeight, pixels.data());
    ASSERT_NE(nullptr, section);
    BITMAP info{};
    // GetObjectW returns the number of bytes it wrote, so this also confirms that info was filled
    // completely.
    ASSERT_EQ(static_cast<int>(sizeof info), GetObjectW(section, sizeof info, &info));
    EXPECT_EQ(pixels.data(), info.bmBits);
    EXPECT_EQ(kWidth * 4, info.bmWidthBytes);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, section);
    // Rows run top-down over the caller's pixels.
    EXPECT_EQ(platform::PixelToColor(pixels[2 * kWidth + 4]), GetPixel(dc, 4, 2));
    SetPixel(dc, 1, 2, RGB(9, 8, 7));
    // Red 9, green 8 and blue 7 arrive in the caller's array as 0x090807, with the top byte set to
    // 0xFF.
    EXPECT_EQ(0xFF090807u, pixels[2 * kWidth + 1]);
    // The section must leave the context before DeleteObject can succeed on it.
    SelectObject(dc, previous);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(section));
    // The pixels are the caller's still (the address sanitizer reports a free or a use after one).
    pixels[0] = 1;
    EXPECT_EQ(1u, pixels[0]);
}

TEST(PixelMemoryBorrowed, ASectionOverPixelsRefusesASizeBeyondTheLimits)
{
    std::uint32_t pixel = 0;
    // The pointer is valid in both calls, so the size alone causes the refusal. A negative height,
    // which marks top-down rows in a bitmap header, is not accepted here.
    EXPECT_EQ(nullptr, platform::CreateDibSectionOver(0, 1, &pixel));
    EXPECT_EQ(nullptr, platform::CreateDibSectionOver(1, -1, &pixel));
}

} // namespace
