#include "screens/common/SnapUploadPrompt.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/LaunchModes.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "shell/Application.h"
#include "shell/ProgramLaunch.h"
#include "shell/ScreenManager.h"

#include "platform/Messages.h"
#include "platform/Window.h"

namespace {

constexpr const char16_t* kUploadToolWindow = u"Snap 업로드";

// The member id of the question on show; one question is open at a time (it is modal).
CString& PromptMemberId()
{
    static CString memberId;
    return memberId;
}

void OnSnapUploadPromptClosed(EBoxAnswer answer)
{
    if (answer != EBoxAnswer::Yes) {
        return;
    }
    // A running upload tool is brought forward; it takes an empty hand-over as that request.
    if (HWND running = FindWindowW(kUploadToolWindow, kUploadToolWindow)) {
        COPYDATASTRUCT nothing{};
        SendMessageW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&nothing));
        return;
    }
    GetScreenManager()->OpenScreen(
        NewScreen(SUpdateOpening{.launchMode = LAUNCH_UPLOAD_TOOL, .text = PromptMemberId()}), nullptr);
}

} // namespace

void ShowSnapUploadPrompt(const CString& memberId)
{
    PromptMemberId() = memberId;
    // The program's question: the answer goes to the upload tool whatever became of the screen.
    ShowBox({kSnapUploadQuestion}, EBoxButtons::YesNo, &OnSnapUploadPromptClosed);
}

void OfferSnapUpload(const CString& memberId)
{
    if (FileExists(kInstalledSnapTool)) {
        ShowSnapUploadPrompt(memberId);
    } else {
        ShowNotice({kProgramMissingNotice});
    }
}
