/*
 * Creates, selects, deletes and queries GDI objects behind plain handles, with one shared handle
 * table as the common state. A create call checks its arguments, builds the object under a
 * shared_ptr and adds it to the table, whose handle goes back to the caller. The query calls look
 * that handle up again and branch on the object's kind. Selection runs through the device context,
 * which hands back the object it held before, so that the caller can put it back later.
 */
#include "platform/GdiObjects.h"

#include "gdi/BitmapObject.h"
#include "gdi/BrushObject.h"
#include "gdi/DeviceContext.h"
#include "gdi/FontObject.h"
#include "gdi/GdiHandleTable.h"
#include "gdi/PackedDib.h"
#include "gdi/PenObject.h"
#include "platform/Error.h"

#include <cstring>

using platform::CBitmapObject;
using platform::CBrushObject;
using platform::CDeviceContext;
using platform::CFontObject;
using platform::CGdiHandleTable;
using platform::CGdiObject;
using platform::CPenObject;
using platform::EDcKind;
using platform::EDeleteResult;
using platform::EGdiKind;

namespace {

// Handle can't be deduced, so the caller names it, and the cast doesn't check it against the
// object's kind: an HPEN must be asked for with a pen.
template <class Handle>
Handle Publish(const std::shared_ptr<CGdiObject>& object)
{
    return static_cast<Handle>(CGdiHandleTable::GetInstance().Add(object));
}

// A null buffer asks for the size needed, whatever size says. Otherwise the whole record is copied
// or nothing: for a 16-byte record, size 15 fails with 0, while size 40 writes 16 bytes and
// returns 16.
template <class Record>
int CopyRecord(const Record& record, int size, LPVOID buffer)
{
    if (buffer == nullptr) {
        return static_cast<int>(sizeof(Record));
    }
    // The cast keeps the comparison signed; against a plain sizeof, a negative size would turn
    // into a huge unsigned one and pass.
    if (size < static_cast<int>(sizeof(Record))) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(buffer, &record, sizeof(Record));
    return static_cast<int>(sizeof(Record));
}

} // namespace

HGDIOBJ GetStockObject(int object)
{
    auto stock = CGdiHandleTable::GetInstance().GetStock(object);
    if (!stock) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return stock->GetHandle();
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    if (style != PS_SOLID && style != PS_NULL) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Publish<HPEN>(
        std::make_shared<CPenObject>(static_cast<UINT>(style), width < 0 ? 0 : width, color));
}

HPEN CreatePenIndirect(const LOGPEN* pen)
{
    if (pen == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The y part of lopnWidth is ignored, and CreatePen checks the style.
    return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return Publish<HBRUSH>(CBrushObject::CreateSolid(color));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (brush == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    switch (brush->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(brush->lbColor);
    case BS_NULL:
        // This is the shared stock brush, not a new object; DeleteObject still answers TRUE for a
        // stock handle.
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case BS_DIBPATTERNPT:
        // For this style lbHatch carries the address of the packed DIB and the low word of lbColor
        // its usage.
        return CreateDIBPatternBrushPt(reinterpret_cast<const void*>(brush->lbHatch), LOWORD(brush->lbColor));
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage)
{
    if (usage != DIB_RGB_COLORS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto pattern = platform::ReadPackedDib(packedDib);
    if (!pattern) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The record keeps the caller's address as a number, which does not keep that memory alive.
    const LOGBRUSH logBrush{BS_DIBPATTERNPT, DIB_RGB_COLORS, reinterpret_cast<ULONG_PTR>(packedDib)};
    return Publish<HBRUSH>(std::make_shared<CBrushObject>(logBrush, std::move(pattern)));
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    auto& table = CGdiHandleTable::GetInstance();
    auto dc = table.FindDc(hdc);
    if (!dc) {
        return nullptr;
    }
    auto target = table.Find(object);
    if (!target) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (target->GetKind() == EGdiKind::Bitmap) {
        if (dc->GetDcKind() != EDcKind::Memory) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        // The bitmap is already in this context, so it is also the previous object; its handle is
        // returned before FindForSelection is asked.
        if (dc->GetBitmap() == target) {
            return object;
        }
    }
    // This lookup can refuse an object that Find has just returned, hence an error other than that
    // for an unknown handle.
    auto selected = table.FindForSelection(object);
    if (!selected) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto previous = dc->Select(selected);
    return previous ? previous->GetHandle() : nullptr;
}

BOOL DeleteObject(HGDIOBJ object)
{
    switch (CGdiHandleTable::GetInstance().Remove(object, false)) {
    case EDeleteResult::Deleted:
    case EDeleteResult::Stock:
        return TRUE;
    case EDeleteResult::Selected:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    case EDeleteResult::Missing:
        break;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

int GetObjectW(HGDIOBJ object, int size, LPVOID buffer)
{
    auto found = CGdiHandleTable::GetInstance().Find(object);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    // The kind alone justifies the unchecked casts below, so it must match the object's real
    // class. A device context has no record here and ends as an invalid handle.
    switch (found->GetKind()) {
    case EGdiKind::Pen:
        return CopyRecord(static_cast<const CPenObject&>(*found).GetLogPen(), size, buffer);
    case EGdiKind::Brush:
        return CopyRecord(static_cast<const CBrushObject&>(*found).GetLogBrush(), size, buffer);
    case EGdiKind::Font:
        return CopyRecord(static_cast<const CFontObject&>(*found).GetLogFont(), size, buffer);
    case EGdiKind::Bitmap:
        return CopyRecord(static_cast<const CBitmapObject&>(*found).GetBitmapInfo(), size, buffer);
    case EGdiKind::Dc:
        break;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type)
{
    auto dc = CGdiHandleTable::GetInstance().FindDc(hdc);
    if (!dc) {
        return nullptr;
    }
    switch (type) {
    case OBJ_PEN:
        return dc->GetPen()->GetHandle();
    case OBJ_BRUSH:
        return dc->GetBrush()->GetHandle();
    case OBJ_FONT:
        return dc->GetFont()->GetHandle();
    case OBJ_BITMAP:
        // A context may have no bitmap, so null here is an answer and sets no error; pen, brush
        // and font are expected to be always present.
        return dc->GetBitmap() ? dc->GetBitmap()->GetHandle() : nullptr;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

DWORD GetObjectType(HGDIOBJ object)
{
    auto found = CGdiHandleTable::GetInstance().Find(object);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (found->GetKind()) {
    case EGdiKind::Pen:
        return OBJ_PEN;
    case EGdiKind::Brush:
        return OBJ_BRUSH;
    case EGdiKind::Font:
        return OBJ_FONT;
    case EGdiKind::Bitmap:
        return OBJ_BITMAP;
    case EGdiKind::Dc:
        return static_cast<const CDeviceContext&>(*found).GetDcKind() == EDcKind::Memory ? OBJ_MEMDC : OBJ_DC;
    }
    return 0;
}
