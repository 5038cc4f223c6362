// CIeumListResult: The friend list: the member's groups, the group shown and one page of friends.
#pragma once

#include "platform/CString.h"
#include "platform/SimpleArray.h"
#include "service/xml/ApiRecord.h"
#include "service/xml/IeumGroup.h"
#include "service/xml/IeumListItem.h"

class CIeumListResult : public CApiRecord
{
public:
    void Clear() override
    {
        groups.RemoveAll();
        group_no.Empty();
        group_nm.Empty();
        onedegree_tot_page = 0;
        friends.RemoveAll();
    }

    CSimpleArray<CIeumGroup> groups;
    CString group_no;
    CString group_nm;
    int onedegree_tot_page = 0;
    CSimpleArray<CIeumListItem> friends;
};
