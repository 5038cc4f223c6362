// WTL's font wrapper: CFont owns its font (deleted with the wrapper), CFontHandle only names one.
#pragma once

#include "platform/GdiObjects.h"
#include "platform/GdiText.h"

// Holds one font handle, with t_bManaged settling at compile time whether the wrapper deletes it.
// Assignment and creation both go through Attach, which releases a replaced font. Copying is
// barred for the owning form, since two wrappers would delete one handle.
template <bool t_bManaged>
class CFontT
{
public:
    HFONT m_hFont;

    CFontT(HFONT font = nullptr) : m_hFont(font) {}
    CFontT(const CFontT& other) requires(!t_bManaged) = default;
    CFontT(const CFontT&) requires t_bManaged = delete;
    CFontT& operator=(const CFontT& other) requires(!t_bManaged) = default;
    CFontT& operator=(const CFontT&) requires t_bManaged = delete;
    ~CFontT()
    {
        if (t_bManaged && m_hFont != nullptr) {
            DeleteObject();
        }
    }

    CFontT& operator=(HFONT font)
    {
        Attach(font);
        return *this;
    }
    void Attach(HFONT font)
    {
        // Attaching the handle already held must not delete it.
        if (t_bManaged && m_hFont != nullptr && m_hFont != font) {
            ::DeleteObject(m_hFont);
        }
        m_hFont = font;
    }
    // Clearing the handle leaves the destructor nothing to delete; the caller now owns the font.
    HFONT Detach()
    {
        HFONT font = m_hFont;
        m_hFont = nullptr;
        return font;
    }
    operator HFONT() const { return m_hFont; }
    bool IsNull() const { return m_hFont == nullptr; }

    // A failed creation attaches null, so a managed wrapper still gives up its previous font.
    HFONT CreateFontIndirect(const LOGFONTW* logFont)
    {
        Attach(::CreateFontIndirectW(logFont));
        return m_hFont;
    }
    BOOL DeleteObject()
    {
        const BOOL deleted = ::DeleteObject(m_hFont);
        // A font still selected into a device context is not deleted, so its handle stays.
        if (deleted) {
            m_hFont = nullptr;
        }
        return deleted;
    }
    int GetLogFont(LOGFONTW* logFont) const { return ::GetObjectW(m_hFont, sizeof(LOGFONTW), logFont); }
    // True only when all 92 bytes were filled.
    bool GetLogFont(LOGFONTW& logFont) const { return GetLogFont(&logFont) == sizeof(LOGFONTW); }
};

using CFont = CFontT<true>;
using CFontHandle = CFontT<false>;
