// The photos a member chooses for a write form (the photo upload, diary write and blog write
// forms, from the phone album, the camera or the phone album's preview): a file that holds no
// whole picture the device decodes (an empty file, one that is no picture, one whose pixels cannot
// be decoded, one whose data ends before its last row) is refused when it is chosen, with the box
// "사진을 불러올 수 없습니다." over the top screen, and the form keeps what it had. A photo can
// still be cut short, changed or removed after it was chosen, so each form checks its photos again
// at 등록 and makes no call when one is refused. Nothing that is refused reaches the service, so no
// form posts without the photo its member chose, uploads a spoilt file or tells of a failed call
// it never made.
//
// The box waits for a screen change under way (the form built again once a picker went back) and
// shows over what that change leaves on top.
#pragma once

#include "ui/ImageDecoding.h"

#include "platform/CString.h"
#include "platform/SimpleArray.h"

#include <memory>

class CImage;

inline constexpr const char16_t* kPhotoRefusedText =
    u"사진을 불러올 수 없습니다.\n다른 사진을 선택해 주십시오.";

// The photo at the path decoded at the size the rule gives for its own (never whole for a larger
// photo); null, with the box shown, when it is refused.
std::unique_ptr<CImage> DecodeChosenPhoto(const CString& path, const PictureSizeRule& shownSize);
// Whether the photo at the path can be taken (decoded at the decoder's smallest scale); false,
// with the box shown, when it is refused.
bool AcceptChosenPhoto(const CString& path);
// The check of a form's photos at its 등록: false, with the box shown for the first refused, when
// one of them can no longer be taken. The form then makes no call and keeps its texts and photos.
bool AcceptPhotosToRegister(const CSimpleArray<CString>& paths);
// The box that tells the member a photo was refused.
void ShowPhotoRefused();
