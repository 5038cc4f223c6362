// WTL's pen wrapper: CPen owns its pen (deleted with the wrapper), CPenHandle only names one.
#pragma once

#include "platform/GdiObjects.h"

// With t_bManaged true, destroying the wrapper or giving it another handle deletes the pen it
// held; with false, neither does. Assigning a raw handle and both create methods go through
// Attach, the one place where a replaced pen is released.
template <bool t_bManaged>
class CPenT
{
public:
    HPEN m_hPen;

    CPenT(HPEN pen = nullptr) : m_hPen(pen) {}
    CPenT(const CPenT& other) requires(!t_bManaged) = default;
    // Two owning copies would each delete the same pen.
    CPenT(const CPenT&) requires t_bManaged = delete;
    CPenT& operator=(const CPenT& other) requires(!t_bManaged) = default;
    CPenT& operator=(const CPenT&) requires t_bManaged = delete;
    ~CPenT()
    {
        if (t_bManaged && m_hPen != nullptr) {
            DeleteObject();
        }
    }

    CPenT& operator=(HPEN pen)
    {
        Attach(pen);
        return *this;
    }
    void Attach(HPEN pen)
    {
        // Attaching the pen already held must not delete it, or m_hPen would name a dead object.
        if (t_bManaged && m_hPen != nullptr && m_hPen != pen) {
            ::DeleteObject(m_hPen);
        }
        m_hPen = pen;
    }
    HPEN Detach()
    {
        HPEN pen = m_hPen;
        m_hPen = nullptr;
        return pen;
    }
    operator HPEN() const { return m_hPen; }
    bool IsNull() const { return m_hPen == nullptr; }

    HPEN CreatePen(int style, int width, COLORREF color)
    {
        // A failed creation attaches null, so an owning wrapper loses its earlier pen as well.
        Attach(::CreatePen(style, width, color));
        return m_hPen;
    }
    HPEN CreatePenIndirect(const LOGPEN* logPen)
    {
        Attach(::CreatePenIndirect(logPen));
        return m_hPen;
    }
    // An explicit call deletes the pen even when t_bManaged is false; on failure the handle is
    // kept.
    BOOL DeleteObject()
    {
        const BOOL deleted = ::DeleteObject(m_hPen);
        if (deleted) {
            m_hPen = nullptr;
        }
        return deleted;
    }
    int GetLogPen(LOGPEN* logPen) const { return ::GetObjectW(m_hPen, sizeof(LOGPEN), logPen); }
    bool GetLogPen(LOGPEN& logPen) const { return GetLogPen(&logPen) == sizeof(LOGPEN); }
};

using CPen = CPenT<true>;
using CPenHandle = CPenT<false>;
