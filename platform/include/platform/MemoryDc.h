// WTL's off-screen drawing helper: a memory device context with a bitmap compatible with the
// target, covering one rectangle of it and addressed with the target's own coordinates (the
// viewport origin is moved to the rectangle's top-left). When it goes out of scope the bitmap is
// copied back onto the rectangle of the target with BitBlt (SRCCOPY).
#pragma once

#include "platform/Bitmap.h"
#include "platform/Dc.h"

class CMemoryDC : public CDC
{
public:
    HDC m_hDCOriginal; // not owned: the target the drawing is copied back to
    RECT m_rcPaint;
    CBitmap m_bmp;
    HBITMAP m_hBmpOld;

    CMemoryDC(HDC target, const RECT& paint) : m_hDCOriginal(target), m_rcPaint(paint), m_hBmpOld(nullptr)
    {
        CreateCompatibleDC(m_hDCOriginal);
        m_bmp.CreateCompatibleBitmap(m_hDCOriginal, m_rcPaint.right - m_rcPaint.left,
                                     m_rcPaint.bottom - m_rcPaint.top);
        m_hBmpOld = SelectBitmap(m_bmp);
        SetViewportOrg(-m_rcPaint.left, -m_rcPaint.top);
    }
    CMemoryDC(const CMemoryDC&) = delete;
    CMemoryDC& operator=(const CMemoryDC&) = delete;

    ~CMemoryDC()
    {
        ::BitBlt(m_hDCOriginal, m_rcPaint.left, m_rcPaint.top, m_rcPaint.right - m_rcPaint.left,
                 m_rcPaint.bottom - m_rcPaint.top, m_hDC, m_rcPaint.left, m_rcPaint.top, SRCCOPY);
        SelectBitmap(m_hBmpOld);
    }
};
