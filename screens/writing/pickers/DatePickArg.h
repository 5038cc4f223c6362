// CDatePickArg: the date the date picker starts from, handed to it when it is opened. It travels
// as its own type; the picker starts from today for any other argument.
#pragma once

#include "shell/DateStamp.h"

#include "ui/NavArg.h"

class CDatePickArg : public CNavArg
{
public:
    void Clear() override
    {
        m_date.Clear();
        m_lunar = 0;
    }

    CDateStamp m_date; // a stamp that is not set counts as none
    int m_lunar = 0;   // 1: the date is a lunar one
};
