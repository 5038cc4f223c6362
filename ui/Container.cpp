/*
 * Keeps an ordered list of child controls, paints them over an optional background and passes pen
 * events down to them. The order of adding is the stacking order: painting runs from first to last
 * and pen events from last to first, so the child drawn on top is asked first. Child rectangles
 * are relative to the container, which grows as children are added. The list does not own the
 * children: removing one releases it but does not delete it. Of the pictures, only the scaled ones
 * made here are deleted here.
 */
#include "ui/Container.h"

#include "ui/Image.h"
#include "ui/PaintModes.h"

#include "platform/Rect.h"

CContainer::CContainer() : m_stretchedCopy(std::make_unique<CImage>())
{}

// The children are only forgotten here, not detached or released: by this time the member controls
// of a derived class are already destroyed and must not be touched.
CContainer::~CContainer()
{
    DeleteOwnedMainImage();
    m_topImage = nullptr;
    m_stretchSource = nullptr;
    m_children.RemoveAll();
}

void CContainer::DeleteOwnedMainImage()
{
    if (m_ownsMainImage != 0) {
        delete m_mainImage;
    }
    m_mainImage = nullptr;
}

void CContainer::Release()
{
    RemoveAllChildren();
    CControl::Release();
}

bool CContainer::AddChild(CControl* child)
{
    if (child == nullptr) {
        return false;
    }
    m_children.AddTail(child);
    child->m_parent = this;
    GrowToHold(child->m_rect);
    return true;
}

// Moves each edge that the child oversteps by the amount it is over. With a bottom padding of 10,
// a container 100 high has room down to 90, so a child ending at 95 makes it 105 high. The
// container's own parent is not told, so a container should be filled before it is added.
void CContainer::GrowToHold(const RECT& placed)
{
    const RECT inner{m_padding.left, m_padding.top, GetWidth() - m_padding.right,
                     GetHeight() - m_padding.bottom};
    if (placed.left < inner.left) {
        m_rect.left += placed.left - inner.left;
    }
    if (placed.top < inner.top) {
        m_rect.top += placed.top - inner.top;
    }
    if (placed.right > inner.right) {
        m_rect.right += placed.right - inner.right;
    }
    if (placed.bottom > inner.bottom) {
        m_rect.bottom += placed.bottom - inner.bottom;
    }
}

bool CContainer::RemoveChild(CControl* child)
{
    const POSITION position = m_children.Find(child);
    if (child == nullptr || position == nullptr) {
        return false;
    }
    // The child is out of the list and has no parent before its Release runs. The container does
    // not shrink back.
    m_children.RemoveAt(position);
    child->m_parent = nullptr;
    child->Release();
    return true;
}

void CContainer::RemoveAllChildren()
{
    for (POSITION position = m_children.GetHeadPosition(); position != nullptr;) {
        CControl* child = m_children.GetNext(position);
        child->m_parent = nullptr;
        child->Release();
    }
    m_children.RemoveAll();
    // Emptying the container drops its background too, so one that is filled again needs its
    // images set anew.
    DeleteOwnedMainImage();
    m_topImage = nullptr;
}

CControl* CContainer::FindChild(int id) const
{
    for (POSITION position = m_children.GetHeadPosition(); position != nullptr;) {
        CControl* child = m_children.GetNext(position);
        if (child->m_id == id) {
            return child;
        }
    }
    return nullptr;
}

int CContainer::GetChildCount() const
{
    return static_cast<int>(m_children.GetCount());
}

void CContainer::SetPadding(int left, int top, int right, int bottom)
{
    m_padding = RECT{left, top, right, bottom};
}

void CContainer::SetBackgroundImages(CImage* topImage, CImage* stretchSource)
{
    m_topImage = topImage;
    if (stretchSource == nullptr) {
        return;
    }
    // The old image has to go while the flag still describes it: with the flag set to 1 first, an
    // image borrowed through SetBackgroundImage would be deleted.
    DeleteOwnedMainImage();
    m_ownsMainImage = 1;
    m_mainImage = new CImage();
    // Scaled once, to the size the container has now. Children that make it grow afterwards do not
    // change this picture.
    stretchSource->ScaleTo(m_mainImage, GetWidth(), GetHeight());
    m_stretchSource = stretchSource;
}

void CContainer::SetBackgroundImage(CImage* image)
{
    DeleteOwnedMainImage();
    m_mainImage = image;
    m_ownsMainImage = 0;
}

void CContainer::Paint(CDC* dc, const RECT* clip, int x, int y)
{
    PaintBackground(dc, clip, x, y);
    for (POSITION position = m_children.GetHeadPosition(); position != nullptr;) {
        PaintChild(m_children.GetNext(position), dc, clip, x, y);
    }
}

void CContainer::PaintBackground(CDC* dc, const RECT* clip, int x, int y)
{
    if (m_topImage != nullptr) {
        m_topImage->Draw(dc, x, y, 0);
        return;
    }
    if (m_mainImage == nullptr) {
        return;
    }
    SIZE size{};
    if (m_mainImage->GetSize(&size)->cy > 0) {
        m_mainImage->Draw(dc, x, y, 0);
        return;
    }
    if (m_ownsMainImage == 0 || m_stretchSource == nullptr) {
        return;
    }
    // The main image could not be scaled when it was set (the container had no size yet): the
    // source is scaled over the container as it is now, and the part under the clip is drawn in
    // place.
    SIZE copySize{};
    m_stretchedCopy->GetSize(&copySize);
    // The copy is kept between paints and scaled again only when the container's size has changed.
    if (copySize.cx != GetWidth() || copySize.cy != GetHeight()) {
        m_stretchSource->ScaleTo(m_stretchedCopy.get(), GetWidth(), GetHeight());
        m_stretchedCopy->GetSize(&copySize);
    }
    if (copySize.cy <= 0) {
        return;
    }
    // The clip in the container's own coordinates: with x at 100, a clip from 120 to 200 takes 20
    // to 100 of the copy. Both rectangles are the same size, so nothing is stretched at this
    // point.
    const RECT source{clip->left - x, clip->top - y, clip->right - x, clip->bottom - y};
    m_stretchedCopy->DrawStretched(*dc, clip, &source);
}

void CContainer::PaintChild(CControl* child, CDC* dc, const RECT* clip, int x, int y)
{
    if (child->m_visible == 0) {
        return;
    }
    // The child's area: its rectangle within the container's own area and the clip.
    RECT placed = child->m_rect;
    ::OffsetRect(&placed, x, y);
    const RECT own{x, y, x + GetWidth(), y + GetHeight()};
    RECT inside{};
    RECT area{};
    // A child cannot draw outside its container, and one without width or height has an empty
    // intersection and is skipped.
    if (!::IntersectRect(&inside, &placed, &own) || !::IntersectRect(&area, &inside, clip)) {
        return;
    }
    PaintInMode(child, dc, area, x + child->m_rect.left, y + child->m_rect.top);
}

int CContainer::OnPenDown(const POINT* point)
{
    return RouteToChild(EPenEvent::Down, point);
}

int CContainer::OnPenMove(const POINT* point)
{
    return RouteToChild(EPenEvent::Move, point);
}

int CContainer::OnPenUp(const POINT* point)
{
    return RouteToChild(EPenEvent::Up, point);
}

// Each event is routed by its own point, so a pen that moves off one child between down and up can
// end on another. A child that returns 0 lets the event fall through to the next one below it.
int CContainer::RouteToChild(EPenEvent event, const POINT* point)
{
    for (POSITION position = m_children.GetTailPosition(); position != nullptr;) {
        CControl* child = m_children.GetPrev(position);
        if (child->m_visible == 0 || !child->AcceptsInput()) {
            continue;
        }
        auto* widget = dynamic_cast<CWidget*>(child);
        if (widget == nullptr || widget->GetState() == WIDGET_DISABLED) {
            continue;
        }
        RECT hit{};
        if (!::PtInRect(widget->GetHitRect(&hit), *point)) {
            continue;
        }
        // Children expect points relative to their own corner: a point at 400, 130 reaches a child
        // placed at 379, 100 as 21, 30.
        const POINT local{point->x - child->m_rect.left, point->y - child->m_rect.top};
        int handled = 0;
        switch (event) {
        case EPenEvent::Down:
            handled = widget->OnPenDown(&local);
            break;
        case EPenEvent::Move:
            handled = widget->OnPenMove(&local);
            break;
        case EPenEvent::Up:
            handled = widget->OnPenUp(&local);
            break;
        }
        // Once handled, neither the child nor the list is touched again, so the handler may have
        // changed them. A handler that returns 0 must leave the list intact, because the walk goes
        // on.
        if (handled != 0) {
            return handled;
        }
    }
    return 0;
}
