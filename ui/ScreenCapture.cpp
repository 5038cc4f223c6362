/*
 * Copies a rectangle of the display into a 24-bit DIB section and stores it as a picture file.
 * CaptureScreenArea supplies the pixels for both formats: the BMP route writes two headers and the
 * section's raw bits, while a JPEG name sends the bitmap to CGdiImage. A failed stage ends the
 * work with null or false.
 */
#include "ui/ScreenCapture.h"

#include "ui/BitmapCreation.h"
#include "ui/BmpWriting.h"
#include "ui/GdiImage.h"

#include "ui/ImageFileName.h"

#include "platform/AtlFile.h"
#include "platform/Dc.h"

namespace {

// The byte count comes from the headers, not from the bitmap, so width and height must be those
// the section was made with.
bool WriteBmpFile(const CString& path, HBITMAP section, int width, int height)
{
    BITMAP pixels{};
    // A device-dependent bitmap reports no bmBits, so it is refused here.
    if (GetObjectW(section, sizeof(BITMAP), &pixels) != sizeof(BITMAP) || pixels.bmBits == nullptr) {
        return false;
    }
    BITMAPFILEHEADER fileHeader{};
    BITMAPINFOHEADER infoHeader{};
    MakeBmpHeaders(width, height, 0, &fileHeader, &infoHeader);
    CAtlFile file;
    if (FAILED(file.Create(path, GENERIC_WRITE, 0, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL))) {
        return false;
    }
    const bool written = SUCCEEDED(file.Write(&fileHeader, sizeof(fileHeader))) &&
                         SUCCEEDED(file.Write(&infoHeader, sizeof(infoHeader))) &&
                         SUCCEEDED(file.Write(pixels.bmBits, infoHeader.biSizeImage));
    // The file is open without sharing, so it has to be closed before DeleteFileW can remove it.
    file.Close();
    if (!written) {
        DeleteFileW(path);
    }
    return written;
}

} // namespace

HBITMAP CaptureScreenArea(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    CDC display(CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr));
    CDC memory;
    if (display.IsNull() || memory.CreateCompatibleDC(display) == nullptr) {
        return nullptr;
    }
    CBitmap section;
    if (CreateDibSection24(section, display, width, height) == nullptr) {
        return nullptr;
    }
    HBITMAP previous = memory.SelectBitmap(section);
    const BOOL copied = memory.BitBlt(0, 0, width, height, display, x, y, SRCCOPY);
    // A bitmap cannot be deleted while it is selected, so it leaves the DC first.
    memory.SelectBitmap(previous);
    // After a failed copy the section stays with the CBitmap, which deletes it.
    return copied ? section.Detach() : nullptr;
}

bool CaptureScreenAreaToBmp(const CString& path, int x, int y, int width, int height)
{
    CBitmap section(CaptureScreenArea(x, y, width, height));
    return !section.IsNull() && WriteBmpFile(path, section, width, height);
}

bool SaveScreenAreaToFile(const CString& path, int x, int y, int width, int height)
{
    if (CImageFileName(path).GetKind() != kJpegFile) {
        return CaptureScreenAreaToBmp(path, x, y, width, height);
    }
    HBITMAP captured = CaptureScreenArea(x, y, width, height);
    if (captured == nullptr) {
        return false;
    }
    CGdiImage picture(captured);
    return picture.Save(path, u"image/jpeg") != 0;
}
