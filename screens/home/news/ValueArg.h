// CValueArg: a navigation argument carrying one int; the new comments screen hands the next
// instance of itself its page index with kind 5.
#pragma once

#include "ui/NavArg.h"

class CValueArg : public CNavArg
{
public:
    CValueArg() = default;
    ~CValueArg() override = default;

    void Clear() override { m_value = 0; }

    int m_value = 0;
};
