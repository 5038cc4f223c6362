// The standard handling of a finished web-service call, on the UI thread, shared by the screens:
// - 200: nothing to do here; the screen reads its result.
// - 204: nothing to show; a pending transition is cancelled so the screen below stays usable.
// - a blocked member (the service's error answer with a code and a picture path): the pending
//   transition is cancelled and the service-blocked screen opens with the code and the path;
// - any other answer: the pending transition is cancelled and a notice "알림" shows the
//   service's description, or the generic text when there is none.
// A screen never leaves a transition pending: input stays blocked while one is.
#pragma once

#include "ui/MessageBox.h"

#include "platform/Types.h"

class CApiErrorInfo;
class CApiRequest;

inline constexpr const char16_t* kServiceUnavailableText =
    u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.";
inline constexpr const char16_t* kNoticeTitle = u"알림";

enum class EAnswer
{
    Ok,        // 200
    NoContent, // 204, handled
    Failed,    // a notice or the service-blocked screen is on its way
};

EAnswer HandleStandardAnswer(CApiRequest& request, MessageBoxCallback closed = nullptr, void* user = nullptr);

// The pending transition, when there is one, is cancelled.
void CancelPendingTransition();
// The service's error answer is a block notice: a code together with a picture path.
bool IsBlockAnswer(const CApiErrorInfo& error);
// Cancels a pending transition, then shows the notice "알림" with the text (the generic text when
// it is empty) and OK; the callback, when given, gets the member's answer.
void ShowErrorNotice(LPCWSTR text, MessageBoxCallback closed = nullptr, void* user = nullptr);
enum class EBlockedScreenPlace
{
    OverTop,     // opened over the current screen
    InPlaceOfTop // replaces the current screen (one that has nothing left to show)
};
// Opens the service-blocked screen with the answer's code and picture path.
void OpenServiceBlockedScreen(const CApiErrorInfo& error,
                              EBlockedScreenPlace place = EBlockedScreenPlace::OverTop);
// The refusal of a submit (the request manager stayed busy): the generic notice.
void ShowSubmitRefused();
