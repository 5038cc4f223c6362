/*
 * Decides whether text from a command line may be used, and cuts it into fields. Lines and names
 * share IsPlainText and differ only in their length limit; ids have a narrower alphabet and may
 * not be empty. SplitLaunchField checks nothing itself, so its pieces still have to go through the
 * id and name checks.
 */
#include "shell/LaunchText.h"

#include "service/http/StringTokenizer.h"

#include "platform/CodePage.h"

#include <cstring>
#include <string>

namespace {

bool IsIdCharacter(WCHAR c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'-';
}

bool IsHighSurrogate(WCHAR c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(WCHAR c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

CString FromAnsi(const char* bytes, int length)
{
    // MultiByteToWideChar fails on a length of 0 and takes -1 to mean text that ends at a null.
    if (length <= 0) {
        return CString();
    }
    std::u16string wide(static_cast<std::size_t>(length), u'\0');
    const int converted = MultiByteToWideChar(CP_ACP, 0, bytes, length, wide.data(), length);
    // The buffer had one unit per byte; a two-byte Korean character fills only one, so the unused
    // tail is cut. A failed conversion leaves an empty string.
    wide.resize(converted > 0 ? static_cast<std::size_t>(converted) : 0);
    return CString(wide);
}

bool IsPlainText(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        const WCHAR c = text[i];
        // A low surrogate met here stands alone, since the pair branch below steps over its second
        // half.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFFFD || IsLowSurrogate(c)) {
            return false;
        }
        if (IsHighSurrogate(c)) {
            if (i + 1 >= text.GetLength() || !IsLowSurrogate(text[i + 1])) {
                return false;
            }
            ++i;
        }
    }
    return true;
}

} // namespace

bool IsLaunchId(const CString& text)
{
    if (text.IsEmpty() || text.GetLength() > kMaxLaunchIdLength) {
        return false;
    }
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!IsIdCharacter(text[i])) {
            return false;
        }
    }
    return true;
}

bool IsLaunchIdOrEmpty(const CString& text)
{
    return text.IsEmpty() || IsLaunchId(text);
}

// An empty name passes. The limit counts UTF-16 units, so a surrogate pair uses two of the 64.
bool IsLaunchName(const CString& text)
{
    return text.GetLength() <= kMaxLaunchNameLength && IsPlainText(text);
}

bool IsLaunchLine(const CString& text)
{
    return text.GetLength() <= kMaxLaunchLineLength && IsPlainText(text);
}

CSimpleArray<CString> SplitLaunchField(const CString& text, WCHAR separator)
{
    CSimpleArray<CString> pieces;
    CStringTokenizer tokenizer(text.GetString(), separator);
    while (tokenizer.NextToken()) {
        pieces.Add(FromAnsi(tokenizer.GetToken(), tokenizer.GetTokenLength()));
    }
    return pieces;
}
