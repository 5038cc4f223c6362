// The table of every GDI object and device context, keyed by handle, and the stock objects.
//
// Handles are names, never addresses: a deleted handle stays invalid (serial numbers are not
// reused), and every call on a stale handle fails cleanly. The table is locked; objects are shared
// so that a call in progress on one thread keeps its objects alive while another thread deletes
// them. The table lives until the process ends and is never destroyed.
#pragma once

#include "gdi/GdiObject.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace platform {

class CBitmapObject;
class CDeviceContext;

enum class EDeleteResult
{
    Deleted,
    Stock,
    Selected,
    Missing,
};

class CGdiHandleTable
{
public:
    static CGdiHandleTable& GetInstance();

    // Gives the object a handle and publishes it.
    HGDIOBJ Add(const std::shared_ptr<CGdiObject>& object);
    std::shared_ptr<CGdiObject> Find(const void* handle) const;
    template <class T>
    std::shared_ptr<T> FindAs(const void* handle, EGdiKind kind) const
    {
        std::shared_ptr<CGdiObject> object = Find(handle);
        return object && object->GetKind() == kind ? std::static_pointer_cast<T>(object) : nullptr;
    }
    // The device context of a handle; sets ERROR_INVALID_HANDLE when there is none.
    std::shared_ptr<CDeviceContext> FindDc(HDC hdc) const;

    // Finds an object and counts one more selection of it, atomically with deletion. A bitmap is
    // refused (null) while another device context holds it (the stock bitmap excepted).
    std::shared_ptr<CGdiObject> FindForSelection(const void* handle);
    // Removes a pen, brush, font or bitmap (expectDc false) or a device context (expectDc true).
    EDeleteResult Remove(const void* handle, bool expectDc);

    // Stock objects by GetStockObject index (null for other indices), and the 1 x 1 bitmap a new
    // memory device context holds.
    std::shared_ptr<CGdiObject> GetStock(int index) const;
    std::shared_ptr<CBitmapObject> GetStockBitmap() const;

private:
    CGdiHandleTable();
    void AddStock(int index, const std::shared_ptr<CGdiObject>& object);

    static constexpr int kStockCount = 14;

    mutable std::mutex m_lock;
    std::uintptr_t m_nextSerial = 1;
    std::unordered_map<std::uintptr_t, std::shared_ptr<CGdiObject>> m_objects;
    std::shared_ptr<CGdiObject> m_stock[kStockCount];
    std::shared_ptr<CBitmapObject> m_stockBitmap;
};

} // namespace platform
