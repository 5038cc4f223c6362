#include "screens/common/UploadPicture.h"

#include "shell/TempImageFile.h"
#include "ui/Image.h"
#include "ui/ImageDecoding.h"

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

CUploadPicture::EPrepared CUploadPicture::Prepare(const CString& path, CString& upload)
{
    DeleteCopy();
    const SIZE size = ReadImageFileSize(path);
    if (size.cx < 1 || size.cy < 1) {
        return PREPARED_UNREADABLE;
    }
    const SIZE scaled = GetUploadSize(size);
    const bool asItIs = scaled.cx == size.cx;
    // Every pixel is decoded, so a file whose header reads but whose rows do not is refused too;
    // a picture uploaded as it is needs no more of its decoding than a point.
    const std::unique_ptr<CImage> picture = DecodeImageFileToSize(path, [scaled, asItIs](SIZE) {
        return asItIs ? SIZE{1, 1} : scaled;
    });
    if (picture == nullptr) {
        return PREPARED_UNREADABLE;
    }
    if (asItIs) {
        upload = path;
        return PREPARED;
    }
    auto copy = std::make_unique<CTempImageFile>();
    if (!copy->Create(u".jpg")) {
        return PREPARED_NOT_WRITTEN;
    }
    copy->CloseFile();
    m_copyPath = copy->GetPath();
    m_copy = std::move(copy);
    if (picture->Save(m_copyPath, u"image/jpeg") == 0) {
        DeleteCopy();
        return PREPARED_NOT_WRITTEN;
    }
    upload = m_copyPath;
    return PREPARED;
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
