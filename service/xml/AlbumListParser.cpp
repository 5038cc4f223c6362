/*
 * Registers two independent record types, photos and groups, next to the values of the page
 * itself. The index passed with a field decides whether it lands in m_photo, m_group or the
 * result.
 */
#include "service/xml/AlbumListParser.h"

#include "service/xml/AlbumListResult.h"

CAlbumListParser::CAlbumListParser()
{
    using R = CAlbumListResult;
    using P = CAlbumPhotoItem;
    using G = CAlbumGroupItem;
    DropUnknownText();
    const int photo = AddEntry(&m_photo);
    const int group = AddEntry(&m_group);
    AddContainer("data");
    AddNumber("tot_num", &R::tot_num);
    AddNumber("tot_page", &R::tot_page);
    AddNumber("p_page", &R::p_page);
    AddNumber("p_bo_num", &R::p_bo_num);
    AddContainer("board");
    AddText("board_no", &P::board_no, photo);
    AddText("pph_no", &P::pph_no, photo);
    AddText("pph_title", &P::pph_title, photo);
    AddText("pph_date", &P::pph_date, photo);
    AddText("pph_data", &P::pph_data, photo);
    AddText("pph_thumbnail_url", &P::pph_thumbnail_url, photo);
    AddText("pph_msg", &P::pph_msg, photo);
    AddNumber("reply_cnt", &P::reply_cnt, photo);
    // No index from here to group_cnt: these belong to the page, although they follow the photo
    // fields.
    AddText("bo_title", &R::bo_title);
    AddText("folder_auth", &R::folder_auth);
    AddText("folder_str", &R::folder_str);
    AddNumber("group_cnt", &R::group_cnt);
    AddContainer("group");
    AddText("group_no", &G::group_no, group);
    AddText("group_name", &G::group_name, group);
    AddText("group_auth", &G::group_auth, group);

    // Each commit hangs on the last field registered for its entry. An element arriving after it
    // would miss the record just appended, so a new field must come earlier in the answer or the
    // commit must move.
    AddCommit("reply_cnt", [this, photo] { AppendEntry<P>(photo, Slot<R>(kResult).photos); });
    AddCommit("group_auth", [this, group] { AppendEntry<G>(group, Slot<R>(kResult).groups); });
}
