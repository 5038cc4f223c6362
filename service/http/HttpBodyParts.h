// CHttpBodyParts: a request body made of pieces, some held in memory and some named by a phone
// file whose bytes are read only when the body is written out. An upload thus never gathers its
// files into one buffer: the part headers are a few hundred bytes, the files are read a block at
// a time as they are sent (CRequestStream).
//
// A file part has the length its file had when the part was added, and the body's length (its
// Content-Length) is the sum of the parts. Writing the body fails when a file then gives fewer
// bytes; a file that grew meanwhile gives only the bytes counted.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <vector>

struct HttpBodyPart
{
    std::vector<BYTE> bytes; // a part held in memory, when path is empty
    CString path;            // a phone file's part otherwise
    int fileLength = 0;      // the bytes of the file the part sends

    bool IsFile() const { return !path.IsEmpty(); }
    int GetLength() const { return IsFile() ? fileLength : static_cast<int>(bytes.size()); }
};

class CHttpBodyParts
{
public:
    // The largest body: its length must fit the Content-Length the request writes.
    static constexpr long long kMaxLength = 0x7FFFFFFF;

    // Appends the bytes to the body, after the memory part before them when there is one; false
    // for null bytes or a body that would pass kMaxLength.
    bool AppendBytes(const BYTE* bytes, int count);
    // The text in the ANSI code page, up to its first zero.
    bool AppendAnsi(const CString& text);
    // The first length bytes of the phone file; false for no path, a length of 0 or less, or a
    // body that would pass kMaxLength.
    bool AppendFile(const WCHAR* path, int length);

    int GetLength() const { return static_cast<int>(m_length); }
    bool IsEmpty() const { return m_parts.empty(); }
    int GetPartCount() const { return static_cast<int>(m_parts.size()); }
    const HttpBodyPart& GetPart(int index) const { return m_parts[static_cast<std::size_t>(index)]; }
    void RemoveAll();

private:
    bool HasRoomFor(int count) const { return count >= 0 && m_length + count <= kMaxLength; }

    std::vector<HttpBodyPart> m_parts;
    long long m_length = 0;
};

// The byte count of a phone file that can be opened for reading; 0 when it cannot, when it is
// empty, or when it is longer than a body can be.
int GetReadableFileLength(const WCHAR* path);
