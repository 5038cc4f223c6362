/*
 * Takes a web-service call from its submit to the end its table row names. SubmitCall stores the
 * table and hooks, then hands the request over; the answer comes back through OnHandedOver to
 * AnswerCall, where the order of the tests decides: content first, then block notices, boxes and
 * quiet rows. A box leaves its request, hook and way of closing in members that OnBoxClosed reads
 * later.
 */
#include "screens/common/ScreenCalls.h"

#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenBox.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/SettingValue.h"
#include "shell/Application.h"
#include "shell/ScreenManager.h"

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
    GetScreenManager()->ReplaceTopScreen(NewScreen(BlockOpening(error)), nullptr);
}

} // namespace

void EndPendingTransition(EPending step)
{
    CScreenManager* screens = GetScreenManager();
    // An idle manager has nothing to end, so callers need not check first.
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
    // A code without a picture path is no block notice, so its row goes on to its own box or quiet
    // step.
    return !error.Code.IsEmpty() && !error.ImagePath.IsEmpty();
}

void OpenServiceBlockedScreen(const CApiErrorInfo& error, EPending pending)
{
    EndPendingTransition(pending);
    GetScreenManager()->OpenScreen(NewScreen(BlockOpening(error)), nullptr);
}

bool CScreenCallsBase::SubmitCall(CApiRequest& request, AnswerTable answers, SCallHooks hooks, EBusy busy,
                                  EMemberKey key)
{
    if (key == EMemberKey::Set) {
        request.SetAuthToken(ReadSettingValue(kSettingAuthorityKey).GetString());
    }
    // Stored before Submit, because OnHandedOver gets only this object and the request and reads
    // both from here.
    m_answers = answers;
    m_hooks = std::move(hooks);
    if (m_handover.Submit(&request, busy == EBusy::Shown ? 1 : 0)) {
        return true;
    }
    // Only a Box row for the refusal counts. The box gets m_hooks, since hooks was moved from
    // above.
    if (const SAnswerRow* row = FindRefusalRow(answers); row != nullptr && row->step == EAnswerStep::Box) {
        ShowRowBox(*row, request, m_hooks);
        return false;
    }
    EndPendingTransition(EPending::Cancel);
    ShowNotice({kServiceUnavailableText, kNoticeTitle});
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
    // The transition stays pending here, for the handler to end; a block notice in such an answer
    // is not examined.
    if (IsContentStep(row->step)) {
        if (hooks.answered) {
            hooks.answered(request, row->step);
        }
        return;
    }
    // Tested before the general case below, which would accept this value too and open the screen
    // on top instead.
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
        ShowRowBox(*row, request, hooks);
        return;
    }
    EndPendingTransition(row->pending);
}

void CScreenCallsBase::ShowRowBox(const SAnswerRow& row, CApiRequest& request, const SCallHooks& hooks)
{
    EndPendingTransition(row.pending);
    m_boxRequest = &request;
    m_boxClosed = hooks.boxClosed;
    m_boxClose = row.close;
    const CString text = ChooseBoxText(row, request);
    const SBoxTexts texts{text.GetString(), row.title != nullptr ? row.title : kNoticeTitle};
    const EBoxButtons buttons = row.timed ? EBoxButtons::TimedOk : EBoxButtons::Ok;
    // The row's own function wins over row.close and is not tied to m_box, so OnBoxClosed does not
    // run for it.
    if (row.closedAnyway != nullptr) {
        ShowBox(texts, buttons, row.closedAnyway);
    } else if (row.close != EBoxClose::Stays) {
        // The pending transition ended as the row says: the box is only tied to this piece's life.
        ShowBox(texts, buttons, m_box.Tie([this](EBoxAnswer answer) { OnBoxClosed(answer); }));
    } else {
        ShowNotice(texts, buttons);
    }
}

void CScreenCallsBase::OnBoxClosed(EBoxAnswer answer)
{
    if (m_boxRequest == nullptr) {
        return;
    }
    CApiRequest& request = *m_boxRequest;
    // Cleared before the hook runs: a box the hook brings up sets its own request, which clearing
    // later would wipe out. A second closing finds null and does nothing.
    m_boxRequest = nullptr;
    if (m_boxClose == EBoxClose::GoesBack) {
        GetScreenManager()->GoBack(0, nullptr);
        return;
    }
    // A copy: the hook may submit a call whose box follows.
    const TBoxAnswer closed = m_boxClosed;
    if (closed) {
        closed(answer);
    } else if (m_receiver != nullptr) {
        m_receiver->OnAnswerBoxClosed(request, answer);
    }
}
