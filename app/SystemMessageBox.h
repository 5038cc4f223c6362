// The device's system message box: a device program that shows a question over every window and
// answers through named events. The program uses it before its own window exists.
#pragma once

#include "platform/Types.h"

// Shows the title, the text and the buttons ("확인", and "취소" when kind is 0) and, when wait
// is non-zero, waits for the answer. 1 when the first button was chosen; 2 for any other
// answer, when the box could not be shown, or when not waiting.
int ShowSystemMessageBox(LPCWSTR title, LPCWSTR text, int kind, int wait);
