/*
 * Sends the paging texts to the result and a comment's fields to the working comment m_comment,
 * which is appended to the result's list once per comment.
 */
#include "service/xml/DiaryReplyListParser.h"

#include "service/xml/DiaryReplyListResult.h"

CDiaryReplyListParser::CDiaryReplyListParser()
{
    using R = CDiaryReplyListResult;
    using C = CDiaryReplyItem;
    const int comment = AddEntry(&m_comment);
    AddContainer("data");
    AddText("tot_cnt", &R::tot_cnt);
    AddText("tot_page", &R::tot_page);
    AddText("page_no", &R::page_no);
    AddText("now_cnt", &R::now_cnt);
    AddContainer("diary_comment");
    AddText("diary_reply_seq", &C::diary_reply_seq, comment);
    AddText("diary_parent_reply_seq", &C::diary_parent_reply_seq, comment);
    AddText("diary_reply_date", &C::diary_reply_date, comment);
    AddText("diary_reply_id", &C::diary_reply_id, comment);
    AddText("diary_reply_nm", &C::diary_reply_nm, comment);
    AddText("diary_reply_message", &C::diary_reply_message, comment);
    // The message is the last field bound for a comment, so the five before it are in m_comment by
    // now if the answer keeps this order.
    AddCommit("diary_reply_message", [this, comment] { AppendEntry<C>(comment, Slot<R>(kResult).comments); });
}
