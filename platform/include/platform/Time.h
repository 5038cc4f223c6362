// Time of day, calendar conversions and counters, all on the platform clock (Clock.h).
#pragma once

#include "platform/Types.h"

// Milliseconds on the monotonic count; wraps after 49.7 days.
DWORD GetTickCount();
// The local time, with wDayOfWeek set (0 is Sunday).
void GetLocalTime(LPSYSTEMTIME systemTime);
// The same moment in UTC.
void GetSystemTime(LPSYSTEMTIME systemTime);

// Calendar conversions. SystemTimeToFileTime ignores wDayOfWeek and fails with
// ERROR_INVALID_PARAMETER on a date or time that does not exist (years 1601 to 30827).
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime);
BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime);
// Between UTC and local file times, with the clock's current offset from UTC.
BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime);
BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, LPFILETIME fileTime);
// -1, 0 or 1 as the first time is earlier than, equal to or later than the second.
LONG CompareFileTime(const FILETIME* first, const FILETIME* second);

// A counter of microseconds on the monotonic count: the frequency is 1 000 000.
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
