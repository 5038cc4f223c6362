// The GDI's object kinds, stock objects, pen and brush styles and the small records that
// describe pens and brushes. Drawing calls are declared by family in the other Gdi*.h headers.
#pragma once

#include "platform/Types.h"

// GetObjectType / GetCurrentObject kinds.
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_MEMDC 10

// GetStockObject.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13

// Pen styles (CreatePen): solid lines and the null pen, which draws nothing.
#define PS_SOLID 0
#define PS_NULL 5

// Brush styles (LOGBRUSH::lbStyle).
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_DIBPATTERNPT 6

// Colour-table usage of packed bitmaps.
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

// A colour that GetPixel and SetPixel answer when the point is outside the device context.
#define CLR_INVALID 0xFFFFFFFFu

struct LOGPEN
{
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};

// lbHatch holds a pointer to a packed bitmap for BS_DIBPATTERNPT, hence pointer-sized.
struct LOGBRUSH
{
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
};
