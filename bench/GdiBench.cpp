// The GDI measured against peers in the same run, each pair reported as a ratio at the end:
// - BitBlt of the whole 480 x 800 screen against memcpy of the same bytes;
// - AlphaBlend (constant alpha) of the whole screen against raw pixman compositing;
// - a screenful of Korean text with DrawTextW against a raw FreeType loop that loads, renders
//   and blends every glyph without a cache.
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
#include <pixman.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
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

// The same text drawn the plain FreeType way: every glyph loaded, rendered and blended each time.
void BM_FreeTypeRawScreen(benchmark::State& state)
{
    const std::u16string text = MakeScreenText();
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, kFontFile, 0, &face) != 0) {
        state.SkipWithError("FreeType cannot open the font");
        return;
    }
    // The same em as the GDI's for a 24-pixel cell: 24 x units per em / (ascent + descent).
    const double em =
        kFontHeight * face->units_per_EM / static_cast<double>(face->ascender - face->descender);
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(em * 64 + 0.5), 72, 72);
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight, 0x00FFFFFFu);
    for (auto _ : state) {
        int x = 0;
        int y = 0;
        for (char16_t c : text) {
            if (c == u'\r') {
                continue;
            }
            if (c == u'\n') {
                x = 0;
                y += kFontHeight;
                continue;
            }
            if (FT_Load_Char(face, c, FT_LOAD_TARGET_LIGHT | FT_LOAD_RENDER) != 0) {
                continue;
            }
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            const int left = x + face->glyph->bitmap_left;
            const int top = y + ascent - face->glyph->bitmap_top;
            for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
                const int py = top + row;
                if (py < 0 || py >= kHeight) {
                    continue;
                }
                for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
                    const int px = left + column;
                    const unsigned coverage = bitmap.buffer[row * bitmap.pitch + column];
                    if (px < 0 || px >= kWidth || coverage == 0) {
                        continue;
                    }
                    std::uint32_t& pixel = pixels[static_cast<std::size_t>(py) * kWidth + px];
                    const unsigned back = pixel & 0xFF;
                    const unsigned blended = back * (255 - coverage) / 255;
                    pixel = (blended << 16) | (blended << 8) | blended;
                }
            }
            x += static_cast<int>((face->glyph->advance.x + 32) >> 6);
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_FreeTypeRawScreen);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        reporter.PrintRatio("BitBlt of the screen / memcpy", "BM_BitBltScreen", "BM_MemcpyScreen");
        reporter.PrintRatio("AlphaBlend of the screen / raw pixman", "BM_AlphaBlendScreen",
                            "BM_PixmanOverScreen");
        reporter.PrintRatio("DrawTextW of a Korean screen / raw FreeType loop", "BM_DrawKoreanScreen",
                            "BM_FreeTypeRawScreen");
    });
}
