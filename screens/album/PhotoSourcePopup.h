// The popup that asks where a new photo comes from ("사진선택": the phone album or the camera), over
// the top screen. Its answer reaches the callback: 0 the phone album, 1 the camera, any other
// result cancelled.
#pragma once

#include "ui/MessageBox.h"

void ShowPhotoSourcePopup(MessageBoxCallback callback, void* user);
