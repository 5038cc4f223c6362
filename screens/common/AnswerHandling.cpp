#include "screens/common/AnswerHandling.h"

#include "screens/common/ScreenFactory.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "shell/ServiceBlockArg.h"
#include "ui/MessageBoxes.h"

#include "service/api/ApiRequest.h"
#include "service/xml/ApiErrorInfo.h"

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusNoContent = 204;

// The argument the service-blocked screen is opened in place of the top with; it copies what it
// needs at once.
CServiceBlockArg& BlockArgument()
{
    static CServiceBlockArg argument;
    return argument;
}

} // namespace

void CancelPendingTransition()
{
    CScreenManager* screens = GetScreenManager();
    if (!screens->IsIdle()) {
        screens->CancelTransition();
    }
}

void ShowErrorNotice(LPCWSTR text, MessageBoxCallback closed, void* user)
{
    CancelPendingTransition();
    const bool empty = text == nullptr || text[0] == 0;
    ShowMessageBox(closed, user, empty ? kServiceUnavailableText : text, kNoticeTitle, MSGBOX_BUTTONS_OK);
}

void OpenServiceBlockedScreen(const CApiErrorInfo& error, EBlockedScreenPlace place)
{
    if (place == EBlockedScreenPlace::OverTop) {
        OpenServiceBlockedScreen(error, EPending::Cancel);
        return;
    }
    CancelPendingTransition();
    CServiceBlockArg& argument = BlockArgument();
    argument.Clear();
    argument.m_blockCode = error.Code;
    argument.m_imagePath = error.ImagePath;
    GetScreenManager()->ReplaceTopScreen(NewServiceBlockedScreen(), &argument);
}

void ShowSubmitRefused()
{
    ShowErrorNotice(nullptr);
}

EAnswer HandleStandardAnswer(CApiRequest& request, MessageBoxCallback closed, void* user)
{
    const int status = request.GetStatus();
    if (status == kStatusOk) {
        return EAnswer::Ok;
    }
    if (status == kStatusNoContent) {
        CancelPendingTransition();
        return EAnswer::NoContent;
    }
    const CApiErrorInfo& error = request.GetErrorInfo();
    if (IsBlockAnswer(error)) {
        OpenServiceBlockedScreen(error);
        return EAnswer::Failed;
    }
    ShowErrorNotice(error.Description.GetString(), closed, user);
    return EAnswer::Failed;
}
