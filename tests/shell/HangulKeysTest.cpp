/*
 * Checks the conversion of Hangul text into the Latin letters typed for it on a two-set Korean
 * keyboard. The tests go from single jamo through mixed text to tables of each initial, medial and
 * final, and end with a walk over the whole block of precomposed syllables. They share one helper,
 * which runs the conversion and fails the calling test if it reports failure. Expected keys are
 * written out by hand, except in the walk, which derives the first key from the syllable's code.
 */
#include "shell/HangulKeys.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <span>

namespace {

CString ToKeys(const CString& text)
{
    // The output starts with text in it, so a conversion that appended to it or left it alone
    // would give "previous" in the result and fail the comparison.
    CString out(u"previous");
    EXPECT_TRUE(HangulToKeyString(text, out));
    return out;
}

// A text and the keys expected for it. Both point to string literals, so the rows own nothing and
// can be copied freely.
struct KeyCase
{
    const WCHAR* text;
    const WCHAR* keys;
};

TEST(HangulToKeyString, EveryCompatibilityJamo)
{
    const KeyCase jamo[] = {
        {u"ㄱ", u"r"},  {u"ㄲ", u"R"},  {u"ㄳ", u"rt"}, {u"ㄴ", u"s"},  {u"ㄵ", u"sw"}, {u"ㄶ", u"sg"},
        {u"ㄷ", u"e"},  {u"ㄸ", u"E"},  {u"ㄹ", u"f"},  {u"ㄺ", u"fr"}, {u"ㄻ", u"fa"}, {u"ㄼ", u"fq"},
        {u"ㄽ", u"ft"}, {u"ㄾ", u"fx"}, {u"ㄿ", u"fv"}, {u"ㅀ", u"fg"}, {u"ㅁ", u"a"},  {u"ㅂ", u"q"},
        {u"ㅃ", u"Q"},  {u"ㅄ", u"qt"}, {u"ㅅ", u"t"},  {u"ㅆ", u"T"},  {u"ㅇ", u"d"},  {u"ㅈ", u"w"},
        {u"ㅉ", u"W"},  {u"ㅊ", u"c"},  {u"ㅋ", u"z"},  {u"ㅌ", u"x"},  {u"ㅍ", u"v"},  {u"ㅎ", u"g"},
        {u"ㅏ", u"k"},  {u"ㅐ", u"o"},  {u"ㅑ", u"i"},  {u"ㅒ", u"O"},  {u"ㅓ", u"j"},  {u"ㅔ", u"p"},
        {u"ㅕ", u"u"},  {u"ㅖ", u"P"},  {u"ㅗ", u"h"},  {u"ㅘ", u"hk"}, {u"ㅙ", u"ho"}, {u"ㅚ", u"hl"},
        {u"ㅛ", u"y"},  {u"ㅜ", u"n"},  {u"ㅝ", u"nj"}, {u"ㅞ", u"np"}, {u"ㅟ", u"nl"}, {u"ㅠ", u"b"},
        {u"ㅡ", u"m"},  {u"ㅢ", u"ml"}, {u"ㅣ", u"l"},
    };
    // The 30 consonants, single, double and compound, and the 21 vowels make 51. The count guards
    // against a row lost in editing, which the loop alone would not notice.
    ASSERT_EQ(51u, std::size(jamo));
    for (const auto& item : jamo) {
        EXPECT_EQ(CString(item.keys), ToKeys(item.text)) << ToUtf8(item.text);
    }
}

TEST(HangulToKeyString, SyllablesAndOtherCharacters)
{
    // Latin letters come out in lower case while a shifted jamo gives a capital: "Z" becomes z,
    // but ㄲ becomes R. Characters with no key on the layout pass through unchanged, including the
    // surrogate pair of an emoji.
    const KeyCase cases[] = {
        {u"", u""},
        {u"한글", u"gksrmf"},
        {u"ABC", u"abc"},
        {u"닭", u"ekfr"},
        {u"가", u"rk"},   // the first syllable
        {u"힣", u"glg"},  // the last syllable
        {u"까", u"Rk"},   // a double initial keeps its shifted key
        {u"왜", u"dho"},  // a compound medial
        {u"읽", u"dlfr"}, // a compound final
        {u"없어", u"djqtdj"},
        {u"홈뜰", u"ghaEmf"},
        {u"쐈", u"ThkT"},                   // ㅆ + ㅘ + ㅆ
        {u"a1 Zㄱ!", u"a1 zr!"},            // lower case, digits, spaces and jamo
        {u"\x1100\x1161", u"\x1100\x1161"}, // jamo of the U+1100 block stay as they are
        {u"é😀", u"é😀"},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(CString(item.keys), ToKeys(item.text)) << ToUtf8(item.text);
    }
}

TEST(HangulToKeyString, EveryInitialMedialAndFinal)
{
    // Each table varies one part of the syllable and holds the others still: initials before ㅏ
    // with no final, medials after ㄱ, finals under 가. A wrong entry therefore points to a single
    // part.
    const KeyCase initials[] = {
        {u"가", u"rk"}, {u"까", u"Rk"}, {u"나", u"sk"}, {u"다", u"ek"}, {u"따", u"Ek"},
        {u"라", u"fk"}, {u"마", u"ak"}, {u"바", u"qk"}, {u"빠", u"Qk"}, {u"사", u"tk"},
        {u"싸", u"Tk"}, {u"아", u"dk"}, {u"자", u"wk"}, {u"짜", u"Wk"}, {u"차", u"ck"},
        {u"카", u"zk"}, {u"타", u"xk"}, {u"파", u"vk"}, {u"하", u"gk"},
    };
    const KeyCase medials[] = {
        {u"가", u"rk"}, {u"개", u"ro"},  {u"갸", u"ri"},  {u"걔", u"rO"},  {u"거", u"rj"},  {u"게", u"rp"},
        {u"겨", u"ru"}, {u"계", u"rP"},  {u"고", u"rh"},  {u"과", u"rhk"}, {u"괘", u"rho"}, {u"괴", u"rhl"},
        {u"교", u"ry"}, {u"구", u"rn"},  {u"궈", u"rnj"}, {u"궤", u"rnp"}, {u"귀", u"rnl"}, {u"규", u"rb"},
        {u"그", u"rm"}, {u"긔", u"rml"}, {u"기", u"rl"},
    };
    const KeyCase finals[] = {
        {u"각", u"rkr"},  {u"갂", u"rkR"},  {u"갃", u"rkrt"}, {u"간", u"rks"},  {u"갅", u"rksw"},
        {u"갆", u"rksg"}, {u"갇", u"rke"},  {u"갈", u"rkf"},  {u"갉", u"rkfr"}, {u"갊", u"rkfa"},
        {u"갋", u"rkfq"}, {u"갌", u"rkft"}, {u"갍", u"rkfx"}, {u"갎", u"rkfv"}, {u"갏", u"rkfg"},
        {u"감", u"rka"},  {u"갑", u"rkq"},  {u"값", u"rkqt"}, {u"갓", u"rkt"},  {u"갔", u"rkT"},
        {u"강", u"rkd"},  {u"갖", u"rkw"},  {u"갗", u"rkc"},  {u"갘", u"rkz"},  {u"같", u"rkx"},
        {u"갚", u"rkv"},  {u"갛", u"rkg"},
    };
    // Unicode composes 19 initials, 21 medials and 28 final positions, one of which is "no final",
    // so the table of finals has 27 rows.
    ASSERT_EQ(19u, std::size(initials));
    ASSERT_EQ(21u, std::size(medials));
    ASSERT_EQ(27u, std::size(finals));
    for (const auto& group : {std::span<const KeyCase>(initials), std::span<const KeyCase>(medials),
                              std::span<const KeyCase>(finals)}) {
        for (const auto& item : group) {
            EXPECT_EQ(CString(item.keys), ToKeys(item.text)) << ToUtf8(item.text);
        }
    }
}

// Every syllable is typed by two to six keys of the two-set keyboard, all ASCII letters, and
// the first key is the initial's.
TEST(HangulToKeyString, EverySyllableGivesLetterKeys)
{
    // The keys stand in the Unicode order of the initials, because the check below uses the
    // initial's number as an index here.
    const CString initialKeys(u"rRseEfaqQtTdwWczxvg");
    for (int code = 0xAC00; code <= 0xD7A3; ++code) {
        const WCHAR syllable = static_cast<WCHAR>(code);
        const CString keys = ToKeys(CString(syllable));
        ASSERT_GE(keys.GetLength(), 2) << code;
        ASSERT_LE(keys.GetLength(), 6) << code;
        for (int i = 0; i < keys.GetLength(); ++i) {
            const WCHAR key = keys[i];
            ASSERT_TRUE((key >= u'a' && key <= u'z') || (key >= u'A' && key <= u'Z')) << code;
        }
        // One initial covers 21 * 28 = 588 syllables. For 한, U+D55C, the offset is 10588 and 10588
        // / 588 = 18, the last key in the list, g.
        ASSERT_EQ(initialKeys[(code - 0xAC00) / 588], keys[0]) << code;
    }
}

} // namespace
