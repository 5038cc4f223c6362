// A picture the program shows, scales or saves: a small owner of one picture, either a GDI bitmap
// (CGdiImage) or an imaging image (CImagingImage), or of none (an empty image).
//
// Owners keep images by pointer; there is no copying. Controls that are handed an image do not
// own it. An image is used by one thread at a time: it may be made on a worker thread and then
// handed to the UI thread.
#pragma once

#include "ui/ImageImpl.h"
#include "ui/PictureOrigin.h"
#include "ui/UiObject.h"

#include "ui/ImageFileName.h"

#include "platform/CString.h"
#include "platform/Dc.h"
#include "platform/Types.h"

#include <memory>

class CImage : public CUiObject
{
public:
    CImage();
    // A GDI picture owning the bitmap: it is deleted with the image. Hand over a bitmap that
    // someone else deletes only together with DetachBitmap before the image ends.
    explicit CImage(HBITMAP bitmap);
    // An imaging picture decoded from a copy of the bytes, with the checks their origin needs.
    CImage(const BYTE* bytes, int count, EPictureOrigin origin = EPictureOrigin::Outside);
    // A GDI picture made by decoding the bytes onto the background colour.
    CImage(const BYTE* bytes, int count, COLORREF background);
    // Takes a picture made elsewhere (null gives an empty image).
    explicit CImage(std::unique_ptr<CImageImpl> impl);
    // An empty image, then LoadFile.
    explicit CImage(const CImageFileName& file);
    ~CImage() override;
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    // By the file's kind: a ".jpg", ".gif" or ".png" file becomes an imaging picture, a ".bmp"
    // file a GDI picture (SHLoadDIBitmap); the old picture goes. Other kinds leave the image as
    // it was.
    void LoadFile(const CImageFileName& file);
    // Lets the old picture go and takes the bitmap as a GDI picture that owns it; returns this.
    CImage* AttachBitmap(HBITMAP bitmap);
    // Gives a GDI picture's bitmap back without deleting it; the image is then empty. NULL, with
    // the image unchanged, for an empty image or an imaging picture.
    HBITMAP DetachBitmap();

    // Draws at full size with the top-left at (x, y), or centred on (x, y) when centred is 1.
    int Draw(CDC* dc, int x, int y, int centred);
    int DrawToDC(HDC dc, int x, int y, int centred);
    // Draws the source rectangle of the picture into the destination rectangle.
    int DrawStretched(HDC dc, const RECT* destination, const RECT* source);
    // Resizes in place; when that fails, tries the picture's thumbnail.
    int Resize(int width, int height);
    // Resizes in place through the picture's thumbnail; when that fails, by a plain resize.
    int ResizeByThumbnail(int width, int height);
    // A picture wider than the width is resized (Resize) to that width, its height scaled by the
    // same factor (integer division); 1 when it was resized.
    int FitToWidth(int width);
    // Width and height, 0 and 0 when empty; returns size.
    SIZE* GetSize(SIZE* size);
    // Gives the destination a copy of this picture scaled to width x height, letting its old
    // picture go (the destination is empty when no copy could be made). 0 when this image is
    // empty (the destination is then untouched), else 1.
    int ScaleTo(CImage* destination, int width, int height);
    // Saves a rectangle of the display to the path: a JPEG file for a ".jpg" name, else a 24-bit
    // BMP file. 0 when the image is empty or holds no picture, or the file could not be written.
    int SaveScreenArea(const CString& path, int x, int y, int width, int height);
    // Saves through the installed encoder of the MIME type ("image/jpeg").
    int Save(const CString& path, const CString& mimeType);
    // Lets the picture go; the image is empty.
    void Release();

    CImageImpl* GetImpl() const { return m_impl.get(); }

private:
    std::unique_ptr<CImageImpl> m_impl;
};
