/*
 * Turns a key into a table-driven cipher state and runs buffers through it block by block.
 * BlowfishSetKey has to fill the context first; afterwards the block and buffer functions only
 * read it, so one context serves many calls. The buffer functions load 8 bytes into two words,
 * combine them with a local chaining value as the mode demands, and store them again. Encryption
 * and decryption share RoundFunction and differ in the order in which they walk the p array.
 */
#include "shell/Blowfish.h"

#include "shell/BlowfishTables.h"

#include <cstring>

namespace {

constexpr int P_WORDS = BLOWFISH_ROUNDS + 2;

// Each byte of the half indexes its own box, top byte first: 0x01020304 reads s[0][1], s[1][2],
// s[2][3] and s[3][4]. The additions wrap at 32 bits, which the cipher relies on.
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

    std::memcpy(context->p, BLOWFISH_INITIAL_P, sizeof(context->p));
    std::memcpy(context->s, BLOWFISH_INITIAL_S, sizeof(context->s));

    // Capping the length here also makes the key wrap at 56 bytes below.
    if (keyLength > BLOWFISH_MAX_KEY_LENGTH) {
        keyLength = BLOWFISH_MAX_KEY_LENGTH;
    }
    // With no key or a length of 0 the initial p array stays as it is; the test also keeps the
    // remainder below from dividing by zero.
    if (key != nullptr && keyLength > 0) {
        int next = 0;
        for (DWORD& subkey : context->p) {
            DWORD word = 0;
            for (int i = 0; i < 4; ++i) {
                word = (word << 8) | key[next];
                // The key repeats until all 18 subkeys are filled: a 3-byte key k0 k1 k2 gives k0
                // k1 k2 k0, then k1 k2 k0 k1.
                next = (next + 1) % keyLength;
            }
            subkey ^= word;
        }
    }

    // The block is never reset: each encryption takes the previous result as input and already
    // uses the entries replaced so far. The order, p first and then the four boxes, is therefore
    // part of the result.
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
    // Two rounds per pass with the halves' roles exchanged, which saves swapping them after each
    // round.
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
    // The same rounds with the subkeys taken backwards, from p[17] down to p[2]; p[0] and p[1] are
    // left for the final step.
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
        // The casts come before the shifts because a BYTE would be promoted to a signed int, where
        // a first byte of 0x80 or more reaches the sign bit.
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
    // The offset never passes byteCount, so the unsigned difference cannot wrap: with 20 bytes,
    // blocks start at 0 and 8, and at 16 the 4 left end the loop.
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
            // CFB enciphers the chaining value, not the data; the XOR with the result gives the
            // output, which feeds the next block.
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
        // The chain needs the enciphered words, but block is decrypted in place and the output may
        // overwrite the input, so they are kept first.
        DWORD enciphered[2];
        CopyBlock(enciphered, block);
        if (mode == BLOWFISH_ECB) {
            BlowfishDecryptBlock(context, block);
        } else if (mode == BLOWFISH_CBC) {
            BlowfishDecryptBlock(context, block);
            XorBlock(block, chain);
        } else {
            // CFB decryption also runs the cipher forwards, since it must recreate the same words
            // that encryption XORed in.
            BlowfishEncryptBlock(context, chain);
            XorBlock(block, chain);
        }
        CopyBlock(chain, enciphered);
        BlowfishStoreBlock(block, output + offset);
    }
    return true;
}
