// CBlogBoardArg: a board of a blog (a menu, one of its folders or all of them, and a page of its
// posts). Clear asks for the first page of the whole menu.
#pragma once

#include "shell/BlogMenuArg.h"

using CBlogBoardArg = CBlogMenuArg<1>;
