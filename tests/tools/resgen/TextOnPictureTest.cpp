// Texts the screens draw over our pictures, in the colours the screens fix: each must stand out
// from the picture under it. Light texts need a dark picture, and a picture that carries texts of
// several screens must serve all of them. The test also writes a contact sheet of these pictures
// with their texts drawn on them (screenshots/texts-on-pictures.png), for a person to look over.
#include "Canvas.h"
#include "Catalogue.h"
#include "ImageEncoding.h"
#include "ImageRenderer.h"
#include "TextRenderer.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace resgen;

// A text of a screen over a picture: where the text lies in the picture, its colour (COLORREF,
// 0x00BBGGRR, as the screen writes it), its height, and a sample of it.
struct STextOnPicture
{
    const char* where;
    int image;
    std::uint32_t colorRef;
    SRect area;
    int height;
    const char* sample;
};

const std::vector<STextOnPicture>& TextsOnPictures()
{
    static const std::vector<STextOnPicture> texts{
        {"title bar, title", 178, 0xF5F5F8, {90.0f, 12.0f, 300.0f, 48.0f}, 32, "필로 콘택트 추가"},
        {"message box and notices, title", 21, 0xF5F5F8, {30.0f, 10.0f, 315.0f, 38.0f}, 28, "알림"},
        {"date picker, chosen calendar", 397, 0xF5F5F8, {30.0f, 8.0f, 109.0f, 35.0f}, 24, "양력"},
        {"notification screen, lunar date", 290, 0xFFFFFF, {301.0f, 25.0f, 80.0f, 22.0f}, 20, "음 1.24"},
        {"notification screen, date", 290, 0x71706D, {110.0f, 20.0f, 170.0f, 28.0f}, 26, "2024년 3월 4일"},
        {"news screens, count", 290, 0x3472DB, {128.0f, 24.0f, 30.0f, 28.0f}, 26, "15"},
        {"news screens, count caption",
         290,
         0x71706D,
         {158.0f, 24.0f, 190.0f, 28.0f},
         26,
         " 건의 반가운 댓글"},
        {"notification screen, title strip",
         702,
         0xFFFFFF,
         {8.0f, 4.0f, 250.0f, 31.0f},
         20,
         "  새로운 소식 도착알림"},
        {"friend updates, name strip", 706, 0xFFFFFF, {16.0f, 4.0f, 280.0f, 55.0f}, 20, "정지우[사촌동생]"},
        {"contact saving, header",
         290,
         0xF5F5F8,
         {100.0f, 0.0f, 330.0f, 75.0f},
         24,
         "님을  필로콘택트에 저장합니다."},
        {"contact saving, header name", 260, 0x3472DC, {0.0f, 0.0f, 100.0f, 75.0f}, 24, "정지우"},
        {"diary, album and blog folder screens, prompt",
         260,
         0x626262,
         {40.0f, 24.0f, 400.0f, 28.0f},
         24,
         "다이어리 보기 할 폴더를 선택해 주세요."},
        {"diary, album and blog lists, folder header", 260, 0x1C1B1A, {29.0f, 0.0f, 100.0f, 75.0f}, 24, "폴더선택"},
        {"contact a friend, action row", 651, 0xFFFFFF, {150.0f, 10.0f, 222.0f, 38.0f}, 28, "방명록쓰기"},
        {"contact a friend, unavailable row", 650, 0xFFFFFF, {150.0f, 10.0f, 222.0f, 38.0f}, 28, "전화하기"},
        {"contact a friend, save row",
         758,
         0xFFFFFF,
         {80.0f, 10.0f, 280.0f, 38.0f},
         28,
         "필로 콘택트에 추가하기"},
    };
    return texts;
}

// What the WCAG calls large text (the program's texts are 20 pixels and more) needs 3:1.
constexpr double kLeastContrast = 3.0;
// Share of the area's pixels that must give the text that contrast (gradients, edges, bars).
constexpr double kLeastShare = 0.9;

SColour FromColorRef(std::uint32_t colorRef)
{
    return SColour{static_cast<std::uint8_t>(colorRef & 0xFF),
                   static_cast<std::uint8_t>((colorRef >> 8) & 0xFF),
                   static_cast<std::uint8_t>((colorRef >> 16) & 0xFF), 255};
}

double Linear(std::uint8_t channel)
{
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(SColour colour)
{
    return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

double Contrast(SColour a, SColour b)
{
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The picture as the screen shows it: composed over the first colour it is asked on.
CCanvas ShownPicture(const CCatalogue& catalogue, CImageRenderer& renderer, int id, std::string* error)
{
    const SImageRow* row = catalogue.Find(id);
    if (row == nullptr) {
        *error = "no image " + std::to_string(id);
        return CCanvas(1, 1);
    }
    CCanvas picture = renderer.Render(*row, error);
    // A picture drawn with its own transparency ("raw") stands on the screen's grey.
    const std::uint32_t ground =
        row->asked.starts_with("0x")
            ? static_cast<std::uint32_t>(std::stoul(row->asked.substr(0, 8), nullptr, 16))
            : 0xF3F3F3u;
    CCanvas shown(picture.GetWidth(), picture.GetHeight());
    shown.Clear(FromColorRef(ground));
    shown.Draw(picture, 0, 0, picture.GetWidth(), picture.GetHeight(), 0, 0);
    return shown;
}

// The share of the area's pixels that give the text at least the least contrast.
double ReadableShare(const CCanvas& picture, const STextOnPicture& text)
{
    const SColour colour = FromColorRef(text.colorRef);
    const int left = static_cast<int>(text.area.x);
    const int top = static_cast<int>(text.area.y);
    const int right = std::min(picture.GetWidth(), static_cast<int>(text.area.x + text.area.width));
    const int bottom = std::min(picture.GetHeight(), static_cast<int>(text.area.y + text.area.height));
    int readable = 0;
    int all = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            readable += Contrast(colour, picture.GetPixel(x, y)) >= kLeastContrast ? 1 : 0;
            ++all;
        }
    }
    return all > 0 ? static_cast<double>(readable) / all : 0.0;
}

TEST(TextOnPicture, EveryTextStandsOutFromThePictureUnderIt)
{
    CCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.Load(ORIVO_RESGEN_CATALOGUE, &error)) << error;
    const CTextRenderer text(ORIVO_FONT_REGULAR, ORIVO_FONT_BOLD);
    ASSERT_TRUE(text.IsReady());
    CImageRenderer renderer(catalogue, text);

    constexpr int kGap = 34;
    int sheetHeight = kGap;
    for (const STextOnPicture& each : TextsOnPictures()) {
        sheetHeight += catalogue.Find(each.image) != nullptr ? catalogue.Find(each.image)->height + kGap : 0;
    }
    CCanvas sheet(500, sheetHeight);
    sheet.Clear(Rgb(0xFFFFFF));
    int y = kGap;
    for (const STextOnPicture& each : TextsOnPictures()) {
        SCOPED_TRACE(each.where);
        CCanvas picture = ShownPicture(catalogue, renderer, each.image, &error);
        ASSERT_TRUE(error.empty()) << error;
        const double share = ReadableShare(picture, each);
        EXPECT_GE(share, kLeastShare) << "image " << each.image << ": only " << share * 100.0
                                      << "% of the text's area give it " << kLeastContrast << ":1";
        STextStyle style;
        style.height = each.height;
        style.align = EAlign::Left;
        text.Draw(picture, each.sample, each.area, style, CPaint::Solid(FromColorRef(each.colorRef)));
        STextStyle caption;
        caption.height = 14;
        caption.align = EAlign::Left;
        text.Draw(sheet,
                  std::to_string(each.image) + "  " + each.where + "  " +
                      std::to_string(static_cast<int>(share * 100.0)) + "%",
                  {10.0f, static_cast<float>(y - 22), 480.0f, 18.0f}, caption, CPaint::Solid(Rgb(0x1A1B1C)));
        sheet.Draw(picture, 0, 0, picture.GetWidth(), picture.GetHeight(), 10, y);
        y += picture.GetHeight() + kGap;
    }
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::vector<std::uint8_t> png = EncodePng(sheet, false);
    std::ofstream((folder / "texts-on-pictures.png").string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    EXPECT_FALSE(png.empty());
}

} // namespace
