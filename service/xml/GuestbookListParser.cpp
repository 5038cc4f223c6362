/*
 * Reads a guestbook page with two nested levels, using one working entry and one working reply.
 * Finished replies collect inside the working entry, and finished entries go to the result's list.
 * Entries have no closing element of their own, so the start of the next one, or the end of "vi",
 * closes them. m_entryBegun tells the first entry's start from the later ones.
 */
#include "service/xml/GuestbookListParser.h"

#include "service/xml/GuestbookListResult.h"

CGuestbookListParser::CGuestbookListParser()
{
    using R = CGuestbookListResult;
    using E = CGuestbookEntryItem;
    using P = CGuestbookReplyItem;
    // Kept in a member because OnStartElement needs the slot too, after the constructor's locals
    // are gone.
    m_entrySlot = AddEntry(&m_entry);
    const int entry = m_entrySlot;
    const int reply = AddEntry(&m_reply);
    AddContainer("data");
    AddNumber("tot_num", &R::tot_num);
    AddNumber("tot_page", &R::tot_page);
    AddNumber("p_page", &R::p_page);
    AddNumber("p_vi_num", &R::p_vi_num);
    AddNumber("new_cnt", &R::new_cnt);
    AddText("visitbook_notice", &R::visitbook_notice);
    AddContainer("vi");
    AddFlag("is_secret", &E::is_secret, entry);
    AddNumber("search_year", &E::search_year, entry);
    AddNumber("year_no", &E::year_no, entry);
    AddNumber("list_no", &E::list_no, entry);
    AddText("item_seq", &E::item_seq, entry);
    AddText("write_dt", &E::write_dt, entry);
    AddText("writer_id", &E::writer_id, entry);
    // Stored in the reply, although the element is listed among the entry's own.
    AddText("deco_type", &P::deco_type, reply);
    AddText("writer_nm", &E::writer_nm, entry);
    AddText("content", &E::content, entry);
    AddContainer("vi_reply_cnt");
    AddContainer("vi_reply");
    AddNumber("reply_no", &P::reply_no, reply);
    AddText("reply_item_seq", &P::reply_item_seq, reply);
    AddText("reply_writer_id", &P::reply_writer_id, reply);
    AddText("reply_writer_nm", &P::reply_writer_nm, reply);
    AddText("reply_write_dt", &P::reply_write_dt, reply);
    AddText("reply_content", &P::reply_content, reply);
    AddFlag("reply_voice_flag", &P::reply_voice_flag, reply);
    AddYesFlag("ie_flag", &R::ie_flag);

    // Goes to m_entry and not to the result, so a reply must end before its entry is closed.
    AddCommit("reply_voice_flag", [this, reply] { AppendEntry<P>(reply, m_entry.replies); });
    AddCommit("vi", [this, entry] { AppendEntry<E>(entry, Slot<R>(kResult).entries); });
}

void CGuestbookListParser::OnBeginDocument()
{
    CXmlResponseParser::OnBeginDocument();
    // Otherwise a second document's first "is_secret" would append an entry before any of its
    // fields were read.
    m_entryBegun = false;
}

void CGuestbookListParser::OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count)
{
    CXmlResponseParser::OnStartElement(name, attributes, count);
    // With no result there is no list to append to, and m_entryBegun stays unset.
    if (!IsName(name, "is_secret") || GetResult() == nullptr) {
        return;
    }
    if (!m_entryBegun) {
        m_entryBegun = true;
    } else {
        // A start tag comes before its element's text, so the earlier entry is appended with its
        // own is_secret. With two entries, the first start only sets the flag, the second appends
        // entry one, and the end of "vi" appends entry two.
        AppendEntry<CGuestbookEntryItem>(m_entrySlot, Slot<CGuestbookListResult>(kResult).entries);
    }
}
