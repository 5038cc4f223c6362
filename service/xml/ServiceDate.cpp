/*
 * Cuts a date text into numbers at fixed positions, with the layout chosen by length first and by
 * flag second.
 */
#include "service/xml/ServiceDate.h"

#include "platform/WideString.h"

namespace {

WORD ReadNumber(const CString& text, int first, int count)
{
    // Lets short texts through: with 12 characters the seconds at position 12 read as 0.
    if (first >= text.GetLength()) {
        return 0;
    }
    return static_cast<WORD>(_wtol(text.Mid(first, count)));
}

} // namespace

int ParseDateTime(CString text, SYSTEMTIME* out, int flag)
{
    if (out == nullptr) {
        return 1;
    }
    out->wYear = ReadNumber(text, 0, 4);
    // Tested before the flag, so 8 characters are read as YYYYMMDD even with kParseDashedDate.
    if (text.GetLength() == 8) {
        out->wMonth = ReadNumber(text, 4, 2);
        out->wDay = ReadNumber(text, 6, 2);
    } else if (flag == kParseDashedDate) {
        // In "2011-03-07" the month starts at 5 and the day at 8, past the dashes at 4 and 7.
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
