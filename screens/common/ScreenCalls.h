// CScreenCalls: a screen's web-service calls, from the submit to what the answer leads to. A
// screen embeds one (declared after its requests) and implements IAnswerReceiver.
//
// In order, each step on the UI thread unless said otherwise:
// 1. Submit: the member's key goes into the request, the request manager takes it through the
//    embedded hand-over, with the busy indicator shown (or not). A refusal (another call still ran
//    after five seconds) shows the box of the table's row for ANSWER_REFUSED when it has one,
//    else it ends a pending transition and shows the generic notice; nothing else.
// 2. [worker] The answer is handed over to the UI thread (CRequestHandover), matched to its
//    submit, never to an earlier one of the same request.
// 3. The screen hears of the answer (OnAnswerArrived); then the answer's row of the table the call
//    was submitted with applies (AnswerPolicy.h):
//    - a content step (200, and the empty and closed pages) goes to the screen's OnAnswer, which
//      builds and completes the transition itself (or sends a further call first);
//    - a block notice, unless the row leaves it unexamined: the pending transition completes (or
//      is cancelled, as the row says) and the service-blocked screen opens over the screen (or in
//      its place);
//    - a box: the pending transition is cancelled or completed first, then the box shows (one
//      that closes itself after 3 seconds, when the row says so); its closing goes back, reaches
//      the screen's OnAnswerBoxClosed, calls the row's own function, or changes nothing;
//    - quiet, or no row: the pending transition is cancelled or completed, nothing is shown.
// A box that closes after its screen was deleted (its own opening cancelled) calls nothing.
#pragma once

#include "screens/common/AnswerPolicy.h"
#include "screens/common/LiveLink.h"
#include "shell/RequestHandover.h"

class CApiErrorInfo;
class CApiRequest;

class IAnswerReceiver
{
public:
    // An answer whose row hands it to the screen (EAnswerStep Content, Empty or Closed).
    virtual void OnAnswer(CApiRequest& request, EAnswerStep step) = 0;
    // The box of an EBoxClose::Reports row was closed with the button's result.
    virtual void OnAnswerBoxClosed(CApiRequest& request, int result) {}
    // Every answer of the screen's calls, before its row applies: the screen ends what waited for
    // the answer (an animation of its own, the password a login call carried).
    virtual void OnAnswerArrived(CApiRequest& request) {}

protected:
    IAnswerReceiver() = default;
    ~IAnswerReceiver() = default;
};

enum class EBusy
{
    Shown,
    Hidden,
};

enum class EMemberKey
{
    Set,    // the stored key ("AuthorityKeyOrivo") goes with the call
    AsGiven // the caller set what the call carries
};

class CScreenCalls
{
public:
    explicit CScreenCalls(IAnswerReceiver& receiver);
    ~CScreenCalls() = default;
    CScreenCalls(const CScreenCalls&) = delete;
    CScreenCalls& operator=(const CScreenCalls&) = delete;

    // False when the manager refused the call (its notice is then on its way). The table must
    // outlive the call (a constant of the screen).
    bool Submit(CApiRequest& request, AnswerTable answers, EBusy busy = EBusy::Shown,
                EMemberKey key = EMemberKey::Set);

    // Applies the table to the answer; the hand-over calls it with the table of the submit, tests
    // with a request they answered themselves.
    void Answer(CApiRequest& request, AnswerTable answers);

private:
    static void OnHandedOver(void* calls, CApiRequest* request);
    static void OnBoxClosed(int result, void* link);
    void ShowBox(const SAnswerRow& row, CApiRequest& request);

    IAnswerReceiver& m_receiver;         // not owned: the screen that embeds this
    AnswerTable m_answers;               // the table of the call under way
    CApiRequest* m_boxRequest = nullptr; // not owned: the request whose box is shown
    EBoxClose m_boxClose = EBoxClose::Stays;
    CLiveLink m_link{this};
    // Last: its destructor cancels a call still under way.
    CRequestHandover m_handover{this, &CScreenCalls::OnHandedOver};
};

// Ends the pending transition, when there is one, as the step says.
void EndPendingTransition(EPending step);
// The service's error answer is a block notice: a code together with a picture path.
bool IsBlockAnswer(const CApiErrorInfo& error);
// Ends the pending transition as the step says, then opens the service-blocked screen over the
// top screen with the answer's code and picture path.
void OpenServiceBlockedScreen(const CApiErrorInfo& error, EPending pending);
