#include "screens/common/UploadPicture.h"

#include "shell/TempImageFile.h"
#include "ui/Image.h"
#include "ui/ImageFileName.h"

#include "platform/File.h"

CUploadPicture::CUploadPicture() = default;

CUploadPicture::~CUploadPicture()
{
    DeleteCopy();
}

SIZE CUploadPicture::GetUploadSize(SIZE picture)
{
    if (picture.cx <= kMaxWidth) {
        return picture;
    }
    return SIZE{kMaxWidth, picture.cy * kMaxWidth / picture.cx};
}

bool CUploadPicture::Prepare(const CString& path, CString& upload)
{
    DeleteCopy();
    CImage picture{CImageFileName(path)};
    SIZE size{};
    picture.GetSize(&size);
    if (size.cx < 1 || size.cy < 1) {
        return false;
    }
    const SIZE scaled = GetUploadSize(size);
    if (scaled.cx == size.cx) {
        upload = path;
        return true;
    }
    auto copy = std::make_unique<CTempImageFile>();
    if (picture.Resize(scaled.cx, scaled.cy) == 0 || !copy->Create(u".jpg")) {
        return false;
    }
    copy->CloseFile();
    m_copyPath = copy->GetPath();
    m_copy = std::move(copy);
    if (picture.Save(m_copyPath, u"image/jpeg") == 0) {
        DeleteCopy();
        return false;
    }
    upload = m_copyPath;
    return true;
}

void CUploadPicture::DeleteCopy()
{
    if (m_copyPath.IsEmpty()) {
        return;
    }
    m_copy.reset();
    DeleteFileW(m_copyPath.GetString());
    m_copyPath.Empty();
}
