// CIeumListArg: opens the friend (이음) list: kind 13 (the guestbook news screen uses 4), the group
// and page to show, and the groups the opener already knows. Clear goes back to the first page of
// the first group and keeps the known groups and the tab strip's page.
#pragma once

#include "ui/NavArg.h"

#include "service/xml/IeumGroup.h"

#include "platform/SimpleArray.h"

class CIeumListArg : public CNavArg
{
public:
    CIeumListArg() = default;
    ~CIeumListArg() override = default;

    void Clear() override
    {
        m_group = 0;
        m_page = 1;
    }

    int m_group = 0; // 0: the first group
    int m_page = 1;  // 1: the first page
    // 1 when the group tab strip shows its first page of tabs; a fresh opening starts there, so
    // an opener that does not set it opens the first strip page.
    int m_firstStripPage = 1;
    CSimpleArray<CIeumGroup> m_groups; // empty when the opener knows none
};
