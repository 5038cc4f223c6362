#include "screens/common/SnapUploadPrompt.h"

#include "screens/common/LaunchModes.h"
#include "screens/common/ScreenFactory.h"
#include "shell/Application.h"
#include "shell/ProgramLaunch.h"
#include "shell/ScreenManager.h"
#include "ui/NoticeHelper.h"

#include "platform/Messages.h"
#include "platform/Window.h"

namespace {

constexpr int kYes = 1;
constexpr const char16_t* kUploadToolWindow = u"Snap 업로드";

// The member id of the question on show; one question is open at a time (it is modal).
CString& PromptMemberId()
{
    static CString memberId;
    return memberId;
}

void OnSnapUploadPromptClosed(int result, void* /*user*/)
{
    if (result != kYes) {
        return;
    }
    // A running upload tool is brought forward; it takes an empty hand-over as that request.
    if (HWND running = FindWindowW(kUploadToolWindow, kUploadToolWindow)) {
        COPYDATASTRUCT nothing{};
        SendMessageW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&nothing));
        return;
    }
    GetScreenManager()->OpenScreen(NewUpdateScreen(LAUNCH_UPLOAD_TOOL, PromptMemberId()), nullptr);
}

} // namespace

void ShowSnapUploadPrompt(const CString& memberId)
{
    PromptMemberId() = memberId;
    CNoticeHelper notice;
    notice.AskYesNo(&OnSnapUploadPromptClosed, nullptr, kSnapUploadQuestion);
}

void OfferSnapUpload(const CString& memberId)
{
    if (FileExists(kInstalledSnapTool)) {
        ShowSnapUploadPrompt(memberId);
    } else {
        CNoticeHelper notice;
        notice.ShowNotice(kProgramMissingNotice);
    }
}
