// WTL's brush wrapper: CBrush owns its brush (deleted with the wrapper), CBrushHandle only names one.
#pragma once

#include "platform/GdiObjects.h"

// Wraps a brush handle, with the template flag deciding whether destruction and replacement delete
// the brush. Copying is possible for the unmanaged form alone, so that one brush never gets two
// owners through a copy. Newly created brushes enter through Attach, which first gives up the one
// held.
template <bool t_bManaged>
class CBrushT
{
public:
    HBRUSH m_hBrush;

    CBrushT(HBRUSH brush = nullptr) : m_hBrush(brush) {}
    CBrushT(const CBrushT& other) requires(!t_bManaged) = default;
    CBrushT(const CBrushT&) requires t_bManaged = delete;
    CBrushT& operator=(const CBrushT& other) requires(!t_bManaged) = default;
    CBrushT& operator=(const CBrushT&) requires t_bManaged = delete;
    ~CBrushT()
    {
        if (t_bManaged && m_hBrush != nullptr) {
            DeleteObject();
        }
    }

    CBrushT& operator=(HBRUSH brush)
    {
        Attach(brush);
        return *this;
    }
    void Attach(HBRUSH brush)
    {
        // The comparison with the incoming handle keeps a repeated Attach of the same brush from
        // deleting it.
        if (t_bManaged && m_hBrush != nullptr && m_hBrush != brush) {
            ::DeleteObject(m_hBrush);
        }
        m_hBrush = brush;
    }
    // Hands the brush to the caller, who must now delete it if the wrapper owned it; the
    // destructor then finds null and does nothing.
    HBRUSH Detach()
    {
        HBRUSH brush = m_hBrush;
        m_hBrush = nullptr;
        return brush;
    }
    operator HBRUSH() const { return m_hBrush; }
    bool IsNull() const { return m_hBrush == nullptr; }

    HBRUSH CreateSolidBrush(COLORREF color)
    {
        Attach(::CreateSolidBrush(color));
        return m_hBrush;
    }
    HBRUSH CreateDIBPatternBrush(const void* packedDib, UINT usage)
    {
        Attach(::CreateDIBPatternBrushPt(packedDib, usage));
        return m_hBrush;
    }
    BOOL DeleteObject()
    {
        const BOOL deleted = ::DeleteObject(m_hBrush);
        // Cleared on success alone, so a failed deletion does not lose the handle.
        if (deleted) {
            m_hBrush = nullptr;
        }
        return deleted;
    }
    int GetLogBrush(LOGBRUSH* logBrush) const { return ::GetObjectW(m_hBrush, sizeof(LOGBRUSH), logBrush); }
    // True when GetObjectW reports a full LOGBRUSH; any other byte count is treated as failure.
    bool GetLogBrush(LOGBRUSH& logBrush) const { return GetLogBrush(&logBrush) == sizeof(LOGBRUSH); }
};

using CBrush = CBrushT<true>;
using CBrushHandle = CBrushT<false>;
