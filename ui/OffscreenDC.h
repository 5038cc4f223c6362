// An off-screen device context over one rectangle of a target, addressed with the target's own
// positions (the viewport origin is moved to the rectangle's top-left). Its bitmap is compatible
// with the target, or a 24-bit DIB section when no compatible bitmap can be made. When it goes
// out of scope the drawing is copied back onto the rectangle of the target (BitBlt, SRCCOPY).
#pragma once

#include "platform/Bitmap.h"
#include "platform/Dc.h"

class COffscreenDC : public CDC
{
public:
    COffscreenDC(HDC target, const RECT& area);
    ~COffscreenDC();
    COffscreenDC(const COffscreenDC&) = delete;
    COffscreenDC& operator=(const COffscreenDC&) = delete;

    // Copies what the target shows in the rectangle (target positions) into this context.
    void CopyFromTarget(const RECT& rect);

private:
    HDC m_target; // not owned
    RECT m_area;
    CBitmap m_bitmap;
    HBITMAP m_previousBitmap = nullptr; // not owned: the context's own, selected back at the end
};
