#include "service/xml/AnsiText.h"

#include "platform/CodePage.h"
#include "platform/WideString.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

} // namespace

int CountAsciiPrefix(const char* text, int length)
{
    int at = 0;
    // Eight bytes at a time up to the word holding the first high bit.
    while (at + 8 <= length) {
        std::uint64_t word = 0;
        std::memcpy(&word, text + at, sizeof(word));
        if ((word & kHighBits) != 0) {
            break;
        }
        at += 8;
    }
    while (at < length && static_cast<unsigned char>(text[at]) < 0x80) {
        ++at;
    }
    return at;
}

void AssignAnsiText(CString& out, const char* text, int length)
{
    if (text == nullptr || length <= 0) {
        out.Empty();
        return;
    }
    // The text is never longer in UTF-16 units than in bytes.
    WCHAR* units = out.GetBufferSetLength(length);
    const int ascii = CountAsciiPrefix(text, length);
    for (int i = 0; i < ascii; ++i) {
        units[i] = static_cast<WCHAR>(text[i]);
    }
    int written = ascii;
    if (ascii < length) {
        const int rest =
            MultiByteToWideChar(CP_ACP, 0, text + ascii, length - ascii, units + ascii, length - ascii);
        written = rest > 0 ? ascii + rest : 0;
    }
    out.ReleaseBuffer(written);
}
