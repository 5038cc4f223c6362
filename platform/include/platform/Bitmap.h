// WTL's bitmap wrapper: CBitmap owns its bitmap (deleted with the wrapper), CBitmapHandle only names
// one.
#pragma once

#include "platform/GdiBitmap.h"
#include "platform/GdiObjects.h"

// Wraps a bitmap handle, with the template flag deciding whether the wrapper deletes it. The
// managed form cannot be copied, as two wrappers would delete one bitmap; ownership is handed over
// with Detach and Attach. The create calls pass their result through Attach, which releases the
// bitmap held before.
template <bool t_bManaged>
class CBitmapT
{
public:
    HBITMAP m_hBitmap;

    CBitmapT(HBITMAP bitmap = nullptr) : m_hBitmap(bitmap) {}
    CBitmapT(const CBitmapT& other) requires(!t_bManaged) = default;
    CBitmapT(const CBitmapT&) requires t_bManaged = delete;
    CBitmapT& operator=(const CBitmapT& other) requires(!t_bManaged) = default;
    CBitmapT& operator=(const CBitmapT&) requires t_bManaged = delete;
    ~CBitmapT()
    {
        if (t_bManaged && m_hBitmap != nullptr) {
            DeleteObject();
        }
    }

    CBitmapT& operator=(HBITMAP bitmap)
    {
        Attach(bitmap);
        return *this;
    }
    void Attach(HBITMAP bitmap)
    {
        // Attaching the handle already held must not delete it, or the wrapper would keep a dead
        // handle.
        if (t_bManaged && m_hBitmap != nullptr && m_hBitmap != bitmap) {
            ::DeleteObject(m_hBitmap);
        }
        m_hBitmap = bitmap;
    }
    HBITMAP Detach()
    {
        HBITMAP bitmap = m_hBitmap;
        m_hBitmap = nullptr;
        return bitmap;
    }
    operator HBITMAP() const { return m_hBitmap; }
    bool IsNull() const { return m_hBitmap == nullptr; }

    HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
    {
        // The new bitmap is made before the old one is released. If creation gives null, the old
        // one is still released and the wrapper ends up empty. In the unmanaged form nothing is
        // deleted, so the caller has to do that.
        Attach(::CreateCompatibleBitmap(hdc, width, height));
        return m_hBitmap;
    }
    HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                             DWORD offset)
    {
        Attach(::CreateDIBSection(hdc, info, usage, bits, section, offset));
        return m_hBitmap;
    }
    BOOL DeleteObject()
    {
        const BOOL deleted = ::DeleteObject(m_hBitmap);
        // The handle is kept when deletion fails, so the wrapper still names the bitmap.
        if (deleted) {
            m_hBitmap = nullptr;
        }
        return deleted;
    }
    int GetBitmap(BITMAP* info) const { return ::GetObjectW(m_hBitmap, sizeof(BITMAP), info); }
    bool GetBitmap(BITMAP& info) const { return GetBitmap(&info) == sizeof(BITMAP); }
    bool GetSize(SIZE& size) const
    {
        BITMAP info{};
        // On failure size keeps its old contents.
        if (!GetBitmap(info)) {
            return false;
        }
        size = SIZE{info.bmWidth, info.bmHeight};
        return true;
    }
};

using CBitmap = CBitmapT<true>;
using CBitmapHandle = CBitmapT<false>;
