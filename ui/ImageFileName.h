// A picture file's path with its kind, told by the extension the path holds.
#pragma once

#include "platform/CString.h"

enum ImageFileKind
{
    kJpegFile = 0,
    kGifFile = 1,
    kPngFile = 2,
    kBmpFile = 3,
    kOtherFile = 4,
};

class CImageFileName
{
public:
    CImageFileName() = default;
    explicit CImageFileName(const CString& path) { SetPath(path); }

    // Stores the path and sets the kind: a path of more than 4 characters is searched, without
    // regard to case, for ".jpg", ".gif", ".png" and ".bmp" in this order, anywhere in the path;
    // the first one found gives the kind. Any other path is of kind kOtherFile.
    void SetPath(const CString& path);
    CString GetPath() const { return m_path; }
    int GetKind() const { return m_kind; }
    // The file's name without its folder and its extension: the text between the path's last
    // "\" and its last "." (to the end when the name has no ".").
    CString GetBaseName() const;
    // Deletes the file.
    BOOL Delete() const;

private:
    CString m_path;
    int m_kind = kOtherFile;
};
