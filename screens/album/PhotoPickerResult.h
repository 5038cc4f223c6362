// What the phone album's photo pickers and their preview hand back to the screen that opened the
// first picker (the photo upload, diary write and blog write forms) and to one another.
#pragma once

#include "platform/CString.h"

// The picture the member confirmed in the preview, for the owner the first picker was opened for.
struct SPhotoPicked
{
    CString ownerId{};
    CString photoPath{};
};

// A picker left with its back button: to the picker below, its folder (the one above the folder
// left) with what the first picker was opened with; to the first picker's opener, no folder.
struct SPhotoPickerLeft
{
    CString ownerId{};
    CString folderNo{};
    int uploadMark = 0;
    CString folder{};
};
