/*
 * Visits a tree of controls depth first and computes where a control lies on the screen.
 * Rectangles are worked out in client coordinates of the main window, clipped there if only the
 * visible part is wanted, and moved to screen points as the last step. Mixing the two coordinate
 * systems before that step would clip against the wrong area.
 */
#include "app/ControlTree.h"

#include "shell/Application.h"

#include "platform/Rect.h"
#include "platform/Window.h"
#include "ui/Container.h"
#include "ui/RowList.h"
#include "ui/ScrollView.h"

namespace {

// The control's rectangle in the main window's client area.
RECT GetClientAreaRect(CControl* control)
{
    const POINT origin{0, 0};
    POINT topLeft{};
    // Only the top left corner is mapped; the size is added to it. A 100 by 40 control whose
    // origin maps to (20, 30) gives [20, 30, 120, 70].
    control->LocalToWindow(&topLeft, &origin);
    return RECT{topLeft.x, topLeft.y, topLeft.x + control->GetWidth(), topLeft.y + control->GetHeight()};
}

RECT ClientToScreenRect(const RECT& rect)
{
    // With no main window the offset stays zero and the rectangle comes back unmoved.
    POINT offset{0, 0};
    if (const HWND window = CApplication::GetInstance()->GetMainWindow()) {
        ClientToScreen(window, &offset);
    }
    RECT moved = rect;
    OffsetRect(&moved, offset.x, offset.y);
    return moved;
}

} // namespace

void WalkControls(CControl* root, const std::function<void(CControl* control, CControl* parent)>& visit)
{
    const std::function<void(CControl*, CControl*)> walk = [&](CControl* control, CControl* parent) {
        // The control is used again after this call to find its children, so visit must not delete
        // it.
        visit(control, parent);
        if (auto* view = dynamic_cast<CScrollView*>(control)) {
            if (view->m_content != nullptr) {
                walk(view->m_content, view);
            }
        } else if (auto* list = dynamic_cast<CRowList*>(control)) {
            for (int i = 0; i < list->GetRowCount(); ++i) {
                walk(list->GetRow(i), list);
            }
        } else if (auto* container = dynamic_cast<CContainer*>(control)) {
            const CControlPointerList& children = container->GetChildren();
            for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
                // GetNext moves the position on before the walk descends, which is why the loop
                // header has no step.
                walk(children.GetNext(at), container);
            }
        }
    };
    if (root != nullptr) {
        walk(root, nullptr);
    }
}

RECT GetControlScreenRect(CControl* control)
{
    return ClientToScreenRect(GetClientAreaRect(control));
}

RECT GetVisibleScreenRect(CControl* control)
{
    RECT visible = GetClientAreaRect(control);
    const RECT& client = CApplication::GetInstance()->GetMainClientRect();
    // The client rectangle is shifted to start at (0, 0), to match the control's coordinates: [8,
    // 31, 808, 631] becomes [0, 0, 800, 600].
    const RECT area{0, 0, client.right - client.left, client.bottom - client.top};
    IntersectRect(&visible, &visible, &area);
    // The loop starts at the control itself so that its own hidden flag counts too; only the
    // clipping skips it.
    for (CControl* at = control; at != nullptr; at = at->m_parent) {
        if (at->m_visible == 0) {
            return RECT{};
        }
        if (at != control) {
            const RECT ancestor = GetClientAreaRect(at);
            IntersectRect(&visible, &visible, &ancestor);
        }
    }
    // Emptiness is tested before the move, since the offset would turn an all-zero rectangle into
    // one with a position.
    return IsRectEmpty(&visible) ? RECT{} : ClientToScreenRect(visible);
}

std::string DescribeRectangle(const RECT& rect)
{
    return "[" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
           std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + "]";
}
