/*
 * Sets up a bitmap to draw on in the constructor and copies it out in the destructor, so the
 * target context must stay valid for the object's whole life.
 */
#include "ui/OffscreenDC.h"

#include "ui/BitmapCreation.h"

COffscreenDC::COffscreenDC(HDC target, const RECT& area) : m_target(target), m_area(area)
{
    CreateCompatibleDC(m_target);
    CreateCompatibleBitmapOrDib(m_bitmap, m_target, m_area.right - m_area.left, m_area.bottom - m_area.top);
    m_previousBitmap = SelectBitmap(m_bitmap);
    // For an area whose left edge is 100, target position 100 falls on bitmap column 0.
    SetViewportOrg(-m_area.left, -m_area.top);
}

COffscreenDC::~COffscreenDC()
{
    ::BitBlt(m_target, m_area.left, m_area.top, m_area.right - m_area.left, m_area.bottom - m_area.top, m_hDC,
             m_area.left, m_area.top, SRCCOPY);
    // The bitmap must leave the context before its own destructor runs, since a selected bitmap
    // cannot be deleted.
    SelectBitmap(m_previousBitmap);
}

void COffscreenDC::CopyFromTarget(const RECT& rect)
{
    BitBlt(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, m_target, rect.left, rect.top,
           SRCCOPY);
}
