/*
 * Holds what drawing through a device context depends on and resolves it into a CDrawTarget. The
 * constructor selects stock objects and counts each selection, Select swaps one object and
 * uncounts the one it displaces, and the destructor uncounts what is still held. GetTarget
 * combines the origins and clips afresh on each call, so a CDrawCall sees the state as it was when
 * the call began. Save and Restore keep a stack of that state.
 */
#include "gdi/DeviceContext.h"

#include "gdi/GdiHandleTable.h"
#include "platform/GdiObjects.h"

#include <utility>

namespace platform {

namespace {

// The cast is unchecked: T must be the class of the stock object that index names.
template <class T>
std::shared_ptr<T> SelectStock(int index)
{
    auto object = std::static_pointer_cast<T>(CGdiHandleTable::GetInstance().GetStock(index));
    object->AddSelection();
    return object;
}

template <class T>
void Release(const std::shared_ptr<T>& object)
{
    if (object) {
        object->RemoveSelection();
    }
}

} // namespace

CDeviceContext::CDeviceContext(EDcKind kind, std::shared_ptr<CSurface> screen, POINT origin, RECT clip)
    : CGdiObject(EGdiKind::Dc), m_kind(kind), m_screen(std::move(screen)), m_origin(origin), m_clip(clip)
{
    m_pen = SelectStock<CPenObject>(BLACK_PEN);
    m_brush = SelectStock<CBrushObject>(WHITE_BRUSH);
    m_font = SelectStock<CFontObject>(SYSTEM_FONT);
    if (m_kind == EDcKind::Memory) {
        m_bitmap = CGdiHandleTable::GetInstance().GetStockBitmap();
        m_bitmap->AddSelection();
    }
}

CDeviceContext::~CDeviceContext()
{
    Release(m_pen);
    Release(m_brush);
    Release(m_font);
    Release(m_bitmap);
}

std::shared_ptr<CGdiObject> CDeviceContext::Select(const std::shared_ptr<CGdiObject>& object)
{
    std::shared_ptr<CGdiObject> previous;
    switch (object->GetKind()) {
    case EGdiKind::Pen:
        previous = std::exchange(m_pen, std::static_pointer_cast<CPenObject>(object));
        break;
    case EGdiKind::Brush:
        previous = std::exchange(m_brush, std::static_pointer_cast<CBrushObject>(object));
        break;
    case EGdiKind::Font:
        previous = std::exchange(m_font, std::static_pointer_cast<CFontObject>(object));
        break;
    case EGdiKind::Bitmap:
        previous = std::exchange(m_bitmap, std::static_pointer_cast<CBitmapObject>(object));
        break;
    // Returning before the count is touched leaves the selections as they were.
    case EGdiKind::Dc:
        return nullptr;
    }
    previous->RemoveSelection();
    return previous;
}

CDrawTarget CDeviceContext::GetTarget() const
{
    CDrawTarget target;
    POINT origin = m_origin;
    if (m_kind == EDcKind::Memory) {
        target.surface = m_bitmap->GetSurface();
        target.clip = target.surface->GetBounds();
    } else {
        target.surface = m_screen;
        // A clip reaching x = 500 on a surface 480 wide stops at 480, which keeps drawing within
        // the pixels.
        target.clip = IntersectRects(m_clip, m_screen->GetBounds());
    }
    if (m_clipRect) {
        target.clip = IntersectRects(target.clip, *m_clipRect);
        // Rectangles that do not meet intersect to an inverted one, such as left 50 and right 20;
        // zeroing it gives width 0 instead of -30.
        if (IsEmptyRect(target.clip)) {
            target.clip = RECT{};
        }
    }
    target.brushOrigin = origin;
    const POINT offset = GetLogicalOffset();
    target.offsetX = offset.x;
    target.offsetY = offset.y;
    return target;
}

POINT CDeviceContext::GetLogicalOffset() const
{
    // With origin 10, viewport 5 and window 3, logical x 0 lands on surface x 12.
    return POINT{m_origin.x + m_viewportOrg.x - m_windowOrg.x, m_origin.y + m_viewportOrg.y - m_windowOrg.y};
}

int CDeviceContext::Save()
{
    m_saved.push_back(
        CSavedState{m_textColor, m_bkColor, m_bkMode, m_position, m_viewportOrg, m_windowOrg, m_clipRect});
    return static_cast<int>(m_saved.size());
}

bool CDeviceContext::Restore(int depth)
{
    const int count = static_cast<int>(m_saved.size());
    // With three states saved, depth 1 gives index 0 and -1 gives index 2; -4 gives -1 and is
    // refused.
    const int index = depth < 0 ? count + depth : depth - 1;
    if (depth == 0 || index < 0 || index >= count) {
        return false;
    }
    const CSavedState& state = m_saved[static_cast<std::size_t>(index)];
    m_textColor = state.textColor;
    m_bkColor = state.bkColor;
    m_bkMode = state.bkMode;
    m_position = state.position;
    m_viewportOrg = state.viewportOrg;
    m_windowOrg = state.windowOrg;
    m_clipRect = state.clipRect;
    // Drops the restored state and those saved after it. This must follow the copies, since state
    // refers into the vector.
    m_saved.resize(static_cast<std::size_t>(index));
    return true;
}

} // namespace platform
