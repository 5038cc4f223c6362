/*
 * Gets an empty file from CTempImageFile and has CImage write the JPEG to its path.
 */
#include "shell/TemporaryJpeg.h"

#include "shell/TempImageFile.h"
#include "ui/Image.h"

#include "platform/File.h"

CString SaveTemporaryJpeg(HBITMAP bitmap)
{
    if (bitmap == nullptr) {
        return CString();
    }
    CTempImageFile file;
    if (!file.Create(nullptr)) {
        return CString();
    }
    // The handle was opened with share mode 0, so the path cannot be opened for writing until it
    // is closed.
    file.CloseFile();
    CImage picture(bitmap);
    const bool saved = picture.Save(file.GetPath(), u"image/jpeg") != 0;
    picture.DetachBitmap(); // the caller's bitmap: not deleted with the wrapper
    if (!saved) {
        DeleteFileW(file.GetPath().GetString());
        return CString();
    }
    return file.GetPath();
}
