// Where a write form's new photo comes from: the popup that asks ("사진선택": the phone album or
// the camera), over the top screen, and the camera itself.
#pragma once

#include "screens/common/ScreenBox.h"

#include "platform/CString.h"

#include <functional>

// Where the member chose to take the photo from.
enum class EPhotoSource : unsigned char
{
    PhoneAlbum, // "폰앨범"
    Camera,     // "사진찍기"
};

using TPhotoSourceAnswer = std::function<void(EPhotoSource source)>;

// Shows the popup as one of the screen's boxes; onAnswer hears the member's choice once, and only
// while the screen that embeds screenBox lives. Its "취소" button chooses nothing and calls nothing.
void ShowPhotoSourcePopup(CScreenBox& screenBox, TPhotoSourceAnswer onAnswer);

// The camera takes a picture; its file's path goes into path. False when the camera gave none:
// the notice "카메라가 종료 되었습니다." is shown then, under the title given.
bool TakeCameraPhoto(CString& path, const char16_t* noticeTitle);
