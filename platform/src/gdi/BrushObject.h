// A brush: a solid colour, nothing (the null brush), or a tiled pattern picture.
#pragma once

#include "gdi/GdiObject.h"
#include "gdi/Surface.h"
#include "platform/GdiTypes.h"

#include <memory>

namespace platform {

class CBrushObject : public CGdiObject
{
public:
    static std::shared_ptr<CBrushObject> CreateSolid(COLORREF color)
    {
        return std::make_shared<CBrushObject>(LOGBRUSH{BS_SOLID, color, 0}, nullptr);
    }
    static std::shared_ptr<CBrushObject> CreateNull()
    {
        return std::make_shared<CBrushObject>(LOGBRUSH{BS_NULL, 0, 0}, nullptr);
    }

    CBrushObject(const LOGBRUSH& logBrush, std::shared_ptr<CSurface> pattern)
        : CGdiObject(EGdiKind::Brush), m_logBrush(logBrush), m_pattern(std::move(pattern))
    {}

    bool IsNull() const { return m_logBrush.lbStyle == BS_NULL; }
    COLORREF GetColor() const { return m_logBrush.lbColor; }
    // The tile of a pattern brush, null for the other styles.
    const std::shared_ptr<CSurface>& GetPattern() const { return m_pattern; }
    const LOGBRUSH& GetLogBrush() const { return m_logBrush; }

private:
    LOGBRUSH m_logBrush;
    std::shared_ptr<CSurface> m_pattern;
};

} // namespace platform
