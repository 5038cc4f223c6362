// The common part of every GDI object the handle table holds: its kind, its handle, whether it
// is a stock object, and how many device contexts hold it selected.
#pragma once

#include "platform/Types.h"

#include <atomic>

namespace platform {

enum class EGdiKind
{
    Pen,
    Brush,
    Font,
    Bitmap,
    Dc,
};

class CGdiObject
{
public:
    explicit CGdiObject(EGdiKind kind) : m_kind(kind) {}
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() = default;

    EGdiKind GetKind() const { return m_kind; }
    HGDIOBJ GetHandle() const { return m_handle; }
    bool IsStock() const { return m_stock; }
    int GetSelectionCount() const { return m_selections.load(); }

    // Set once by the handle table before the object is published.
    void SetHandle(HGDIOBJ handle) { m_handle = handle; }
    void MarkStock() { m_stock = true; }

    void AddSelection() { m_selections.fetch_add(1); }
    void RemoveSelection() { m_selections.fetch_sub(1); }

private:
    EGdiKind m_kind;
    HGDIOBJ m_handle = nullptr; // the table's name for this object, not a pointer to memory
    bool m_stock = false;
    std::atomic<int> m_selections{0};
};

} // namespace platform
