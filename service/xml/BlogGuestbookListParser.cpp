/*
 * Sets up the rows for a guestbook page. Paging and notice values are written to the result
 * directly, while the values of an entry gather in m_entry until its "visitbookdivlist" element
 * ends and the whole entry is appended. A page without entries thus still delivers its notice and
 * counts.
 */
#include "service/xml/BlogGuestbookListParser.h"

#include "service/xml/BlogGuestbookListResult.h"

CBlogGuestbookListParser::CBlogGuestbookListParser()
{
    using R = CBlogGuestbookListResult;
    using E = CBlogGuestbookItem;
    // Must come before the entry rows and the commit, which all need this index.
    const int entry = AddEntry(&m_entry);
    AddContainer("list");
    AddNumber("totalcount", &R::totalcount);
    AddNumber("totalpage", &R::totalpage);
    AddNumber("pageno", &R::pageno);
    AddNumber("perpage", &R::perpage);
    AddNumber("noticeopen", &R::noticeopen);
    AddText("notice", &R::notice);
    AddContainer("visitbookdivlist");
    AddText("item_seq", &E::item_seq, entry);
    AddText("writer_id", &E::writer_id, entry);
    AddText("writer_nm", &E::writer_nm, entry);
    AddText("writer_main_id", &E::writer_main_id, entry);
    AddText("deco_src", &E::deco_src, entry);
    AddText("content", &E::content, entry);
    AddText("write_dt", &E::write_dt, entry);
    AddText("list_no", &E::list_no, entry);
    AddText("reply_no", &E::reply_no, entry);
    AddText("ip_addr", &E::ip_addr, entry);
    AddText("link_code", &E::link_code, entry);
    AddText("carrier", &E::carrier, entry);
    AddText("season_no", &E::season_no, entry);
    AddText("deco_type", &E::deco_type, entry);
    AddText("is_secret", &E::is_secret, entry);
    // Committing on the enclosing element, not on a field, makes the order of the fields inside it
    // irrelevant.
    AddCommit("visitbookdivlist", [this, entry] { AppendEntry<E>(entry, Slot<R>(kResult).entries); });
}
