// Text is blended a run of glyphs at a time through the font's pixman glyph cache, glyphs cut by
// the clip one at a time. These tests hold it to the plain way, one composite per glyph, pixel
// for pixel.
#include "gdi/TextRender.h"
#include "gdi/DrawTarget.h"
#include "gdi/FontLibrary.h"
#include "gdi/Raster.h"
#include "gdi/Surface.h"

#include <gtest/gtest.h>
#include <pixman.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::CachedGlyph;
using platform::CDrawTarget;
using platform::CFontInstance;
using platform::CSurface;
using platform::ESurfaceFormat;

constexpr int kWidth = 160;
constexpr int kHeight = 64;

// The reference: each glyph blended by its own composite, clipped to clip and the target's clip.
void DrawGlyphByGlyph(const CDrawTarget& target, CFontInstance& font, int x, int y,
                      const CachedGlyph* const* glyphs, int count, const int* advances, COLORREF color,
                      const RECT& clip)
{
    // Both clips bind, so only their common part may change.
    const RECT area = platform::IntersectRects(clip, target.clip);
    // Multiplying by 0x101 stretches 8 bits over pixman's 16: 255 becomes 65535 and 200 becomes
    // 0xC8C8.
    const pixman_color_t pixmanColor{static_cast<uint16_t>(GetRValue(color) * 0x101),
                                     static_cast<uint16_t>(GetGValue(color) * 0x101),
                                     static_cast<uint16_t>(GetBValue(color) * 0x101), 0xFFFF};
    pixman_image_t* ink = pixman_image_create_solid_fill(&pixmanColor);
    // y is the top of the text cell, while glyph tops are measured upwards from the baseline, one
    // ascent further down.
    const int baseline = y + font.GetMetrics().tmAscent;
    int penX = x;
    for (int i = 0; i < count; ++i) {
        const CachedGlyph* glyph = glyphs[i];
        // A missing glyph, or one without a mask, draws nothing but still takes part in the pen
        // movement below.
        if (glyph != nullptr && glyph->mask != nullptr) {
            const int glyphX = penX + glyph->left;
            const int glyphY = baseline - glyph->top;
            const RECT box = platform::IntersectRects(
                RECT{glyphX, glyphY, glyphX + glyph->width, glyphY + glyph->height}, area);
            if (!platform::IsEmptyRect(box)) {
                // The mask offset skips the columns and rows the clip cut away. With the glyph at
                // x 10 and the clip starting at 13, blending starts at mask column 3.
                pixman_image_composite32(PIXMAN_OP_OVER, ink, glyph->mask, target.surface->GetImage(), 0, 0,
                                         box.left - glyphX, box.top - glyphY, box.left, box.top,
                                         box.right - box.left, box.bottom - box.top);
            }
        }
        // Runs for clipped and missing glyphs too, otherwise the glyphs after them would shift.
        // Explicit advances replace the glyph's own, and a null glyph without them moves the pen
        // by nothing.
        penX += advances != nullptr ? advances[i] : (glyph != nullptr ? glyph->advance : 0);
    }
    pixman_image_unref(ink);
}

// A background that differs from pixel to pixel (with varying alpha on an Argb surface, kept
// premultiplied), so that every blend shows.
std::shared_ptr<CSurface> MakeSurface(ESurfaceFormat format, bool bottomUp)
{
    // WritePixel and ReadPixel take the same x and y for either row order, so callers need not
    // care which kind they got.
    std::shared_ptr<CSurface> surface = bottomUp ? CSurface::CreateDib(kWidth, kHeight, format, true)
                                                 : CSurface::Create(kWidth, kHeight, format);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // On Argb the alpha runs from 0x40 to 0xFF; elsewhere it is full.
            const std::uint32_t alpha =
                format == ESurfaceFormat::Argb32 ? 0x40u + (x * 3 + y) % 0xC0u : 0xFFu;
            // The remainder by alpha + 1 keeps each channel at or below alpha, as premultiplied
            // pixels require. At (10, 2) on Argb alpha is 96 and red is 70 % 97 = 70.
            const std::uint32_t red = (x * 7) % (alpha + 1);
            const std::uint32_t green = (y * 11 + x) % (alpha + 1);
            const std::uint32_t blue = (x * y) % (alpha + 1);
            surface->WritePixel(x, y, (alpha << 24) | (red << 16) | (green << 8) | blue);
        }
    }
    return surface;
}

// The cases below fill these fields by position, so the order matters, and a new field belongs at
// the end with a default.
struct TextCase
{
    const char* name;
    std::u16string text;
    int x;
    int y;
    RECT clip;       // the drawing's clip, in surface pixels
    RECT targetClip; // the device context's
    COLORREF color;
    // When given, it needs one entry for each UTF-16 unit of text, because drawing indexes it up
    // to the text's length unchecked.
    std::vector<int> dx;  // empty: the glyphs' own advances
    LONG fontHeight = 24; // as LOGFONTW::lfHeight gives it
    bool bold = false;
    bool opaque = false; // the cell filled first, as an opaque background mode does
};

const RECT kAll{0, 0, kWidth, kHeight};

std::vector<TextCase> MakeCases()
{
    // More glyphs than one run holds, each a pixel after the one before, so that they overlap.
    std::u16string many;
    // The last code is U+AC00 + 149 * 53, still within the Hangul syllables, so no step leaves
    // that block.
    for (int i = 0; i < 150; ++i) {
        many += static_cast<char16_t>(u'가' + i * 53);
    }
    // The pen ends at x 149, inside the surface's 160 pixels, so the late glyphs of the long text
    // are visible too.
    const std::vector<int> onePixel(many.size(), 1);
    return {
        {"HangulAndLatin", u"홈뜰 이음 Guestbook 123", 2, 4, kAll, kAll, RGB(0, 0, 0), {}},
        {"Coloured", u"방명록 diary", 5, 20, kAll, kAll, RGB(200, 40, 90), {}},
        {"WhiteInk", u"앨범 블로그", 0, 30, kAll, kAll, RGB(255, 255, 255), {}},
        {"SmallFont", u"뉴스 news 소식", 3, 3, kAll, kAll, RGB(10, 120, 30), {}, 12},
        {"BoldSizedByEm", u"일촌 Wg", 3, 3, kAll, kAll, RGB(70, 70, 200), {}, -30, true},
        {"PartlyLeftAndTop", u"가나다 abc", -9, -11, kAll, kAll, RGB(0, 0, 128), {}},
        {"PartlyRightAndBottom", u"라마바사아자", 110, 50, kAll, kAll, RGB(0, 0, 0), {}},
        {"ClipCutsGlyphs", u"홈뜰에 오신 것을", 0, 10, RECT{13, 15, 71, 27}, kAll, RGB(30, 30, 30), {}},
        {"DeviceClipCutsGlyphs", u"홈뜰에 오신 것을", 0, 10, kAll, RECT{21, 12, 90, 30}, RGB(30, 30, 30), {}},
        {"BothClips", u"이음 신청", 4, 8, RECT{0, 0, 50, 40}, RECT{30, 14, 120, 64}, RGB(255, 0, 0), {}},
        {"EmptyClip", u"보이지 않음", 4, 8, RECT{40, 10, 40, 30}, kAll, RGB(0, 0, 0), {}},
        {"MissingGlyphs", u"a\uE000b\u0E01\U00010900c\uFFFF", 4, 8, kAll, kAll, RGB(0, 0, 0), {}},
        {"LoneSurrogates", u"x\xD800y\xDC00z", 4, 8, kAll, kAll, RGB(0, 90, 0), {}},
        {"OverlappingAdvances", u"가나다라마바", 2, 8, kAll, kAll, RGB(90, 0, 0), {6, 4, 8, 2, 0, 10}},
        {"NegativeAdvances", u"WWWW", 80, 8, kAll, kAll, RGB(0, 0, 200), {-9, -9, -9, -9}},
        {"MoreGlyphsThanOneRun", many, 0, 20, kAll, kAll, RGB(5, 5, 5), onePixel},
        {"OpaqueCell", u"불투명 배경", 6, 12, kAll, kAll, RGB(0, 0, 0), {}, 24, false, true},
        {"OpaqueCellClipped",
         u"불투명 배경",
         6,
         12,
         RECT{20, 0, 70, 30},
         kAll,
         RGB(255, 255, 0),
         {},
         20,
         false,
         true},
    };
}

struct SurfaceKind
{
    const char* name;
    ESurfaceFormat format;
    bool bottomUp;
};

// Bottom-up rows are tried with 24 and 32 bits, since the row order changes how the pixels lie in
// memory.
const SurfaceKind kSurfaces[] = {
    {"Xrgb32", ESurfaceFormat::Xrgb32, false},        {"Rgb24", ESurfaceFormat::Rgb24, false},
    {"Argb32", ESurfaceFormat::Argb32, false},        {"Rgb24BottomUp", ESurfaceFormat::Rgb24, true},
    {"Argb32BottomUp", ESurfaceFormat::Argb32, true},
};

// Returns a count rather than checking each pixel, so a mismatch gives one message that also tells
// its extent.
int CountDifferences(const CSurface& a, const CSurface& b)
{
    int differences = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            differences += a.ReadPixel(x, y) != b.ReadPixel(x, y) ? 1 : 0;
        }
    }
    return differences;
}

TEST(TextRender, RunsOfGlyphsBlendAsOneCompositePerGlyphDoes)
{
    for (const SurfaceKind& kind : kSurfaces) {
        for (const TextCase& test : MakeCases()) {
            SCOPED_TRACE(std::string(kind.name) + " " + test.name);
            const LONG weight = test.bold ? FW_BOLD : FW_NORMAL;
            std::shared_ptr<CFontInstance> font =
                platform::CFontLibrary::GetInstance().GetFont(weight, test.fontHeight);
            ASSERT_NE(nullptr, font);
            const int count = static_cast<int>(test.text.size());
            const platform::CMeasuredText measured = platform::MeasureText(*font, test.text.c_str(), count);
            const int* advances = test.dx.empty() ? nullptr : test.dx.data();

            // Three surfaces with the same background: one for RenderText, one for the reference
            // and one that is never drawn on.
            std::shared_ptr<CSurface> runs = MakeSurface(kind.format, kind.bottomUp);
            std::shared_ptr<CSurface> single = MakeSurface(kind.format, kind.bottomUp);
            const std::shared_ptr<CSurface> untouched = MakeSurface(kind.format, kind.bottomUp);
            const CDrawTarget runTarget{runs, test.targetClip};
            const CDrawTarget singleTarget{single, test.targetClip};
            // The cell is filled alike on both targets before any text, so the glyphs blend over
            // the same colour and the fill itself adds no difference. In OpaqueCellClipped the
            // cell spans x 6 to 126, of which the clip leaves 20 to 70.
            if (test.opaque) {
                const RECT cell{test.x, test.y, test.x + 120, test.y + font->GetMetrics().tmHeight};
                const RECT fill =
                    platform::IntersectRects(cell, platform::IntersectRects(test.clip, test.targetClip));
                platform::FillSolid(runTarget, fill, RGB(250, 240, 200));
                platform::FillSolid(singleTarget, fill, RGB(250, 240, 200));
            }
            // Both ways of drawing get the same glyphs, advances and clip, so a difference can
            // only come from the blending.
            platform::RenderText(runTarget, *font, test.x, test.y, measured.glyphs.data(), count, advances,
                                 test.color, test.clip);
            DrawGlyphByGlyph(singleTarget, *font, test.x, test.y, measured.glyphs.data(), count, advances,
                             test.color, test.clip);

            EXPECT_EQ(0, CountDifferences(*runs, *single));
            // Two blank surfaces would also be equal. This demands a visible change wherever the
            // clips meet, and none at all where they do not.
            const bool visible = !platform::IsEmptyRect(platform::IntersectRects(test.clip, test.targetClip));
            EXPECT_EQ(visible, CountDifferences(*runs, *untouched) > 0);
        }
    }
}

// Drawing leaves everything outside the clip as it was, for glyphs that cross it on every side.
TEST(TextRender, NothingIsDrawnOutsideTheClip)
{
    std::shared_ptr<CFontInstance> font = platform::CFontLibrary::GetInstance().GetFont(FW_NORMAL, 24);
    ASSERT_NE(nullptr, font);
    const std::u16string text = u"가나다라마바사아자차카";
    const platform::CMeasuredText measured =
        platform::MeasureText(*font, text.c_str(), static_cast<int>(text.size()));
    // The text starts at (0, 3) in a 24 pixel font, so its cell reaches above row 9 and below row
    // 21, and the line runs past both sides of the clip.
    const RECT clip{17, 9, 93, 21};
    std::shared_ptr<CSurface> drawn = MakeSurface(ESurfaceFormat::Xrgb32, false);
    const std::shared_ptr<CSurface> untouched = MakeSurface(ESurfaceFormat::Xrgb32, false);
    platform::RenderText(CDrawTarget{drawn, kAll}, *font, 0, 3, measured.glyphs.data(),
                         static_cast<int>(text.size()), nullptr, RGB(0, 0, 0), clip);
    int inside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool changed = drawn->ReadPixel(x, y) != untouched->ReadPixel(x, y);
            const bool inClip = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
            inside += changed && inClip ? 1 : 0;
            // An assertion, so the first stray pixel ends the test instead of thousands being
            // reported.
            ASSERT_FALSE(changed && !inClip) << x << ", " << y;
        }
    }
    // Without this, drawing nothing would pass as well.
    EXPECT_GT(inside, 50);
}

} // namespace

namespace {

// Measuring learns advances from outlines alone; they must be the advances the rendered glyphs
// have. Sizes no other case of this suite uses, so the glyphs are not rendered yet when measured.
TEST(TextRender, AdvancesMeasuredBeforeRenderingAreTheRenderedOnes)
{
    std::u16string text;
    // Starts at 1, leaving out the null character, and includes control characters.
    for (char16_t code = 0x01; code < 0x300; ++code) {
        text += code;
    }
    // The first loop added 767 units, so this is the index of the first syllable, 가.
    const std::size_t firstHangul = text.size();
    for (char16_t code = u'가'; code <= u'힣'; ++code) {
        text += code;
    }
    // A full-width space, punctuation, single jamo, a private-use code, a noncharacter and two
    // surrogate pairs. Each pair takes two units, and count is in units.
    text += u"\u3000\u3001\u3131\u318E\uE000\uFFFD\uFFFF\U00010900\U0001F600";
    const int count = static_cast<int>(text.size());
    for (const auto& [weight, height] :
         {std::pair<LONG, LONG>{FW_NORMAL, 15}, {FW_NORMAL, 37}, {FW_BOLD, 29}, {FW_NORMAL, -17}}) {
        SCOPED_TRACE(height);
        std::shared_ptr<CFontInstance> font = platform::CFontLibrary::GetInstance().GetFont(weight, height);
        ASSERT_NE(nullptr, font);
        // Must come before MeasureText, which renders the glyphs. The other way round, the
        // advances could be taken from rendered glyphs and the comparison would prove little.
        const std::vector<int> measured = platform::MeasureAdvances(*font, text.c_str(), count);
        const platform::CMeasuredText rendered = platform::MeasureText(*font, text.c_str(), count);
        int differences = 0;
        for (int i = 0; i < count; ++i) {
            differences +=
                measured[static_cast<std::size_t>(i)] != rendered.advances[static_cast<std::size_t>(i)];
        }
        EXPECT_EQ(0, differences);
        // Measured once more, now that the glyphs exist, to show that rendering does not change
        // the answer.
        EXPECT_EQ(measured, platform::MeasureAdvances(*font, text.c_str(), count));
        // Rules out agreement on nothing but zeros.
        EXPECT_GT(measured[firstHangul], 0);
    }
}

} // namespace
