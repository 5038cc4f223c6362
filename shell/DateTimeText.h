// A SYSTEMTIME written in the styles the program shows or stores; reading the service's date
// texts (ParseDateTime) is service/xml/ServiceDate.h.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"
#include "service/xml/ServiceDate.h"

// Styles of FormatDateTime; the numbers are shared with the callers.
constexpr int kDateTimeStamp = 1;        // 20090905150709: time stamps of stored data
constexpr int kDateTimeShort = 2;        // 2009-09-05 15:07
constexpr int kDateTimeKorean = 14;      // 2009년 9월 5일
constexpr int kDateTimeLunar = 15;       // 음 7.17: the lunar month and day of the date
constexpr int kDateTimeWithWeekday = 16; // 2009-09-05 (토), the weekday from wDayOfWeek

// out = the time in the style. An unknown style leaves out unchanged. The lunar style gives an
// empty text when the date has no lunar date in the program's table (before 23 January 1841,
// after 2043, or not a valid date).
void FormatDateTime(const SYSTEMTIME* time, CString& out, int style);

// out = the local time now in the style (FormatDateTime).
void FormatCurrentTime(CString& out, int style);

// FormatDateTime under the name the album and blog screens use.
void FormatTime(const SYSTEMTIME* time, CString& out, int style);
