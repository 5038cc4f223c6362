// A pen: solid lines of a width and colour, or the null pen that draws nothing.
#pragma once

#include "gdi/GdiObject.h"
#include "platform/GdiTypes.h"

namespace platform {

class CPenObject : public CGdiObject
{
public:
    CPenObject(UINT style, int width, COLORREF color)
        : CGdiObject(EGdiKind::Pen), m_style(style), m_width(width), m_color(color)
    {}

    bool IsNull() const { return m_style == PS_NULL; }
    // The width lines are drawn with: at least one pixel.
    int GetLineWidth() const { return m_width > 1 ? m_width : 1; }
    COLORREF GetColor() const { return m_color; }
    LOGPEN GetLogPen() const { return LOGPEN{m_style, POINT{m_width, 0}, m_color}; }

private:
    UINT m_style;
    int m_width;
    COLORREF m_color;
};

} // namespace platform
