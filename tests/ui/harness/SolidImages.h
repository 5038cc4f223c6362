// Pictures of one colour for the toolkit's tests: GDI images of a given size, owned by the test.
#pragma once

#include "ui/Image.h"

#include "platform/Bitmap.h"
#include "platform/Dc.h"

#include <memory>

inline std::unique_ptr<CImage> MakeSolidImage(int width, int height, COLORREF color)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ::CreateCompatibleBitmap(dc, width, height);
    const HBITMAP previous = dc.SelectBitmap(bitmap);
    dc.FillSolidRect(0, 0, width, height, color);
    dc.SelectBitmap(previous);
    return std::make_unique<CImage>(bitmap);
}

// An off-screen surface filled with one colour, to paint controls into and read pixels back.
class CTestSurface
{
public:
    CTestSurface(int width, int height, COLORREF background)
    {
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateCompatibleBitmap(m_dc, width, height);
        m_previous = m_dc.SelectBitmap(m_bitmap);
        m_dc.FillSolidRect(0, 0, width, height, background);
    }
    ~CTestSurface() { m_dc.SelectBitmap(m_previous); }
    CTestSurface(const CTestSurface&) = delete;
    CTestSurface& operator=(const CTestSurface&) = delete;

    CDC* GetDC() { return &m_dc; }
    COLORREF GetPixel(int x, int y) const { return m_dc.GetPixel(x, y); }

private:
    CDC m_dc;
    CBitmap m_bitmap;
    HBITMAP m_previous = nullptr;
};
