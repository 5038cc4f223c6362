// The list of control pointers that containers and control lists keep (insertion order).
#pragma once

#include "platform/AtlList.h"

class CControl;

using CControlPointerList = CAtlList<CControl*>;
