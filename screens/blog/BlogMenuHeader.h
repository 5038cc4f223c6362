// The header strip above a blog board's list: "폴더선택" and the box naming what the list shows,
// with its arrow; a touch on the box's button reaches the screen as its click.
#pragma once

#include "platform/Types.h"

#include <functional>

class CContainer;
class CControlList;
class CVerticalPanel;

struct SBlogMenuHeaderIds
{
    int header;
    int box;
    int arrow;
    int button; // the button over the whole box
};

// Appends the header to the panel and returns its box; addName puts the name into the box, under
// the arrow and the button added last. The button covers the whole box, or, given a rectangle in
// the box, lies there, the box grown to hold it; a click on it (or on the arrow) calls clicked.
CContainer* AddBlogMenuHeader(CControlList& controls, CVerticalPanel& panel, const SBlogMenuHeaderIds& ids,
                              const std::function<void(CContainer& box)>& addName,
                              std::function<void()> clicked, const RECT* buttonInBox = nullptr);
// The colour of the name in the box.
inline constexpr COLORREF kBlogMenuNameColor = 0x9C9C9C;
