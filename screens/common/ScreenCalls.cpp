#include "screens/common/ScreenCalls.h"

#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "shell/ServiceBlockArg.h"
#include "ui/MessageBoxes.h"

#include "service/api/ApiRequest.h"
#include "service/xml/ApiErrorInfo.h"

namespace {

// The argument the service-blocked screen is opened with: the kit's own, so that no screen that
// is deleted meanwhile (its opening cancelled) owns what the blocked screen reads. That screen
// copies it at once.
CServiceBlockArg& BlockArgument()
{
    static CServiceBlockArg argument;
    return argument;
}

CServiceBlockArg& FillBlockArgument(const CApiErrorInfo& error)
{
    CServiceBlockArg& argument = BlockArgument();
    argument.Clear();
    argument.m_blockCode = error.Code;
    argument.m_imagePath = error.ImagePath;
    return argument;
}

void OpenBlockedScreenInPlaceOfTop(const CApiErrorInfo& error)
{
    EndPendingTransition(EPending::Cancel);
    GetScreenManager()->ReplaceTopScreen(NewServiceBlockedScreen(), &FillBlockArgument(error));
}

} // namespace

void EndPendingTransition(EPending step)
{
    CScreenManager* screens = GetScreenManager();
    if (screens->IsIdle()) {
        return;
    }
    if (step == EPending::Complete) {
        screens->CompleteTransition();
    } else {
        screens->CancelTransition();
    }
}

bool IsBlockAnswer(const CApiErrorInfo& error)
{
    return !error.Code.IsEmpty() && !error.ImagePath.IsEmpty();
}

void OpenServiceBlockedScreen(const CApiErrorInfo& error, EPending pending)
{
    EndPendingTransition(pending);
    GetScreenManager()->OpenScreen(NewServiceBlockedScreen(), &FillBlockArgument(error));
}

CScreenCalls::CScreenCalls(IAnswerReceiver& receiver) : m_receiver(receiver)
{}

bool CScreenCalls::Submit(CApiRequest& request, AnswerTable answers, EBusy busy, EMemberKey key)
{
    if (key == EMemberKey::Set) {
        request.SetAuthToken(ReadSettingValue(u"AuthorityKeyOrivo").GetString());
    }
    m_answers = answers;
    if (m_handover.Submit(&request, busy == EBusy::Shown ? 1 : 0)) {
        return true;
    }
    if (const SAnswerRow* row = FindRefusalRow(answers); row != nullptr && row->step == EAnswerStep::Box) {
        ShowBox(*row, request);
        return false;
    }
    EndPendingTransition(EPending::Cancel);
    ShowMessageBox(nullptr, nullptr, kServiceUnavailableText, kNoticeTitle, MSGBOX_BUTTONS_OK);
    return false;
}

void CScreenCalls::OnHandedOver(void* calls, CApiRequest* request)
{
    auto* self = static_cast<CScreenCalls*>(calls);
    self->Answer(*request, self->m_answers);
}

void CScreenCalls::Answer(CApiRequest& request, AnswerTable answers)
{
    m_receiver.OnAnswerArrived(request);
    const SAnswerRow* row = FindAnswerRow(request, answers);
    if (row == nullptr) {
        EndPendingTransition(EPending::Cancel);
        return;
    }
    if (IsContentStep(row->step)) {
        m_receiver.OnAnswer(request, row->step);
        return;
    }
    if (row->block == EBlockNotice::CancelThenReplace && IsBlockAnswer(request.GetErrorInfo())) {
        OpenBlockedScreenInPlaceOfTop(request.GetErrorInfo());
        return;
    }
    if (row->block != EBlockNotice::NotExamined && IsBlockAnswer(request.GetErrorInfo())) {
        const EPending pending =
            row->block == EBlockNotice::CompleteThenOpen ? EPending::Complete : EPending::Cancel;
        OpenServiceBlockedScreen(request.GetErrorInfo(), pending);
        return;
    }
    if (row->step == EAnswerStep::Box) {
        ShowBox(*row, request);
        return;
    }
    EndPendingTransition(row->pending);
}

void CScreenCalls::ShowBox(const SAnswerRow& row, CApiRequest& request)
{
    EndPendingTransition(row.pending);
    m_boxRequest = &request;
    m_boxClose = row.close;
    const CString text = ChooseBoxText(row, request);
    const bool told = row.close != EBoxClose::Stays;
    MessageBoxCallback closed = told ? &CScreenCalls::OnBoxClosed : nullptr;
    void* user = told ? m_link.GetUserValue() : nullptr;
    if (row.closedAnyway != nullptr) {
        closed = row.closedAnyway;
        user = nullptr;
    }
    const LPCWSTR title = row.title != nullptr ? row.title : kNoticeTitle;
    if (row.timed) {
        ShowTimedMessageBox(closed, user, text.GetString(), title);
    } else {
        ShowMessageBox(closed, user, text.GetString(), title, MSGBOX_BUTTONS_OK);
    }
}

void CScreenCalls::OnBoxClosed(int result, void* link)
{
    auto* self = CLiveLink::FindAs<CScreenCalls>(link);
    if (self == nullptr || self->m_boxRequest == nullptr) {
        return;
    }
    CApiRequest& request = *self->m_boxRequest;
    self->m_boxRequest = nullptr;
    if (self->m_boxClose == EBoxClose::GoesBack) {
        GetScreenManager()->GoBack(0, nullptr);
    } else {
        self->m_receiver.OnAnswerBoxClosed(request, result);
    }
}
