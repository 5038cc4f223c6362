#include "screens/common/PhotoSourcePopup.h"

#include "screens/common/ScreenBox.h"
#include "shell/Application.h"
#include "shell/PhoneServices.h"
#include "shell/ScreenManager.h"
#include "ui/MainWindow.h"

namespace {

// The longest path the camera writes, its end included.
constexpr int kCameraPathChars = 260;

} // namespace

void ShowPhotoSourcePopup(MessageBoxCallback callback, void* user)
{
    auto* popup = new CMessageBox;
    popup->SetLayout(MSGBOX_LAYOUT_ITEMS);
    popup->SetTitle(u"사진선택");
    popup->AddItem(u"폰앨범");
    popup->AddItem(u"사진찍기");
    popup->SetButtons(MSGBOX_BUTTONS_CANCEL);
    popup->SetCallback(callback, user);
    GetScreenManager()->OpenOverlay(popup, nullptr);
}

bool TakeCameraPhoto(CString& path, const char16_t* noticeTitle)
{
    WCHAR taken[kCameraPathChars] = {};
    if (!CapturePhoto(GetMainWindow(), taken) || taken[0] == 0) {
        ShowNotice({u"카메라가 종료 되었습니다.", noticeTitle});
        return false;
    }
    path = taken;
    return true;
}
