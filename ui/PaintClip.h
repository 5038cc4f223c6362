// CPaintClip: holds a device context's drawing to a rectangle (logical coordinates) while it
// lives, and brings the context's earlier clip back when it goes (SaveDC / RestoreDC). Containers
// hold each child to its area with it, and the navigation manager holds each page to the area it
// repaints, so that a control that draws past the clip it is given changes nothing outside it.
#pragma once

#include "platform/Types.h"

class CPaintClip
{
public:
    CPaintClip(HDC dc, const RECT& rect);
    ~CPaintClip();
    CPaintClip(const CPaintClip&) = delete;
    CPaintClip& operator=(const CPaintClip&) = delete;

private:
    HDC m_dc; // not owned
    int m_savedDepth = 0;
};
