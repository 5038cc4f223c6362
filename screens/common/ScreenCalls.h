// CScreenCalls: a screen's web-service calls, from the submit to what the answer leads to. A
// screen embeds one, typed on itself (declared after its requests), and names with each submit the
// member function its content answer goes to:
//
//   m_calls.Submit(m_listRequest, kListAnswers, &CDiaryListScreen::OnList);
//
// A handler takes nothing, the step, or the request as submitted (its own type) and the step. A
// call may also name what its screen does as its answer arrives and when its reporting box closes
// (SAnswerHooks):
//
//   m_calls.Submit(m_deleteRequest, kDeleteAnswers, &CDiaryItemScreen::OnCommentDeleted,
//                  {.boxClosed = &CDiaryItemScreen::OnDeleteRefused});
//
// A screen that does the same for every call implements IAnswerReceiver instead and gives it as
// the second argument of the constructor.
//
// In order, each step on the UI thread unless said otherwise:
// 1. Submit: the member's key goes into the request, the request manager takes it through the
//    embedded hand-over, with the busy indicator shown (or not). A refusal (another call still ran
//    after five seconds) shows the box of the table's row for ANSWER_REFUSED when it has one,
//    else it ends a pending transition and shows the generic notice; nothing else.
// 2. [worker] The answer is handed over to the UI thread (CRequestHandover), matched to its
//    submit, never to an earlier one of the same request.
// 3. The screen hears of the answer (OnAnswerArrived, then the call's own hook); then the answer's row of the
// table the call
//    was submitted with applies (AnswerPolicy.h):
//    - a content step (200, and the empty and closed pages) goes to the handler named with the
//      submit, which builds and completes the transition itself (or sends a further call first);
//    - a block notice, unless the row leaves it unexamined: the pending transition completes (or
//      is cancelled, as the row says) and the service-blocked screen opens over the screen (or in
//      its place);
//    - a box: the pending transition is cancelled or completed first, then the box shows (one
//      that closes itself after 3 seconds, when the row says so); its closing goes back, reaches
//      the call's own hook (else the screen's OnAnswerBoxClosed), calls the row's own function,
//      or changes nothing;
//    - quiet, or no row: the pending transition is cancelled or completed, nothing is shown.
// A box that closes after its screen was deleted (its own opening cancelled) calls nothing.
#pragma once

#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenBox.h"
#include "shell/RequestHandover.h"

#include <concepts>
#include <functional>

class CApiErrorInfo;
class CApiRequest;

// What a screen does for the answers of all its calls alike.
class IAnswerReceiver
{
public:
    // The box of an EBoxClose::Reports row was closed: by its button (EBoxAnswer::OkOrCancel) or by
    // itself (EBoxAnswer::TimedOut), unless the call named its own hook for it.
    virtual void OnAnswerBoxClosed(CApiRequest& request, EBoxAnswer answer) {}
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

// What a call's answer reaches in its screen, named with the submit: the answer whose row hands it
// to the screen (EAnswerStep Content, Empty or Closed); where the screen needs them, the answer
// before its row applies, and the closing of the box of an EBoxClose::Reports row with how it
// closed (in place of IAnswerReceiver::OnAnswerBoxClosed).
struct SCallHooks
{
    std::function<void(CApiRequest& request, EAnswerStep step)> answered{};
    std::function<void()> arrived{};
    TBoxAnswer boxClosed{};
};

// What CScreenCalls does whatever its screen's type.
class CScreenCallsBase
{
public:
    CScreenCallsBase(const CScreenCallsBase&) = delete;
    CScreenCallsBase& operator=(const CScreenCallsBase&) = delete;

protected:
    explicit CScreenCallsBase(IAnswerReceiver* receiver) : m_receiver(receiver) {}
    ~CScreenCallsBase() = default;

    bool SubmitCall(CApiRequest& request, AnswerTable answers, SCallHooks hooks, EBusy busy, EMemberKey key);
    void AnswerCall(CApiRequest& request, AnswerTable answers, const SCallHooks& hooks);

private:
    static void OnHandedOver(void* calls, CApiRequest* request);
    void OnBoxClosed(EBoxAnswer answer);
    void ShowRowBox(const SAnswerRow& row, CApiRequest& request, const SCallHooks& hooks);

    IAnswerReceiver* m_receiver;         // not owned: the screen that embeds this, or null
    AnswerTable m_answers;               // the table of the call under way
    SCallHooks m_hooks;                  // and its hooks
    CApiRequest* m_boxRequest = nullptr; // not owned: the request whose box is shown
    TBoxAnswer m_boxClosed;              // its call's
    EBoxClose m_boxClose = EBoxClose::Stays;
    CScreenBox m_box; // ties the rows' boxes to this piece's life
    // Last: its destructor cancels a call still under way.
    CRequestHandover m_handover{this, &CScreenCallsBase::OnHandedOver};
};

// What a call's answer reaches besides its handler, as members of the screen (SCallHooks).
template <class TOwner>
struct SAnswerHooks
{
    void (TOwner::*arrived)() = nullptr;
    void (TOwner::*boxClosed)(EBoxAnswer answer) = nullptr;
};

template <class TOwner>
class CScreenCalls : public CScreenCallsBase
{
public:
    explicit CScreenCalls(TOwner& owner) : CScreenCallsBase(nullptr), m_owner(owner) {}
    CScreenCalls(TOwner& owner, IAnswerReceiver& receiver) : CScreenCallsBase(&receiver), m_owner(owner) {}

    // False when the manager refused the call (its notice is then on its way). The table must
    // outlive the call (a constant of the screen). The handlers are called only for the answer of
    // this submit, and never once the screen is gone.
    template <class TRequest, class THandler>
    bool Submit(TRequest& request, AnswerTable answers, THandler handler, EBusy busy = EBusy::Shown,
                EMemberKey key = EMemberKey::Set)
    {
        return SubmitCall(request, answers, {.answered = Bind<TRequest>(handler)}, busy, key);
    }
    template <class TRequest, class THandler>
    bool Submit(TRequest& request, AnswerTable answers, THandler handler, const SAnswerHooks<TOwner>& hooks,
                EBusy busy = EBusy::Shown, EMemberKey key = EMemberKey::Set)
    {
        return SubmitCall(request, answers, Bind(Bind<TRequest>(handler), hooks), busy, key);
    }

    // Applies the table to the answer as the hand-over would, with the handler a submit would have
    // named: for tests, with a request they answered themselves.
    template <class TRequest, class THandler>
    void Answer(TRequest& request, AnswerTable answers, THandler handler)
    {
        AnswerCall(request, answers, {.answered = Bind<TRequest>(handler)});
    }

private:
    using AnswerHandler = std::function<void(CApiRequest& request, EAnswerStep step)>;

    template <class TRequest>
    AnswerHandler Bind(void (TOwner::*handler)())
    {
        return [this, handler](CApiRequest& /*request*/, EAnswerStep /*step*/) { (m_owner.*handler)(); };
    }
    template <class TRequest>
    AnswerHandler Bind(void (TOwner::*handler)(EAnswerStep))
    {
        return [this, handler](CApiRequest& /*request*/, EAnswerStep step) { (m_owner.*handler)(step); };
    }
    // The request answered is the one submitted with the handler, so of its type.
    template <class TRequest, class THandled>
    requires std::derived_from<TRequest, THandled> AnswerHandler Bind(void (TOwner::*handler)(THandled&,
                                                                                              EAnswerStep))
    {
        return [this, handler](CApiRequest& request, EAnswerStep step) {
            (m_owner.*handler)(static_cast<THandled&>(request), step);
        };
    }
    SCallHooks Bind(AnswerHandler answered, const SAnswerHooks<TOwner>& hooks)
    {
        SCallHooks bound{.answered = std::move(answered)};
        if (hooks.arrived != nullptr) {
            bound.arrived = [this, arrived = hooks.arrived] { (m_owner.*arrived)(); };
        }
        if (hooks.boxClosed != nullptr) {
            bound.boxClosed = [this, closed = hooks.boxClosed](EBoxAnswer answer) {
                (m_owner.*closed)(answer);
            };
        }
        return bound;
    }

    TOwner& m_owner; // not owned: the screen that embeds this
};

// Ends the pending transition, when there is one, as the step says.
void EndPendingTransition(EPending step);
// The service's error answer is a block notice: a code together with a picture path.
bool IsBlockAnswer(const CApiErrorInfo& error);
// Ends the pending transition as the step says, then opens the service-blocked screen over the
// top screen with the answer's code and picture path.
void OpenServiceBlockedScreen(const CApiErrorInfo& error, EPending pending);
