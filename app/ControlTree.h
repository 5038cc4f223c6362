// The control tree of a shown page as the pen and the screen have it: every control in tree order
// (a container's children in the order added, a scroll view's content, a row list's rows), where
// each lies on the screen and which part of it can be seen there.
#pragma once

#include "platform/Types.h"

#include <functional>
#include <string>

class CControl;

// Calls visit(control, parent) for the root (parent null) and for every control below it, each
// before its own children.
void WalkControls(CControl* root, const std::function<void(CControl* control, CControl* parent)>& visit);
// The control's rectangle in screen points (the points the pen lines of a script take), with the
// scroll offsets of the views it lies in.
RECT GetControlScreenRect(CControl* control);
// The part of that rectangle that can be seen: inside every ancestor (each draws its children only
// within its own area) and inside the main window's client area. Empty when the control or one of
// its ancestors is hidden.
RECT GetVisibleScreenRect(CControl* control);
// "[left, top, right, bottom]", as the dumps and the tap lines' messages write a rectangle.
std::string DescribeRectangle(const RECT& rect);
