/*
 * Asks where a photo should come from and, as a separate step, runs the camera. The popup only
 * reports the choice, so the caller itself calls TakeCameraPhoto when the answer is Camera.
 */
#include "screens/common/PhotoSourcePopup.h"

#include "screens/common/ScreenBox.h"
#include "shell/PhoneServices.h"
#include "ui/MainWindow.h"

#include <utility>

namespace {

// The longest path the camera writes, its end included.
constexpr int kCameraPathChars = 260;

} // namespace

void ShowPhotoSourcePopup(CScreenBox& screenBox, TPhotoSourceAnswer onAnswer)
{
    // The test for item 0 depends on the order of these texts, so change both together.
    screenBox.ShowItems(u"사진선택", {u"폰앨범", u"사진찍기"}, [onAnswer = std::move(onAnswer)](int item) {
        onAnswer(item == 0 ? EPhotoSource::PhoneAlbum : EPhotoSource::Camera);
    });
}

bool TakeCameraPhoto(CString& path, const char16_t* noticeTitle)
{
    WCHAR taken[kCameraPathChars] = {};
    // An empty path counts as failure even when the capture reports success, and the caller's path
    // then keeps its old value.
    if (!CapturePhoto(GetMainWindow(), taken) || taken[0] == 0) {
        ShowNotice({u"카메라가 종료 되었습니다.", noticeTitle});
        return false;
    }
    path = taken;
    return true;
}
