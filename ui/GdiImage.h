// A picture held as a GDI bitmap: drawn with BitBlt, stretched with StretchBlt, made from a
// bitmap handle, a ".bmp" file, or encoded bytes decoded onto a background colour.
#pragma once

#include "ui/ImageImpl.h"

class CGdiImage : public CImageImpl
{
public:
    // Takes the bitmap (which may be null) and deletes it when done.
    explicit CGdiImage(HBITMAP bitmap);
    // Decodes the bytes onto the background colour; holds no bitmap when that fails.
    CGdiImage(const BYTE* bytes, int count, COLORREF background);
    ~CGdiImage() override;

    int Rotate(int quarterTurns) override;
    int Zoom(int percent) override;
    int SaveScreenArea(CString path, int x, int y, int width, int height) override;
    int Resize(int width, int height) override;
    int ResizeThumbnail(int width, int height) override;
    int DrawStretched(HDC dc, const RECT* destination, const RECT* source) override;
    int DrawOnHdc(HDC dc, int x, int y, int centred) override;
    int Draw(CDC* dc, int x, int y, int centred) override;
    int Save(CString path, CString mimeType) override;
    void Release() override;
    void GetSize(SIZE* size) override;
    std::unique_ptr<CImageImpl> ScaledCopy(int width, int height) override;
    HBITMAP DetachBitmap() override;

    HBITMAP GetBitmapHandle() const { return m_bitmap; }

private:
    // The bitmap, or null with a debug line saying that there is none.
    HBITMAP GetBitmap() const;
    SIZE MeasureBitmap() const;
    // Replaces the held bitmap, deleting the old one.
    void ReplaceBitmap(HBITMAP bitmap);
    // A new bitmap compatible with the display of width x height holding the picture drawn by
    // StretchBlt from the source extent (negative extents mirror).
    HBITMAP StretchInto(int width, int height, int x, int y, int stretchWidth, int stretchHeight) const;
    HBITMAP TransposePixels(SIZE size) const;

    HBITMAP m_bitmap = nullptr; // owned: deleted by Release and the destructor
};
