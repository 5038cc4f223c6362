// Where a write form's new photo comes from: the popup that asks ("사진선택": the phone album or
// the camera), over the top screen, and the camera itself.
#pragma once

#include "ui/MessageBox.h"

#include "platform/CString.h"

// The popup's answer reaches the callback: 0 the phone album, 1 the camera, any other result
// cancelled.
void ShowPhotoSourcePopup(MessageBoxCallback callback, void* user);

// The camera takes a picture; its file's path goes into path. False when the camera gave none:
// the notice "카메라가 종료 되었습니다." is shown then, under the title given.
bool TakeCameraPhoto(CString& path, const char16_t* noticeTitle);
