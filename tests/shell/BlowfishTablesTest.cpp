// The cipher's initial tables against the hexadecimal digits of pi, computed here from
// Machin's formula.
#include "shell/BlowfishTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int P_WORDS = BLOWFISH_ROUNDS + 2;
constexpr int S_WORDS = 4 * 256;

struct InitialTables
{
    DWORD p[P_WORDS];
    DWORD s[4][256];
};

// A fixed-point number in base 2^32: word 0 is the integer part, the others the fraction.
using FixedPoint = std::vector<DWORD>;

// Divides in place by a small divisor, from the first word that may be non-zero; the result is
// truncated.
void DivideBySmall(FixedPoint& number, DWORD divisor, std::size_t first)
{
    ULONGLONG remainder = 0;
    for (std::size_t i = first; i < number.size(); ++i) {
        ULONGLONG current = (remainder << 32) | number[i];
        number[i] = static_cast<DWORD>(current / divisor);
        remainder = current % divisor;
    }
}

void MultiplyBySmall(FixedPoint& number, DWORD factor)
{
    ULONGLONG carry = 0;
    for (std::size_t i = number.size(); i-- > 0;) {
        ULONGLONG current = static_cast<ULONGLONG>(number[i]) * factor + carry;
        number[i] = static_cast<DWORD>(current);
        carry = current >> 32;
    }
}

// Adds a term whose words before first are zero.
void Add(FixedPoint& sum, const FixedPoint& term, std::size_t first)
{
    ULONGLONG carry = 0;
    std::size_t i = sum.size();
    while (i > first || (carry != 0 && i > 0)) {
        --i;
        ULONGLONG current = static_cast<ULONGLONG>(sum[i]) + (i >= first ? term[i] : 0) + carry;
        sum[i] = static_cast<DWORD>(current);
        carry = current >> 32;
    }
}

// Subtracts a term whose words before first are zero.
void Subtract(FixedPoint& difference, const FixedPoint& term, std::size_t first)
{
    ULONGLONG borrow = 0;
    std::size_t i = difference.size();
    while (i > first || (borrow != 0 && i > 0)) {
        --i;
        ULONGLONG subtrahend = (i >= first ? static_cast<ULONGLONG>(term[i]) : 0) + borrow;
        borrow = difference[i] < subtrahend ? 1 : 0;
        difference[i] = static_cast<DWORD>(difference[i] - subtrahend);
    }
}

// arctan(1 / x) = 1/x - 1/(3 x^3) + 1/(5 x^5) - ...
FixedPoint ArcTangentOfInverse(DWORD x, std::size_t words)
{
    FixedPoint sum(words, 0);
    FixedPoint power(words, 0);
    FixedPoint term(words, 0);
    power[0] = 1;
    DivideBySmall(power, x, 0);
    std::size_t first = 0;
    for (DWORD k = 0;; ++k) {
        while (first < words && power[first] == 0) {
            ++first;
        }
        if (first == words) {
            break;
        }
        std::copy(power.begin() + static_cast<std::ptrdiff_t>(first), power.end(),
                  term.begin() + static_cast<std::ptrdiff_t>(first));
        DivideBySmall(term, 2 * k + 1, first);
        if (k % 2 == 0) {
            Add(sum, term, first);
        } else {
            Subtract(sum, term, first);
        }
        DivideBySmall(power, x * x, first);
    }
    return sum;
}

// The initial P-array and S-boxes are the fraction of pi in hexadecimal, in that order. Pi comes
// from Machin's formula, pi = 16 arctan(1/5) - 4 arctan(1/239), with guard words for the
// truncation of the series.
InitialTables ComputeInitialTables()
{
    constexpr std::size_t GUARD_WORDS = 4;
    constexpr std::size_t WORDS = 1 + P_WORDS + S_WORDS + GUARD_WORDS;
    FixedPoint pi = ArcTangentOfInverse(5, WORDS);
    MultiplyBySmall(pi, 16);
    FixedPoint correction = ArcTangentOfInverse(239, WORDS);
    MultiplyBySmall(correction, 4);
    Subtract(pi, correction, 0);

    InitialTables tables{};
    std::memcpy(tables.p, &pi[1], sizeof(tables.p));
    std::memcpy(tables.s, &pi[1 + P_WORDS], sizeof(tables.s));
    return tables;
}

} // namespace

TEST(BlowfishTablesTest, PArrayIsTheFirstWordsOfPi)
{
    const InitialTables computed = ComputeInitialTables();
    for (int i = 0; i < P_WORDS; ++i) {
        EXPECT_EQ(BLOWFISH_INITIAL_P[i], computed.p[i]) << "word " << i;
    }
}

TEST(BlowfishTablesTest, SBoxesAreTheNextWordsOfPi)
{
    const InitialTables computed = ComputeInitialTables();
    for (int box = 0; box < 4; ++box) {
        for (int i = 0; i < 256; ++i) {
            EXPECT_EQ(BLOWFISH_INITIAL_S[box][i], computed.s[box][i]) << "box " << box << ", word " << i;
        }
    }
}

TEST(BlowfishTablesTest, PiStartsWithItsKnownDigits)
{
    // 3.243F6A88 85A308D3 13198A2E 03707344: the computation itself is checked, not only
    // compared with the table.
    const InitialTables computed = ComputeInitialTables();
    EXPECT_EQ(computed.p[0], 0x243F6A88u);
    EXPECT_EQ(computed.p[1], 0x85A308D3u);
    EXPECT_EQ(computed.p[2], 0x13198A2Eu);
    EXPECT_EQ(computed.p[3], 0x03707344u);
}
