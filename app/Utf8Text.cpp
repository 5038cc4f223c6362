/*
 * Both directions convert in two calls: the first, without a buffer, returns the length needed,
 * and the second fills a string of that size.
 */
#include "app/Utf8Text.h"

#include "platform/CodePage.h"

std::u16string WidenUtf8(const std::string& text)
{
    // A source length of 0 is an error to the conversion call, so empty text is answered before
    // it.
    if (text.empty()) {
        return {};
    }
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(length > 0 ? length : 0), u'\0');
    if (length > 0) {
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    }
    return wide;
}

std::string NarrowUtf8(const std::u16string& text)
{
    if (text.empty()) {
        return {};
    }
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    // A failed measuring call returns 0 and ends as an empty string.
    std::string narrow(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length,
                            nullptr, nullptr);
    }
    return narrow;
}
