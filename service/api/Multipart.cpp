#include "service/api/Multipart.h"

#include "platform/AtlFile.h"
#include "platform/CodePage.h"

#include <climits>

namespace {

void AppendAnsi(std::vector<BYTE>& out, const CString& text)
{
    if (text.IsEmpty()) {
        return;
    }
    const int length = text.GetLength();
    const int needed = WideCharToMultiByte(CP_ACP, 0, text.GetString(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) {
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(needed));
    const int written =
        WideCharToMultiByte(CP_ACP, 0, text.GetString(), length, reinterpret_cast<char*>(out.data() + start),
                            needed, nullptr, nullptr);
    out.resize(start + static_cast<std::size_t>(written > 0 ? written : 0));
}

} // namespace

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

int ReadFileBytes(std::vector<BYTE>& out, const WCHAR* path)
{
    CAtlFile file;
    if (path == nullptr ||
        FAILED(file.Create(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL))) {
        return 0;
    }
    ULONGLONG size = 0;
    if (FAILED(file.GetSize(size)) || size == 0 || size > static_cast<ULONGLONG>(INT_MAX)) {
        return 0;
    }
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    if (FAILED(file.Read(bytes.data(), static_cast<DWORD>(size)))) {
        return 0;
    }
    out.insert(out.end(), bytes.begin(), bytes.end());
    return static_cast<int>(size);
}

std::vector<BYTE> BuildMultipartBody(const CSimpleArray<CString>& paths, const WCHAR* boundary,
                                     const WCHAR* partName)
{
    std::vector<BYTE> body;
    for (int i = 0; i < paths.GetSize(); ++i) {
        if (i > 0) {
            body.push_back('\r');
            body.push_back('\n');
        }
        // The part names the picture by its file name: the phone's folders are nobody else's business.
        const CString name = paths[i].Mid(paths[i].ReverseFind(u'\\') + 1);
        AppendAnsi(body, FormatPartHeader(boundary, partName, name.GetString(), u"image/jpeg"));
        ReadFileBytes(body, paths[i].GetString());
    }
    AppendAnsi(body, FormatTrailer(boundary));
    return body;
}
