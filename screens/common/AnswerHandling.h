// The messages of failed calls that a screen shows by itself, outside its answer tables
// (ScreenCalls.h), and the older shared handling that the answer tables replace:
// - 200: nothing to do here; the screen reads its result.
// - 204: nothing to show; a pending transition is cancelled so the screen below stays usable.
// - a blocked member: the pending transition is cancelled and the service-blocked screen opens;
// - any other answer: the pending transition is cancelled and a notice "알림" shows the
//   service's description, or the generic text when there is none.
#pragma once

#include "screens/common/AnswerPolicy.h"
#include "screens/common/ScreenCalls.h"
#include "ui/MessageBox.h"

#include "platform/Types.h"

class CApiErrorInfo;
class CApiRequest;

enum class EAnswer
{
    Ok,        // 200
    NoContent, // 204, handled
    Failed,    // a notice or the service-blocked screen is on its way
};

EAnswer HandleStandardAnswer(CApiRequest& request, MessageBoxCallback closed = nullptr, void* user = nullptr);

// The pending transition, when there is one, is cancelled.
void CancelPendingTransition();
// Cancels a pending transition, then shows the notice "알림" with the text (the generic text when
// it is empty) and OK; the callback, when given, gets the member's answer.
void ShowErrorNotice(LPCWSTR text, MessageBoxCallback closed = nullptr, void* user = nullptr);
enum class EBlockedScreenPlace
{
    OverTop,     // opened over the current screen
    InPlaceOfTop // replaces the current screen (one that has nothing left to show)
};
// Cancels a pending transition, then opens the service-blocked screen with the answer's code and
// picture path.
void OpenServiceBlockedScreen(const CApiErrorInfo& error, EBlockedScreenPlace place);
inline void OpenServiceBlockedScreen(const CApiErrorInfo& error)
{
    OpenServiceBlockedScreen(error, EBlockedScreenPlace::OverTop);
}
// The refusal of a submit (the request manager stayed busy): the generic notice.
void ShowSubmitRefused();
