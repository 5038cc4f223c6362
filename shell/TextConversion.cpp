#include "shell/TextConversion.h"

#include "platform/CodePage.h"

namespace {

// The conversions into fixed buffers share their result rules: the count with the NUL on
// success, and an empty text in the buffer on failure so that a caller who ignores the result
// reads no unterminated text. The platform writes whole characters, so the NUL that ends a
// successful conversion never cuts one.
template <typename Char>
int FinishConversion(Char* out, int outLength, int written)
{
    if (out == nullptr || outLength <= 0) {
        return written;
    }
    if (written <= 0) {
        out[0] = 0;
        return 0;
    }
    out[written - 1] = 0;
    return written;
}

} // namespace

int Utf8ToWide(WCHAR* out, const char* utf8, int outLength)
{
    if (out != nullptr && outLength == 0) {
        return 0;
    }
    const int written = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out, outLength);
    return FinishConversion(out, outLength, written);
}

int WideToAnsi(char* out, const WCHAR* text, int outLength)
{
    if (out != nullptr && outLength == 0) {
        return 0;
    }
    const int written = WideCharToMultiByte(CP_ACP, 0, text, -1, out, outLength, nullptr, nullptr);
    return FinishConversion(out, outLength, written);
}

CString& AppendInt(CString& text, int value)
{
    text.AppendFormat(u"%d", value);
    return text;
}
