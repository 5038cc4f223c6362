#include "ui/TextWrapping.h"

#include "ui/MeasuringDC.h"

#include "platform/Dc.h"
#include "platform/Paint.h"

#include <algorithm>
#include <vector>

namespace {

// Enough for a line of the screen's width in the program's fonts.
constexpr int kFirstMeasuredWindow = 64;

// Pieces of the text from its start, each the characters that fit from where the last ended (at
// least one); each piece is measured, and copied when asked for, once.
int CountPieces(const CMeasuringDC& dc, const CString& text, int width, CSimpleArray<CString>* pieces)
{
    int count = 0;
    for (int start = 0; start < text.GetLength();) {
        const int taken = std::max(1, dc.CountFittingCharsFrom(text, start, width));
        if (pieces != nullptr) {
            pieces->Add(text.Mid(start, taken));
        }
        start += taken;
        ++count;
    }
    return count;
}

} // namespace

int MeasureTextWidth(HFONT font, const CString& text)
{
    CMeasuringDC dc(font);
    SIZE size{};
    if (dc == nullptr || !::GetTextExtentExPointW(dc, text, text.GetLength(), 0, nullptr, nullptr, &size)) {
        return 0;
    }
    return size.cx;
}

int CountFittingChars(HDC dc, const CString& text, int width)
{
    return CountFittingCharsFrom(dc, text, 0, width);
}

int CountFittingCharsFrom(HDC dc, const CString& text, int start, int width)
{
    const int length = text.GetLength() - std::max(start, 0);
    if (length <= 0) {
        return 0;
    }
    const WCHAR* characters = text.GetString() + std::max(start, 0);
    std::vector<int> extents;
    // Windows of the text from start, each twice the last, until one holds a character that does
    // not fit or the whole rest: one measurement gives the extent of every prefix of a window.
    for (int window = std::min(length, kFirstMeasuredWindow);; window = std::min(length, 2 * window)) {
        // A window never ends inside a surrogate pair, which measures as one character.
        if (window < length && characters[window - 1] >= 0xD800 && characters[window - 1] <= 0xDBFF) {
            ++window;
        }
        extents.resize(static_cast<std::size_t>(window));
        SIZE size{};
        if (!::GetTextExtentExPointW(dc, characters, window, 0, nullptr, extents.data(), &size)) {
            return 0;
        }
        // Extents only grow, so the prefixes narrower than the width come first.
        const int fitting =
            static_cast<int>(std::partition_point(extents.begin(), extents.end(),
                                                  [width](int extent) { return extent < width; }) -
                             extents.begin());
        if (fitting < window || window == length) {
            return fitting;
        }
    }
}

int CountWrappedLines(HFONT font, const CString& text, int width)
{
    CMeasuringDC dc(font);
    return CountPieces(dc, text, width, nullptr);
}

void SplitTextAtBreaks(const CString& text, CSimpleArray<CString>* paragraphs)
{
    int start = 0;
    for (int found = text.Find(u"\r\n", start); found >= 0; found = text.Find(u"\r\n", start)) {
        paragraphs->Add(text.Mid(start, found + 2 - start));
        start = found + 2;
    }
    paragraphs->Add(text.Mid(start));
}

int WrapTextLines(HFONT font, const CString& text, int width, CSimpleArray<CString>* lines)
{
    lines->RemoveAll();
    CSimpleArray<CString> paragraphs;
    SplitTextAtBreaks(text, &paragraphs);
    CMeasuringDC dc(font);
    for (int i = 0; i < paragraphs.GetSize(); ++i) {
        CString paragraph = paragraphs[i];
        const bool endsWithBreak = paragraph.GetLength() >= 2 && paragraph.Right(2) == CString(u"\r\n");
        paragraph.Remove(u'\r');
        paragraph.Remove(u'\n');
        if (paragraph.IsEmpty()) {
            lines->Add(CString());
        } else {
            CountPieces(dc, paragraph, width, lines);
        }
        if (endsWithBreak) {
            (*lines)[lines->GetSize() - 1] += u"\r\n";
        }
    }
    return lines->GetSize();
}
