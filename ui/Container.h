// CContainer: a widget holding children. It refers to its children and does not own them: the
// control that created them (a screen, a row, a popup) keeps them in its CControlList and deletes
// them after releasing the container.
//
// Adding a child grows the container so that the padding stays free around the child (growth at
// the left or top moves the container's origin and every child with it; a container never
// shrinks). Painting draws the background, then the children from the first added to the last,
// each in its paint mode and held to its area: the part of its rectangle inside the container
// and the clip, whatever the child draws. The pen goes to the children from the last added to the first; the
// first that handles it ends the walk.
#pragma once

#include "ui/ControlPointerList.h"
#include "ui/Widget.h"

#include <memory>

class CImage;

class CContainer : public CWidget
{
public:
    CContainer();
    ~CContainer() override;

    // Releases the children and the owned background, then the control itself.
    void Release() override;
    void Paint(CDC* dc, const RECT* clip, int x, int y) override;
    int OnPenDown(const POINT* point) override;
    int OnPenMove(const POINT* point) override;
    int OnPenUp(const POINT* point) override;

    // Appends the child (which already has its rectangle), becomes its parent and grows; false
    // for a null child.
    bool AddChild(CControl* child);
    // Detaches and releases the child; false (and nothing done) when it is not a child.
    bool RemoveChild(CControl* child);
    // Detaches and releases every child, deletes an owned main image, forgets both images.
    void RemoveAllChildren();
    // The first child with the id, or null.
    CControl* FindChild(int id) const;
    int GetChildCount() const;
    void SetPadding(int left, int top, int right, int bottom);
    // A top image drawn at the top-left (not owned), and/or a source scaled over the whole
    // container into an owned main image.
    void SetBackgroundImages(CImage* topImage, CImage* stretchSource);
    // The main image, not owned.
    void SetBackgroundImage(CImage* image);

    const CControlPointerList& GetChildren() const { return m_children; }

protected:
    enum class EPenEvent
    {
        Down,
        Move,
        Up,
    };
    int RouteToChild(EPenEvent event, const POINT* point);
    // Grows as adding a child placed there would (the padding kept free around it).
    void GrowToHold(const RECT& placed);
    void PaintBackground(CDC* dc, const RECT* clip, int x, int y);
    void PaintChild(CControl* child, CDC* dc, const RECT* clip, int x, int y);

    CControlPointerList m_children; // not owned
    RECT m_padding{};
    CImage* m_topImage = nullptr;            // not owned
    CImage* m_mainImage = nullptr;           // owned only while m_ownsMainImage is set
    CImage* m_stretchSource = nullptr;       // not owned
    std::unique_ptr<CImage> m_stretchedCopy; // the stretch source scaled to the painted size
    int m_ownsMainImage = 0;

private:
    void DeleteOwnedMainImage();
};
