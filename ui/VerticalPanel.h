// CVerticalPanel: a container that stacks its children one under the other. Children are created
// at the x of the owner's choosing; the panel sets their y: one pixel below the child added last
// (or below the first-child top) plus the gap, so with spacing 0 one empty pixel row separates
// neighbours.
#pragma once

#include "ui/Container.h"

class CVerticalPanel : public CContainer
{
public:
    CVerticalPanel() = default;
    ~CVerticalPanel() override = default;

    // Moves the child vertically (height and x kept) to reference + gap + 1, the reference being
    // the bottom of the child added last, else the first-child top; then adds it.
    bool AppendChildWithGap(CControl* child, int gap);
    // With the panel's spacing as the gap; false for a null child.
    bool AppendChild(CControl* child);
    void SetSpacing(int spacing) { m_spacing = spacing; }
    // Places the child right under the one given (one pixel plus the spacing below it), moves
    // the children after it down by as much as it takes and grows to hold them: the panel as if
    // the child had been appended in that place. False for a null child or one not in the panel.
    bool InsertChildAfter(const CControl* before, CControl* child);
    // The child grew (or shrank) by the height given, in place: the children after it move down
    // (or up) by as much, and the panel's bottom with them.
    void MoveChildrenAfter(const CControl* child, int height);

    int m_firstChildTop = 0;
    int m_spacing = 0;
};
