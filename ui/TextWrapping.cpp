#include "ui/TextWrapping.h"

#include "ui/MainWindow.h"

#include "platform/Dc.h"
#include "platform/Paint.h"

#include <vector>

namespace {

// A device context of the main window with a font selected for the object's life.
class CMeasuringDC
{
public:
    explicit CMeasuringDC(HFONT font) : m_window(GetMainWindow()), m_dc(::GetDC(m_window))
    {
        if (m_dc != nullptr && font != nullptr) {
            m_previous = static_cast<HFONT>(::SelectObject(m_dc, font));
        }
    }
    ~CMeasuringDC()
    {
        if (m_dc != nullptr) {
            if (m_previous != nullptr) {
                ::SelectObject(m_dc, m_previous);
            }
            ::ReleaseDC(m_window, m_dc);
        }
    }
    CMeasuringDC(const CMeasuringDC&) = delete;
    CMeasuringDC& operator=(const CMeasuringDC&) = delete;

    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
    HFONT m_previous = nullptr;
};

int CountPieces(HDC dc, const CString& text, int width, CSimpleArray<CString>* pieces)
{
    int count = 0;
    for (int start = 0; start < text.GetLength();) {
        int taken = CountFittingChars(dc, text.Mid(start), width);
        if (taken < 1) {
            taken = 1;
        }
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
    const int length = text.GetLength();
    if (length == 0) {
        return 0;
    }
    // One measure gives the extent of every start of the text.
    std::vector<int> extents(static_cast<std::size_t>(length));
    SIZE size{};
    if (!::GetTextExtentExPointW(dc, text, length, 0, nullptr, extents.data(), &size)) {
        return 0;
    }
    for (int n = length; n >= 1; --n) {
        if (extents[static_cast<std::size_t>(n - 1)] < width) {
            return n;
        }
    }
    return 0;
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
