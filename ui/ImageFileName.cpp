/*
 * Classifies a picture path by the extension found in it, cuts out its base name and deletes its
 * file.
 */
#include "ui/ImageFileName.h"

#include "platform/File.h"

void CImageFileName::SetPath(const CString& path)
{
    static const WCHAR* const kExtensions[] = {u".jpg", u".gif", u".png", u".bmp"};
    m_path = path;
    m_kind = kOtherFile;
    if (path.GetLength() <= 4) {
        return;
    }
    CString lower = path;
    lower.MakeLower();
    for (int kind = kJpegFile; kind <= kBmpFile; ++kind) {
        // The kind is also the index into kExtensions, so the table must keep the order of
        // ImageFileKind.
        if (lower.Find(kExtensions[kind]) >= 0) {
            m_kind = kind;
            return;
        }
    }
}

BOOL CImageFileName::Delete() const
{
    return DeleteFileW(m_path);
}

CString CImageFileName::GetBaseName() const
{
    // Without a backslash ReverseFind gives -1, so Mid starts at 0.
    const CString name = m_path.Mid(m_path.ReverseFind(u'\\') + 1);
    const int dot = name.ReverseFind(u'.');
    return dot >= 0 ? name.Left(dot) : name;
}
