// The checks of what another program hands over, and the split of its fields.
#include "shell/LaunchText.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A text with the two verdicts expected for it. They are separate because a name may hold
// characters that an id may not.
struct TextRow
{
    std::u16string text;
    bool id;
    bool name;
};

// GoogleTest finds this overload by the argument's type and uses it to show the parameter, so a
// failing row is listed by its text.
void PrintTo(const TextRow& row, std::ostream* out)
{
    *out << testing::PrintToString(row.text);
}

class LaunchTextCheck : public testing::TestWithParam<TextRow>
{};

TEST_P(LaunchTextCheck, AcceptsIdsAndNamesOnly)
{
    const TextRow& row = GetParam();
    EXPECT_EQ(IsLaunchId(CString(row.text)), row.id) << ToUtf8(row.text);
    EXPECT_EQ(IsLaunchName(CString(row.text)), row.name) << ToUtf8(row.text);
}

// An id needs at least one character, while an empty name passes. Both stop at 64 units, with 65
// refused. A surrogate is judged with its neighbour: the pair D83D DE00 passes as a name, but D800
// alone does not.
INSTANTIATE_TEST_SUITE_P(
    Texts, LaunchTextCheck,
    testing::Values(
        TextRow{u"minji", true, true}, TextRow{u"a_b-9", true, true}, TextRow{u"12345678", true, true},
        TextRow{u"", false, true}, TextRow{u"김민지", false, true}, TextRow{u"a b", false, true},
        // What would change a request's path or line.
        TextRow{u"a/b", false, true}, TextRow{u"..", false, true}, TextRow{u"a?x=1", false, true},
        TextRow{u"a#b", false, true}, TextRow{u"a%2Fb", false, true}, TextRow{u"a&b", false, true},
        TextRow{u"a\r\nHost: x", false, false}, TextRow{u"a\tb", false, false},
        // Not in the encoding it claimed: a replacement character, a lone surrogate.
        TextRow{u"a\uFFFDb", false, false}, TextRow{std::u16string(1, char16_t(0xD800)), false, false},
        TextRow{std::u16string{char16_t(0xD83D), char16_t(0xDE00)}, false, true},
        TextRow{std::u16string(64, u'a'), true, true}, TextRow{std::u16string(65, u'a'), false, false}));

// A text and its pieces in order. An empty list means that no piece at all is expected, not one
// empty piece.
struct SplitRow
{
    std::u16string text;
    std::vector<std::u16string> pieces;
};

void PrintTo(const SplitRow& row, std::ostream* out)
{
    *out << testing::PrintToString(row.text);
}

class LaunchFieldSplit : public testing::TestWithParam<SplitRow>
{};

TEST_P(LaunchFieldSplit, KeepsEmptyPiecesAndAFinalSeparator)
{
    const SplitRow& row = GetParam();
    const CSimpleArray<CString> pieces = SplitLaunchField(CString(row.text), u'|');
    // Has to be an ASSERT, because the loop below uses the index of each piece found to read the
    // expected list.
    ASSERT_EQ(pieces.GetSize(), static_cast<int>(row.pieces.size())) << ToUtf8(row.text);
    for (int i = 0; i < pieces.GetSize(); ++i) {
        EXPECT_EQ(pieces[i], CString(row.pieces[static_cast<std::size_t>(i)])) << i;
    }
}

// A separator at the very end does not split; it stays in the last piece. "a||" is cut at the
// first bar, and the second, now final, is kept, which gives "a" and "|". In "a||b" neither bar is
// final, so an empty piece lies between them.
INSTANTIATE_TEST_SUITE_P(Texts, LaunchFieldSplit,
                         testing::Values(SplitRow{u"", {}}, SplitRow{u"a", {u"a"}},
                                         SplitRow{u"a|b", {u"a", u"b"}}, SplitRow{u"a||b", {u"a", u"", u"b"}},
                                         SplitRow{u"|a", {u"", u"a"}}, SplitRow{u"a|b|", {u"a", u"b|"}},
                                         SplitRow{u"a||", {u"a", u"|"}},
                                         SplitRow{u"홍길동|김", {u"홍길동", u"김"}}));

} // namespace
