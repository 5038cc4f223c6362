// CDatePickResult: what the date picker hands back to the screen that opened it: cancelled, or
// the chosen day (at 00:00:00) and whether it is a lunar date. It travels as its own type: the
// receiver recognises it with dynamic_cast and copies what it needs at once (the record lives in
// the picker).
#pragma once

#include "shell/DateStamp.h"

#include "ui/NavArg.h"

enum EDatePickCode
{
    DATE_PICK_CANCELLED = 100,
    DATE_PICK_CHOSEN = 101,
};

class CDatePickResult : public CNavArg
{
public:
    void Clear() override
    {
        m_code = 0;
        m_date.Clear();
        m_lunar = 0;
    }

    int m_code = 0; // EDatePickCode
    CDateStamp m_date;
    int m_lunar = 0;
};
