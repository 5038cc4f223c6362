/*
 * Reads a page of new comments into CCommentUpdateListResult. The counts go straight to the
 * result, while the comment fields gather in the member m_entry, through the two helpers at the
 * end. The commit on "comment_info" then moves the finished entry into the list and empties it for
 * the next one.
 */
#include "service/xml/CommentUpdateListParser.h"

#include "service/xml/CommentUpdateListResult.h"

CCommentUpdateListParser::CCommentUpdateListParser()
{
    using R = CCommentUpdateListResult;
    using E = CCommentUpdateItem;
    AddContainer("data");
    AddContainer("comment_list");
    AddContainer("comment_info");
    AddNumber("tot_count", &R::tot_count);
    AddNumber("count", &R::count);
    AddNumber("tot_page", &R::tot_page);
    AddNumber("page", &R::page);
    AddEntryText("comment_id", &E::comment_id);
    AddEntryText("comment_name", &E::comment_name);
    AddEntryText("comment_gsvc", &E::comment_gsvc);
    AddEntryText("comment_svc", &E::comment_svc);
    AddEntryText("comment_svc_text", &E::comment_svc_text);
    AddEntryText("comment_content", &E::comment_content);
    AddEntryText("comment_write_dt", &E::comment_write_dt);
    AddEntryText("comment_club_id", &E::comment_club_id);
    AddEntryNumber("comment_board_no", &E::comment_board_no);
    AddEntryText("comment_board_type", &E::comment_board_type);
    AddEntryNumber("comment_item_seq", &E::comment_item_seq);
    AddEntryNumber("comment_item_reply_seq", &E::comment_item_reply_seq);
    AddEntryNumber("comment_post_seq", &E::comment_post_seq);
    AddEntryText("comment_tid", &E::comment_tid);
    AddEntryNumber("comment_parent_reply_seq", &E::comment_parent_reply_seq);
    AddEntryText("comment_home_id", &E::comment_home_id);
    AddEntryNumber("comment_comment_seq", &E::comment_comment_seq);
    AddEntryNumber("comment_upper_comment_seq", &E::comment_upper_comment_seq);
    AddEntryNumber("comment_year", &E::comment_year);
    AddCommit("comment_info", [this] {
        // When TakeRecord returns false the comment is left out of the list.
        if (TakeRecord()) {
            Slot<R>(kResult).comments.Add(m_entry);
        }
        // Stands outside the test so that a skipped comment is wiped too; otherwise its
        // comment_club_id, say, could turn up in a following comment without one. It must come
        // after Add, which needs the filled entry.
        m_entry.Clear();
    });
}

// The entry reaches its fields directly: its record base is shared by its views, so it is not
// addressed through a slot.
void CCommentUpdateListParser::AddEntryText(const char* name, CString CCommentUpdateItem::*field)
{
    // The callback keeps the parser's address and a copy of the member pointer, so the parser must
    // outlive its rows.
    AddRow(name, [this, field](const CString& text) { m_entry.*field = text; });
}

void CCommentUpdateListParser::AddEntryNumber(const char* name, int CCommentUpdateItem::*field)
{
    // Same path as for text, with ReadNumber converting first, since the field is an int.
    AddRow(name, [this, field](const CString& text) { m_entry.*field = ReadNumber(text); });
}
