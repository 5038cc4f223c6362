// CStringTriple: three texts kept together (a row of the friend-list screen).
#pragma once

#include "platform/CString.h"

struct CStringTriple
{
    CString m_first;
    CString m_second;
    CString m_third;
};
