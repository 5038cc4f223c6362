/*
 * Measures UTF-16 text by the bytes it converts to in the ANSI code page, and cuts it at a
 * character boundary by adding up sizes from the start.
 */
#include "ui/AnsiByteLimit.h"

#include "platform/CodePage.h"

namespace {

bool IsHighSurrogate(WCHAR unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

int CountBytes(const WCHAR* text, int length)
{
    // WideCharToMultiByte treats length 0 as an error and -1 as terminated text, so neither may
    // reach it.
    if (length <= 0) {
        return 0;
    }
    return WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
}

} // namespace

int CountAnsiBytes(const CString& text)
{
    return CountBytes(text.GetString(), text.GetLength());
}

bool TruncateToAnsiBytes(CString* text, int limit)
{
    if (limit <= 0 || CountAnsiBytes(*text) <= limit) {
        return true;
    }
    int kept = 0;
    int bytes = 0;
    while (kept < text->GetLength()) {
        // A high surrogate is measured and kept together with the unit after it, so the cut cannot
        // part them.
        const int units = (IsHighSurrogate(text->GetAt(kept)) && kept + 1 < text->GetLength()) ? 2 : 1;
        const int size = CountBytes(text->GetString() + kept, units);
        // With limit 5 and three two-byte syllables the sum goes 2, 4, then 6 is too much, so two
        // are kept.
        if (bytes + size > limit) {
            break;
        }
        bytes += size;
        kept += units;
    }
    text->Truncate(kept);
    return false;
}
