// Encoding of request parameters: form encoding of 8-bit text and URL encoding of wide text.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// Characters that URL encoding leaves as they are unless asked to encode them.
extern const WCHAR* const g_urlReservedCharacters;
// Characters that URL encoding always escapes.
extern const WCHAR* const g_urlUnsafeCharacters;

// The room that FormEncode needs for an input of inputLength bytes, with the NUL.
constexpr int FormEncodedSize(int inputLength)
{
    return inputLength * 3 + 1;
}

// Form-encodes the 8-bit text up to its NUL into out, which holds outSize bytes: a space
// becomes "+", digits, ASCII letters, "@" and "." stay, any other byte becomes "%" and two
// lower-case hex digits. Returns out, or null when a pointer is null or the encoded text and
// its NUL do not fit; out then holds an empty text (when outSize allows one).
unsigned char* FormEncode(unsigned char* out, int outSize, const unsigned char* in);

// URL-encodes the text: ASCII letters and digits stay, the reserved characters stay unless
// encodeReserved is non-zero, "%", the unsafe characters and ASCII controls are escaped by
// their byte, and every other character by the bytes of its UTF-8 form. Hex digits are upper
// case.
CString UrlEncode(CString text, int encodeReserved);

// "%" and the byte's two upper-case hex digits.
CString PercentEncodeByte(int byte);

// The character's UTF-8 bytes, each percent-encoded. A lone surrogate is encoded as the
// replacement character; the two-unit form encodes a surrogate pair as its one character.
CString PercentEncodeChar(WCHAR character);
CString PercentEncodeChar(WCHAR high, WCHAR low);
