// POSITION: an opaque place in an ATL list or map; null means none.
#pragma once

struct __POSITION
{};
using POSITION = __POSITION*;
