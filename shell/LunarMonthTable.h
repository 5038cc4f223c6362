// The month codes of the Korean lunisolar calendar: a row of twelve codes per lunar year from
// 1841 to 2043, one code per month in order. A code gives the month's length and whether a leap
// month follows it, and that leap month's length:
//   1 = 29 days, 2 = 30 days, 3 = 29 + leap 29, 4 = 29 + leap 30, 5 = 30 + leap 29, 6 = 30 + leap 30.
// The build writes the table from shell/data/lunar-months-1841-2043.txt.
#pragma once

#include "platform/Types.h"

constexpr int kFirstLunarYear = 1841;
constexpr int kLastLunarYear = 2043;
constexpr int kLunarYearCount = kLastLunarYear - kFirstLunarYear + 1;
constexpr int kLunarMonthsPerYear = 12;

extern const BYTE g_lunarMonthCodes[kLunarYearCount][kLunarMonthsPerYear];
