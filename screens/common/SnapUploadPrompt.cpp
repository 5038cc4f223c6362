#include "screens/common/SnapUploadPrompt.h"

#include "screens/home/login/LaunchModes.h"
#include "screens/home/login/UpdateScreen.h"
#include "shell/Application.h"
#include "shell/ProgramLaunch.h"
#include "shell/ScreenManager.h"
#include "ui/NoticeHelper.h"

namespace {

constexpr int kYes = 1;

// The member id of the question on show; one question is open at a time.
CString& PromptMemberId()
{
    static CString memberId;
    return memberId;
}

void OnSnapUploadPromptClosed(int result, void* /*user*/)
{
    if (result == kYes) {
        GetScreenManager()->OpenScreen(
            new CUpdateScreen(LAUNCH_UPLOAD_TOOL, PromptMemberId().GetString(), nullptr), nullptr);
    }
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
