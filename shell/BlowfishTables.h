// The initial P-array and S-boxes of the Blowfish cipher: the fraction of pi in hexadecimal,
// kept as constant data so that no start of the program spends time computing them.
#pragma once

#include "platform/Types.h"
#include "shell/Blowfish.h"

extern const DWORD BLOWFISH_INITIAL_P[BLOWFISH_ROUNDS + 2];
extern const DWORD BLOWFISH_INITIAL_S[4][256];
