/*
 * Registers which element of the friend list answer fills which field. Rows given the group or
 * member handle write into m_group or m_friend, rows without one into the CIeumListResult itself.
 * The two buffers are reused from entry to entry, and a commit appends a buffer's content to
 * groups or friends.
 */
#include "service/xml/IeumListParser.h"

#include "service/xml/IeumListResult.h"

CIeumListParser::CIeumListParser()
{
    using R = CIeumListResult;
    using G = CIeumGroup;
    using F = CIeumListItem;
    const int group = AddEntry(&m_group);
    const int member = AddEntry(&m_friend);
    AddContainer("data");
    AddContainer("group_information");
    AddContainer("onedegree_list");
    AddText("group_number", &G::group_number, group);
    AddText("group_name", &G::group_name, group);
    AddText("default", &G::group_default, group);
    AddText("group_no", &R::group_no);
    AddText("group_nm", &R::group_nm);
    AddNumber("onedegree_tot_page", &R::onedegree_tot_page);
    // The total sits in the friend entry, not in the result. Sent once ahead of the first friend
    // it is found in friends[0] alone, and an answer without friends keeps none.
    AddNumber("tot_count", &F::tot_count, member);
    AddText("onedegree_id", &F::onedegree_id, member);
    AddText("onedegree_nm", &F::onedegree_nm, member);
    AddText("onedegree_nicknm", &F::onedegree_nicknm, member);
    AddNumber("onedegree_cpage", &F::onedegree_cpage, member);
    AddText("onedegree_concern", &F::onedegree_concern, member);
    AddText("onedegree_hcellphone_open", &F::onedegree_hcellphone_open, member);
    AddText("onedegree_hcellphone", &F::onedegree_hcellphone, member);
    AddText("onedegree_hp_address", &F::onedegree_hp_address, member);
    AddText("onedegree_door_img", &F::onedegree_door_img, member);
    AddCommit("default", [this, group] { AppendEntry<G>(group, Slot<R>(kResult).groups); });
    AddCommit("onedegree_door_img", [this, member] { AppendEntry<F>(member, Slot<R>(kResult).friends); });
}
