/*
 * Two separate encoders share the character tests here. FormEncode works on bytes in a caller's
 * buffer and measures the result before writing. UrlEncode builds a string one character at a
 * time, escaping ASCII by its byte and other characters through their UTF-8 bytes.
 */
#include "service/http/UrlEncoding.h"

#include "platform/CodePage.h"
#include "platform/WideString.h"

const WCHAR* const g_urlReservedCharacters = u"$&+,./:;=?@-_!*()'";
const WCHAR* const g_urlUnsafeCharacters = u" \"<>#{}|\\^~[]`";

namespace {

bool IsAsciiLetterOrDigit(unsigned ch)
{
    // The wide parameter matters: cut to a byte, U+0141 would become 0x41 and pass as "A".
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

bool IsFormKept(unsigned char byte)
{
    return IsAsciiLetterOrDigit(byte) || byte == '@' || byte == '.';
}

int FormEncodedLength(const unsigned char* in)
{
    int length = 0;
    for (; *in != 0; ++in) {
        length += (*in == ' ' || IsFormKept(*in)) ? 1 : 3;
    }
    return length;
}

bool IsInSet(const WCHAR* set, WCHAR ch)
{
    // wcschr also finds the terminating zero, so a zero character has to be ruled out first.
    return ch != 0 && wcschr(set, ch) != nullptr;
}

bool IsHighSurrogate(WCHAR ch)
{
    return ch >= 0xD800 && ch <= 0xDBFF;
}

bool IsLowSurrogate(WCHAR ch)
{
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

CString PercentEncodeUnits(const WCHAR* units, int count)
{
    // One unit gives at most 3 bytes of UTF-8 and a surrogate pair 4, so 8 are enough. U+20AC
    // becomes E2 82 AC, hence "%E2%82%AC".
    char bytes[8] = {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, units, count, bytes, sizeof(bytes), nullptr, nullptr);
    CString encoded;
    for (int i = 0; i < length; ++i) {
        // The cast keeps bytes from 0x80 up positive; a negative int would print as eight hex
        // digits.
        encoded += PercentEncodeByte(static_cast<unsigned char>(bytes[i]));
    }
    return encoded;
}

} // namespace

unsigned char* FormEncode(unsigned char* out, int outSize, const unsigned char* in)
{
    if (out == nullptr || in == nullptr || outSize <= 0) {
        return nullptr;
    }
    // An equal length is refused too, as the NUL needs one more byte: "a b&" becomes "a+b%26", 6
    // bytes, and needs an outSize of 7.
    if (FormEncodedLength(in) >= outSize) {
        out[0] = 0;
        return nullptr;
    }
    static const char kHexDigits[] = "0123456789abcdef";
    unsigned char* next = out;
    for (; *in != 0; ++in) {
        if (*in == ' ') {
            *next++ = '+';
        } else if (IsFormKept(*in)) {
            *next++ = *in;
        } else {
            *next++ = '%';
            *next++ = static_cast<unsigned char>(kHexDigits[*in >> 4]);
            *next++ = static_cast<unsigned char>(kHexDigits[*in & 0x0F]);
        }
    }
    *next = 0;
    return out;
}

CString UrlEncode(CString text, int encodeReserved)
{
    CString encoded;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        const WCHAR ch = text[i];
        if (IsAsciiLetterOrDigit(ch)) {
            encoded += ch;
        } else if (IsInSet(g_urlReservedCharacters, ch)) {
            // With encodeReserved set "a&b" becomes "a%26b", otherwise it stays.
            encoded += encodeReserved != 0 ? PercentEncodeByte(ch) : CString(ch);
        } else if (ch == u'%') {
            encoded += u"%25";
        } else if (IsInSet(g_urlUnsafeCharacters, ch) || (ch >= 0x01 && ch <= 0x1F) || ch == 0x7F) {
            encoded += PercentEncodeByte(ch);
        } else if (IsHighSurrogate(ch) && i + 1 < length && IsLowSurrogate(text[i + 1])) {
            encoded += PercentEncodeChar(ch, text[i + 1]);
            // The low surrogate was encoded with the high one and must not be encoded again.
            ++i;
        } else {
            encoded += PercentEncodeChar(ch);
        }
    }
    return encoded;
}

CString PercentEncodeByte(int byte)
{
    CString encoded;
    // The precision of 2 pads small values, so 10 gives "%0A".
    encoded.Format(u"%%%0.2X", byte);
    return encoded;
}

CString PercentEncodeChar(WCHAR character)
{
    return PercentEncodeUnits(&character, 1);
}

CString PercentEncodeChar(WCHAR high, WCHAR low)
{
    const WCHAR pair[2] = {high, low};
    return PercentEncodeUnits(pair, 2);
}
