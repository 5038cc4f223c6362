/*
 * Turns outside values into text that can be put into a request path or an XML body. For paths,
 * EncodePathSegments cuts its input at each "/" and passes every kept segment to EncodePathValue,
 * which percent-encodes it. For XML, EscapeXmlText and WrapCData filter characters by the same
 * IsXmlCharacter test and differ in how they handle markup. The functions share no state, and none
 * of them recognises input that is already encoded, so each value must pass through once.
 */
#include "service/http/RequestEncoding.h"

#include "platform/CodePage.h"

#include <string>

namespace {

bool IsUnreserved(WCHAR c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'.' || c == u'_' || c == u'~';
}

// XML 1.0 holds tab, LF, CR and every other character from U+0020 on except U+FFFE and U+FFFF
// (a lone surrogate becomes U+FFFD on the way to UTF-8).
bool IsXmlCharacter(WCHAR c)
{
    return c >= 0x20 ? c != 0xFFFE && c != 0xFFFF : c == u'\t' || c == u'\n' || c == u'\r';
}

CString KeepXmlCharacters(const WCHAR* value)
{
    CString out;
    for (const WCHAR* p = value; *p != 0; ++p) {
        if (IsXmlCharacter(*p)) {
            out += *p;
        }
    }
    return out;
}

void AppendPercentByte(CString& out, unsigned char byte)
{
    // The high four bits come first: 0xE9 is written as "%E9".
    static const char16_t digits[] = u"0123456789ABCDEF";
    out += u'%';
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

} // namespace

CString EncodePathValue(const WCHAR* value)
{
    CString out;
    if (value == nullptr) {
        return out;
    }
    const CString text(value);
    for (int i = 0; i < text.GetLength();) {
        const WCHAR c = text[i];
        if (IsUnreserved(c)) {
            out += c;
            ++i;
            continue;
        }
        // One whole character: a surrogate pair is converted together.
        int units = 1;
        // The test of i + 1 keeps a high surrogate at the very end from reading past the text; it
        // is then converted alone. The pair D83D DE00 becomes F0 9F 98 80, so the output is
        // "%F0%9F%98%80".
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.GetLength() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            units = 2;
        }
        char bytes[8] = {};
        const int count = WideCharToMultiByte(CP_UTF8, 0, text.GetString() + i, units, bytes, sizeof(bytes),
                                              nullptr, nullptr);
        for (int b = 0; b < count; ++b) {
            AppendPercentByte(out, static_cast<unsigned char>(bytes[b]));
        }
        i += units;
    }
    return out;
}

// "/a//../b c/" gives "a/b%20c". A "%" is encoded like any other reserved character, so "%2E%2E"
// comes out as "%252E%252E" and does not turn into a parent step.
CString EncodePathSegments(const WCHAR* path)
{
    CString out;
    if (path == nullptr) {
        return out;
    }
    const CString text(path);
    int start = 0;
    // The end position itself is still a valid start: it yields one empty segment, which is
    // skipped, and the next start lies past the end and stops the loop.
    while (start <= text.GetLength()) {
        int slash = text.Find(u'/', start);
        if (slash < 0) {
            slash = text.GetLength();
        }
        const CString segment = text.Mid(start, slash - start);
        if (!segment.IsEmpty() && segment != CString(u".") && segment != CString(u"..")) {
            if (!out.IsEmpty()) {
                out += u'/';
            }
            out += EncodePathValue(segment.GetString());
        }
        start = slash + 1;
    }
    return out;
}

CString EscapeXmlText(const WCHAR* value)
{
    CString out;
    if (value == nullptr) {
        return out;
    }
    // One pass over the input, so the "&" of an entity just written is not escaped again. An
    // "&lt;" already in the value becomes "&amp;lt;".
    for (const WCHAR* p = value; *p != 0; ++p) {
        if (!IsXmlCharacter(*p)) {
            continue;
        }
        switch (*p) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        case u'\'':
            out += u"&apos;";
            break;
        default:
            out += *p;
            break;
        }
    }
    return out;
}

CString WrapCData(const WCHAR* value)
{
    // The characters are dropped before the split, so no dropped one can hide a "]]>".
    CString inner = KeepXmlCharacters(value != nullptr ? value : u"");
    // "a]]>b" becomes two sections, the first holding "a]]" and the second ">b"; a reader joins
    // them back to the original text.
    inner.Replace(u"]]>", u"]]]]><![CDATA[>");
    return CString(u"<![CDATA[") + inner + u"]]>";
}
