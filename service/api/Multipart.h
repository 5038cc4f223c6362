// The multipart/form-data bodies of the picture uploads: one part per file, each with its
// header and the file's bytes, and the closing line. Headers and the closing line go out in the
// ANSI code page; a part always says "image/jpeg" and names the file by its whole phone path.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "platform/Types.h"

#include <vector>

// "--", the boundary, CR LF, the Content-Disposition line with the part name and the path, and
// the Content-Type line followed by an empty line.
CString FormatPartHeader(const WCHAR* boundary, const WCHAR* partName, const WCHAR* path,
                         const WCHAR* contentType);
// CR LF, "--", the boundary, "--", CR LF.
CString FormatTrailer(const WCHAR* boundary);
// Appends every byte of the phone file to out; returns their count, 0 when the file cannot be
// opened or read, or is empty (out is then left as it was).
int ReadFileBytes(std::vector<BYTE>& out, const WCHAR* path);
// The whole body for the paths in order; a file that cannot be read leaves its part empty.
std::vector<BYTE> BuildMultipartBody(const CSimpleArray<CString>& paths, const WCHAR* boundary,
                                     const WCHAR* partName);
