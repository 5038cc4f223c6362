#include "screens/common/ScreenCalls.h"

#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"
#include "ui/MessageBoxes.h"

#include "service/api/ApiRequest.h"
#include "service/xml/ApiErrorInfo.h"

namespace {

SServiceBlockOpening BlockOpening(const CApiErrorInfo& error)
{
    return {.blockCode = error.Code, .imagePath = error.ImagePath};
}

void OpenBlockedScreenInPlaceOfTop(const CApiErrorInfo& error)
{
    EndPendingTransition(EPending::Cancel);
    GetScreenManager()->ReplaceTopScreen(NewServiceBlockedScreen(BlockOpening(error)), nullptr);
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
    GetScreenManager()->OpenScreen(NewServiceBlockedScreen(BlockOpening(error)), nullptr);
}

bool CScreenCallsBase::SubmitCall(CApiRequest& request, AnswerTable answers, SCallHooks hooks, EBusy busy,
                                  EMemberKey key)
{
    if (key == EMemberKey::Set) {
        request.SetAuthToken(ReadSettingValue(u"AuthorityKeyOrivo").GetString());
    }
    m_answers = answers;
    m_hooks = std::move(hooks);
    if (m_handover.Submit(&request, busy == EBusy::Shown ? 1 : 0)) {
        return true;
    }
    if (const SAnswerRow* row = FindRefusalRow(answers); row != nullptr && row->step == EAnswerStep::Box) {
        ShowBox(*row, request, m_hooks);
        return false;
    }
    EndPendingTransition(EPending::Cancel);
    ShowMessageBox(nullptr, nullptr, kServiceUnavailableText, kNoticeTitle, MSGBOX_BUTTONS_OK);
    return false;
}

void CScreenCallsBase::OnHandedOver(void* calls, CApiRequest* request)
{
    auto* self = static_cast<CScreenCallsBase*>(calls);
    // A copy: a handler may submit the next call, which names its own.
    const SCallHooks hooks = self->m_hooks;
    self->AnswerCall(*request, self->m_answers, hooks);
}

void CScreenCallsBase::AnswerCall(CApiRequest& request, AnswerTable answers, const SCallHooks& hooks)
{
    if (m_receiver != nullptr) {
        m_receiver->OnAnswerArrived(request);
    }
    if (hooks.arrived) {
        hooks.arrived();
    }
    const SAnswerRow* row = FindAnswerRow(request, answers);
    if (row == nullptr) {
        EndPendingTransition(EPending::Cancel);
        return;
    }
    if (IsContentStep(row->step)) {
        if (hooks.answered) {
            hooks.answered(request, row->step);
        }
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
        ShowBox(*row, request, hooks);
        return;
    }
    EndPendingTransition(row->pending);
}

void CScreenCallsBase::ShowBox(const SAnswerRow& row, CApiRequest& request, const SCallHooks& hooks)
{
    EndPendingTransition(row.pending);
    m_boxRequest = &request;
    m_boxClosed = hooks.boxClosed;
    m_boxClose = row.close;
    const CString text = ChooseBoxText(row, request);
    const bool told = row.close != EBoxClose::Stays;
    MessageBoxCallback closed = told ? &CScreenCallsBase::OnBoxClosed : nullptr;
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

void CScreenCallsBase::OnBoxClosed(int result, void* link)
{
    auto* self = CLiveLink::FindAs<CScreenCallsBase>(link);
    if (self == nullptr || self->m_boxRequest == nullptr) {
        return;
    }
    CApiRequest& request = *self->m_boxRequest;
    self->m_boxRequest = nullptr;
    if (self->m_boxClose == EBoxClose::GoesBack) {
        GetScreenManager()->GoBack(0, nullptr);
        return;
    }
    // A copy: the hook may submit a call whose box follows.
    const std::function<void(int)> closed = self->m_boxClosed;
    if (closed) {
        closed(result);
    } else if (self->m_receiver != nullptr) {
        self->m_receiver->OnAnswerBoxClosed(request, result);
    }
}
