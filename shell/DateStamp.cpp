/*
 * Turns date text into a FILETIME in steps: ReadDate splits the text into numbers, SetDottedDate
 * checks them against the calendar, and SetSystemTime converts and stores them. The members change
 * only after the last conversion succeeds, so a rejected date leaves the earlier one standing.
 */
#include "shell/DateStamp.h"

#include "platform/Time.h"

namespace {

bool IsLeapYear(int year)
{
    // Century years are leap only when divisible by 400: 2000 is, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The digits of text[start, end) as a number; false when there are none, too many, or others.
bool ReadNumber(const CString& text, int start, int end, int maxDigits, int& out)
{
    // The digit limit also keeps the sum below from overflowing.
    if (end <= start || end - start > maxDigits) {
        return false;
    }
    out = 0;
    for (int i = start; i < end; ++i) {
        if (text[i] < u'0' || text[i] > u'9') {
            return false;
        }
        out = out * 10 + (text[i] - u'0');
    }
    return true;
}

bool ReadDate(const CString& text, int& year, int& month, int& day)
{
    const int first = text.Find(u'.');
    if (first < 0) {
        return text.GetLength() == 8 && ReadNumber(text, 0, 4, 4, year) && ReadNumber(text, 4, 6, 2, month) &&
               ReadNumber(text, 6, 8, 2, day);
    }
    const int second = text.Find(u'.', first + 1);
    // Exactly two dots are accepted. In "1990.5.17" they stand at 4 and 6, so the year is [0, 4),
    // the month [5, 6) and the day [7, 9).
    return second > first && text.Find(u'.', second + 1) < 0 && ReadNumber(text, 0, first, 4, year) &&
           ReadNumber(text, first + 1, second, 2, month) &&
           ReadNumber(text, second + 1, text.GetLength(), 2, day);
}

} // namespace

bool CDateStamp::SetSystemTime(const SYSTEMTIME& time)
{
    FILETIME converted;
    if (!SystemTimeToFileTime(&time, &converted)) {
        return false;
    }
    m_time = converted;
    m_set = 1;
    return true;
}

bool CDateStamp::GetSystemTime(SYSTEMTIME* time) const
{
    return FileTimeToSystemTime(&m_time, time) != FALSE;
}

bool CDateStamp::SetDottedDate(const CString& text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    // FILETIME counts from 1601, hence the lowest year. The month is checked before
    // GetDaysInMonth, which uses it as an array index.
    if (!ReadDate(text, year, month, day) || year < 1601 || month < 1 || month > 12 || day < 1 ||
        day > GetDaysInMonth(year, month)) {
        return false;
    }
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    return SetSystemTime(time);
}

void CDateStamp::Clear()
{
    m_time = FILETIME{};
    m_set = 0;
}

int CDateStamp::GetDaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}
