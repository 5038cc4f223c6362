// Brushes made from a LOGBRUSH description.
#pragma once

#include "platform/GdiTypes.h"
#include "platform/Types.h"

// BS_SOLID: a solid brush of the colour; BS_NULL: the stock null brush; BS_DIBPATTERNPT with
// DIB_RGB_COLORS: a pattern brush of the packed bitmap in lbHatch. Null for a null description
// and for every other style or usage. The caller deletes the brush (harmless for the stock one).
HBRUSH MakeBrushFromLogBrush(const LOGBRUSH* logBrush);
