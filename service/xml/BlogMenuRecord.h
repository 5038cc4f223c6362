// CBlogMenuRecord: One menu of a blog's menu list.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Holds the numbers and texts of one menu in public fields. Clear puts each back to its starting 0
// or empty text, so a reused record carries nothing over; a field added later needs its line there
// too.
class CBlogMenuRecord : public CApiRecord
{
public:
    void Clear() override
    {
        lmenu_seq = 0;
        menu_nm.Empty();
        general_fid.Empty();
        general_fnm.Empty();
        focus_fid.Empty();
        focus_fnm.Empty();
        require_type = 0;
        totalview_yn = 0;
        board_cat_seq = 0;
        smenu_cnt = 0;
        menu_order.Empty();
    }

    int lmenu_seq = 0;
    CString menu_nm;
    CString general_fid;
    CString general_fnm;
    CString focus_fid;
    CString focus_fnm;
    int require_type = 0;
    int totalview_yn = 0;
    int board_cat_seq = 0;
    int smenu_cnt = 0;
    CString menu_order;
};
