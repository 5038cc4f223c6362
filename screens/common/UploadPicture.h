// CUploadPicture: the picture a form uploads, made at most 400 pixels wide. A wider picture is
// scaled (its height by the same factor) into a temporary JPEG copy, which goes after the upload
// it served and with the form; a narrower one is uploaded from its own file. The photo is decoded
// at the copy's size, never whole, and its file is never held: the upload streams the file it is
// given.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <memory>

class CTempImageFile;

class CUploadPicture
{
public:
    // The widest picture uploaded as it is.
    static constexpr int kMaxWidth = 400;

    CUploadPicture();
    // The copy, when one is kept, goes.
    ~CUploadPicture();
    CUploadPicture(const CUploadPicture&) = delete;
    CUploadPicture& operator=(const CUploadPicture&) = delete;

    // The size a picture of that size is uploaded at.
    static SIZE GetUploadSize(SIZE picture);
    enum EPrepared
    {
        PREPARED = 0,
        PREPARED_UNREADABLE = 1,  // the file holds no picture the device decodes
        PREPARED_NOT_WRITTEN = 2, // the copy could not be written
    };

    // The file to upload for the picture at the path: the path itself, or a scaled copy. Nothing
    // is kept when it fails.
    EPrepared Prepare(const CString& path, CString& upload);
    // The copy made by the last Prepare goes (nothing happens without one).
    void DeleteCopy();
    // The copy being kept; empty when none.
    const CString& GetCopyPath() const { return m_copyPath; }

private:
    std::unique_ptr<CTempImageFile> m_copy;
    CString m_copyPath;
};
