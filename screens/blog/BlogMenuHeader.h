// The header strip above a blog board's list: "폴더선택" and the box naming what the list shows,
// with its arrow; a touch anywhere on the box reaches the screen as the covering button's click.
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
// the arrow and the covering button.
CContainer* AddBlogMenuHeader(CControlList& controls, CVerticalPanel& panel, const SBlogMenuHeaderIds& ids,
                              const std::function<void(CContainer& box)>& addName);
// The colour of the name in the box.
inline constexpr COLORREF kBlogMenuNameColor = 0x9C9C9C;
