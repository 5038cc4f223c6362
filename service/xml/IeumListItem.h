// CIeumListItem: One friend of the friend list. tot_count carries the answer's total only in the
// first friend read after it.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

class CIeumListItem : public CApiRecord
{
public:
    void Clear() override
    {
        tot_count = 0;
        onedegree_id.Empty();
        onedegree_nm.Empty();
        onedegree_nicknm.Empty();
        onedegree_cpage = 0;
        onedegree_concern.Empty();
        onedegree_hcellphone_open.Empty();
        onedegree_hcellphone.Empty();
        onedegree_hp_address.Empty();
        onedegree_door_img.Empty();
    }

    int tot_count = 0;
    CString onedegree_id;
    CString onedegree_nm;
    CString onedegree_nicknm;
    int onedegree_cpage = 0;
    CString onedegree_concern;
    CString onedegree_hcellphone_open;
    CString onedegree_hcellphone;
    CString onedegree_hp_address;
    CString onedegree_door_img;
};
