/*
 * Turns percent-encoded request text into plain strings and converts between UTF-8 and CP949
 * through iconv. DecodePercent is the base: ParseForm and SplitPath cut the raw text at its
 * separators first and decode the pieces afterwards, so an encoded separator inside a value stays
 * part of that value. DecodeQueryText decodes, tests the bytes with IsValidUtf8 and falls back to
 * Cp949ToUtf8 when they fail. The functions share no state.
 */
#include "FormText.h"

#include <iconv.h>

#include <cerrno>

namespace devservice {

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Converts with iconv; false when the text does not convert (when substituting, a character
// the target lacks becomes "?" instead).
bool Convert(const char* to, const char* from, std::string_view text, bool substitute, std::string& out)
{
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return false;
    }
    out.clear();
    std::string input(text);
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[256];
    bool done = true;
    while (inLeft > 0) {
        char* outAt = buffer;
        std::size_t outLeft = sizeof(buffer);
        const std::size_t result = iconv(converter, &in, &inLeft, &outAt, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outAt - buffer));
        // E2BIG only means that the 256-byte buffer is full: iconv has moved `in` and `inLeft`
        // forward, so the loop keeps what was written and calls again.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            if (!substitute || errno != EILSEQ) {
                done = false;
                break;
            }
            // Skip the whole UTF-8 sequence the target cannot hold.
            std::size_t skip = 1;
            // Bytes of the form 10xxxxxx continue the character iconv stopped at, so a three-byte
            // character becomes one "?" and not three.
            while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80) {
                ++skip;
            }
            in += skip;
            inLeft -= skip;
            out += '?';
        }
    }
    iconv_close(converter);
    return done;
}

} // namespace

std::string DecodePercent(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // "%41" becomes "A" (4 * 16 + 1 = 65). A "%" with fewer than two characters after it is
        // copied as it stands.
        if (c == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += plusIsSpace && c == '+' ? ' ' : c;
    }
    return out;
}

std::map<std::string, std::string> ParseForm(std::string_view text)
{
    std::map<std::string, std::string> form;
    std::size_t at = 0;
    while (at <= text.size()) {
        std::size_t end = text.find('&', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view pair = text.substr(at, end - at);
        if (!pair.empty()) {
            const std::size_t equals = pair.find('=');
            const std::string_view name = pair.substr(0, equals);
            const std::string_view value =
                equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
            form[DecodePercent(name, true)] = DecodePercent(value, true);
        }
        at = end + 1;
    }
    return form;
}

std::vector<std::string> SplitPath(std::string_view path)
{
    std::vector<std::string> segments;
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    std::size_t at = 0;
    // Empty segments are kept: "a/b/" gives "a", "b" and "". A path of slashes alone gives no
    // segments.
    while (at <= path.size() && !path.empty()) {
        std::size_t end = path.find('/', at);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        segments.push_back(DecodePercent(path.substr(at, end - at), false));
        at = end + 1;
    }
    return segments;
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int follow = 0;
        // The lead byte tells how many continuation bytes follow. 0xC0 and 0xC1 are refused
        // because they could only start overlong forms, and so is a continuation byte without a
        // lead.
        if (c < 0x80) {
            follow = 0;
        } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            follow = 1;
        } else if ((c & 0xF0) == 0xE0) {
            follow = 2;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            follow = 3;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused here, before the loop below would
        // read past it.
        if (i + static_cast<std::size_t>(follow) >= text.size()) {
            return false;
        }
        for (int k = 1; k <= follow; ++k) {
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += static_cast<std::size_t>(follow) + 1;
    }
    return true;
}

std::string Cp949ToUtf8(std::string_view text)
{
    std::string out;
    // Convert may leave the part before the failure in `out`, so a failed conversion returns a
    // fresh empty string.
    return Convert("UTF-8", "CP949", text, false, out) ? out : std::string();
}

std::string Utf8ToCp949(std::string_view text)
{
    std::string out;
    Convert("CP949", "UTF-8", text, true, out);
    return out;
}

std::string DecodeQueryText(std::string_view value)
{
    const std::string decoded = DecodePercent(value, true);
    // UTF-8 is tried first because it is the stricter form: Korean text in CP949 seldom passes as
    // UTF-8, and ASCII reads the same in both.
    if (IsValidUtf8(decoded)) {
        return decoded;
    }
    return Cp949ToUtf8(decoded);
}

} // namespace devservice
