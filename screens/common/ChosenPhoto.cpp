#include "screens/common/ChosenPhoto.h"

#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenBox.h"
#include "ui/Image.h"

std::unique_ptr<CImage> DecodeChosenPhoto(const CString& path, const PictureSizeRule& shownSize)
{
    std::unique_ptr<CImage> picture = DecodeWholeImageFileToSize(path, shownSize);
    if (picture == nullptr) {
        ShowPhotoRefused();
    }
    return picture;
}

bool AcceptChosenPhoto(const CString& path)
{
    // Every pixel is decoded, so damage past the header, and data that ends early, refuse the
    // photo as well; a point is all the decoding has to give.
    return DecodeChosenPhoto(path, [](SIZE) { return SIZE{1, 1}; }) != nullptr;
}

bool AcceptPhotosToRegister(const CSimpleArray<CString>& paths)
{
    for (int i = 0; i < paths.GetSize(); ++i) {
        if (!AcceptChosenPhoto(paths[i])) {
            return false;
        }
    }
    return true;
}

void ShowPhotoRefused()
{
    ShowNotice({kPhotoRefusedText, kNoticeTitle});
}
