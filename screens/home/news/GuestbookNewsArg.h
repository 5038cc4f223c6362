// CGuestbookNewsArg: which page of which year the guestbook news screen shows (kind 4).
#pragma once

#include "ui/NavArg.h"

class CGuestbookNewsArg : public CNavArg
{
public:
    CGuestbookNewsArg() = default;
    ~CGuestbookNewsArg() override = default;

    int m_year = 0;
    int m_page = 0; // 0-based
};
