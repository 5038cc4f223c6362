// CDateStamp: a date as the phone's contacts keep it, a FILETIME with a flag telling whether it
// is set.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"
#include "shell/PlainObject.h"

class CDateStamp : public CPlainObject
{
public:
    // Converts the time and marks the stamp set; false (and unchanged) when the time is no date.
    bool SetSystemTime(const SYSTEMTIME& time);
    bool GetSystemTime(SYSTEMTIME* time) const;
    // A date written as year, month and day separated by '.' ("1990.5.17", "1990.05.17"), or
    // as eight digits; false (and unchanged) for any other text or a day the calendar lacks.
    bool SetDottedDate(const CString& text);
    void Clear();

    // The days of the month in the Gregorian calendar (month 1 to 12).
    static int GetDaysInMonth(int year, int month);

    bool IsSet() const { return m_set != 0; }
    const FILETIME& GetFileTime() const { return m_time; }

private:
    FILETIME m_time{};
    int m_set = 0;
};
