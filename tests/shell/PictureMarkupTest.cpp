// Splitting diary contents and blog post bodies at their picture markers, in both readings of a
// "{{{" that nothing closes.
#include "shell/PictureMarkup.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A piece written as the test reads it: "[address]" for a picture, the text as it is otherwise.
std::vector<std::u16string> Describe(const std::vector<SMarkupPiece>& pieces)
{
    std::vector<std::u16string> described;
    for (const SMarkupPiece& piece : pieces) {
        const std::u16string text(piece.text.GetString());
        described.push_back(piece.picture ? u"[" + text + u"]" : text);
    }
    return described;
}

struct MarkupRow
{
    std::u16string body;
    std::vector<std::u16string> keptAsText; // the diary's reading
    std::vector<std::u16string> dropped;    // the blog's reading
    std::u16string firstText;               // of the blog's reading
};

void PrintTo(const MarkupRow& row, std::ostream* out)
{
    *out << testing::PrintToString(row.body);
}

class PictureMarkup : public testing::TestWithParam<MarkupRow>
{};

TEST_P(PictureMarkup, SplitsTextAndPicturesInOrder)
{
    const MarkupRow& row = GetParam();
    const CString body(row.body);
    EXPECT_EQ(Describe(SplitPictureMarkup(body, EUnclosedMarker::KeepAsText)), row.keptAsText);
    EXPECT_EQ(Describe(SplitPictureMarkup(body, EUnclosedMarker::DropMarker)), row.dropped);
    EXPECT_EQ(std::u16string(GetFirstMarkupText(body, EUnclosedMarker::DropMarker).GetString()),
              row.firstText);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, PictureMarkup,
    testing::Values(
        MarkupRow{u"", {}, {}, u""}, MarkupRow{u"글만", {u"글만"}, {u"글만"}, u"글만"},
        // A picture first leaves an empty text before it; nothing after the last.
        MarkupRow{u"{{{U1}}}", {u"", u"[U1]"}, {u"", u"[U1]"}, u""},
        MarkupRow{u"앞{{{U1}}}뒤{{{U2}}}",
                  {u"앞", u"[U1]", u"뒤", u"[U2]"},
                  {u"앞", u"[U1]", u"뒤", u"[U2]"},
                  u"앞"},
        MarkupRow{u"a{{{U1}}}{{{U2}}}", {u"a", u"[U1]", u"", u"[U2]"}, {u"a", u"[U1]", u"", u"[U2]"}, u"a"},
        MarkupRow{u"{{{U1}}}{{{U2}}}끝",
                  {u"", u"[U1]", u"", u"[U2]", u"끝"},
                  {u"", u"[U1]", u"", u"[U2]", u"끝"},
                  u"끝"},
        // What no "}}}" closes: the diary keeps it as written, the blog drops the marker.
        MarkupRow{u"abc{{{U1", {u"abc{{{U1"}, {u"abc", u"U1"}, u"abc"},
        MarkupRow{u"a{{{U1}}}b{{{U2", {u"a", u"[U1]", u"b{{{U2"}, {u"a", u"[U1]", u"b", u"U2"}, u"a"},
        MarkupRow{u"{{{", {u"{{{"}, {u""}, u""},
        // A closing marker alone is text; the first "}}}" ends an address.
        MarkupRow{u"a}}}b", {u"a}}}b"}, {u"a}}}b"}, u"a}}}b"},
        MarkupRow{u"{{{U1}}}}}}", {u"", u"[U1]", u"}}}"}, {u"", u"[U1]", u"}}}"}, u"}}}"},
        MarkupRow{u"{{{{{{U1}}}", {u"", u"[{{{U1]"}, {u"", u"[{{{U1]"}, u""}));

TEST(PictureMarkupTexts, AreTheTrimmedTextsLeftWhenNotEmpty)
{
    const CString body(u"  앞 {{{U1}}} \n {{{U2}}}가운데{{{U3}}}  뒤 {{{U4");
    const std::vector<CString> kept = GetMarkupTexts(body, EUnclosedMarker::KeepAsText);
    EXPECT_EQ(kept, (std::vector<CString>{u"앞", u"가운데", u"뒤 {{{U4"}));
    const std::vector<CString> dropped = GetMarkupTexts(body, EUnclosedMarker::DropMarker);
    EXPECT_EQ(dropped, (std::vector<CString>{u"앞", u"가운데", u"뒤", u"U4"}));
}

} // namespace
