// Hangul typed in the wrong keyboard mode, turned back into the Latin keys of the standard
// Korean two-set keyboard that typed it (for a password entered while the Hangul mode was on).
#pragma once

#include "platform/CString.h"

// out = the keys that type the text: each precomposed syllable is split into its jamo, each
// compatibility jamo becomes its keys, an upper-case ASCII letter becomes lower case, and any
// other character stays. Returns true.
bool HangulToKeyString(CString text, CString& out);
