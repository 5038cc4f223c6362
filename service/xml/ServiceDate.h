// The service's date texts read into a SYSTEMTIME: the dates of its answers and the time stamps
// the program stores with cached answers. Formatting dates for the screen is the shell's
// (shell/DateTimeText.h).
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

// The ParseDateTime flag of texts whose year, month and day are separated by "-".
constexpr int kParseDashedDate = 16;

// Reads the numbers of the text from fixed positions into out: an 8-character text is
// YYYYMMDD; otherwise with flag kParseDashedDate YYYY-MM-DD; otherwise YYYYMMDDhhmmss. A
// position beyond the text reads as 0. Fields it does not read keep their values, including
// wDayOfWeek. Returns 1.
int ParseDateTime(CString text, SYSTEMTIME* out, int flag);
