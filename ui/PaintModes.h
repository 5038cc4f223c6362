// Painting one control in its paint mode (EPaintMode): straight into the device context held to
// the area, through an off-screen bitmap over the area, or through one that starts as a copy of
// what lies under the area. Containers and row lists paint their children this way, so that a
// child that draws past the area changes nothing outside it.
#pragma once

#include "ui/Control.h"

// The control's DoPaint with its top-left at (x, y), the area (already cut to the control and
// the clip) as the clip.
void PaintInMode(CControl* control, CDC* dc, const RECT& area, int x, int y);
