/*
 * Converts between wide text and code page bytes in two passes: the first platform call only
 * measures, the second fills a string of that size. A failure in either pass gives empty text.
 */
#include "shell/CodePageText.h"

#include "platform/CodePage.h"

std::string WideToCodePage(const WCHAR* text, UINT codePage)
{
    if (text == nullptr || *text == 0) {
        return std::string();
    }
    const int needed = WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // With a length of -1 the count includes the terminator, so 1 means empty text and 0 a
    // failure. "abc" measures 4 and is cut to 3 characters below.
    if (needed <= 1) {
        return std::string();
    }
    std::string out(static_cast<std::size_t>(needed), '\0');
    const int written = WideCharToMultiByte(codePage, 0, text, -1, out.data(), needed, nullptr, nullptr);
    out.resize(written > 0 ? static_cast<std::size_t>(written - 1) : 0);
    return out;
}

CString CodePageToWide(const char* text, int length, UINT codePage)
{
    if (text == nullptr || length == 0) {
        return CString();
    }
    const int needed = MultiByteToWideChar(codePage, 0, text, length, nullptr, 0);
    if (needed <= 0) {
        return CString();
    }
    std::u16string out(static_cast<std::size_t>(needed), u'\0');
    const int written = MultiByteToWideChar(codePage, 0, text, length, out.data(), needed);
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    // A length of -1 converts the terminator as well.
    while (!out.empty() && out.back() == u'\0') {
        out.pop_back();
    }
    return CString(std::move(out));
}
