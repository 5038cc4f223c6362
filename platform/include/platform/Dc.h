// WTL's device-context wrapper: CDC owns its device context (DeleteDC with the wrapper),
// CDCHandle only names one. The methods forward to the GDI calls of the same names.
#pragma once

#include "platform/DeviceMetrics.h"
#include "platform/GdiBitmap.h"
#include "platform/GdiBlit.h"
#include "platform/GdiClip.h"
#include "platform/GdiDc.h"
#include "platform/GdiObjects.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"
#include "platform/WideString.h"

// Wraps one device context handle, with the template flag deciding at compile time whether the
// wrapper deletes it. The handle enters through the constructor, Attach, assignment or
// CreateCompatibleDC, and leaves through Detach or DeleteDC. The remaining methods are const
// because they leave m_hDC alone, though many change state kept in the device context itself:
// selected objects, colours, origins, clipping and the current position. That state is shared by
// every wrapper naming the same handle and outlasts a CDCHandle. Overloads taking a POINT or RECT
// unpack it and call the coordinate form. The forwarding methods do not check for a null handle
// first.
template <bool t_bManaged>
class CDCT
{
public:
    // Null means empty. In the managed form a non-null value must have no other owner, or the
    // context would be deleted twice.
    HDC m_hDC;

    // Not explicit, so a bare HDC converts to a wrapper. For CDC that conversion takes ownership,
    // and the context is deleted when the wrapper ends.
    CDCT(HDC hdc = nullptr) : m_hDC(hdc) {}
    // The requires clauses let only the unmanaged form be copied. Two managed copies would both
    // delete the same context. Managed wrappers cannot be moved either, so ownership passes
    // through Detach and Attach.
    CDCT(const CDCT& other)
    requires(!t_bManaged) = default;
    CDCT(const CDCT&)
    requires t_bManaged = delete;
    CDCT& operator=(const CDCT& other) requires(!t_bManaged) = default;
    CDCT& operator=(const CDCT&) requires t_bManaged = delete;
    ~CDCT()
    {
        if (t_bManaged && m_hDC != nullptr) {
            ::DeleteDC(Detach());
        }
    }

    // Assigning a raw handle to a CDC hands over ownership and deletes the context held before.
    CDCT& operator=(HDC hdc)
    {
        Attach(hdc);
        return *this;
    }
    void Attach(HDC hdc)
    {
        // Attaching the handle already held must not delete it, since it stays in use. Attaching
        // nullptr to a managed wrapper deletes the old context and leaves the wrapper empty.
        if (t_bManaged && m_hDC != nullptr && m_hDC != hdc) {
            ::DeleteDC(m_hDC);
        }
        m_hDC = hdc;
    }
    // Gives up the handle without deleting it; from a managed wrapper the caller then has to
    // delete it.
    HDC Detach()
    {
        HDC hdc = m_hDC;
        m_hDC = nullptr;
        return hdc;
    }
    // Lets a wrapper be passed where an HDC is expected. Ownership stays with the wrapper, so the
    // handle must not be used after a managed one ends.
    operator HDC() const { return m_hDC; }
    bool IsNull() const { return m_hDC == nullptr; }

    HDC CreateCompatibleDC(HDC hdc = nullptr)
    {
        // The new context is created before Attach deletes the old one, so hdc may be the handle
        // this wrapper holds. On failure the wrapper ends up empty, with the old context gone. A
        // CDCHandle does not own the result: it needs an explicit DeleteDC.
        Attach(::CreateCompatibleDC(hdc));
        return m_hDC;
    }
    // Deletes the context in the unmanaged form too. If the call fails the handle is kept, so a
    // managed wrapper tries again in its destructor.
    BOOL DeleteDC()
    {
        if (m_hDC == nullptr) {
            return FALSE;
        }
        const BOOL deleted = ::DeleteDC(m_hDC);
        if (deleted) {
            m_hDC = nullptr;
        }
        return deleted;
    }

    // Selection.
    HPEN SelectPen(HPEN pen) const { return static_cast<HPEN>(::SelectObject(m_hDC, pen)); }
    // Like the other selection methods, returns the object selected before. Callers keep it and
    // select it back before deleting their own object, which must not be deleted while selected.
    HBRUSH SelectBrush(HBRUSH brush) const { return static_cast<HBRUSH>(::SelectObject(m_hDC, brush)); }
    HFONT SelectFont(HFONT font) const { return static_cast<HFONT>(::SelectObject(m_hDC, font)); }
    HBITMAP SelectBitmap(HBITMAP bitmap) const { return static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap)); }
    HPEN SelectStockPen(int pen) const { return SelectPen(static_cast<HPEN>(::GetStockObject(pen))); }
    HBRUSH SelectStockBrush(int brush) const
    {
        return SelectBrush(static_cast<HBRUSH>(::GetStockObject(brush)));
    }
    HFONT SelectStockFont(int font) const { return SelectFont(static_cast<HFONT>(::GetStockObject(font))); }
    HPEN GetCurrentPen() const { return static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN)); }
    HBRUSH GetCurrentBrush() const { return static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)); }
    HFONT GetCurrentFont() const { return static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)); }
    HBITMAP GetCurrentBitmap() const { return static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)); }

    // Clipping and saved states (platform/GdiClip.h).
    int IntersectClipRect(int left, int top, int right, int bottom) const
    {
        // Intersecting can only shrink the clip region. To widen it again, call SaveDC beforehand
        // and RestoreDC afterwards.
        return ::IntersectClipRect(m_hDC, left, top, right, bottom);
    }
    int IntersectClipRect(const RECT& rect) const
    {
        return IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom);
    }
    int GetClipBox(LPRECT rect) const { return ::GetClipBox(m_hDC, rect); }
    int SaveDC() const { return ::SaveDC(m_hDC); }
    BOOL RestoreDC(int savedDepth) const { return ::RestoreDC(m_hDC, savedDepth); }

    // Origins.
    BOOL GetViewportOrg(LPPOINT origin) const { return ::GetViewportOrgEx(m_hDC, origin); }
    BOOL SetViewportOrg(int x, int y, LPPOINT previous = nullptr) const
    {
        return ::SetViewportOrgEx(m_hDC, x, y, previous);
    }
    BOOL SetViewportOrg(POINT origin, LPPOINT previous = nullptr) const
    {
        return SetViewportOrg(origin.x, origin.y, previous);
    }
    BOOL OffsetViewportOrg(int dx, int dy, LPPOINT previous = nullptr) const
    {
        return ::OffsetViewportOrgEx(m_hDC, dx, dy, previous);
    }
    BOOL GetWindowOrg(LPPOINT origin) const { return ::GetWindowOrgEx(m_hDC, origin); }
    BOOL SetWindowOrg(int x, int y, LPPOINT previous = nullptr) const
    {
        return ::SetWindowOrgEx(m_hDC, x, y, previous);
    }
    BOOL SetWindowOrg(POINT origin, LPPOINT previous = nullptr) const
    {
        return SetWindowOrg(origin.x, origin.y, previous);
    }

    // Lines and shapes.
    BOOL MoveTo(int x, int y, LPPOINT previous = nullptr) const { return ::MoveToEx(m_hDC, x, y, previous); }
    BOOL MoveTo(POINT point, LPPOINT previous = nullptr) const { return MoveTo(point.x, point.y, previous); }
    BOOL LineTo(int x, int y) const { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT point) const { return LineTo(point.x, point.y); }
    BOOL Polyline(const POINT* points, int count) const { return ::Polyline(m_hDC, points, count); }
    BOOL Rectangle(int left, int top, int right, int bottom) const
    {
        return ::Rectangle(m_hDC, left, top, right, bottom);
    }
    BOOL Rectangle(const RECT* rect) const
    {
        return Rectangle(rect->left, rect->top, rect->right, rect->bottom);
    }
    BOOL Ellipse(int left, int top, int right, int bottom) const
    {
        return ::Ellipse(m_hDC, left, top, right, bottom);
    }
    BOOL Ellipse(const RECT* rect) const { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL FillRect(const RECT* rect, HBRUSH brush) const { return ::FillRect(m_hDC, rect, brush); }
    // Fills with the colour through the background colour, which is restored afterwards.
    void FillSolidRect(const RECT* rect, COLORREF color) const
    {
        // With no text and a zero count, ETO_OPAQUE paints just the rectangle in the background
        // colour, so no brush has to be created.
        const COLORREF previous = ::SetBkColor(m_hDC, color);
        ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
        ::SetBkColor(m_hDC, previous);
    }
    void FillSolidRect(int x, int y, int width, int height, COLORREF color) const
    {
        // Turns a size into edges: x 10, y 20, width 30, height 40 gives the rectangle 10, 20, 40,
        // 60, whose right and bottom edges lie outside the fill.
        const RECT rect{x, y, x + width, y + height};
        FillSolidRect(&rect, color);
    }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    COLORREF SetPixel(int x, int y, COLORREF color) const { return ::SetPixel(m_hDC, x, y, color); }
    COLORREF SetPixel(POINT point, COLORREF color) const { return SetPixel(point.x, point.y, color); }

    // Copies.
    BOOL BitBlt(int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) const
    {
        return ::BitBlt(m_hDC, x, y, width, height, source, sourceX, sourceY, rop);
    }
    BOOL StretchBlt(int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, DWORD rop) const
    {
        return ::StretchBlt(m_hDC, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight,
                            rop);
    }
    BOOL TransparentImage(int x, int y, int width, int height, HANDLE source, int sourceX, int sourceY,
                          int sourceWidth, int sourceHeight, COLORREF transparent) const
    {
        return ::TransparentImage(m_hDC, x, y, width, height, source, sourceX, sourceY, sourceWidth,
                                  sourceHeight, transparent);
    }
    BOOL AlphaBlend(int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, BLENDFUNCTION blend) const
    {
        return ::AlphaBlend(m_hDC, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight,
                            blend);
    }

    // Text.
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetTextColor(COLORREF color) const { return ::SetTextColor(m_hDC, color); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    COLORREF SetBkColor(COLORREF color) const { return ::SetBkColor(m_hDC, color); }
    int GetBkMode() const { return ::GetBkMode(m_hDC); }
    int SetBkMode(int mode) const { return ::SetBkMode(m_hDC, mode); }
    int DrawText(LPCWSTR text, int count, LPRECT rect, UINT format) const
    {
        // A count of -1 goes through unchanged, because DrawTextW itself measures zero-terminated
        // text.
        return ::DrawTextW(m_hDC, text, count, rect, format);
    }
    // A count of -1 draws up to the terminating zero.
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, LPCWSTR text,
                    UINT count = static_cast<UINT>(-1), const INT* dx = nullptr) const
    {
        // The default count is -1 as an unsigned number, so it is compared in that type and
        // replaced by the real length. The null check keeps wcslen away from a missing text.
        if (text != nullptr && count == static_cast<UINT>(-1)) {
            count = static_cast<UINT>(wcslen(text));
        }
        return ::ExtTextOutW(m_hDC, x, y, options, rect, text, count, dx);
    }
    BOOL GetTextExtent(LPCWSTR text, int count, LPSIZE size) const
    {
        // The GDI call needs a real length, so -1 is resolved here; the text must then be non-null
        // and zero-terminated.
        if (count == -1) {
            count = static_cast<int>(wcslen(text));
        }
        return ::GetTextExtentPoint32W(m_hDC, text, count, size);
    }
    BOOL GetTextExtentExPoint(LPCWSTR text, int count, LPSIZE size, int maxExtent, LPINT fit = nullptr,
                              LPINT dx = nullptr) const
    {
        // The size moves from third parameter here to last in the GDI call. Unlike GetTextExtent,
        // count is passed on as given, so callers supply the real length.
        return ::GetTextExtentExPointW(m_hDC, text, count, maxExtent, fit, dx, size);
    }
    BOOL GetTextMetrics(LPTEXTMETRICW metrics) const { return ::GetTextMetricsW(m_hDC, metrics); }

    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
};

using CDC = CDCT<true>;
using CDCHandle = CDCT<false>;
