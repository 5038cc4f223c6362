// The phone's camera dialog. The device answers as the member would: with a picture taken into
// the device's picture folder, or with the member's cancel. A test chooses which through the
// test driver. Without a test's choice (the program's window) the camera takes what the device
// has in front of its lens: the picture its configuration names (camera_picture,
// platform/DeviceConfig.h), else the first JPEG photo of the picture folder in name order.
#pragma once

#include "platform/Types.h"

#define CAMERACAPTURE_MODE_STILL 0
#define CAMERACAPTURE_VIDEOTYPE_STANDARD 1
#define CAMERACAPTURE_VIDEOTYPE_MESSAGING 2

// The folder the camera saves into.
inline constexpr const WCHAR* kCameraPictureFolder = u"\\My Storage\\DCIM\\100SSCAM";

struct SHCAMERACAPTURE
{
    DWORD cbSize;
    HWND hwndOwner;
    WCHAR szFile[MAX_PATH]; // out: the picture's full phone path
    LPCWSTR pszInitialDir;
    LPCWSTR pszDefaultFileName;
    LPCWSTR pszTitle;
    DWORD StillQuality;
    DWORD VideoTypes;
    DWORD nResolutionWidth;
    DWORD nResolutionHeight;
    DWORD nVideoTimeLimit;
    DWORD Mode;
};
using PSHCAMERACAPTURE = SHCAMERACAPTURE*;

// S_OK with szFile set to the saved photo: the picture copied into the picture folder under the
// default file name (or "IMAGE<n>.jpg" without a usable one). S_FALSE when the member cancelled;
// E_FAIL when the device has no picture to take or the photo cannot be saved; E_INVALIDARG for a
// bad structure.
HRESULT SHCameraCapture(PSHCAMERACAPTURE capture);
