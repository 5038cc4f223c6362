// The multipart/form-data bodies of the picture uploads: one part per file, each with its
// header and the file's bytes, and the closing line. Headers and the closing line go out in the
// ANSI code page; a part always says "image/jpeg" and names the file by its file name. The body
// names the files rather than holding their bytes: they are read as the request is sent.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "platform/Types.h"
#include "service/http/HttpBodyParts.h"

// "--", the boundary, CR LF, the Content-Disposition line with the part name and the path, and
// the Content-Type line followed by an empty line.
CString FormatPartHeader(const WCHAR* boundary, const WCHAR* partName, const WCHAR* path,
                         const WCHAR* contentType);
// CR LF, "--", the boundary, "--", CR LF.
CString FormatTrailer(const WCHAR* boundary);
// The body for the paths in order, as many files as the list holds; a file that cannot be read
// (or is empty) leaves its part empty. Its length counts each file as it is now.
CHttpBodyParts BuildMultipartBody(const CSimpleArray<CString>& paths, const WCHAR* boundary,
                                  const WCHAR* partName);
