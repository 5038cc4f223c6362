// A font: the LOGFONTW it was made from and the sized face that draws it.
#pragma once

#include "gdi/FontInstance.h"
#include "gdi/GdiObject.h"
#include "platform/GdiText.h"

#include <memory>

namespace platform {

class CFontObject : public CGdiObject
{
public:
    CFontObject(const LOGFONTW& logFont, std::shared_ptr<CFontInstance> instance)
        : CGdiObject(EGdiKind::Font), m_logFont(logFont), m_instance(std::move(instance))
    {}

    const LOGFONTW& GetLogFont() const { return m_logFont; }
    // Null only for the stock system font when the font files are missing.
    const std::shared_ptr<CFontInstance>& GetInstance() const { return m_instance; }

private:
    LOGFONTW m_logFont;
    std::shared_ptr<CFontInstance> m_instance;
};

} // namespace platform
