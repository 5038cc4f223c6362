// Labels (background, aligned pictures, text cut with "..", the text-off flag, glyph runs, height
// fitting), text measuring and wrapping by width, and the title bar over a screen.
#include "ui/harness/LoggedPage.h"
#include "ui/harness/SolidImages.h"
#include "ui/harness/UiTestWindow.h"

#include "shell/ImageResourceStore.h"
#include "ui/FontTable.h"
#include "ui/Label.h"
#include "ui/TextMeasure.h"
#include "ui/TextStyle.h"
#include "ui/TextWrapping.h"
#include "ui/TitleBar.h"

#include "platform/Paint.h"
#include "platform/TestDriver.h"

#include "support/Printers.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Added to a row of the screen to get the row the driver taps: row 30 of the title bar is tapped
// at 82.
constexpr int kTop = 52;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr UINT kLeftSingleLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

std::string Describe(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
           "," + std::to_string(rect.bottom);
}

// Text is measured on a device context of the main window, so every test has one.
class LabelTest : public testing::Test
{
protected:
    // Fetched from the table on each call; the tests don't delete it.
    static HFONT Font24() { return CFontTable::GetInstance()->GetFont24(); }

    // The width of the text in the font, measured as the program measures it.
    static int Extent(HFONT font, const CString& text)
    {
        HWND window = GetMainWindow();
        HDC dc = ::GetDC(window);
        // The width depends on the font selected at the time of the measure; the previous font
        // goes back in before the context is released.
        const HGDIOBJ previous = ::SelectObject(dc, font);
        SIZE size{};
        ::GetTextExtentExPointW(dc, text, text.GetLength(), 0, nullptr, nullptr, &size);
        ::SelectObject(dc, previous);
        ::ReleaseDC(window, dc);
        return size.cx;
    }

    // Copies the items in order, so that a whole list can be compared in one check.
    static std::vector<CString> ToVector(const CSimpleArray<CString>& array)
    {
        std::vector<CString> items;
        for (int i = 0; i < array.GetSize(); ++i) {
            items.push_back(array[i]);
        }
        return items;
    }

    // Compares up to, but not including, the right and bottom edges, and stops at the first
    // difference.
    static bool SamePixels(CTestSurface& one, CTestSurface& other, const RECT& area)
    {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (one.GetPixel(x, y) != other.GetPixel(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Counting every pixel of an area shows more than a few samples: a count equal to width times
    // height means that nothing else was drawn there.
    static int CountPixels(CTestSurface& surface, const RECT& area, COLORREF color)
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                count += surface.GetPixel(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }

    // Declared first and so destroyed last: the window and its pages live wholly within the
    // driver's lifetime.
    platform::CTestDriver m_driver;
    std::vector<std::string> m_log; // written by the pages, until the window deletes them
    CUiTestWindow m_window;
};

TEST_F(LabelTest, CountFittingCharsNeedsStrictlyLessThanTheWidthAndMayGiveNone)
{
    HWND window = GetMainWindow();
    HDC dc = ::GetDC(window);
    const HGDIOBJ previous = ::SelectObject(dc, Font24());
    const CString text(u"홈뜰 abc");
    // The limit is taken from a measure, not written as a number, so the checks on both sides of
    // it hold whatever the font's metrics are.
    const int two = Extent(Font24(), text.Left(2));
    EXPECT_EQ(CountFittingChars(dc, text, two), 1);     // exactly two characters wide: one fits
    EXPECT_EQ(CountFittingChars(dc, text, two + 1), 2); // one pixel more: two fit
    EXPECT_EQ(CountFittingChars(dc, text, 10000), text.GetLength());
    EXPECT_EQ(CountFittingChars(dc, text, 1), 0);
    EXPECT_EQ(CountFittingChars(dc, CString(), 100), 0);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
}

TEST_F(LabelTest, WrappingTakesAtLeastOneCharacterAPiece)
{
    const CString text(u"가나다라마");
    // No character is narrower than one pixel, yet each line takes one, so wrapping moves on even
    // where nothing fits: five characters give five lines.
    EXPECT_EQ(CountWrappedLines(Font24(), text, 1), 5);
    EXPECT_EQ(CountWrappedLines(Font24(), text, 10000), 1);
    // Two characters and a pixel: pieces of two, two and one.
    EXPECT_EQ(CountWrappedLines(Font24(), text, Extent(Font24(), text.Left(2)) + 1), 3);
    EXPECT_EQ(CountWrappedLines(Font24(), CString(), 100), 0);
    EXPECT_EQ(MeasureTextWidth(Font24(), text), Extent(Font24(), text));
    EXPECT_GT(MeasureTextWidth(Font24(), text), MeasureTextWidth(Font24(), text.Left(4)));
}

// The largest n whose first n characters measure less than the width, from one measure of the
// whole text.
int MeasureWholeRest(HDC dc, const CString& rest, int width)
{
    // One entry for each UTF-16 unit: extents[n - 1] is the width of the first n. Without a
    // pointer for the fitting count, the call ignores its maximum width of 0 and fills them all.
    std::vector<int> extents(static_cast<std::size_t>(rest.GetLength()));
    SIZE size{};
    ::GetTextExtentExPointW(dc, rest, rest.GetLength(), 0, nullptr, extents.data(), &size);
    int n = rest.GetLength();
    // Goes back from the whole text while the width is reached or passed. With extents 10, 20 and
    // 30 and a width of 20, the entries 30 and 20 are dropped and 1 is left. An empty rest gives 0
    // without reading an entry.
    while (n > 0 && extents[static_cast<std::size_t>(n - 1)] >= width) {
        --n;
    }
    return n;
}

// Counting from a place in a long text gives what measuring the whole rest of it gives, wherever
// the lines end: on a character that fills a line exactly, on either half of a surrogate pair, at
// widths that take a few characters, a line of the screen, or more than a first measure holds.
TEST_F(LabelTest, CountingFromAPlaceInALongTextGivesWhatMeasuringTheWholeRestGives)
{
    std::u16string pieces;
    // The piece has 13 units, the emoji counting as two, and 0 to 6 more follow it, so the repeats
    // don't line up with a fixed step and line ends fall at changing places.
    for (int i = 0; i < 60; ++i) {
        pieces += u"방명록 entry 😀 ";
        pieces += std::u16string(static_cast<std::size_t>(i % 7), u'가');
    }
    const CString text(pieces.c_str());
    HWND window = GetMainWindow();
    HDC dc = ::GetDC(window);
    const HGDIOBJ previous = ::SelectObject(dc, Font24());
    const int exact = Extent(Font24(), text.Mid(3, 70));
    for (const int width : {1, 30, 430, exact, exact + 1, 3000, 100000}) {
        // The text is 60 * 13 + 174 = 954 units long, so steps of 11 give 87 starting places for
        // each width.
        for (int start = 0; start < text.GetLength(); start += 11) {
            EXPECT_EQ(CountFittingCharsFrom(dc, text, start, width),
                      MeasureWholeRest(dc, text.Mid(start), width))
                << "width " << width << " from " << start;
        }
    }
    // Starting at the very end is allowed and leaves nothing to count.
    EXPECT_EQ(CountFittingCharsFrom(dc, text, text.GetLength(), 430), 0);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);

    // The lines of the whole text are the pieces each measure gives, and put together give it back.
    CSimpleArray<CString> lines;
    const int count = WrapTextLines(Font24(), text, 430, &lines);
    CString joined;
    for (int i = 0; i < count; ++i) {
        // A line may reach the width only if its single character is already too wide, which 430
        // pixels rules out here.
        EXPECT_LT(Extent(Font24(), lines[i]), 430) << i;
        joined += lines[i];
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(count, CountWrappedLines(Font24(), text, 430));
}

// A text and the paragraphs it must give, with the breaks still in them.
struct CBreakCase
{
    const char16_t* text;
    std::vector<CString> paragraphs;
};

TEST_F(LabelTest, SplitTextAtBreaksKeepsEachBreakWithItsParagraph)
{
    // Only a carriage return followed by a line feed ends a paragraph; a lone line feed stays
    // inside it. A break at the very end leaves one more paragraph, which is empty.
    const CBreakCase cases[] = {
        {u"하나", {CString(u"하나")}},
        {u"one\r\ntwo", {CString(u"one\r\n"), CString(u"two")}},
        {u"a\r\n\r\nb", {CString(u"a\r\n"), CString(u"\r\n"), CString(u"b")}},
        {u"a\r\n", {CString(u"a\r\n"), CString()}},
        {u"lone\nfeed", {CString(u"lone\nfeed")}},
    };
    for (const CBreakCase& item : cases) {
        CSimpleArray<CString> paragraphs;
        // The function adds to the array and does not empty it, so an entry that is already there
        // must come first in the result.
        paragraphs.Add(CString(u"kept"));
        SplitTextAtBreaks(CString(item.text), &paragraphs);
        std::vector<CString> expected{CString(u"kept")};
        expected.insert(expected.end(), item.paragraphs.begin(), item.paragraphs.end());
        EXPECT_EQ(ToVector(paragraphs), expected) << ToUtf8(item.text);
    }
}

TEST_F(LabelTest, WrapTextLinesGivesEveryParagraphItsPiecesAndItsBreakBack)
{
    CSimpleArray<CString> lines;
    // Unlike SplitTextAtBreaks, WrapTextLines replaces what the array holds: this entry is gone
    // after the first call, and the three lines of the first call are gone after the second.
    lines.Add(CString(u"old"));
    EXPECT_EQ(WrapTextLines(Font24(), CString(u"첫째\r\n\r\n셋째"), 10000, &lines), 3);
    EXPECT_EQ(ToVector(lines),
              (std::vector<CString>{CString(u"첫째\r\n"), CString(u"\r\n"), CString(u"셋째")}));

    // A paragraph wider than the width falls into pieces; the break goes back on its last one.
    const int width = Extent(Font24(), CString(u"가나")) + 1;
    EXPECT_EQ(WrapTextLines(Font24(), CString(u"가나다라마\r\n바"), width, &lines), 4);
    EXPECT_EQ(ToVector(lines),
              (std::vector<CString>{CString(u"가나"), CString(u"다라"), CString(u"마\r\n"), CString(u"바")}));
}

TEST_F(LabelTest, AnOpaqueLabelFillsItsClipAndATransparentOneLeavesWhatIsBehind)
{
    CTestSurface surface(200, 100, kWhite);
    CLabel label;
    label.Create(1, 0, 0, 100, 50);
    label.m_backgroundColor = kBlue;
    // Painted at (10, 5), the label covers x 10 to 110 and y 5 to 55. The clip lies inside that,
    // so a fill by the label's own bounds would colour pixels outside it.
    const RECT clip{20, 10, 60, 40};
    label.Paint(surface.GetDC(), &clip, 10, 5);
    EXPECT_EQ(CountPixels(surface, clip, kBlue), 40 * 30);
    EXPECT_EQ(surface.GetPixel(19, 10), kWhite); // only the clip is filled
    EXPECT_EQ(surface.GetPixel(60, 39), kWhite);

    // A fresh surface, since the first one already holds the blue fill.
    CTestSurface behind(200, 100, kWhite);
    label.m_transparent = 1;
    label.Paint(behind.GetDC(), &clip, 10, 5);
    EXPECT_EQ(CountPixels(behind, RECT{0, 0, 200, 100}, kWhite), 200 * 100);
}

struct CAlignCase
{
    int flags;
    POINT at; // the picture's top-left for a label painted at (10, 10)
};

TEST_F(LabelTest, APictureIsAlignedInsideTheLabelEvenWhenOnlyPartOfItIsPainted)
{
    const std::unique_ptr<CImage> picture = MakeSolidImage(20, 10, kRed);
    // The label is 100 by 50 and the picture 20 by 10. Centred, it starts at 10 + (100 - 20) / 2 =
    // 50 and 10 + (50 - 10) / 2 = 30; at the far edges, at 10 + 100 - 20 = 90 and 10 + 50 - 10 =
    // 50.
    const CAlignCase cases[] = {
        {0, {10, 10}},
        {LABEL_ALIGN_HCENTER, {50, 10}},
        {LABEL_ALIGN_RIGHT, {90, 10}},
        {LABEL_ALIGN_VCENTER, {10, 30}},
        {LABEL_ALIGN_BOTTOM, {10, 50}},
        {LABEL_ALIGN_HCENTER | LABEL_ALIGN_VCENTER, {50, 30}},
        {LABEL_ALIGN_RIGHT | LABEL_ALIGN_BOTTOM, {90, 50}},
    };
    CLabel label;
    label.Create(1, 0, 0, 100, 50);
    label.SetImage(picture.get());
    // The second clip ends at y 35 while the label goes on to 60. The place must still come from
    // the label: centred in the clip, the picture would start at 10 + (25 - 10) / 2 = 17 and not
    // at 30.
    for (const RECT& clip : {RECT{10, 10, 110, 60}, RECT{10, 10, 110, 35}}) {
        for (const CAlignCase& item : cases) {
            CTestSurface surface(200, 100, kWhite);
            label.m_imageAlign = item.flags;
            label.Paint(surface.GetDC(), &clip, 10, 10);
            const RECT drawn{item.at.x, item.at.y, item.at.x + 20, item.at.y + 10};
            // All 20 * 10 pixels are expected with either clip, even at the bottom, where the
            // picture covers rows 50 to 59 below the shorter clip. The count over the whole
            // surface then shows that no red lies elsewhere.
            EXPECT_EQ(CountPixels(surface, drawn, kRed), 200) << item.flags << " clip bottom " << clip.bottom;
            EXPECT_EQ(CountPixels(surface, RECT{0, 0, 200, 100}, kRed), 200) << item.flags;
        }
    }
}

TEST_F(LabelTest, TheEllipsisCutsTheTextToTheWidthWithTwoDots)
{
    const CString text(u"아주 긴 제목이 이 라벨에는 다 들어가지 않습니다");
    CLabel label;
    label.Create(1, 0, 0, 150, 40);
    label.m_marginLeft = 5;
    label.m_marginRight = 5;
    label.m_text = text;
    // Of the four numbers at the end, the first turns on the cut with two dots and the second,
    // used in the next test, turns the text off.
    label.SetStyle(Font24(), RGB(0, 0, 0), kLeftSingleLine, 1, 0, 0, 0);
    const RECT whole{0, 0, 150, 40};
    CTestSurface painted(150, 40, kWhite);
    label.Paint(painted.GetDC(), &whole, 0, 0);

    // What the label should show: the text cut to 140 pixels, drawn in its area within the margins.
    CTestSurface expected(150, 40, kWhite);
    CDC* dc = expected.GetDC();
    // The comparison is pixel by pixel, so the fill, font, colours and format must all be the ones
    // the label uses.
    dc->FillSolidRect(&whole, label.m_backgroundColor);
    const HFONT previous = dc->SelectFont(Font24());
    CString shown;
    FitTextToWidth(*dc, text, &shown, 140);
    // Makes sure that the text really is too long; a text that fits would be drawn alike with and
    // without the flag.
    ASSERT_EQ(shown.Right(2), CString(u".."));
    dc->SetTextColor(RGB(0, 0, 0));
    dc->SetBkColor(label.m_backgroundColor);
    RECT area{5, 0, 145, 40};
    dc->DrawText(shown, shown.GetLength(), &area, kLeftSingleLine);
    dc->SelectFont(previous);
    EXPECT_TRUE(SamePixels(painted, expected, whole));

    // Without the flag the label draws the whole text, which looks different.
    label.SetStyle(Font24(), RGB(0, 0, 0), kLeftSingleLine, 0, 0, 0, 0);
    CTestSurface uncut(150, 40, kWhite);
    label.Paint(uncut.GetDC(), &whole, 0, 0);
    EXPECT_FALSE(SamePixels(uncut, expected, whole));
}

TEST_F(LabelTest, TheTextOffFlagLeavesOnlyTheBackground)
{
    CLabel label;
    label.Create(1, 0, 0, 120, 40);
    label.m_backgroundColor = kBlue;
    label.m_text = CString(u"보이지 않는 글");
    const RECT whole{0, 0, 120, 40};
    label.SetStyle(Font24(), kWhite, kLeftSingleLine, 0, 1, 0, 0);
    CTestSurface off(120, 40, kWhite);
    label.Paint(off.GetDC(), &whole, 0, 0);
    // A single pixel of text would bring the count below 4800.
    EXPECT_EQ(CountPixels(off, whole, kBlue), 120 * 40);

    label.SetStyle(Font24(), kWhite, kLeftSingleLine, 0, 0, 0, 0);
    CTestSurface on(120, 40, kWhite);
    label.Paint(on.GetDC(), &whole, 0, 0);
    // The same label with the flag off does draw white over the blue, so it was the flag, and not
    // a missing text or font, that left the first picture plain.
    EXPECT_LT(CountPixels(on, whole, kBlue), 120 * 40);
}

TEST_F(LabelTest, GlyphRunsFlowLeftToRightAndStartANewLineWhenTheWidthIsFull)
{
    const COLORREF colors[] = {kRed, RGB(0, 255, 0), kBlue};
    // Declared before the label, as the style is, so that both outlive the label that points to
    // them. The vector owns the pictures; the runs hold plain pointers.
    std::vector<std::unique_ptr<CImage>> pictures;
    CTextStyle style;
    style.Set(RGB(0, 0, 0), DT_LEFT, false, 20);
    CLabel label;
    label.Create(1, 0, 0, 70, 60);
    label.m_transparent = 1;
    label.SetTextStyle(&style);
    for (COLORREF color : colors) {
        pictures.push_back(MakeSolidImage(30, 20, color));
        // Handed to the label with AddRun and not deleted by the test.
        auto* run = new CGlyphRun;
        run->m_image = pictures.back().get();
        run->m_width = 30;
        label.AddRun(run);
    }
    CTestSurface surface(100, 100, kWhite);
    const RECT whole{10, 10, 80, 70};
    label.Paint(surface.GetDC(), &whole, 10, 10);
    EXPECT_EQ(surface.GetPixel(10, 10), kRed);
    EXPECT_EQ(surface.GetPixel(40, 10), RGB(0, 255, 0));
    EXPECT_EQ(surface.GetPixel(10, 30), kBlue); // 30 + 30 + 30 > 70: one line lower
    // Two runs end at 10 + 60 = 70, and the 10 pixels left in the row stay empty, since a run is
    // not split.
    EXPECT_EQ(surface.GetPixel(70, 10), kWhite);
}

TEST_F(LabelTest, FitHeightMeasuresTheTextOrTheRunsAndAddsTheMargins)
{
    const CString text(u"여러 줄로 나뉘는 꽤 긴 글입니다. 라벨의 폭에 맞춰 줄이 바뀝니다.");
    CTextStyle style;
    style.Set(RGB(0, 0, 0), DT_LEFT | DT_WORDBREAK, false, 30);
    CLabel label;
    label.Create(1, 0, 40, 200, 10);
    label.m_text = text;
    label.m_marginLeft = 4;
    label.m_marginRight = 6;
    label.m_marginTop = 3;
    label.m_marginBottom = 7;
    label.SetTextStyle(&style);
    label.FitHeight();

    HWND window = GetMainWindow();
    HDC dc = ::GetDC(window);
    const HGDIOBJ previous = ::SelectObject(dc, Font24());
    // 190 is the label's width of 200 less the side margins of 4 and 6.
    const int styled = style.MeasureHeight(dc, 190, text);
    // With DT_CALCRECT nothing is drawn: the call sets the bottom of the rectangle to the height
    // the text needs at this width.
    RECT measured{0, 0, 190, 0};
    ::DrawTextW(dc, text, text.GetLength(), &measured, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
    ::SelectObject(dc, previous);
    ::ReleaseDC(window, dc);
    ASSERT_GT(styled, 30); // more than one line
    EXPECT_EQ(label.m_rect.top, 40);
    // The 10 is the top margin of 3 plus the bottom margin of 7. The top stays at 40, so the label
    // grows downwards from its height of 10.
    EXPECT_EQ(label.GetHeight(), styled + 10);

    // Without a style the label's own format measures the text instead of failing.
    label.SetTextStyle(nullptr);
    label.SetStyle(Font24(), RGB(0, 0, 0), DT_LEFT | DT_WORDBREAK, 0, 0, 0, 0);
    label.FitHeight();
    EXPECT_EQ(label.GetHeight(), measured.bottom + 10);

    // With neither text nor runs the height is 0, without the margins. One run, even without a
    // picture, is enough to bring in the stored block height: 44 + 3 + 7 = 54.
    label.m_text.Empty();
    label.FitHeight();
    EXPECT_EQ(label.GetHeight(), 0);
    label.m_runBlockHeight = 44;
    label.AddRun(new CGlyphRun);
    label.FitHeight();
    EXPECT_EQ(label.GetHeight(), 54);
}

// A screen that records what its children tell it.
class CCommandScreen : public CLoggedPage
{
public:
    explicit CCommandScreen(std::vector<std::string>& log) : CLoggedPage("titled", log) {}
    void OnCommand(CControl* /*sender*/, int code, std::intptr_t /*a*/, std::intptr_t /*b*/) override
    {
        m_codes.push_back(code);
    }
    // Stays empty in the tests below, which shows that the bar reports a press through m_pressed
    // and not as a command to its screen.
    std::vector<int> m_codes;
};

// Adds an open resource store, from which the bar takes its pictures, and a shown screen on which
// the bar can be tapped.
class TitleBarTest : public LabelTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CImageResourceStore::GetInstance()->Open(ORIVO_RESOURCE_FILE));
        m_screen = new CCommandScreen(m_log);
        m_window.Manager().OpenScreen(m_screen, nullptr);
        m_driver.PumpUntilIdle();
    }
    // The bar is a member of this class and is destroyed before the window in the base class,
    // whose manager owns the screen. It must leave the screen first, or the screen would keep a
    // pointer to a destroyed child. Tests that don't add the bar have no parent to leave.
    void TearDown() override
    {
        if (m_bar.m_parent != nullptr) {
            m_screen->RemoveChild(&m_bar);
        }
        CImageResourceStore::DeleteInstance();
    }

    CTitleBar m_bar;
    CCommandScreen* m_screen = nullptr; // owned by the manager
};

TEST_F(TitleBarTest, SetupPlacesTheBarTheButtonsAndTheTitle)
{
    // The first id of a pair is the normal picture and the second the pressed one: 22 is checked
    // below as the left button's normal image and 25 as the right one's pressed image.
    const CImagePair left{22, 23};
    const CImagePair right{24, 25};
    ASSERT_TRUE(m_bar.Setup(30, u"제목", &left, &right));
    EXPECT_EQ(m_bar.m_id, 30);
    EXPECT_EQ(Describe(m_bar.m_rect), Describe(RECT{0, 0, 480, 72}));
    EXPECT_EQ(m_bar.GetChildCount(), 3);
    EXPECT_EQ(m_bar.FindChild(2), &m_bar.m_leftButton);
    // The two buttons mirror each other in the 480 pixel bar: 14 pixels are free on the left and
    // 480 - 466 = 14 on the right, and the title leaves 100 on either side.
    EXPECT_EQ(Describe(m_bar.m_leftButton.m_rect), Describe(RECT{14, 9, 95, 61}));
    EXPECT_EQ(m_bar.FindChild(3), &m_bar.m_rightButton);
    EXPECT_EQ(Describe(m_bar.m_rightButton.m_rect), Describe(RECT{385, 9, 466, 61}));
    EXPECT_EQ(m_bar.FindChild(4), &m_bar.m_title);
    EXPECT_EQ(Describe(m_bar.m_title.m_rect), Describe(RECT{100, 17, 380, 52}));
    EXPECT_EQ(m_bar.m_title.m_text, CString(u"제목"));
    EXPECT_EQ(m_bar.m_title.m_textColor, static_cast<COLORREF>(0xF5F5F8));
    EXPECT_EQ(m_bar.m_title.m_format, static_cast<UINT>(37));
    EXPECT_EQ(m_bar.m_title.m_ellipsis, 1);
    EXPECT_EQ(m_bar.m_title.m_transparent, 1);
    EXPECT_EQ(m_bar.m_title.m_font, CFontTable::GetInstance()->GetFont32());
    EXPECT_EQ(m_bar.m_leftButton.m_visible, 1);
    EXPECT_EQ(m_bar.m_rightButton.m_visible, 1);
    // This compares pointers, so the store has to give the same object again for the same id and
    // colour.
    EXPECT_EQ(m_bar.m_leftButton.m_normalImage,
              CImageResourceStore::GetInstance()->GetImage(22, kUndecodedColor));
    EXPECT_EQ(m_bar.m_rightButton.m_pressedImage,
              CImageResourceStore::GetInstance()->GetImage(25, kUndecodedColor));

    // A null title gives an empty text, and a null pair hides its button; Setup still succeeds.
    CTitleBar untitled;
    ASSERT_TRUE(untitled.Setup(31, nullptr, nullptr, nullptr));
    EXPECT_TRUE(untitled.m_title.m_text.IsEmpty());
    EXPECT_EQ(untitled.m_leftButton.m_visible, 0);
}

TEST_F(TitleBarTest, AButtonLeftOutAtSetupStaysHiddenUntilShown)
{
    const CImagePair left{22, 23};
    ASSERT_TRUE(m_bar.Setup(30, u"제목", &left, nullptr));
    EXPECT_EQ(m_bar.m_rightButton.m_visible, 0);
    const CImagePair right{24, 25};
    // New pictures alone don't show a hidden button; only the call to ShowRightButton does.
    m_bar.SetButtonImages(nullptr, &right);
    EXPECT_EQ(m_bar.m_rightButton.m_visible, 0);
    EXPECT_NE(m_bar.m_rightButton.m_normalImage, nullptr);
    m_bar.ShowRightButton(true);
    EXPECT_EQ(m_bar.m_rightButton.m_visible, 1);
}

TEST_F(TitleBarTest, TheButtonsPressTheirCodesOneForLeftAndTwoForRight)
{
    const CImagePair left{22, 23};
    const CImagePair right{24, 25};
    ASSERT_TRUE(m_bar.Setup(30, u"제목", &left, &right));
    std::vector<int> pressed;
    // The function refers to a local vector, so it may run only while this test does; the Clear
    // further down takes it away.
    m_bar.m_pressed.Set([&pressed](ETitleBarCode code) { pressed.push_back(code); });
    m_screen->AddChild(&m_bar);
    // By the rectangles checked above, x 50 lies in the left button (14 to 95), 420 in the right
    // one (385 to 466) and 240 in the title (100 to 380); row 30 is inside all three.
    m_driver.Tap(50, kTop + 30);  // the left button
    m_driver.Tap(420, kTop + 30); // the right button
    m_driver.Tap(240, kTop + 30); // the title takes no pen
    m_driver.PumpUntilIdle();
    EXPECT_EQ(pressed, (std::vector<int>{TITLEBAR_LEFT, TITLEBAR_RIGHT}));
    EXPECT_TRUE(m_screen->m_codes.empty()) << "the screen hears nothing";

    // A hidden button takes no pen; a bar whose owner set no function does nothing.
    m_bar.ShowRightButton(false);
    m_driver.Tap(420, kTop + 30);
    m_driver.PumpUntilIdle();
    // Still the two presses from before: neither the hidden button nor, after Clear, the visible
    // one adds to them.
    EXPECT_EQ(pressed.size(), 2u);
    m_bar.m_pressed.Clear();
    m_driver.Tap(50, kTop + 30);
    m_driver.PumpUntilIdle();
    EXPECT_EQ(pressed.size(), 2u);
    EXPECT_TRUE(m_screen->m_codes.empty());
}

} // namespace
