/*
 * Narrows the clip for one scope; when SaveDC fails and returns 0, both narrowing and restoring
 * are skipped.
 */
#include "ui/PaintClip.h"

#include "platform/GdiClip.h"

CPaintClip::CPaintClip(HDC dc, const RECT& rect) : m_dc(dc), m_savedDepth(::SaveDC(dc))
{
    if (m_savedDepth != 0) {
        ::IntersectClipRect(m_dc, rect.left, rect.top, rect.right, rect.bottom);
    }
}

CPaintClip::~CPaintClip()
{
    if (m_savedDepth != 0) {
        ::RestoreDC(m_dc, m_savedDepth);
    }
}
