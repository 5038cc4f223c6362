// A device context: where it draws (the screen or the bitmap selected into it), the objects
// selected into it and its drawing state. Used by one thread at a time, as on the platform.
#pragma once

#include "gdi/BitmapObject.h"
#include "gdi/BrushObject.h"
#include "gdi/DrawTarget.h"
#include "gdi/FontObject.h"
#include "gdi/GdiObject.h"
#include "gdi/PenObject.h"
#include "platform/GdiText.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

enum class EDcKind
{
    Memory,  // CreateCompatibleDC: draws on its selected bitmap
    Display, // CreateDCW(L"DISPLAY"): the whole screen
    Window,  // a window's area of the screen (CreateWindowSurfaceDC)
};

class CDeviceContext : public CGdiObject
{
public:
    // A device context holding the stock white brush, black pen and system font; a memory device
    // context also holds the stock 1 x 1 bitmap. origin and clip are in surface pixels.
    CDeviceContext(EDcKind kind, std::shared_ptr<CSurface> screen, POINT origin, RECT clip);
    ~CDeviceContext() override;

    EDcKind GetDcKind() const { return m_kind; }

    // Replaces the selected object of the new object's kind and returns the previous one. The
    // caller has counted the new object's selection; the previous one's is released here.
    std::shared_ptr<CGdiObject> Select(const std::shared_ptr<CGdiObject>& object);
    const std::shared_ptr<CPenObject>& GetPen() const { return m_pen; }
    const std::shared_ptr<CBrushObject>& GetBrush() const { return m_brush; }
    const std::shared_ptr<CFontObject>& GetFont() const { return m_font; }
    const std::shared_ptr<CBitmapObject>& GetBitmap() const { return m_bitmap; }

    // The surface this device context draws on now, its drawable part and the logical offset.
    CDrawTarget GetTarget() const;

    COLORREF GetTextColor() const { return m_textColor; }
    void SetTextColor(COLORREF color) { m_textColor = color; }
    COLORREF GetBkColor() const { return m_bkColor; }
    void SetBkColor(COLORREF color) { m_bkColor = color; }
    int GetBkMode() const { return m_bkMode; }
    void SetBkMode(int mode) { m_bkMode = mode; }
    POINT GetPosition() const { return m_position; }
    void SetPosition(POINT position) { m_position = position; }
    POINT GetViewportOrg() const { return m_viewportOrg; }
    void SetViewportOrg(POINT origin) { m_viewportOrg = origin; }
    POINT GetWindowOrg() const { return m_windowOrg; }
    void SetWindowOrg(POINT origin) { m_windowOrg = origin; }

    // The clip rectangle of IntersectClipRect, in surface pixels; none until one is set. Every
    // drawing call stays inside it (GetTarget).
    const std::optional<RECT>& GetClipRect() const { return m_clipRect; }
    void SetClipRect(const std::optional<RECT>& clip) { m_clipRect = clip; }
    // Logical coordinates to surface pixels and back, with the origins of the moment.
    POINT GetLogicalOffset() const;

    // SaveDC and RestoreDC: the origins, the clip, the colours, the background mode and the
    // current position (not the selected objects). Save returns the new depth (1 for the first);
    // Restore goes back to the state saved at that depth, negative counting back from the last,
    // and false for a depth that was not saved.
    int Save();
    bool Restore(int depth);

private:
    EDcKind m_kind;
    std::shared_ptr<CSurface> m_screen; // the screen for display and window DCs, null for memory DCs
    POINT m_origin;                     // the device context's (0, 0) on the surface
    RECT m_clip;                        // on the surface; memory DCs use the whole bitmap
    std::shared_ptr<CPenObject> m_pen;
    std::shared_ptr<CBrushObject> m_brush;
    std::shared_ptr<CFontObject> m_font;
    std::shared_ptr<CBitmapObject> m_bitmap;
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    POINT m_position{0, 0};
    POINT m_viewportOrg{0, 0};
    POINT m_windowOrg{0, 0};
    std::optional<RECT> m_clipRect;

    struct CSavedState
    {
        COLORREF textColor;
        COLORREF bkColor;
        int bkMode;
        POINT position;
        POINT viewportOrg;
        POINT windowOrg;
        std::optional<RECT> clipRect;
    };
    std::vector<CSavedState> m_saved;
};

} // namespace platform
