// What the dump line of a script writes: the shown pages (the top page and the overlays over it)
// and the texts of the message boxes shown meanwhile, as one JSON object:
//
//   {"class": the bottom page's class, or null,
//    "controls": [{"class", "id", "parent": the parent's id or null, "rect": [left, top, right,
//                  bottom] in screen points, "text", "images": [image ids]}, ...],
//    "texts_shown": [texts, oldest first]}
//
// The controls come in tree order, page after page from the bottom up, each page first with the
// parent null; class, text and images as app/ControlDescription.h tells them, a control's
// rectangle whole (hidden or scrolled out of sight too) as app/ControlTree.h places it.
#pragma once

#include <string>
#include <vector>

class CScreenManager;

std::string DescribeShownPages(const CScreenManager& screens, const std::vector<std::u16string>& textsShown);
