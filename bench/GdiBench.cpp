// The GDI measured against peers in the same run, each pair reported as a ratio at the end:
// - BitBlt of the whole 480 x 800 screen against memcpy of the same bytes;
// - AlphaBlend (constant alpha) of the whole screen against raw pixman compositing;
// - a screenful of Korean text with DrawTextW (its glyph cache warmed) against FreeType with its
//   own caches (FTC) and pixman's glyph cache, both blended through pixman.
#include "platform/DeviceMetrics.h"
#include "platform/GdiBitmap.h"
#include "platform/GdiBlit.h"
#include "platform/GdiDc.h"
#include "platform/GdiObjects.h"
#include "platform/GdiText.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_CACHE_H
#include <pixman.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kWidth = platform::kScreenWidth;
constexpr int kHeight = platform::kScreenHeight;
constexpr LONG kFontHeight = 24;
constexpr const char* kFontFile = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// A screenful of Korean text: lines of Hangul syllables and spaces.
std::u16string MakeScreenText()
{
    std::u16string text;
    char16_t syllable = u'가';
    for (int line = 0; line < kHeight / kFontHeight; ++line) {
        for (int i = 0; i < 21; ++i) {
            text += (i % 5 == 4) ? u' ' : syllable;
            syllable = static_cast<char16_t>(syllable == u'힣' ? u'가' : syllable + 37);
        }
        text += u"\r\n";
    }
    return text;
}

// A memory device context holding a compatible bitmap of the screen's size.
struct CScreenBitmap
{
    CScreenBitmap()
        : dc(CreateCompatibleDC(nullptr)), bitmap(CreateCompatibleBitmap(nullptr, kWidth, kHeight))
    {
        old = SelectObject(dc, bitmap);
    }
    ~CScreenBitmap()
    {
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};

void BM_BitBltScreen(benchmark::State& state)
{
    CScreenBitmap source;
    HDC display = CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        BitBlt(display, 0, 0, kWidth, kHeight, source.dc, 0, 0, SRCCOPY);
    }
    DeleteDC(display);
}
BENCHMARK(BM_BitBltScreen);

void BM_MemcpyScreen(benchmark::State& state)
{
    std::vector<std::uint32_t> source(static_cast<std::size_t>(kWidth) * kHeight, 0x123456u);
    std::vector<std::uint32_t> dest(source.size());
    for (auto _ : state) {
        std::memcpy(dest.data(), source.data(), source.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(dest.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyScreen);

void BM_AlphaBlendScreen(benchmark::State& state)
{
    CScreenBitmap source;
    CScreenBitmap dest;
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 150, 0};
    for (auto _ : state) {
        AlphaBlend(dest.dc, 0, 0, kWidth, kHeight, source.dc, 0, 0, kWidth, kHeight, blend);
    }
}
BENCHMARK(BM_AlphaBlendScreen);

void BM_PixmanOverScreen(benchmark::State& state)
{
    std::vector<std::uint32_t> sourcePixels(static_cast<std::size_t>(kWidth) * kHeight, 0x00404040u);
    std::vector<std::uint32_t> destPixels(sourcePixels.size(), 0x00C0C0C0u);
    pixman_image_t* source =
        pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, sourcePixels.data(), kWidth * 4);
    pixman_image_t* dest =
        pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, destPixels.data(), kWidth * 4);
    const pixman_color_t alpha{0, 0, 0, 150 * 0x101};
    pixman_image_t* mask = pixman_image_create_solid_fill(&alpha);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, dest, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(mask);
    pixman_image_unref(dest);
    pixman_image_unref(source);
}
BENCHMARK(BM_PixmanOverScreen);

void BM_DrawKoreanScreen(benchmark::State& state)
{
    const std::u16string text = MakeScreenText();
    CScreenBitmap target;
    LOGFONTW logFont{};
    logFont.lfHeight = kFontHeight;
    HFONT font = CreateFontIndirectW(&logFont);
    HGDIOBJ old = SelectObject(target.dc, font);
    SetBkMode(target.dc, TRANSPARENT);
    RECT rect{0, 0, kWidth, kHeight};
    DrawTextW(target.dc, text.c_str(), -1, &rect, 0); // the glyphs are cached from here on
    for (auto _ : state) {
        DrawTextW(target.dc, text.c_str(), -1, &rect, 0);
    }
    SelectObject(target.dc, old);
    DeleteObject(font);
}
BENCHMARK(BM_DrawKoreanScreen);

// FreeType's face manager, opening the one font on request.
FT_Error RequestFace(FTC_FaceID faceId, FT_Library library, FT_Pointer data, FT_Face* face)
{
    return FT_New_Face(library, static_cast<const char*>(faceId), 0, face);
}

// The same text drawn by FreeType at its best, blended through pixman: characters mapped by the
// cache manager's cmap cache, glyphs rendered once into its small-bitmap cache, each bitmap put
// once into pixman's glyph cache (kept with its advance by character), and each line composited
// with the ink in one pixman_composite_glyphs_no_mask.
void BM_FreeTypeCachedScreen(benchmark::State& state)
{
    const std::u16string text = MakeScreenText();
    FT_Library library = nullptr;
    FTC_Manager manager = nullptr;
    FTC_CMapCache cmapCache = nullptr;
    FTC_SBitCache sbitCache = nullptr;
    auto* faceId = const_cast<char*>(kFontFile);
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 ||
        FTC_Manager_New(library, 1, 1, 8 << 20, RequestFace, nullptr, &manager) != 0 ||
        FTC_CMapCache_New(manager, &cmapCache) != 0 || FTC_SBitCache_New(manager, &sbitCache) != 0 ||
        FTC_Manager_LookupFace(manager, faceId, &face) != 0) {
        state.SkipWithError("FreeType cannot open the font");
        return;
    }
    // The same em as the GDI's for a 24-pixel cell: 24 x units per em / (ascent + descent).
    const double em =
        kFontHeight * face->units_per_EM / static_cast<double>(face->ascender - face->descender);
    FTC_ScalerRec scaler{};
    scaler.face_id = faceId;
    scaler.width = static_cast<FT_UInt>(em * 64 + 0.5);
    scaler.height = scaler.width;
    scaler.pixel = 0;
    scaler.x_res = 72;
    scaler.y_res = 72;
    FT_Size size = nullptr;
    FTC_Manager_LookupSize(manager, &scaler, &size);
    const int ascent = static_cast<int>(size->metrics.ascender >> 6);

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight, 0x00FFFFFFu);
    pixman_image_t* dest =
        pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, pixels.data(), kWidth * 4);
    const pixman_color_t black{0, 0, 0, 0xFFFF};
    pixman_image_t* ink = pixman_image_create_solid_fill(&black);
    // Each character's glyph in pixman's glyph cache (made from FreeType's cached bitmap on first
    // sight) with its advance; a line is composited with one call.
    struct CCharGlyph
    {
        const void* glyph = nullptr; // not owned: in the glyph cache; null for an empty glyph
        int advance = 0;
    };
    pixman_glyph_cache_t* glyphCache = pixman_glyph_cache_create();
    pixman_glyph_cache_freeze(glyphCache);
    std::unordered_map<char16_t, CCharGlyph> glyphs;
    auto findGlyph = [&](char16_t c) -> const CCharGlyph& {
        auto found = glyphs.find(c);
        if (found != glyphs.end()) {
            return found->second;
        }
        CCharGlyph made;
        const FT_UInt index = FTC_CMapCache_Lookup(cmapCache, faceId, -1, c);
        FTC_SBit bit = nullptr;
        if (FTC_SBitCache_LookupScaler(sbitCache, &scaler, FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER, index, &bit,
                                       nullptr) == 0) {
            made.advance = bit->xadvance;
            if (bit->width > 0 && bit->height > 0) {
                pixman_image_t* mask =
                    pixman_image_create_bits(PIXMAN_a8, bit->width, bit->height, nullptr, 0);
                auto* rows = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(mask));
                const int stride = pixman_image_get_stride(mask);
                for (int row = 0; row < bit->height; ++row) {
                    std::memcpy(rows + row * stride, bit->buffer + row * bit->pitch, bit->width);
                }
                // The cache copies the mask; its origin is the pen position on the baseline.
                made.glyph = pixman_glyph_cache_insert(
                    glyphCache, faceId, reinterpret_cast<void*>(static_cast<std::uintptr_t>(index)),
                    -bit->left, bit->top, mask);
                pixman_image_unref(mask);
            }
        }
        return glyphs.emplace(c, made).first->second;
    };

    std::vector<pixman_glyph_t> line;
    auto drawLine = [&] {
        if (!line.empty()) {
            pixman_composite_glyphs_no_mask(PIXMAN_OP_OVER, ink, dest, 0, 0, 0, 0, glyphCache,
                                            static_cast<int>(line.size()), line.data());
            line.clear();
        }
    };
    auto drawScreen = [&] {
        int x = 0;
        int y = ascent;
        for (char16_t c : text) {
            if (c == u'\r') {
                continue;
            }
            if (c == u'\n') {
                drawLine();
                x = 0;
                y += kFontHeight;
                continue;
            }
            const CCharGlyph& glyph = findGlyph(c);
            if (glyph.glyph != nullptr) {
                line.push_back(pixman_glyph_t{x, y, glyph.glyph});
            }
            x += glyph.advance;
        }
        drawLine();
    };
    drawScreen(); // the glyphs are cached from here on, as for DrawTextW
    for (auto _ : state) {
        drawScreen();
        benchmark::DoNotOptimize(pixels.data());
    }
    pixman_glyph_cache_thaw(glyphCache);
    pixman_glyph_cache_destroy(glyphCache);
    pixman_image_unref(ink);
    pixman_image_unref(dest);
    FTC_Manager_Done(manager);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_FreeTypeCachedScreen);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        reporter.PrintRatio("BitBlt of the screen / memcpy", "BM_BitBltScreen", "BM_MemcpyScreen");
        reporter.PrintRatio("AlphaBlend of the screen / raw pixman", "BM_AlphaBlendScreen",
                            "BM_PixmanOverScreen");
        reporter.PrintRatio("DrawTextW of a Korean screen / FreeType with its caches", "BM_DrawKoreanScreen",
                            "BM_FreeTypeCachedScreen");
    });
}
