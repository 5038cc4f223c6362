#include "ui/MeasuringDC.h"

#include "ui/MainWindow.h"

#include "platform/GdiObjects.h"
#include "platform/GdiText.h"
#include "platform/Paint.h"

#include <algorithm>
#include <vector>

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
    const int length = text.GetLength();
    if (length == 0) {
        return 0;
    }
    // One measurement gives the extent of every prefix.
    std::vector<int> extents(static_cast<std::size_t>(length));
    SIZE size{};
    if (!::GetTextExtentExPointW(m_dc, text.GetString(), length, 0, nullptr, extents.data(), &size)) {
        return 0;
    }
    for (int n = length; n >= 1; --n) {
        if (extents[static_cast<std::size_t>(n - 1)] < width) {
            return n;
        }
    }
    return 0;
}

int CMeasuringDC::CountFittingTail(const CString& text, int width) const
{
    CString reversed = text;
    reversed.MakeReverse();
    return CountFittingChars(reversed, width);
}
