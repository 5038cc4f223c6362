// CBlogFolderArg: opens the folder selection of a blog menu, and the blog mode of the photo album
// launch's photo list (its menu number, menu name and page). The fields of CBlogBoardArg in a type
// of its own; its page is 0 after Clear.
#pragma once

#include "shell/BlogMenuArg.h"

using CBlogFolderArg = CBlogMenuArg<0>;
