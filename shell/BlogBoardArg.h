// CBlogBoardArg: a board of a blog (a menu, one of its folders or all of them, and a page of its
// posts), which opens the post list: NAVKIND_BLOG from the blog home and its menus, 65 from a
// post; the folder selection screen hands one back with kind 64. Clear asks for the first page of
// the whole menu.
#pragma once

#include "shell/BlogMenuArg.h"

using CBlogBoardArg = CBlogMenuArg<1>;
