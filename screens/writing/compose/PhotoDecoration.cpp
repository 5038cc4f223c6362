/*
 * Runs a decoration from opening the decorator to handing its file to the form. Open keeps the
 * loaded picture alive because the opening carries only a raw pointer to it; TakeAnswer drops it
 * before the form's callback runs.
 */
#include "screens/writing/compose/PhotoDecoration.h"

#include "screens/common/ScreenResults.h"
#include "screens/writing/WritingOpenings.h"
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

void CPhotoDecoration::Open(CScreenResults& results, const CString& photoPath,
                            std::function<void(const CString& decorated)> onDecorated)
{
    m_picture = std::make_unique<CImage>(CImageFileName(photoPath));
    // The callback captures this, so the object must still exist when the answer arrives.
    results.OpenForResult(SPhotoDecorateOpening{.photo = m_picture.get(), .photoPath = photoPath},
                          [this, onDecorated = std::move(onDecorated)](const SPhotoPath& decorated) {
                              onDecorated(TakeAnswer(decorated));
                          });
}

CString CPhotoDecoration::TakeAnswer(const SPhotoPath& decorated)
{
    m_picture.reset();
    if (decorated.path.IsEmpty()) {
        // An answer without a path leaves the earlier decorated file in place.
        return CString();
    }
    // An earlier decoration is no longer a photo of the form.
    if (!m_path.IsEmpty() && m_path != decorated.path) {
        // An equal path is spared, since it names the file just handed back.
        DeleteFileW(m_path.GetString());
    }
    m_path = decorated.path;
    return m_path;
}
