// CMeasuringDC: a device context of the main window with a font selected, for measuring text;
// the font is selected back and the context released when it goes.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CMeasuringDC
{
public:
    explicit CMeasuringDC(HFONT font);
    ~CMeasuringDC();
    CMeasuringDC(const CMeasuringDC&) = delete;
    CMeasuringDC& operator=(const CMeasuringDC&) = delete;

    operator HDC() const { return m_dc; }

    // The extent of the first count characters (count is clamped to the text).
    SIZE MeasurePrefix(const CString& text, int count) const;
    // The largest n from the text's length down to 1 whose first n characters are narrower than
    // width; 0 when not even one is.
    int CountFittingChars(const CString& text, int width) const;
    // The same for the characters from start on. It measures only a little past what fits, so
    // breaking a long text into lines costs what its characters cost once.
    int CountFittingCharsFrom(const CString& text, int start, int width) const;
    // The same for the last n characters.
    int CountFittingTail(const CString& text, int width) const;

private:
    HWND m_window = nullptr; // not owned: the main window the context belongs to
    HDC m_dc = nullptr;      // owned: released in the destructor
    HGDIOBJ m_oldFont = nullptr;
};
