// The camera dialog and the dialler, as the device simulates them.
#include "platform/Camera.h"
#include "platform/Error.h"
#include "platform/File.h"
#include "platform/Tapi.h"

#include "device/CameraState.h"
#include "device/LaunchLog.h"

#include <mutex>
#include <string>

namespace platform {

namespace {

std::mutex g_cameraLock;
std::optional<std::u16string> g_cameraAnswer;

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

} // namespace

void SetCameraAnswer(std::optional<std::u16string> picture)
{
    std::lock_guard guard(g_cameraLock);
    g_cameraAnswer = std::move(picture);
}

std::optional<std::u16string> GetCameraAnswer()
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
    const std::optional<std::u16string> picture = platform::GetCameraAnswer();
    if (!picture) {
        return S_FALSE;
    }
    CreateDirectoryW(u"\\My Storage", nullptr);
    CreateDirectoryW(u"\\My Storage\\DCIM", nullptr);
    CreateDirectoryW(kCameraPictureFolder, nullptr);
    const std::u16string saved =
        std::u16string(kCameraPictureFolder) + u"\\" + platform::ChooseFileName(capture->pszDefaultFileName);
    if (saved.size() >= MAX_PATH || !CopyFileW(picture->c_str(), saved.c_str(), FALSE)) {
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
