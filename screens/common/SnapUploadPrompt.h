// ShowSnapUploadPrompt: the question before the upload tool ("Snap 업로드"), asked from the
// screens' upload tabs and menus. On Yes a running tool (a window whose class and title are both
// "Snap 업로드") is handed an empty WM_COPYDATA, which brings it forward; else the update screen
// checks the tool's version for the member and goes on from there.
#pragma once

#include "platform/CString.h"

inline constexpr const char16_t* kSnapUploadQuestion =
    u"Snap 업로드를 사용하시면 사진을 한번에 여러장을 올리거나 손으로 직접 다이어리 작성등이 가능합니다.";

void ShowSnapUploadPrompt(const CString& memberId);
// The question when the upload tool is installed, else the notice that it is not.
void OfferSnapUpload(const CString& memberId);
