#include "shell/Blowfish.h"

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

const InitialTables& GetInitialTables()
{
    static const InitialTables tables = ComputeInitialTables();
    return tables;
}

DWORD RoundFunction(const BlowfishContext* context, DWORD half)
{
    DWORD a = context->s[0][half >> 24];
    DWORD b = context->s[1][(half >> 16) & 0xFF];
    DWORD c = context->s[2][(half >> 8) & 0xFF];
    DWORD d = context->s[3][half & 0xFF];
    return ((a + b) ^ c) + d;
}

void XorBlock(DWORD* block, const DWORD* other)
{
    block[0] ^= other[0];
    block[1] ^= other[1];
}

void CopyBlock(DWORD* to, const DWORD* from)
{
    to[0] = from[0];
    to[1] = from[1];
}

bool IsKnownMode(int mode)
{
    return mode == BLOWFISH_ECB || mode == BLOWFISH_CBC || mode == BLOWFISH_CFB;
}

} // namespace

void BlowfishSetKey(BlowfishContext* context, const BYTE* key, int keyLength, const DWORD* initialVector)
{
    CopyBlock(context->initialVector, initialVector);
    CopyBlock(context->chainingStart, initialVector);

    const InitialTables& tables = GetInitialTables();
    std::memcpy(context->p, tables.p, sizeof(context->p));
    std::memcpy(context->s, tables.s, sizeof(context->s));

    if (keyLength > BLOWFISH_MAX_KEY_LENGTH) {
        keyLength = BLOWFISH_MAX_KEY_LENGTH;
    }
    if (key != nullptr && keyLength > 0) {
        int next = 0;
        for (DWORD& subkey : context->p) {
            DWORD word = 0;
            for (int i = 0; i < 4; ++i) {
                word = (word << 8) | key[next];
                next = (next + 1) % keyLength;
            }
            subkey ^= word;
        }
    }

    DWORD block[2] = {0, 0};
    for (int i = 0; i < P_WORDS; i += 2) {
        BlowfishEncryptBlock(context, block);
        context->p[i] = block[0];
        context->p[i + 1] = block[1];
    }
    for (auto& box : context->s) {
        for (int i = 0; i < 256; i += 2) {
            BlowfishEncryptBlock(context, block);
            box[i] = block[0];
            box[i + 1] = block[1];
        }
    }
}

void BlowfishEncryptBlock(const BlowfishContext* context, DWORD* block)
{
    DWORD left = block[0];
    DWORD right = block[1];
    for (int round = 0; round < BLOWFISH_ROUNDS; round += 2) {
        left ^= context->p[round];
        right ^= RoundFunction(context, left);
        right ^= context->p[round + 1];
        left ^= RoundFunction(context, right);
    }
    block[0] = right ^ context->p[BLOWFISH_ROUNDS + 1];
    block[1] = left ^ context->p[BLOWFISH_ROUNDS];
}

void BlowfishDecryptBlock(const BlowfishContext* context, DWORD* block)
{
    DWORD left = block[0];
    DWORD right = block[1];
    for (int round = BLOWFISH_ROUNDS + 1; round > 1; round -= 2) {
        left ^= context->p[round];
        right ^= RoundFunction(context, left);
        right ^= context->p[round - 1];
        left ^= RoundFunction(context, right);
    }
    block[0] = right ^ context->p[0];
    block[1] = left ^ context->p[1];
}

void BlowfishLoadBlock(const BYTE* bytes, DWORD* block)
{
    for (int half = 0; half < 2; ++half) {
        const BYTE* word = bytes + 4 * half;
        block[half] = (static_cast<DWORD>(word[0]) << 24) | (static_cast<DWORD>(word[1]) << 16) |
                      (static_cast<DWORD>(word[2]) << 8) | static_cast<DWORD>(word[3]);
    }
}

void BlowfishStoreBlock(const DWORD* block, BYTE* bytes)
{
    for (int half = 0; half < 2; ++half) {
        BYTE* word = bytes + 4 * half;
        word[0] = static_cast<BYTE>(block[half] >> 24);
        word[1] = static_cast<BYTE>(block[half] >> 16);
        word[2] = static_cast<BYTE>(block[half] >> 8);
        word[3] = static_cast<BYTE>(block[half]);
    }
}

bool BlowfishEncrypt(const BlowfishContext* context, const BYTE* input, BYTE* output, DWORD byteCount,
                     int mode)
{
    if (!IsKnownMode(mode)) {
        return false;
    }
    DWORD chain[2];
    CopyBlock(chain, context->chainingStart);
    for (DWORD offset = 0; byteCount - offset >= BLOWFISH_BLOCK_SIZE; offset += BLOWFISH_BLOCK_SIZE) {
        DWORD block[2];
        BlowfishLoadBlock(input + offset, block);
        if (mode == BLOWFISH_ECB) {
            BlowfishEncryptBlock(context, block);
        } else if (mode == BLOWFISH_CBC) {
            XorBlock(block, chain);
            BlowfishEncryptBlock(context, block);
            CopyBlock(chain, block);
        } else {
            BlowfishEncryptBlock(context, chain);
            XorBlock(block, chain);
            CopyBlock(chain, block);
        }
        BlowfishStoreBlock(block, output + offset);
    }
    return true;
}

bool BlowfishDecrypt(const BlowfishContext* context, const BYTE* input, BYTE* output, DWORD byteCount,
                     int mode)
{
    if (!IsKnownMode(mode)) {
        return false;
    }
    DWORD chain[2];
    CopyBlock(chain, context->chainingStart);
    for (DWORD offset = 0; byteCount - offset >= BLOWFISH_BLOCK_SIZE; offset += BLOWFISH_BLOCK_SIZE) {
        DWORD block[2];
        BlowfishLoadBlock(input + offset, block);
        DWORD enciphered[2];
        CopyBlock(enciphered, block);
        if (mode == BLOWFISH_ECB) {
            BlowfishDecryptBlock(context, block);
        } else if (mode == BLOWFISH_CBC) {
            BlowfishDecryptBlock(context, block);
            XorBlock(block, chain);
        } else {
            BlowfishEncryptBlock(context, chain);
            XorBlock(block, chain);
        }
        CopyBlock(chain, enciphered);
        BlowfishStoreBlock(block, output + offset);
    }
    return true;
}
