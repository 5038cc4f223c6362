#include "screens/writing/compose/PhotoDecoration.h"

#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/Image.h"
#include "ui/ImageFileName.h"

#include "platform/File.h"

CPhotoDecoration::CPhotoDecoration() = default;

CPhotoDecoration::~CPhotoDecoration()
{
    if (!m_path.IsEmpty()) {
        DeleteFileW(m_path.GetString());
    }
}

void CPhotoDecoration::Open(const CString& photoPath)
{
    m_picture = std::make_unique<CImage>(CImageFileName(photoPath));
    GetScreenManager()->OpenScreen(
        NewScreen(SPhotoDecorateOpening{.photo = m_picture.get(), .photoPath = photoPath}), nullptr);
}

CString CPhotoDecoration::TakeAnswer(const SPhotoPath& decorated)
{
    m_picture.reset();
    if (decorated.path.IsEmpty()) {
        return CString();
    }
    // An earlier decoration is no longer a photo of the form.
    if (!m_path.IsEmpty() && m_path != decorated.path) {
        DeleteFileW(m_path.GetString());
    }
    m_path = decorated.path;
    return m_path;
}
