/*
 * Converts between UTF-16 and UTF-8 through the code page functions. The public functions differ
 * only in the flag they pass, which decides whether malformed text fails the conversion or is
 * replaced.
 */
#include "platform/Utf8.h"

#include "platform/CodePage.h"

#include <limits>

namespace platform::utf8 {

namespace {

bool Convert(std::u16string_view text, DWORD flags, std::string& out)
{
    out.clear();
    // The conversion call treats a length of 0 as an error, so empty text is answered here.
    if (text.empty()) {
        return true;
    }
    // One UTF-16 unit becomes at most three UTF-8 bytes, so this limit keeps the byte count within
    // an int.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 4)) {
        return false;
    }
    const int length = static_cast<int>(text.size());
    // The first call has no buffer and only measures; the second must then write exactly that many
    // bytes.
    const int needed = WideCharToMultiByte(CP_UTF8, flags, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) {
        return false;
    }
    out.resize(static_cast<std::size_t>(needed));
    return WideCharToMultiByte(CP_UTF8, flags, text.data(), length, out.data(), needed, nullptr, nullptr) ==
           needed;
}

bool ConvertToWide(std::string_view text, DWORD flags, std::u16string& out)
{
    out.clear();
    if (text.empty()) {
        return true;
    }
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return false;
    }
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_UTF8, flags, text.data(), length, nullptr, 0);
    if (needed <= 0) {
        return false;
    }
    out.resize(static_cast<std::size_t>(needed));
    return MultiByteToWideChar(CP_UTF8, flags, text.data(), length, out.data(), needed) == needed;
}

} // namespace

bool FromWide(std::u16string_view text, std::string& out)
{
    return Convert(text, WC_ERR_INVALID_CHARS, out);
}

std::string FromWideLossy(std::u16string_view text)
{
    std::string out;
    // The result is ignored: text over the length limit comes back as an empty string.
    Convert(text, 0, out);
    return out;
}

bool ToWide(std::string_view text, std::u16string& out)
{
    return ConvertToWide(text, MB_ERR_INVALID_CHARS, out);
}

std::u16string ToWideLossy(std::string_view text)
{
    std::u16string out;
    ConvertToWide(text, 0, out);
    return out;
}

} // namespace platform::utf8
