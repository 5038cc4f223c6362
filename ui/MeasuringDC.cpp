/*
 * Borrows the main window's context for the object's lifetime and measures text in the selected
 * font, leaving the search for what fits to the text wrapping code.
 */
#include "ui/MeasuringDC.h"

#include "ui/MainWindow.h"
#include "ui/TextWrapping.h"

#include "platform/GdiObjects.h"
#include "platform/GdiText.h"
#include "platform/Paint.h"

#include <algorithm>

// m_window is declared before m_dc, so it is already set when GetDC reads it.
CMeasuringDC::CMeasuringDC(HFONT font) : m_window(GetMainWindow()), m_dc(::GetDC(m_window))
{
    if (m_dc != nullptr && font != nullptr) {
        m_oldFont = ::SelectObject(m_dc, font);
    }
}

CMeasuringDC::~CMeasuringDC()
{
    if (m_dc == nullptr) {
        return;
    }
    if (m_oldFont != nullptr) {
        ::SelectObject(m_dc, m_oldFont);
    }
    ::ReleaseDC(m_window, m_dc);
}

SIZE CMeasuringDC::MeasurePrefix(const CString& text, int count) const
{
    SIZE size{};
    count = std::clamp(count, 0, text.GetLength());
    ::GetTextExtentExPointW(m_dc, text.GetString(), count, 0, nullptr, nullptr, &size);
    return size;
}

int CMeasuringDC::CountFittingChars(const CString& text, int width) const
{
    return CountFittingCharsFrom(text, 0, width);
}

int CMeasuringDC::CountFittingCharsFrom(const CString& text, int start, int width) const
{
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide.
    return ::CountFittingCharsFrom(m_dc, text, start, width);
}

int CMeasuringDC::CountFittingTail(const CString& text, int width) const
{
    // The tail of "abc" is measured as the start of "cba".
    CString reversed = text;
    reversed.MakeReverse();
    return CountFittingChars(reversed, width);
}
