// Copying a rectangle of the display into a picture file.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// Copies the display's rectangle at (x, y) of width x height into a new 24-bit bottom-up DIB
// section (owned by the caller). NULL when the size is not positive or no bitmap can be had.
HBITMAP CaptureScreenArea(int x, int y, int width, int height);

// Writes the display's rectangle to a 24-bit BMP file at the path (created anew, both resolutions
// 0). True when the whole file was written; a file that could not be written whole is removed.
bool CaptureScreenAreaToBmp(const CString& path, int x, int y, int width, int height);

// Saves the display's rectangle in the format the path's name says: a JPEG file (through the
// imaging encoder) for a ".jpg" name, a 24-bit BMP file for any other. True when the file was
// written.
bool SaveScreenAreaToFile(const CString& path, int x, int y, int width, int height);
