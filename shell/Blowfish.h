// The Blowfish block cipher (64-bit blocks, 16 rounds, the standard key schedule and the initial
// P-array and S-boxes made of the hexadecimal digits of pi), as the settings file uses it.
//
// A block is two 32-bit words: the left half from bytes 0 to 3, the right half from bytes 4 to 7,
// each most significant byte first (BlowfishLoadBlock, BlowfishStoreBlock).
#pragma once

#include "platform/Types.h"

constexpr int BLOWFISH_ROUNDS = 16;
constexpr int BLOWFISH_BLOCK_SIZE = 8;
// Key bytes beyond this many are not used.
constexpr int BLOWFISH_MAX_KEY_LENGTH = 56;

// Modes of BlowfishEncrypt and BlowfishDecrypt.
enum BlowfishMode : int
{
    BLOWFISH_ECB = 0,
    BLOWFISH_CBC = 1,
    BLOWFISH_CFB = 2, // 64-bit feedback
};

// The key-scheduled cipher state.
struct BlowfishContext
{
    DWORD initialVector[2]; // as passed to BlowfishSetKey
    DWORD chainingStart[2]; // the first chaining value of every CBC and CFB call
    DWORD p[BLOWFISH_ROUNDS + 2];
    DWORD s[4][256];
};

// The standard key schedule over the first keyLength bytes of the key (at most 56 are used).
// initialVector is two words, left and right.
void BlowfishSetKey(BlowfishContext* context, const BYTE* key, int keyLength, const DWORD* initialVector);

// One block (two words, left and right) in place.
void BlowfishEncryptBlock(const BlowfishContext* context, DWORD* block);
void BlowfishDecryptBlock(const BlowfishContext* context, DWORD* block);

void BlowfishLoadBlock(const BYTE* bytes, DWORD* block);
void BlowfishStoreBlock(const DWORD* block, BYTE* bytes);

// Process the whole 8-byte blocks of byteCount bytes (a remainder is left alone) from input to
// output, which may be the same buffer, in the given BlowfishMode. The chaining of CBC and CFB
// starts from the context's chaining start on every call. False for an unknown mode, with
// nothing written.
bool BlowfishEncrypt(const BlowfishContext* context, const BYTE* input, BYTE* output, DWORD byteCount,
                     int mode);
bool BlowfishDecrypt(const BlowfishContext* context, const BYTE* input, BYTE* output, DWORD byteCount,
                     int mode);
