// Conversion of Gregorian dates to the Korean lunar calendar, for the lunar years 1841 to 2043.
#pragma once

struct LunarDate
{
    int year;
    int month;
    int day;
    bool leapMonth; // the day lies in the leap month that follows month
};

// Converts the Gregorian date. Returns 1 and fills lunar, or 0 and writes nothing when the date
// is not a valid date, lies before 23 January 1841 (lunar 1841-01-01) or after 2043; the reason
// goes to the debugger output.
int SolarToLunar(int year, int month, int day, LunarDate* lunar);
