// ShowErrorNotice: the message of a failed step that a screen shows by itself, outside its answer
// tables (ScreenCalls.h): a pending transition is cancelled, then the notice "알림" with the text
// (the generic text when it is empty) and OK.
#pragma once

#include "platform/Types.h"

void ShowErrorNotice(LPCWSTR text);
