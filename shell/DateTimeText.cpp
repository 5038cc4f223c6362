/*
 * Builds date texts from small pieces: numbers, zero-padded numbers, a dashed date and a lunar
 * date. FormatDateTime picks the pieces by style, and the other two public functions pass their
 * work to it. It replaces the output text and does not append to it.
 */
#include "shell/DateTimeText.h"

#include "platform/Time.h"
#include "platform/WideString.h"
#include "shell/LunarCalendar.h"

namespace {

// Sunday comes first, matching wDayOfWeek, where 0 is Sunday.
constexpr const WCHAR* kWeekdayNames[7] = {u"일", u"월", u"화", u"수", u"목", u"금", u"토"};

CString FormatNumber(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

CString FormatTwoDigits(int value)
{
    CString text = FormatNumber(value);
    // 9 becomes "09", while 12 stays as it is.
    if (text.GetLength() < 2) {
        text.Insert(0, u'0');
    }
    return text;
}

const WCHAR* GetWeekdayName(WORD dayOfWeek)
{
    return dayOfWeek < 7 ? kWeekdayNames[dayOfWeek] : u"";
}

CString FormatDate(const SYSTEMTIME& time)
{
    return FormatNumber(time.wYear) + u"-" + FormatTwoDigits(time.wMonth) + u"-" + FormatTwoDigits(time.wDay);
}

CString FormatLunarDate(const SYSTEMTIME& time)
{
    LunarDate lunar{};
    if (SolarToLunar(time.wYear, time.wMonth, time.wDay, &lunar) == 0) {
        return CString();
    }
    return CString(u"음 ") + FormatNumber(lunar.month) + u"." + FormatNumber(lunar.day);
}

} // namespace

void FormatDateTime(const SYSTEMTIME* time, CString& out, int style)
{
    // A null time leaves out as it was, like an unknown style.
    if (time == nullptr) {
        return;
    }
    switch (style) {
    case kDateTimeStamp:
        // Everything after the year has a fixed width, so stamps with four-digit years sort as
        // text in time order.
        out = FormatNumber(time->wYear) + FormatTwoDigits(time->wMonth) + FormatTwoDigits(time->wDay) +
              FormatTwoDigits(time->wHour) + FormatTwoDigits(time->wMinute) + FormatTwoDigits(time->wSecond);
        break;
    case kDateTimeShort:
        out = FormatDate(*time) + u" " + FormatTwoDigits(time->wHour) + u":" + FormatTwoDigits(time->wMinute);
        break;
    case kDateTimeKorean:
        out = FormatNumber(time->wYear) + u"년 " + FormatNumber(time->wMonth) + u"월 " +
              FormatNumber(time->wDay) + u"일";
        break;
    case kDateTimeLunar:
        out = FormatLunarDate(*time);
        break;
    case kDateTimeWithWeekday:
        // The weekday is taken from the structure, not worked out from the date, so the caller
        // must have filled wDayOfWeek; a value above 6 leaves the brackets empty.
        out = FormatDate(*time) + u" (" + GetWeekdayName(time->wDayOfWeek) + u")";
        break;
    default:
        break;
    }
}

void FormatCurrentTime(CString& out, int style)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    FormatDateTime(&now, out, style);
}

void FormatTime(const SYSTEMTIME* time, CString& out, int style)
{
    FormatDateTime(time, out, style);
}
