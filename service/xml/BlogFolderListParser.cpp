/*
 * Sets up the rows for a page of blog folders with two targets: menu and paging values go to the
 * result itself, folder values to the working entry m_folder. The end of each "smenu" moves the
 * entry's values into the result's list.
 */
#include "service/xml/BlogFolderListParser.h"

#include "service/xml/BlogFolderListResult.h"

CBlogFolderListParser::CBlogFolderListParser()
{
    using R = CBlogFolderListResult;
    using F = CBlogFolderRecord;
    const int folder = AddEntry(&m_folder);
    AddContainer("list");
    AddText("lmenu_nm", &R::lmenu_nm);
    AddText("lmenu_totalview_yn", &R::lmenu_totalview_yn);
    // The paging values have fields in the result here, so they are available even when the page
    // has no folder.
    AddNumber("totalcount", &R::totalcount);
    AddNumber("totalpage", &R::totalpage);
    AddNumber("pageno", &R::pageno);
    AddNumber("perpage", &R::perpage);
    AddContainer("smenu");
    AddNumber("smenu_seq", &F::smenu_seq, folder);
    AddText("menu_nm", &F::menu_nm, folder);
    AddText("link", &F::link, folder);
    AddNumber("open", &F::open, folder);
    AddText("group_no", &F::group_no, folder);
    AddText("menu_type", &F::menu_type, folder);
    AddText("type_nm", &F::type_nm, folder);
    AddText("diary_use_yn", &F::diary_use_yn, folder);
    AddCommit("smenu", [this, folder] { AppendEntry<F>(folder, Slot<R>(kResult).folders); });
}
