/*
 * Turns text into Latin keystrokes in two passes. The first splits Hangul syllables into
 * compatibility jamo and lowers ASCII capitals. The second swaps jamo for their keys through a
 * table indexed by code point, so the tables' order is part of the algorithm.
 */
#include "shell/HangulKeys.h"

namespace {

constexpr WCHAR kFirstSyllable = 0xAC00;
constexpr WCHAR kLastSyllable = 0xD7A3;
constexpr int kMedialCount = 21;
constexpr int kFinalCount = 28; // with "no final" at 0
constexpr WCHAR kFirstJamo = 0x3131;
constexpr WCHAR kLastJamo = 0x3163;

// The compatibility jamo of the syllable decomposition, in its order.
constexpr WCHAR kInitials[] = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr WCHAR kMedials[] = u"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
constexpr WCHAR kFinals[] = u"ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ"; // from final 1

static_assert(sizeof(kInitials) / sizeof(WCHAR) == 19 + 1);
static_assert(sizeof(kMedials) / sizeof(WCHAR) == kMedialCount + 1);
// 27 finals plus the terminator; "no final" has no entry, hence the minus one.
static_assert(sizeof(kFinals) / sizeof(WCHAR) == kFinalCount - 1 + 1);

// The keys of each compatibility jamo from U+3131 (ㄱ) to U+3163 (ㅣ), in code order.
constexpr const WCHAR* kJamoKeys[] = {
    u"r",  u"R",  u"rt", u"s", u"sw", u"sg", u"e",  u"E",  u"f", u"fr", u"fa", u"fq", u"ft",
    u"fx", u"fv", u"fg", u"a", u"q",  u"Q",  u"qt", u"t",  u"T", u"d",  u"w",  u"W",  u"c",
    u"z",  u"x",  u"v",  u"g", u"k",  u"o",  u"i",  u"O",  u"j", u"p",  u"u",  u"P",  u"h",
    u"hk", u"ho", u"hl", u"y", u"n",  u"nj", u"np", u"nl", u"b", u"m",  u"ml", u"l",
};

static_assert(sizeof(kJamoKeys) / sizeof(kJamoKeys[0]) == kLastJamo - kFirstJamo + 1);

void AppendDecomposed(CString& out, WCHAR ch)
{
    if (ch >= kFirstSyllable && ch <= kLastSyllable) {
        // Syllables are numbered initial first, then medial, then final. For 한 (U+D55C) the index
        // is 10588: 10588 / 588 = 18 gives ㅎ, 378 % 21 = 0 gives ㅏ and 10588 % 28 = 4 gives ㄴ,
        // which becomes "gks".
        const int index = ch - kFirstSyllable;
        const int final = index % kFinalCount;
        out += kInitials[index / (kMedialCount * kFinalCount)];
        out += kMedials[(index / kFinalCount) % kMedialCount];
        if (final != 0) {
            out += kFinals[final - 1];
        }
    } else if (ch >= u'A' && ch <= u'Z') {
        // Lowered before the jamo are replaced, so the shifted keys of the table, such as "R" for
        // ㄲ, keep their capitals.
        out += static_cast<WCHAR>(ch - u'A' + u'a');
    } else {
        out += ch;
    }
}

} // namespace

bool HangulToKeyString(CString text, CString& out)
{
    CString decomposed;
    for (int i = 0; i < text.GetLength(); ++i) {
        AppendDecomposed(decomposed, text[i]);
    }
    CString keys;
    for (int i = 0; i < decomposed.GetLength(); ++i) {
        const WCHAR ch = decomposed[i];
        if (ch >= kFirstJamo && ch <= kLastJamo) {
            keys += kJamoKeys[ch - kFirstJamo];
        } else {
            keys += ch;
        }
    }
    out = keys;
    return true;
}
