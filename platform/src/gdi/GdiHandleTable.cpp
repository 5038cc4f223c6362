/*
 * Keeps GDI objects under serial-number handles and decides when one may be selected or deleted.
 * The map and the serial number are used under m_lock, and lookups return shared pointers that
 * stay good after it is released. FindForSelection raises the selection count under the same lock
 * under which Remove checks it, so an object cannot vanish between being found and being counted.
 * Stock objects are put in place by the constructor and not replaced later, so their getters take
 * no lock.
 */
#include "gdi/GdiHandleTable.h"

#include "gdi/BitmapObject.h"
#include "gdi/BrushObject.h"
#include "gdi/DeviceContext.h"
#include "gdi/FontLibrary.h"
#include "gdi/FontObject.h"
#include "gdi/PenObject.h"
#include "platform/Error.h"
#include "platform/GdiObjects.h"

namespace platform {

namespace {

std::uintptr_t ToKey(const void* handle)
{
    return reinterpret_cast<std::uintptr_t>(handle);
}

// The system font: what a device context draws with until the program selects a font.
std::shared_ptr<CFontObject> CreateSystemFont()
{
    LOGFONTW logFont{};
    logFont.lfHeight = CFontLibrary::kSystemFontHeight;
    logFont.lfWeight = FW_NORMAL;
    logFont.lfCharSet = DEFAULT_CHARSET;
    const char16_t face[] = u"System";
    // The end of the array includes the terminating zero, so the name is copied complete with it.
    std::copy(std::begin(face), std::end(face), logFont.lfFaceName);
    return std::make_shared<CFontObject>(logFont,
                                         CFontLibrary::GetInstance().GetFont(FW_NORMAL, logFont.lfHeight));
}

} // namespace

CGdiHandleTable& CGdiHandleTable::GetInstance()
{
    // Never destroyed: objects may be deleted by static destructors of other parts of the program.
    static CGdiHandleTable* table = new CGdiHandleTable();
    return *table;
}

CGdiHandleTable::CGdiHandleTable()
{
    AddStock(WHITE_BRUSH, CBrushObject::CreateSolid(RGB(255, 255, 255)));
    AddStock(LTGRAY_BRUSH, CBrushObject::CreateSolid(RGB(192, 192, 192)));
    AddStock(GRAY_BRUSH, CBrushObject::CreateSolid(RGB(128, 128, 128)));
    AddStock(DKGRAY_BRUSH, CBrushObject::CreateSolid(RGB(64, 64, 64)));
    AddStock(BLACK_BRUSH, CBrushObject::CreateSolid(RGB(0, 0, 0)));
    AddStock(NULL_BRUSH, CBrushObject::CreateNull());
    AddStock(WHITE_PEN, std::make_shared<CPenObject>(PS_SOLID, 0, RGB(255, 255, 255)));
    AddStock(BLACK_PEN, std::make_shared<CPenObject>(PS_SOLID, 0, RGB(0, 0, 0)));
    AddStock(NULL_PEN, std::make_shared<CPenObject>(PS_NULL, 0, RGB(0, 0, 0)));
    AddStock(SYSTEM_FONT, CreateSystemFont());
    // This bitmap has no GetStockObject index, so it is marked and added by hand and kept in its
    // own member.
    m_stockBitmap = std::make_shared<CBitmapObject>(CSurface::Create(1, 1, ESurfaceFormat::Xrgb32), false);
    m_stockBitmap->MarkStock();
    Add(m_stockBitmap);
}

void CGdiHandleTable::AddStock(int index, const std::shared_ptr<CGdiObject>& object)
{
    // Marked before it is published, so Remove cannot meet it as an ordinary object.
    object->MarkStock();
    Add(object);
    m_stock[index] = object;
}

HGDIOBJ CGdiHandleTable::Add(const std::shared_ptr<CGdiObject>& object)
{
    std::lock_guard lock(m_lock);
    // Serials 1 and 2 give the keys 24 and 40. The low four bits are always 8, so no key equals
    // the null handle.
    const std::uintptr_t key = m_nextSerial++ * 16 + 8;
    HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(key);
    // Set before the object enters the map, so whoever finds it also finds its handle.
    object->SetHandle(handle);
    m_objects.emplace(key, object);
    return handle;
}

std::shared_ptr<CGdiObject> CGdiHandleTable::Find(const void* handle) const
{
    if (handle == nullptr) {
        return nullptr;
    }
    std::lock_guard lock(m_lock);
    auto found = m_objects.find(ToKey(handle));
    // The shared pointer is copied while the lock is held, so a Remove right afterwards cannot
    // destroy the object under the caller.
    return found == m_objects.end() ? nullptr : found->second;
}

std::shared_ptr<CDeviceContext> CGdiHandleTable::FindDc(HDC hdc) const
{
    auto dc = FindAs<CDeviceContext>(hdc, EGdiKind::Dc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return dc;
}

std::shared_ptr<CGdiObject> CGdiHandleTable::FindForSelection(const void* handle)
{
    if (handle == nullptr) {
        return nullptr;
    }
    std::lock_guard lock(m_lock);
    auto found = m_objects.find(ToKey(handle));
    if (found == m_objects.end()) {
        return nullptr;
    }
    const std::shared_ptr<CGdiObject>& object = found->second;
    if (object->GetKind() == EGdiKind::Dc) {
        return nullptr;
    }
    // A bitmap can be held once at a time, while pens, brushes, fonts and the stock bitmap can be
    // selected any number of times.
    if (object->GetKind() == EGdiKind::Bitmap && !object->IsStock() && object->GetSelectionCount() > 0) {
        return nullptr;
    }
    // The caller now owes a release of this selection; until the count is back at zero, Remove
    // answers Selected.
    object->AddSelection();
    return object;
}

EDeleteResult CGdiHandleTable::Remove(const void* handle, bool expectDc)
{
    if (handle == nullptr) {
        return EDeleteResult::Missing;
    }
    std::shared_ptr<CGdiObject> removed; // released after the lock: a device context's destructor
                                         // releases its selections
    {
        std::lock_guard lock(m_lock);
        auto found = m_objects.find(ToKey(handle));
        // A handle of the wrong sort is treated like an unknown one, so DeleteDC on a bitmap
        // handle leaves the bitmap in place.
        if (found == m_objects.end() || (found->second->GetKind() == EGdiKind::Dc) != expectDc) {
            return EDeleteResult::Missing;
        }
        // Tested before the selection count, so a stock object that is in use still reports Stock.
        if (found->second->IsStock()) {
            return EDeleteResult::Stock;
        }
        if (found->second->GetSelectionCount() > 0) {
            return EDeleteResult::Selected;
        }
        removed = std::move(found->second);
        m_objects.erase(found);
    }
    return EDeleteResult::Deleted;
}

std::shared_ptr<CGdiObject> CGdiHandleTable::GetStock(int index) const
{
    if (index < 0 || index >= kStockCount) {
        return nullptr;
    }
    // Indices in range that the constructor did not fill give null as well.
    return m_stock[index];
}

std::shared_ptr<CBitmapObject> CGdiHandleTable::GetStockBitmap() const
{
    return m_stockBitmap;
}

} // namespace platform
