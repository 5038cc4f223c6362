// The tab bars at the foot of the writing tools, each written as the list of its tabs' pictures:
// a plain tab has a normal and a pressed picture, a check-box tab also a checked and a checked
// pressed one. The pictures are asked for undecoded (drawn as the resource file holds them).
#pragma once

#include <span>

class CTabBar;

struct SToolTab
{
    int normal;
    int pressed;
    int checked = 0; // 0: a plain tab
    int checkedPressed = 0;
};

// Gives the bar its tabs, in order, and places it at the bottom of the screen with the id.
void PlaceToolTabs(CTabBar& bar, int id, std::span<const SToolTab> tabs);
