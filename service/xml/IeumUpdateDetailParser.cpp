/*
 * Fills the friend's own data and the paging numbers directly into CIeumUpdateDetailResult, and
 * gathers each post in m_post until a commit appends it to news.
 */
#include "service/xml/IeumUpdateDetailParser.h"

#include "service/xml/IeumUpdateDetailResult.h"

CIeumUpdateDetailParser::CIeumUpdateDetailParser()
{
    using R = CIeumUpdateDetailResult;
    using P = CIeumNewsPostItem;
    const int post = AddEntry(&m_post);
    AddContainer("data");
    AddContainer("response");
    AddText("response_no", &R::response_no);
    AddText("ie_name", &R::ie_name);
    AddText("ie_relation", &R::ie_relation);
    AddText("hometype", &R::hometype);
    AddText("main_id", &R::main_id);
    // Unlike in the friend list, tot_count belongs to the result here, so it is kept even when no
    // post follows.
    AddNumber("tot_count", &R::tot_count);
    AddNumber("count", &R::count);
    AddNumber("tot_page", &R::tot_page);
    AddNumber("page", &R::page);
    AddContainer("update_bbs_list");
    AddText("bbs_gsvc", &P::bbs_gsvc, post);
    AddText("bbs_svc", &P::bbs_svc, post);
    AddText("bbs_title", &P::bbs_title, post);
    AddText("bbs_write_dt", &P::bbs_write_dt, post);
    AddContainer("bbs_info");
    AddText("bbs_board_no", &P::bbs_board_no, post);
    AddText("bbs_item_seq", &P::bbs_item_seq, post);
    AddNumber("bbs_post_seq", &P::bbs_post_seq, post);
    // The post's texts have to end before bbs_info does: a bbs_title read later would be stored
    // with the next post.
    AddCommit("bbs_info", [this, post] { AppendEntry<P>(post, Slot<R>(kResult).news); });
}
