// SDatePicked: what the date picker hands back to the screen that opened it when the member
// chooses a day: the day (at 00:00:00) and its calendar. A picker left with its cancel button
// hands back nothing.
#pragma once

#include "screens/writing/WritingOpenings.h"
#include "shell/DateStamp.h"

struct SDatePicked
{
    CDateStamp date;
    ECalendar calendar = ECalendar::Solar;
};
