/*
 * Puts together the multipart/form-data body for a list of picture files. BuildMultipartBody
 * alternates part headers, appended as text, with file entries, appended by path and length, and
 * ends with the closing line.
 */
#include "service/api/Multipart.h"

CString FormatPartHeader(const WCHAR* boundary, const WCHAR* partName, const WCHAR* path,
                         const WCHAR* contentType)
{
    CString header;
    header.Format(u"--%s\r\nContent-Disposition: form-data; name=\"%s\"; filename=\"%s\"\r\nContent-Type: "
                  u"%s\r\n\r\n",
                  boundary, partName, path, contentType);
    return header;
}

CString FormatTrailer(const WCHAR* boundary)
{
    CString trailer;
    trailer.Format(u"\r\n--%s--\r\n", boundary);
    return trailer;
}

CHttpBodyParts BuildMultipartBody(const CSimpleArray<CString>& paths, const WCHAR* boundary,
                                  const WCHAR* partName)
{
    static const BYTE kLineEnd[] = {'\r', '\n'};
    CHttpBodyParts body;
    for (int i = 0; i < paths.GetSize(); ++i) {
        // FormatTrailer starts with its own CR LF, so only the gaps between parts need one here:
        // two files get one separator, one file gets none.
        if (i > 0) {
            body.AppendBytes(kLineEnd, 2);
        }
        // The part names the picture by its file name: the phone's folders are nobody else's business.
        const CString name = paths[i].Mid(paths[i].ReverseFind(u'\\') + 1);
        // A path without a backslash is used whole: ReverseFind gives -1, so Mid starts at 0.
        body.AppendAnsi(FormatPartHeader(boundary, partName, name.GetString(), u"image/jpeg"));
        body.AppendFile(paths[i].GetString(), GetReadableFileLength(paths[i].GetString()));
    }
    body.AppendAnsi(FormatTrailer(boundary));
    return body;
}
