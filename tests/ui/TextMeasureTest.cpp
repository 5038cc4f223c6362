/*
 * Checks text measuring, shortening and line splitting against widths that GDI reports for the
 * same font. The fixture keeps a memory device context with a regular font of height 24 selected,
 * and its Width helper supplies the reference values, so expectations are written as widths of
 * sample strings and not as pixel numbers. Width measures in whatever font is selected at that
 * moment, so a test that needs another font must select it first. The last test does the same for
 * a measurement made through a window.
 */
#include "ui/TextMeasure.h"

#include "platform/Dc.h"
#include "platform/Font.h"
#include "platform/WideString.h"
#include "platform/Window.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

HFONT MakeFont(int height, int weight)
{
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(font.lfFaceName, LF_FACESIZE, u"Samsung Gothic");
    return CreateFontIndirectW(&font);
}

// A memory device context with a font of the given height and weight selected.
class TextMeasure : public testing::Test
{
protected:
    void SetUp() override
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_regular = MakeFont(24, 0);
        m_bold = MakeFont(24, FW_BOLD);
        m_previous = m_dc.SelectFont(m_regular);
    }
    // The fonts are declared after the device context and so are destroyed before it. GDI must not
    // delete a font that is still selected, hence the original one goes back in first.
    void TearDown() override { m_dc.SelectFont(m_previous); }

    // The limit of 0 has no effect here: without a pointer for the number of fitting characters,
    // GDI measures the whole string.
    int Width(const std::u16string& text)
    {
        SIZE size{};
        EXPECT_TRUE(GetTextExtentExPointW(m_dc, text.c_str(), static_cast<int>(text.size()), 0, nullptr,
                                          nullptr, &size));
        return size.cx;
    }

    std::vector<CString> Split(int width, int height, int lineHeight, const WCHAR* text, int fitLast,
                               int* count)
    {
        // The rectangle starts away from the origin, so code that took right or bottom for the
        // width or height would give wrong lines.
        const RECT rect{10, 20, 10 + width, 20 + height};
        CSimpleArray<CString> lines;
        *count = SplitTextIntoLines(m_dc, &rect, lineHeight, text, &lines, fitLast);
        return std::vector<CString>(lines.GetData(), lines.GetData() + lines.GetSize());
    }

    CDC m_dc;
    CFont m_regular;
    CFont m_bold;
    HFONT m_previous = nullptr;
};

TEST_F(TextMeasure, TheCurrentFontIsTheSelectedOne)
{
    EXPECT_EQ(static_cast<HFONT>(m_regular), GetCurrentFont(m_dc));
    m_dc.SelectFont(m_bold);
    EXPECT_EQ(static_cast<HFONT>(m_bold), GetCurrentFont(m_dc));
}

TEST_F(TextMeasure, FontKeysTellWeightsApart)
{
    const UINT regular = GetFontKey(m_dc);
    // A second font object with the same attributes must give the same key, so the key cannot
    // depend on the font handle.
    CFont sameAgain(MakeFont(24, 0));
    m_dc.SelectFont(sameAgain);
    EXPECT_EQ(regular, GetFontKey(m_dc));
    m_dc.SelectFont(m_bold);
    EXPECT_NE(regular, GetFontKey(m_dc));
    CFont taller(MakeFont(25, 0));
    m_dc.SelectFont(taller);
    EXPECT_NE(regular, GetFontKey(m_dc));
}

TEST_F(TextMeasure, HangulWidthsOfTheBoldAndRegularFontOfOneHeightStaySeparate)
{
    // Fonts of a height that no other test measures: the cache lives as long as the process.
    CFont regular(MakeFont(23, 0));
    CFont bold(MakeFont(23, FW_BOLD));
    m_dc.SelectFont(bold);
    const UINT boldKey = GetFontKey(m_dc);
    // The bold face stands in for one whose Hangul is wider than the regular face's: its width is
    // taken from a larger font.
    CFont wider(MakeFont(30, FW_BOLD));
    m_dc.SelectFont(wider);
    const int widerWidth = Width(u"가");
    // This stores the larger font's width under the key of the bold font, because the measuring
    // uses the font selected now while the entry belongs to the key passed in.
    EXPECT_EQ(widerWidth, GetCharWidthCached(m_dc, boldKey, u'가'));

    m_dc.SelectFont(regular);
    const int regularWidth = Width(u"가");
    // With equal widths, the checks below could not tell the two cache entries apart.
    ASSERT_NE(widerWidth, regularWidth);
    EXPECT_EQ(regularWidth, GetCharWidthCached(m_dc, GetFontKey(m_dc), u'나'));
    m_dc.SelectFont(bold);
    // The bold font is selected, yet the larger font's width comes back: the entry made for one
    // syllable serves another under the same key and is not measured again.
    EXPECT_EQ(widerWidth, GetCharWidthCached(m_dc, GetFontKey(m_dc), u'다'));
    // The fonts above are locals that end with this test, so none of them may stay selected.
    m_dc.SelectFont(m_regular);
}

TEST_F(TextMeasure, StringWidthIsTheSumOfItsCharacters)
{
    const UINT key = GetFontKey(m_dc);
    EXPECT_EQ(Width(u"Hello 세계"), GetStringWidthCached(m_dc, key, u"Hello 세계"));
    EXPECT_EQ(0, GetStringWidthCached(m_dc, key, u""));
    EXPECT_EQ(Width(u"i"), GetCharWidthCached(m_dc, key, u'i'));
}

TEST_F(TextMeasure, FitTextToWidthCutsWithTwoDots)
{
    const CString text(u"abcdefgh");
    const int whole = Width(u"abcdefgh");
    CString out(u"untouched");
    // The text is kept whole only if it is narrower than the width, hence the extra pixel.
    ASSERT_TRUE(FitTextToWidth(m_dc, text, &out, whole + 1));
    EXPECT_EQ(text, out);

    // A shortened text may fill the width exactly: the width of "abc.." gives "abc..", and one
    // pixel less drops the c. The dots are the least that is returned, even for width 0.
    const struct
    {
        int width;
        const WCHAR* fitted;
    } cases[] = {
        {Width(u"abc.."), u"abc.."},
        {Width(u"abc..") - 1, u"ab.."},
        {Width(u"abcdefg.."), u"abcdefg.."},
        {0, u".."},
    };
    for (const auto& example : cases) {
        ASSERT_TRUE(FitTextToWidth(m_dc, text, &out, example.width));
        EXPECT_EQ(CString(example.fitted), out) << example.width;
    }
    // A text exactly as wide as the width is cut.
    ASSERT_TRUE(FitTextToWidth(m_dc, text, &out, whole));
    EXPECT_NE(text, out);
    EXPECT_EQ(CString(u".."), out.Right(2));

    // An empty text or a missing output makes the call fail, and a failed call leaves the output
    // as it was.
    out = u"untouched";
    EXPECT_FALSE(FitTextToWidth(m_dc, CString(), &out, 100));
    EXPECT_FALSE(FitTextToWidth(m_dc, text, nullptr, 100));
    EXPECT_EQ(CString(u"untouched"), out);
}

TEST_F(TextMeasure, FitTextIntoAnyWidthFitsUnlessNotEvenTheDotsDo)
{
    const CString text(u"가나다라마바사 abc");
    // The range starts at the width of the dots because they are returned even where they do not
    // fit. It ends at the full width, where the text is still cut, so each result is strictly
    // narrower than the original.
    for (int width = Width(u".."); width <= Width(text.Str()); width += 7) {
        CString out;
        ASSERT_TRUE(FitTextToWidth(m_dc, text, &out, width));
        EXPECT_LE(Width(out.Str()), width) << width;
        EXPECT_LT(Width(out.Str()), Width(text.Str())) << width;
    }
}

struct SplitCase
{
    const char* name;
    const WCHAR* text;
    const WCHAR* widthOf; // the rectangle is as wide as this text
    int height;
    int lineHeight;
    // When not zero, the last line that fits is shortened with two dots if it cannot show all the
    // remaining text.
    int fitLast;
    std::vector<CString> lines;
};

TEST_F(TextMeasure, SplitTextIntoLinesBreaksAtLineBreaksAndTheWidth)
{
    // The height limits the lines: 48 / 24 leaves room for two. A remainder adds one more line if
    // it is at least the font height of 24: 84 holds two lines of 30 with 24 left, which makes
    // three, while 83 leaves 23 and stays at two.
    const SplitCase cases[] = {
        {"breaks of every kind", u"a\rb\nc\r\nd", u"mmmmmmmmmm", 200, 24, 0, {u"a", u"b", u"c", u"d"}},
        {"a break at the end adds a line", u"ab\r\n", u"mmmmmmmmmm", 200, 24, 0, {u"ab", u""}},
        {"an empty text is one empty line", u"", u"mmmmmmmmmm", 200, 24, 0, {u""}},
        {"the width wraps", u"mmmmmmm", u"mmm", 200, 24, 0, {u"mmm", u"mmm", u"m"}},
        {"only the lines that fit", u"one\r\ntwo\r\nthree", u"mmmmmmmmmm", 48, 24, 0, {u"one", u"two"}},
        {"the last fitting line ends with two dots when text is left",
         u"one\r\ntwo\r\nthree",
         u"mmmmmmmmmm",
         48,
         24,
         1,
         {u"one", u"two.."}},
        {"a rest without a break that fits is whole",
         u"one\r\ntwo",
         u"mmmmmmmmmm",
         48,
         24,
         1,
         {u"one", u"two"}},
        {"one line that fits shows the start", u"mmmmmmmmmm", u"mmm..", 24, 24, 1, {u"mmm.."}},
        {"a remainder of a font height makes one line more",
         u"a\rb\rc\rd",
         u"mmmmmmmmmm",
         84,
         30,
         0,
         {u"a", u"b", u"c"}},
        {"a smaller remainder does not", u"a\rb\rc\rd", u"mmmmmmmmmm", 83, 30, 0, {u"a", u"b"}},
    };
    for (const SplitCase& example : cases) {
        int count = -1;
        const std::vector<CString> lines = Split(Width(example.widthOf), example.height, example.lineHeight,
                                                 example.text, example.fitLast, &count);
        EXPECT_EQ(example.lines, lines) << example.name;
        EXPECT_EQ(static_cast<int>(example.lines.size()), count) << example.name;
    }
}

TEST_F(TextMeasure, SplitTextNeverLoopsOnCharactersWiderThanTheRectangle)
{
    int count = 0;
    // Two pixels are narrower than an m, so each line must still take one character. The rectangle
    // has room for 100000 lines, so its height would not soon end a loop that made no progress.
    EXPECT_EQ((std::vector<CString>{u"m", u"m", u"m"}), Split(2, 100000, 1, u"mmm", 0, &count));
    EXPECT_EQ(3, count);
}

TEST_F(TextMeasure, SplitTextGivesNothingForNoRoom)
{
    int count = -1;
    EXPECT_TRUE(Split(100, 100, 0, u"text", 0, &count).empty());
    EXPECT_EQ(0, count);
    EXPECT_TRUE(Split(100, 100, -24, u"text", 1, &count).empty());
    EXPECT_EQ(0, count);
    // Here the line height is valid, but 10 pixels hold no line of 24 and the remainder is below
    // the font height.
    EXPECT_TRUE(Split(100, 10, 24, u"text", 0, &count).empty());
    EXPECT_EQ(0, count);
}

TEST_F(TextMeasure, SplitLinesKnowWhereTheyStartInTheText)
{
    // Three characters wide and 72 / 24 = 3 lines high, just enough for the whole text, so nothing
    // is shortened although the last line is to be fitted.
    const RECT rect{0, 0, 3 * Width(u"m"), 72};
    std::vector<CTextLine> lines;
    ASSERT_EQ(3, SplitTextIntoLines(m_dc, &rect, 24, u"ab\r\nmmmmm", &lines, 1));
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(0, lines[0].sourceStart);
    EXPECT_EQ(2, lines[0].sourceLength);
    // The line break at positions 2 and 3 belongs to no line, so the second line starts at 4. It
    // takes three characters, and the wrapped rest starts right behind it at 7.
    EXPECT_EQ(4, lines[1].sourceStart);
    EXPECT_EQ(3, lines[1].sourceLength);
    EXPECT_EQ(7, lines[2].sourceStart);
    EXPECT_EQ(2, lines[2].sourceLength);
    EXPECT_EQ(CString(u"mm"), lines[2].text);
}

} // namespace

namespace {

// The window needs no behaviour of its own; it only has to exist for the measurement.
LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(TextMeasure, TextWidthOnAWindowMatchesTheExtentInThatFont)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PlainWindowProc;
    windowClass.lpszClassName = u"TextMeasureWindow";
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowExW(0, u"TextMeasureWindow", u"", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    // A failed class registration shows up here too, since no window can be created from an
    // unknown class.
    ASSERT_NE(nullptr, window);

    m_dc.SelectFont(m_bold);
    const int boldWidth = Width(u"홈뜰 guestbook");
    // With the regular font back in the memory device context, the bold result below can only come
    // from the font passed to GetTextWidth.
    m_dc.SelectFont(m_regular);
    EXPECT_EQ(boldWidth, GetTextWidth(window, m_bold, CString(u"홈뜰 guestbook")));
    EXPECT_EQ(Width(u"홈뜰 guestbook"), GetTextWidth(window, m_regular, CString(u"홈뜰 guestbook")));
    EXPECT_EQ(0, GetTextWidth(window, m_regular, CString()));
    DestroyWindow(window);
}

} // namespace
