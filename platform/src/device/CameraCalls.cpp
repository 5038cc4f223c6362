// The camera dialog and the dialler, as the device simulates them.
#include "platform/Camera.h"
#include "platform/DeviceConfig.h"
#include "platform/Error.h"
#include "platform/File.h"
#include "platform/Tapi.h"
#include "platform/WideString.h"

#include "device/CameraState.h"
#include "device/LaunchLog.h"

#include <mutex>
#include <optional>
#include <string>

namespace platform {

namespace {

std::mutex g_cameraLock;
SCameraAnswer g_cameraAnswer;

std::u16string TextOf(LPCWSTR text)
{
    return text ? std::u16string(text) : std::u16string();
}

// The name the camera saves under: the program's default name, or a numbered one.
std::u16string ChooseFileName(LPCWSTR defaultName)
{
    const std::u16string name = TextOf(defaultName);
    if (!name.empty() && name.find_first_of(u"\\/:") == std::u16string::npos) {
        return name;
    }
    static unsigned counter = 0;
    std::u16string numbered = u"IMAGE";
    for (char digit : std::to_string(++counter)) {
        numbered.push_back(static_cast<char16_t>(digit));
    }
    return numbered + u".jpg";
}

// The first JPEG photo of the camera's picture folder, in name order; nothing when it has none.
std::optional<std::u16string> FindFolderPhoto()
{
    const std::u16string folder = kCameraPictureFolder;
    WIN32_FIND_DATAW found{};
    HANDLE find = FindFirstFileW((folder + u"\\*.jpg").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    std::optional<std::u16string> photo;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            photo = folder + u"\\" + found.cFileName;
        }
    } while (!photo && FindNextFileW(find, &found));
    FindClose(find);
    return photo;
}

// What is in front of the device's lens: the picture the device configuration names, else the
// first photo of the picture folder.
std::optional<std::u16string> FindDevicePicture()
{
    const CString named = GetDeviceConfig().GetCameraPicture();
    if (!named.IsEmpty()) {
        return named.Str();
    }
    return FindFolderPhoto();
}

// The phone path of the picture this answer takes; nothing when there is none to take.
std::optional<std::u16string> FindPictureToTake(const SCameraAnswer& answer)
{
    if (answer.kind == ECameraAnswer::TakeChosenPicture) {
        return answer.picture;
    }
    return FindDevicePicture();
}

} // namespace

void SetCameraAnswer(SCameraAnswer answer)
{
    std::lock_guard guard(g_cameraLock);
    g_cameraAnswer = std::move(answer);
}

SCameraAnswer GetCameraAnswer()
{
    std::lock_guard guard(g_cameraLock);
    return g_cameraAnswer;
}

} // namespace platform

HRESULT SHCameraCapture(PSHCAMERACAPTURE capture)
{
    if (capture == nullptr || capture->cbSize != sizeof(SHCAMERACAPTURE) ||
        capture->Mode != CAMERACAPTURE_MODE_STILL) {
        return E_INVALIDARG;
    }
    platform::CLaunchLog::GetInstance().RecordOnly(
        platform::CLaunchRecord{u"SHCameraCapture", u"camera", platform::TextOf(capture->pszDefaultFileName),
                                u"", platform::TextOf(capture->pszInitialDir), 0});
    const platform::SCameraAnswer answer = platform::GetCameraAnswer();
    if (answer.kind == platform::ECameraAnswer::Cancel) {
        return S_FALSE;
    }
    const std::optional<std::u16string> picture = platform::FindPictureToTake(answer);
    if (!picture) {
        return E_FAIL;
    }
    CreateDirectoryW(u"\\My Storage", nullptr);
    CreateDirectoryW(u"\\My Storage\\DCIM", nullptr);
    CreateDirectoryW(kCameraPictureFolder, nullptr);
    const std::u16string saved =
        std::u16string(kCameraPictureFolder) + u"\\" + platform::ChooseFileName(capture->pszDefaultFileName);
    if (saved.size() >= MAX_PATH) {
        return E_FAIL;
    }
    // A picture that already is the saved file (a second photo within the same second, of the
    // folder's first photo) is taken as it is: a file does not copy onto itself.
    if (_wcsicmp(picture->c_str(), saved.c_str()) != 0 &&
        !CopyFileW(picture->c_str(), saved.c_str(), FALSE)) {
        return E_FAIL;
    }
    saved.copy(capture->szFile, saved.size());
    capture->szFile[saved.size()] = 0;
    return S_OK;
}

LONG tapiRequestMakeCall(LPCWSTR destAddress, LPCWSTR, LPCWSTR calledParty, LPCWSTR)
{
    const std::u16string number = platform::TextOf(destAddress);
    if (number.empty()) {
        return TAPIERR_INVALDESTADDRESS;
    }
    platform::CLaunchLog::GetInstance().RecordOnly(platform::CLaunchRecord{
        u"tapiRequestMakeCall", u"dialler", number, u"", platform::TextOf(calledParty), 0});
    return 0;
}
