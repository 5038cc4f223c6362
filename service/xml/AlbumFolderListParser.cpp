/*
 * The constructor only registers a table of element names; parsing then fills the result and
 * m_folder through it. Fields given the folder index go to m_folder, the others to the result.
 */
#include "service/xml/AlbumFolderListParser.h"

#include "service/xml/AlbumFolderListResult.h"

CAlbumFolderListParser::CAlbumFolderListParser()
{
    using R = CAlbumFolderListResult;
    using F = CAlbumFolderListItem;
    DropUnknownText();
    // Must come first, because the field registrations below need this index.
    const int folder = AddEntry(&m_folder);
    AddContainer("data");
    AddNumber("board_cnt", &R::board_cnt);
    AddText("tot_view", &R::tot_view);
    AddText("video_menu", &R::video_menu);
    AddContainer("boards");
    AddText("board_no", &F::board_no, folder);
    AddText("board_nm", &F::board_nm, folder);
    AddNumber("board_item_cnt", &F::board_item_cnt, folder);
    AddNumber("board_new_cnt", &F::board_new_cnt, folder);
    AddNumber("board_bopen", &F::board_bopen, folder);
    AddNumber("board_isgroup", &F::board_isgroup, folder);
    AddNumber("board_groupno", &F::board_groupno, folder);
    AddNumber("board_isline", &F::board_isline, folder);
    // board_isline has to be the last element of a folder, since the folder is appended as it
    // stands at that point.
    AddCommit("board_isline", [this, folder] { AppendEntry<F>(folder, Slot<R>(kResult).folders); });
}
