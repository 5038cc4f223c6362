// The text models laid out with the program's font at measured widths: wrapping of Korean and
// Latin words, the caret's line and column, the line listener, scrolling by characters and
// password masking. Widths are taken from the font itself, so that a row says "as wide as these
// characters" rather than a number of pixels.
#include "ui/FontTable.h"
#include "ui/LineCountListener.h"
#include "ui/MeasuringDC.h"
#include "ui/MultiLineTextModel.h"
#include "ui/SingleLineTextModel.h"

#include "platform/GdiText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

HFONT Font()
{
    return CFontTable::GetInstance()->GetFont28();
}

// A width just above that of the text: exactly the text fits.
int WidthOf(const std::u16string& text)
{
    CMeasuringDC measuring(Font());
    return measuring.MeasurePrefix(CString(text), static_cast<int>(text.size())).cx + 1;
}

std::vector<std::u16string> LinesOf(const CMultiLineTextModel& model)
{
    std::vector<std::u16string> lines;
    for (int i = 0; i < model.GetLineCount(); ++i) {
        lines.push_back(model.GetLine(i).Str());
    }
    return lines;
}

class CRecordingListener final : public CLineCountListener
{
public:
    virtual ~CRecordingListener() = default;
    void OnLineCountChanged(int caretLine, int caretY) override { m_calls.emplace_back(caretLine, caretY); }
    std::vector<std::pair<int, int>> m_calls;
};

struct CWrapCase
{
    const char* name;
    std::u16string text;
    int width; // pixels
    std::vector<std::u16string> lines;
};

TEST(MultiLineTextModel, WrapsKoreanAndLatinWordsAtMeasuredWidths)
{
    const CWrapCase cases[] = {
        {"korean words", u"홈뜰 이음 방명록", WidthOf(u"홈뜰 이음"), {u"홈뜰 이음", u" 방명록"}},
        {"latin words", u"guest book entry", WidthOf(u"guest book"), {u"guest book", u" entry"}},
        {"mixed", u"홈뜰home", WidthOf(u"홈뜰h"), {u"홈뜰h", u"ome"}},
        {"paragraphs keep their CR LF", u"abc\r\ndef", WidthOf(u"abcdef"), {u"abc\r\n", u"def"}},
        {"a CR LF alone", u"\r\n", WidthOf(u"a"), {u"\r\n", u""}},
        {"empty", u"", WidthOf(u"a"), {u""}},
        {"narrower than a character", u"홈a", 1, {u"홈", u"a"}},
        {"no size yet", u"ab", 0, {u"a", u"b"}},
    };
    for (const CWrapCase& row : cases) {
        CMultiLineTextModel model;
        model.SetFont(Font());
        const RECT rect{0, 0, row.width, 100};
        model.SetRect(&rect);
        model.SetText(row.text.c_str());
        model.Recalc();
        EXPECT_EQ(LinesOf(model), row.lines) << row.name;
        std::size_t total = 0;
        for (const std::u16string& line : row.lines) {
            total += line.size();
        }
        EXPECT_EQ(total, row.text.size()) << row.name;
    }
}

TEST(MultiLineTextModel, PlacesTheCaretAndTellsTheListenerItsLineWithThePreviousY)
{
    struct CCaretCase
    {
        int caret;
        int line;
        int column;
    };
    // "홈뜰" and "이음" wrap apart; "ab" is a paragraph of its own after a CR LF.
    const CCaretCase cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 1, 1},
                                {5, 1, 3}, {6, 2, 0}, {8, 2, 2}, {99, 2, 2}};
    CRecordingListener listener;
    CMultiLineTextModel model;
    model.SetFont(Font());
    model.SetLineSpacing(36);
    const RECT rect{0, 0, WidthOf(u"이음"), 400};
    model.SetRect(&rect);
    model.SetText(u"홈뜰이음\r\nab");
    model.SetLineListener(&listener);
    int previousY = 0;
    for (const CCaretCase& row : cases) {
        model.SetCaret(row.caret, 0);
        model.Recalc();
        EXPECT_EQ(model.GetCaretLine(), row.line) << row.caret;
        EXPECT_EQ(model.GetCaretColumn(), row.column) << row.caret;
        ASSERT_FALSE(listener.m_calls.empty());
        EXPECT_EQ(listener.m_calls.back(), std::make_pair(row.line + 1, previousY)) << row.caret;
        previousY = model.GetCaretY();
    }
    CMeasuringDC measuring(Font());
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(measuring, &metrics);
    EXPECT_EQ(model.GetCaretY(), 2 * (metrics.tmHeight + 36));
}

TEST(MultiLineTextModel, CompositionAtTheCaretIsMeasuredIntoTheCaretBlock)
{
    CMultiLineTextModel model;
    model.SetFont(Font());
    const RECT rect{0, 0, 400, 400};
    model.SetRect(&rect);
    model.SetText(u"홈뜰");
    model.SetCaret(1, 1);
    model.Recalc();
    EXPECT_EQ(model.GetCompositionText(), CString(u"뜰"));
    EXPECT_EQ(model.GetCaretX(), WidthOf(u"홈") - 1);
    EXPECT_EQ(model.GetCaretWidth(), WidthOf(u"뜰") - 1);
    model.SetCaret(2, 0);
    model.Recalc();
    EXPECT_TRUE(model.GetCompositionText().IsEmpty());
    EXPECT_EQ(model.GetCaretWidth(), CTextModel::kCaretWidth);
}

TEST(SingleLineTextModel, ScrollsByCharactersAndNeverLeavesTheCaretLeftOfTheWindow)
{
    struct CScrollCase
    {
        int caret;
        int firstVisible;
    };
    // Ten characters fit. Moving right advances by 3 until the end touches the right edge; moving
    // left onto the first visible character goes back by 2, and a far jump goes to the caret.
    const CScrollCase moves[] = {{5, 0},   {10, 0}, {11, 3}, {14, 6}, {20, 10},
                                 {12, 10}, {10, 8}, {2, 2},  {0, 0}};
    CSingleLineTextModel model;
    model.SetFont(Font());
    const RECT rect{0, 0, WidthOf(std::u16string(10, u'a')), 40};
    model.SetRect(&rect);
    const std::u16string text(20, u'a');
    model.SetText(text.c_str());
    for (const CScrollCase& row : moves) {
        model.SetCaret(row.caret, 0);
        model.Recalc();
        EXPECT_EQ(model.GetFirstVisible(), row.firstVisible) << row.caret;
        EXPECT_GE(model.GetCaretX(), 0) << row.caret;
        EXPECT_LE(model.GetVisibleText().GetLength(), 10) << row.caret;
    }
}

TEST(SingleLineTextModel, MasksPasswordsButTheCharacterBeforeTheCaret)
{
    struct CMaskCase
    {
        int caret;
        std::u16string shown;
    };
    const CMaskCase cases[] = {{5, u"●●●●e"}, {3, u"●●c●●"}, {0, u"●●●●●"}};
    CSingleLineTextModel model;
    model.SetFont(Font());
    model.SetPasswordMode(true);
    const RECT rect{0, 0, 400, 40};
    model.SetRect(&rect);
    model.SetText(u"abcde");
    // The member types into the field.
    model.SetFocused(true);
    for (const CMaskCase& row : cases) {
        model.SetCaret(row.caret, 0);
        model.Recalc();
        EXPECT_EQ(model.GetVisibleText(), CString(row.shown)) << row.caret;
        EXPECT_EQ(model.GetText(), CString(u"abcde"));
    }
    // Without the focus no character shows.
    model.SetFocused(false);
    model.SetCaret(5, 0);
    model.Recalc();
    EXPECT_EQ(model.GetVisibleText(), CString(u"●●●●●"));
    model.SetDisplayText(u"xyz");
    EXPECT_EQ(model.GetVisibleText(), CString(u"●●●"));
}

TEST(TextModel, CopiesOfTheOtherKindKeepTheTextAndCaretButNotTheListenerOrFormat)
{
    CRecordingListener listener;
    CMultiLineTextModel multi;
    multi.SetText(u"홈뜰");
    multi.SetPlaceholder(u"터치하세요");
    multi.SetCaret(1, 1);
    multi.SetFormat(DT_CENTER);
    multi.SetLineListener(&listener);
    CSingleLineTextModel single(multi);
    EXPECT_EQ(single.GetText(), CString(u"홈뜰"));
    EXPECT_EQ(single.GetPlaceholder(), CString(u"터치하세요"));
    EXPECT_EQ(single.GetCaretIndex(), 1);
    EXPECT_EQ(single.GetCompositionLength(), 1);
    EXPECT_EQ(single.GetLineListener(), nullptr);
    EXPECT_FALSE(single.IsMultiLine());
}

} // namespace
