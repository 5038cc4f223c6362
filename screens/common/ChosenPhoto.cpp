#include "screens/common/ChosenPhoto.h"

#include "screens/common/AnswerPolicy.h"
#include "ui/Image.h"
#include "ui/MessageBoxes.h"

std::unique_ptr<CImage> DecodeChosenPhoto(const CString& path, const PictureSizeRule& shownSize)
{
    std::unique_ptr<CImage> picture = DecodeImageFileToSize(path, shownSize);
    if (picture == nullptr) {
        ShowPhotoRefused();
    }
    return picture;
}

bool AcceptChosenPhoto(const CString& path)
{
    // Every pixel is decoded, so damage past the header refuses the photo as well; a point is all
    // the decoding has to give.
    return DecodeChosenPhoto(path, [](SIZE) { return SIZE{1, 1}; }) != nullptr;
}

void ShowPhotoRefused()
{
    ShowMessageBox(nullptr, nullptr, kPhotoRefusedText, kNoticeTitle, MSGBOX_BUTTONS_OK);
}
