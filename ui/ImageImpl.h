// What a picture of a CImage can do: the operations both kinds of picture (a GDI bitmap, an
// imaging image) offer. Results are 1 for success and 0 for failure unless said otherwise.
#pragma once

#include "platform/CString.h"
#include "platform/Dc.h"
#include "platform/Types.h"

#include <memory>

class CImageImpl
{
public:
    CImageImpl() = default;
    CImageImpl(const CImageImpl&) = delete;
    CImageImpl& operator=(const CImageImpl&) = delete;
    virtual ~CImageImpl() = default;

    // Turns the picture by quarter turns.
    virtual int Rotate(int quarterTurns) = 0;
    // Grows (positive) or shrinks (negative) both sides by the percentage through Resize; the
    // result is Resize's. 1 at once for 0.
    virtual int Zoom(int percent) = 0;
    // Saves a rectangle of the display to the path (JPEG for a ".jpg" name, else BMP); 0 when the
    // image holds no picture or the file could not be written.
    virtual int SaveScreenArea(CString path, int x, int y, int width, int height) = 0;
    virtual int Resize(int width, int height) = 0;
    virtual int ResizeThumbnail(int width, int height) = 0;
    virtual int DrawStretched(HDC dc, const RECT* destination, const RECT* source) = 0;
    // Draws at full size with the top-left at (x, y), or centred on (x, y) when centred is 1.
    virtual int DrawOnHdc(HDC dc, int x, int y, int centred) = 0;
    // The same on the device context that Paint receives.
    virtual int Draw(CDC* dc, int x, int y, int centred) = 0;
    // Saves through the installed encoder of the MIME type (matched exactly).
    virtual int Save(CString path, CString mimeType) = 0;
    // Lets the picture go.
    virtual void Release() = 0;
    // Width and height, 0 and 0 without a picture.
    virtual void GetSize(SIZE* size) = 0;
    // A new picture of width x height scaled from this one, which stays unchanged; null when
    // there is no picture or a step fails.
    virtual std::unique_ptr<CImageImpl> ScaledCopy(int width, int height) = 0;

    // Gives up a GDI bitmap without deleting it and holds nothing more; null (and nothing
    // changes) for any other picture.
    virtual HBITMAP DetachBitmap() { return nullptr; }

protected:
    // Zooms through Resize: each side grows or shrinks by side x |percent| / 100; 1 at once for 0.
    int ZoomByResizing(int percent);
    // The top-left corner of a picture drawn at (x, y), centred on it when centred is 1.
    static POINT GetDrawCorner(SIZE size, int x, int y, int centred);
};
