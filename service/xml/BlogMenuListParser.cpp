/*
 * Sets up the rows for a blog's menus. Values gather in m_menu, and the end of each "lmenu"
 * appends it to the result, whose only content is that list.
 */
#include "service/xml/BlogMenuListParser.h"

#include "service/xml/BlogMenuListResult.h"

CBlogMenuListParser::CBlogMenuListParser()
{
    using R = CBlogMenuListResult;
    using M = CBlogMenuRecord;
    const int menu = AddEntry(&m_menu);
    AddContainer("list");
    AddContainer("lmenu");
    // Read as a number here, though the main page parser keeps the element of the same name as
    // text.
    AddNumber("lmenu_seq", &M::lmenu_seq, menu);
    AddText("menu_nm", &M::menu_nm, menu);
    AddText("general_fid", &M::general_fid, menu);
    AddText("general_fnm", &M::general_fnm, menu);
    AddText("focus_fid", &M::focus_fid, menu);
    AddText("focus_fnm", &M::focus_fnm, menu);
    AddNumber("require_type", &M::require_type, menu);
    AddNumber("totalview_yn", &M::totalview_yn, menu);
    AddNumber("board_cat_seq", &M::board_cat_seq, menu);
    AddNumber("smenu_cnt", &M::smenu_cnt, menu);
    AddText("menu_order", &M::menu_order, menu);
    // Runs at each "lmenu" end, after the menu's inner elements, so their order does not matter.
    AddCommit("lmenu", [this, menu] { AppendEntry<M>(menu, Slot<R>(kResult).menus); });
}
