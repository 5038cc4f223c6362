// Saving a picture the program drew as a JPEG temporary picture (CTempImageFile), the form in
// which the writing tools hand pictures to the screens that attach and upload them.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// Writes the bitmap, which stays the caller's, as a JPEG into a new temporary picture file and
// returns the file's path. Empty when no file could be made or the picture could not be written
// whole; a file begun is deleted then, so that no broken picture is ever handed on.
CString SaveTemporaryJpeg(HBITMAP bitmap);
