// CTempImageFile: a new hidden file for a picture the program makes (a photo to upload, a
// drawing), "ovTemp" + a number + an extension in a hidden folder of the phone's temporary
// internet files. The numbers count up from 0 in each run, so a file of an earlier run is
// replaced when its number comes round again.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CTempImageFile
{
public:
    static constexpr const WCHAR* kFolder = u"\\Windows\\Temporary Internet Files\\OvData";

    CTempImageFile() = default;
    // Closes the handle; the file stays.
    virtual ~CTempImageFile();
    CTempImageFile(const CTempImageFile&) = delete;
    CTempImageFile& operator=(const CTempImageFile&) = delete;

    // Makes the file, open for reading and writing: the extension ("png" or ".png"), or ".jpg"
    // without one. False (and the number not used up) when it cannot be made.
    bool Create(LPCWSTR extension);
    CString GetPath() const { return m_path; }
    // The open file; the creator closes it (CloseFile) before the picture is written by path.
    HANDLE GetHandle() const { return m_file; }
    void CloseFile();

private:
    HANDLE m_file = nullptr; // owned
    CString m_folder;
    CString m_path;
};
