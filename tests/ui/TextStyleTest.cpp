/*
 * Checks how a text style counts, measures and draws its lines, and how keywords are coloured, by
 * painting canvases and reading their pixels back. The fixture holds one font with a cell 24
 * pixels high and a DC for measuring, so expected columns come from the font itself. A drawing
 * test prepares a canvas and lets the style draw. It then compares every pixel with a second
 * canvas painted by plain GDI calls, or searches the rows of a line for red or dark pixels.
 * Prepare has to run before drawing, because it selects the font that Width measures with.
 */
#include "ui/TextStyle.h"
#include "ui/KeywordText.h"

#include "ui/TextMeasure.h"

#include "platform/Dc.h"
#include "platform/Font.h"
#include "platform/WideString.h"
#include "platform/gdi/PixelCanvas.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Anti-aliased red on white: red well above green and blue.
bool IsReddish(COLORREF color)
{
    // Equal green and blue hold for red blended with white in any proportion. The margin of 60
    // leaves out the palest edge pixels, so a box of red pixels can be slightly narrower than the
    // glyphs.
    return GetRValue(color) > GetGValue(color) + 60 && GetGValue(color) == GetBValue(color);
}

// Grey or black on white.
bool IsDark(COLORREF color)
{
    // White also has three equal channels, so it is excluded by name; otherwise the empty canvas
    // would count as text.
    return color != kWhite && GetRValue(color) == GetGValue(color) && GetGValue(color) == GetBValue(color);
}

class TextStyleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A positive lfHeight asks for the height of the whole cell, not of the characters alone.
        // The tests rely on it: unspaced lines start at rows 0, 24, 48 and so on.
        LOGFONTW description{};
        description.lfHeight = 24;
        description.lfCharSet = DEFAULT_CHARSET;
        wcscpy_s(description.lfFaceName, LF_FACESIZE, u"Samsung Gothic");
        m_font.CreateFontIndirect(&description);
        m_measure.CreateCompatibleDC(nullptr);
        // Keeps the font the DC came with, so that TearDown can select it back and m_font is no
        // longer in use by the DC when the members are destroyed.
        m_previous = m_measure.SelectFont(m_font);
    }
    void TearDown() override { m_measure.SelectFont(m_previous); }

    // A white canvas with the font selected, black text and a transparent background.
    void Prepare(CPixelCanvas& canvas)
    {
        // The font selected here is not put back. The canvases are locals of the test bodies, so
        // they are gone before the fixture's m_font is.
        SelectObject(canvas.GetDc(), m_font);
        SetTextColor(canvas.GetDc(), kBlack);
        SetBkMode(canvas.GetDc(), TRANSPARENT);
    }

    int Width(const std::u16string& text)
    {
        // Without a pointer for the number of fitting characters, GDI ignores the maximum extent
        // of 0 and measures the whole text.
        SIZE size{};
        GetTextExtentExPointW(m_measure, text.c_str(), static_cast<int>(text.size()), 0, nullptr, nullptr,
                              &size);
        return size.cx;
    }

    // The columns in [top, bottom) holding pixels that pass the test.
    template <class Test>
    static RECT FindPixels(const CPixelCanvas& canvas, int top, int bottom, Test test)
    {
        // The box starts inside out, with left at the canvas width and right at 0, so that the
        // first matching pixel sets all four edges.
        RECT box{canvas.GetWidth(), bottom, 0, top};
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < canvas.GetWidth(); ++x) {
                if (test(canvas.At(x, y))) {
                    box.left = std::min<LONG>(box.left, x);
                    // Right and bottom are exclusive, as in any RECT: a single pixel at column 5
                    // gives left 5 and right 6.
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.top = std::min<LONG>(box.top, y);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
            }
        }
        // Any match makes right at least 1, so 0 means that nothing was found. The tests compare
        // against this empty RECT.
        return box.right == 0 ? RECT{} : box;
    }

    CFont m_font;
    // Declared after m_font and therefore destroyed before it.
    CDC m_measure;
    HFONT m_previous = nullptr;
};

TEST_F(TextStyleTest, StartsCentredOnOneLineInBlackOnWhite)
{
    CTextStyle style;
    EXPECT_EQ(0xFFFFFFu, style.m_backgroundColor);
    EXPECT_EQ(0u, style.m_textColor);
    EXPECT_EQ(0, style.m_transparent);
    // 0x25 is DT_CENTER (1), DT_VCENTER (4) and DT_SINGLELINE (0x20) together.
    EXPECT_EQ(0x25u, style.m_format);
    EXPECT_EQ(0, style.m_ellipsis);
    EXPECT_EQ(0, style.m_lineSpacing);
    // A COLORREF keeps red in its lowest byte, so 0xFF is pure red.
    EXPECT_EQ(0xFFu, style.m_highlightColor);
    EXPECT_TRUE(style.m_keyword.IsEmpty());
}

TEST_F(TextStyleTest, CopyFromLeavesTheHighlightAndKeyword)
{
    CTextStyle from;
    from.Set(RGB(1, 2, 3), DT_LEFT, true, 30);
    from.m_backgroundColor = RGB(4, 5, 6);
    from.m_transparent = 1;
    from.m_marginLeft = 7;
    from.m_marginBottom = 8;
    // Differs from the default red, so that a copied highlight colour would show in the target.
    from.m_highlightColor = RGB(0, 255, 0);
    from.SetKeyword(u"key");
    CTextStyle to;
    to.SetKeyword(u"mine");
    to.CopyFrom(from);
    EXPECT_EQ(RGB(1, 2, 3), to.m_textColor);
    EXPECT_EQ(static_cast<UINT>(DT_LEFT), to.m_format);
    EXPECT_EQ(1, to.m_ellipsis);
    EXPECT_EQ(30, to.m_lineSpacing);
    EXPECT_EQ(RGB(4, 5, 6), to.m_backgroundColor);
    EXPECT_EQ(1, to.m_transparent);
    EXPECT_EQ(7, to.m_marginLeft);
    EXPECT_EQ(8, to.m_marginBottom);
    EXPECT_EQ(0xFFu, to.m_highlightColor);
    EXPECT_EQ(CString(u"mine"), to.m_keyword);
}

TEST_F(TextStyleTest, CountLinesBreaksAtLineBreaksAndTheWidth)
{
    // Six m's fill two lines at this width. One pixel less leaves room for two m's a line, which
    // makes three lines; with margins of 5 on both sides it takes 10 pixels more to get two lines
    // again. A closing line break opens one more, empty line, and a width of 1 still takes one
    // character per line.
    const int threeM = Width(u"mmm");
    const struct
    {
        const WCHAR* text;
        int width;
        int margins;
        int lines;
    } cases[] = {
        {u"a\r\nb", 200, 0, 2},         {u"ab\r\n", 200, 0, 2},        {u"", 200, 0, 1},
        {u"a\rb\nc", 200, 0, 3},        {u"mmmmmm", threeM, 0, 2},     {u"mmmmmm\r\n", threeM, 0, 3},
        {u"mmmmmm", threeM + 10, 5, 2}, {u"mmmmmm", threeM - 1, 0, 3}, {u"m", 1, 0, 1},
    };
    for (const auto& example : cases) {
        CTextStyle style;
        style.m_marginLeft = example.margins;
        style.m_marginRight = example.margins;
        EXPECT_EQ(example.lines, style.CountLines(m_measure, example.width, example.text))
            << ToUtf8(example.text);
    }
}

TEST_F(TextStyleTest, MeasureHeightUsesThePitchTheLinesAreDrawnAt)
{
    const struct
    {
        int lineSpacing;
        int height;
    } cases[] = {{0, 24 + 24 * 2 + 10}, {36, 24 + 72 + 10}, {10, 24 + 24 * 2 + 10}};
    // The first line counts 24, each of the two others one pitch, and the margins add 10. A
    // spacing of 36 gives 24 + 72 + 10 = 106; a spacing of 10 is less than the font's height, so
    // the pitch stays 24 and the result is 82, as without spacing.
    for (const auto& example : cases) {
        CTextStyle style;
        style.m_marginTop = 5;
        style.m_marginBottom = 5;
        style.m_lineSpacing = example.lineSpacing;
        EXPECT_EQ(example.height, style.MeasureHeight(m_measure, 300, u"one\r\ntwo\r\nthree"))
            << example.lineSpacing;
    }
}

TEST_F(TextStyleTest, AnEmptyTextDrawsNothing)
{
    CTextStyle style;
    CPixelCanvas canvas(100, 40);
    Prepare(canvas);
    const RECT rect{0, 0, 100, 40};
    style.DrawText(canvas.GetDc(), &rect, u"");
    EXPECT_EQ(RECT{}, canvas.FindInk());
}

TEST_F(TextStyleTest, TheBackgroundModeOrColourComesFromTheTransparentFlag)
{
    CTextStyle style;
    style.m_backgroundColor = RGB(9, 8, 7);
    CPixelCanvas canvas(100, 40);
    Prepare(canvas);
    // Prepare made the background transparent. Setting it opaque again shows that drawing with the
    // flag off changes the colour but leaves the mode alone.
    SetBkMode(canvas.GetDc(), OPAQUE);
    const RECT rect{0, 0, 100, 40};
    style.DrawText(canvas.GetDc(), &rect, u"x");
    EXPECT_EQ(RGB(9, 8, 7), GetBkColor(canvas.GetDc()));
    EXPECT_EQ(OPAQUE, GetBkMode(canvas.GetDc()));
    style.m_transparent = 1;
    // A new colour, so that the last check can tell that a transparent style leaves the DC's
    // background colour as it was.
    style.m_backgroundColor = RGB(1, 1, 1);
    style.DrawText(canvas.GetDc(), &rect, u"x");
    EXPECT_EQ(TRANSPARENT, GetBkMode(canvas.GetDc()));
    EXPECT_EQ(RGB(9, 8, 7), GetBkColor(canvas.GetDc()));
}

TEST_F(TextStyleTest, OneLineWithTheEllipsisIsCutWithTwoDots)
{
    CTextStyle style;
    style.m_ellipsis = 1;
    style.m_marginLeft = 4;
    // The left edge of 10 and the margin of 4 put the text at 14, which leaves exactly the width
    // of "abcde.." for it.
    const RECT rect{10, 5, 14 + Width(u"abcde.."), 35};
    CPixelCanvas drawn(200, 40);
    Prepare(drawn);
    style.DrawText(drawn.GetDc(), &rect, u"abcdefghijklmnop");

    CPixelCanvas expected(200, 40);
    Prepare(expected);
    RECT inner{14, 5, rect.right, 35};
    DrawTextW(expected.GetDc(), u"abcde..", -1, &inner, 0x25);
    EXPECT_EQ(expected.ReadAll(), drawn.ReadAll());
    // Two blank canvases would be equal as well, so this makes sure that something was drawn.
    EXPECT_NE(RECT{}, drawn.FindInk());
}

TEST_F(TextStyleTest, OneLineHighlightsAKeywordStillShownAfterTheCut)
{
    CTextStyle style;
    style.m_ellipsis = 1;
    style.m_transparent = 1;
    // Green on purpose: the single line has to ignore it, and the search for green pixels below
    // would find it.
    style.m_highlightColor = RGB(0, 255, 0);
    style.SetKeyword(u"key");
    const int width = Width(u"a key and more..");
    const RECT rect{0, 0, width, 40};
    CPixelCanvas canvas(width + 20, 40);
    Prepare(canvas);
    style.DrawText(canvas.GetDc(), &rect, u"a key and more text that is cut");
    // Centred: the fitted text starts where DrawTextWithKeyword centres it.
    const int left = (width - Width(u"a key and more..")) / 2;
    const RECT red = FindPixels(canvas, 0, 40, IsReddish);
    ASSERT_NE(RECT{}, red);
    // The pixel of tolerance on either side allows for glyph edges that do not meet the measured
    // widths exactly.
    EXPECT_GE(red.left, left + Width(u"a ") - 1);
    EXPECT_LE(red.right, left + Width(u"a key") + 1);
    EXPECT_EQ(RECT{}, FindPixels(canvas, 0, 40, [](COLORREF c) { return GetGValue(c) > GetRValue(c) + 60; }))
        << "one line draws the keyword in red whatever the highlight colour";

    CPixelCanvas cutAway(width + 20, 40);
    Prepare(cutAway);
    // This word stands only in the part that is cut off, so nothing may turn red.
    style.SetKeyword(u"text");
    style.DrawText(cutAway.GetDc(), &rect, u"a key and more text that is cut");
    EXPECT_EQ(RECT{}, FindPixels(cutAway, 0, 40, IsReddish));
}

TEST_F(TextStyleTest, LinesCentredVerticallyStartWhereTheBlockIsCentred)
{
    CTextStyle style;
    style.Set(kBlack, DT_VCENTER, false, 30);
    const RECT rect{0, 10, 150, 110};
    CPixelCanvas drawn(150, 130);
    Prepare(drawn);
    style.DrawText(drawn.GetDc(), &rect, u"ab\ncd");

    // top + (100 - 24 - 30) / 2 = top + 23.
    CPixelCanvas expected(150, 130);
    Prepare(expected);
    // The block is one pitch of 30 and a last line of 24, so 54 high. Counting both lines at 30
    // would start it at row 30 instead of 33.
    RECT first{0, 33, 150, 63};
    RECT second{0, 63, 150, 93};
    DrawTextW(expected.GetDc(), u"ab", -1, &first, 0);
    DrawTextW(expected.GetDc(), u"cd", -1, &second, 0);
    EXPECT_EQ(expected.ReadAll(), drawn.ReadAll());
}

TEST_F(TextStyleTest, TextBeyondTheLastFittingLineIsCutAndWithTheEllipsisEndsInDots)
{
    for (int ellipsis : {0, 1}) {
        CTextStyle style;
        style.Set(kBlack, DT_LEFT, ellipsis != 0, 0);
        // Exactly two lines of 24 fit, so "three" is left out.
        const RECT rect{0, 0, 150, 48};
        CPixelCanvas drawn(150, 80);
        Prepare(drawn);
        style.DrawText(drawn.GetDc(), &rect, u"one\r\ntwo\r\nthree");

        CPixelCanvas expected(150, 80);
        Prepare(expected);
        RECT first{0, 0, 150, 24};
        RECT second{0, 24, 150, 48};
        DrawTextW(expected.GetDc(), u"one", -1, &first, 0);
        // The dots stand for the missing line: "two" gets them although it is not too wide itself.
        DrawTextW(expected.GetDc(), ellipsis != 0 ? u"two.." : u"two", -1, &second, 0);
        EXPECT_EQ(expected.ReadAll(), drawn.ReadAll()) << ellipsis;
    }
}

TEST_F(TextStyleTest, LinesHighlightTheKeywordWhereItIsAfterLineBreaks)
{
    CTextStyle style;
    style.Set(kBlack, DT_LEFT, false, 0);
    style.SetKeyword(u"key");
    const RECT rect{0, 0, 200, 96};
    CPixelCanvas canvas(200, 96);
    Prepare(canvas);
    style.DrawText(canvas.GetDc(), &rect, u"ab\r\ncd\r\nxy key z");
    // The keyword lies behind two line breaks. A position miscounted by their characters would
    // colour the wrong letters or the wrong line.
    EXPECT_EQ(RECT{}, FindPixels(canvas, 0, 48, IsReddish));
    const RECT red = FindPixels(canvas, 48, 72, IsReddish);
    ASSERT_NE(RECT{}, red);
    EXPECT_GE(red.left, Width(u"xy ") - 1);
    EXPECT_LE(red.right, Width(u"xy key") + 1);
    const RECT after = FindPixels(canvas, 48, 72, IsDark);
    // The dark box also covers "xy" on the left, so only its right edge tells about the z.
    EXPECT_GE(after.right, Width(u"xy key ")) << "the z after the keyword is drawn in the text colour";
    EXPECT_EQ(kBlack, GetTextColor(canvas.GetDc()));
}

TEST_F(TextStyleTest, AKeywordAtTheVeryStartIsHighlighted)
{
    CTextStyle style;
    style.Set(kBlack, DT_LEFT, false, 0);
    style.m_highlightColor = RGB(255, 0, 0);
    style.SetKeyword(u"key");
    const RECT rect{0, 0, 200, 48};
    CPixelCanvas canvas(200, 48);
    Prepare(canvas);
    style.DrawText(canvas.GetDc(), &rect, u"keyword");
    // The keyword is found at index 0, which must not be taken for "not found". Only the first
    // three letters of "keyword" turn red.
    const RECT red = FindPixels(canvas, 0, 24, IsReddish);
    ASSERT_NE(RECT{}, red);
    EXPECT_LE(red.left, 2);
    EXPECT_LE(red.right, Width(u"key") + 1);
    EXPECT_GE(FindPixels(canvas, 0, 24, IsDark).left, Width(u"key") - 1);
}

TEST_F(TextStyleTest, ALineAfterOneEndingInTheKeywordIsDrawnInTheTextColour)
{
    CTextStyle style;
    style.Set(kBlack, DT_LEFT, false, 0);
    style.SetKeyword(u"key");
    const RECT rect{0, 0, 200, 48};
    CPixelCanvas canvas(200, 48);
    Prepare(canvas);
    style.DrawText(canvas.GetDc(), &rect, u"a key\r\nplain");
    EXPECT_NE(RECT{}, FindPixels(canvas, 0, 24, IsReddish));
    // The first line ends while the highlight colour is in use, so the text colour has to be back
    // before the next line is drawn.
    EXPECT_EQ(RECT{}, FindPixels(canvas, 24, 48, IsReddish));
    EXPECT_NE(RECT{}, FindPixels(canvas, 24, 48, IsDark));
}

TEST_F(TextStyleTest, ACentredLineWithTheKeywordIsPlacedAsTheWholeLine)
{
    CTextStyle style;
    style.Set(kBlack, DT_CENTER, false, 0);
    style.SetKeyword(u"key");
    const RECT rect{0, 0, 200, 24};
    CPixelCanvas drawn(200, 24);
    Prepare(drawn);
    style.DrawText(drawn.GetDc(), &rect, u"a key b");
    CPixelCanvas expected(200, 24);
    Prepare(expected);
    RECT line = rect;
    DrawTextW(expected.GetDc(), u"a key b", -1, &line, DT_CENTER);
    // The colours differ between the canvases, so only the boxes around the ink are compared.
    // Centring the pieces one by one, and not the line as a whole, would move them.
    EXPECT_EQ(expected.FindInk(), drawn.FindInk());
    EXPECT_NE(RECT{}, FindPixels(drawn, 0, 24, IsReddish));
}

// Gives the tests of DrawTextWithKeyword a suite name of their own with the same font and helpers.
class KeywordTextTest : public TextStyleTest
{};

TEST_F(KeywordTextTest, CentredFormatCentresTheLineAndColoursEveryOccurrence)
{
    const RECT rect{0, 0, 300, 40};
    CPixelCanvas drawn(300, 40);
    Prepare(drawn);
    DrawTextWithKeyword(drawn.GetDc(), u"key and key", &rect, 0x25, u"key", kBlack);

    const int width = Width(u"key and key");
    const int x = (300 - width) / 2;
    // The line is 24 high in a rect of 40, so it starts at row 8.
    const int y = (40 - 24) / 2;
    CPixelCanvas expected(300, 40);
    Prepare(expected);
    SetTextColor(expected.GetDc(), kKeywordColor);
    ExtTextOutW(expected.GetDc(), x, y, 0, nullptr, u"key", 3, nullptr);
    SetTextColor(expected.GetDc(), kBlack);
    ExtTextOutW(expected.GetDc(), x + Width(u"key"), y, 0, nullptr, u" and ", 5, nullptr);
    SetTextColor(expected.GetDc(), kKeywordColor);
    ExtTextOutW(expected.GetDc(), x + Width(u"key and "), y, 0, nullptr, u"key", 3, nullptr);
    EXPECT_EQ(expected.ReadAll(), drawn.ReadAll());
    // The text ends in the keyword, so the colour must be put back after the last piece too.
    EXPECT_EQ(kBlack, GetTextColor(drawn.GetDc()));
}

TEST_F(KeywordTextTest, LinesBreakAtSpacesAndTheLastWordJoinsItsLine)
{
    const int width = Width(u"aaa bbb") + 4;
    const RECT rect{0, 0, width, 100};
    CPixelCanvas drawn(200, 100);
    Prepare(drawn);
    // The keyword does not occur, so all is drawn in black. The two leading spaces are dropped,
    // and so is the space at the break: "ccc" starts the second line at column 0.
    DrawTextWithKeyword(drawn.GetDc(), u"  aaa bbb ccc ddd", &rect, 0, u"zzz", kBlack);

    CPixelCanvas expected(200, 100);
    Prepare(expected);
    ExtTextOutW(expected.GetDc(), 0, 0, 0, nullptr, u"aaa bbb", 7, nullptr);
    ExtTextOutW(expected.GetDc(), 0, 24, 0, nullptr, u"ccc ddd", 7, nullptr);
    EXPECT_EQ(expected.ReadAll(), drawn.ReadAll());
}

TEST_F(KeywordTextTest, AnyOtherFormatIndentsTheLineTwelvePixels)
{
    // The rect is just one line high, so top and bottom alignment both give row 0 and the test
    // settles only the indent.
    const RECT rect{0, 0, 200, 24};
    CPixelCanvas drawn(200, 24);
    Prepare(drawn);
    DrawTextWithKeyword(drawn.GetDc(), u"word", &rect, DT_BOTTOM, u"zzz", kBlack);
    CPixelCanvas expected(200, 24);
    Prepare(expected);
    ExtTextOutW(expected.GetDc(), 12, 0, 0, nullptr, u"word", 4, nullptr);
    EXPECT_EQ(expected.ReadAll(), drawn.ReadAll());
}

} // namespace
