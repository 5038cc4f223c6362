// CBlogMainMenuItem: One menu of a blog's main page, every value as text.
#pragma once

#include "platform/CString.h"
#include "service/xml/ApiRecord.h"

// Carries one menu of the main page. Several values that the separate menu list reads as numbers,
// such as lmenu_seq and smenu_cnt, are text here, so the two records cannot be compared field by
// field without converting. Clear empties all fields between menus.
class CBlogMainMenuItem : public CApiRecord
{
public:
    void Clear() override
    {
        lmenu_seq.Empty();
        menu_nm.Empty();
        general_fid.Empty();
        general_fnm.Empty();
        focus_fid.Empty();
        focus_fnm.Empty();
        require_type.Empty();
        totalview_yn.Empty();
        board_cat_seq.Empty();
        smenu_cnt.Empty();
        menu_order.Empty();
    }

    CString lmenu_seq;
    CString menu_nm;
    CString general_fid;
    CString general_fnm;
    CString focus_fid;
    CString focus_fnm;
    CString require_type;
    CString totalview_yn;
    CString board_cat_seq;
    CString smenu_cnt;
    CString menu_order;
};
