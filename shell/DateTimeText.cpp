#include "shell/DateTimeText.h"

#include "platform/Time.h"
#include "platform/WideString.h"
#include "shell/LunarCalendar.h"

namespace {

constexpr const WCHAR* kWeekdayNames[7] = {u"일", u"월", u"화", u"수", u"목", u"금", u"토"};

WORD ReadNumber(const CString& text, int first, int count)
{
    if (first >= text.GetLength()) {
        return 0;
    }
    return static_cast<WORD>(_wtol(text.Mid(first, count)));
}

CString FormatNumber(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

CString FormatTwoDigits(int value)
{
    CString text = FormatNumber(value);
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

int ParseDateTime(CString text, SYSTEMTIME* out, int flag)
{
    if (out == nullptr) {
        return 1;
    }
    out->wYear = ReadNumber(text, 0, 4);
    if (text.GetLength() == 8) {
        out->wMonth = ReadNumber(text, 4, 2);
        out->wDay = ReadNumber(text, 6, 2);
    } else if (flag == kParseDashedDate) {
        out->wMonth = ReadNumber(text, 5, 2);
        out->wDay = ReadNumber(text, 8, 2);
    } else {
        out->wMonth = ReadNumber(text, 4, 2);
        out->wDay = ReadNumber(text, 6, 2);
        out->wHour = ReadNumber(text, 8, 2);
        out->wMinute = ReadNumber(text, 10, 2);
        out->wSecond = ReadNumber(text, 12, 2);
    }
    return 1;
}

void FormatDateTime(const SYSTEMTIME* time, CString& out, int style)
{
    if (time == nullptr) {
        return;
    }
    switch (style) {
    case kDateTimeStamp:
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
