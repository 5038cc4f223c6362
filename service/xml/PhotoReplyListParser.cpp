/*
 * Fills the page's counts directly into CPhotoReplyListResult and gathers each comment in
 * m_comment until its commit appends it to comments.
 */
#include "service/xml/PhotoReplyListParser.h"

#include "service/xml/PhotoReplyListResult.h"

CPhotoReplyListParser::CPhotoReplyListParser()
{
    using R = CPhotoReplyListResult;
    using C = CPhotoReplyItem;
    DropUnknownText();
    const int comment = AddEntry(&m_comment);
    AddContainer("data");
    AddNumber("tot_coms", &R::tot_coms);
    AddNumber("tot_page", &R::tot_page);
    AddNumber("photoreplycnt", &R::photoreplycnt);
    AddNumber("p_page_cnt", &R::p_page_cnt);
    AddNumber("p_page", &R::p_page);
    AddContainer("com");
    AddText("com_no", &C::com_no, comment);
    AddText("com_parent_no", &C::com_parent_no, comment);
    AddText("com_msg", &C::com_msg, comment);
    AddText("w_id", &C::w_id, comment);
    AddText("w_name", &C::w_name, comment);
    AddText("voice_flag", &C::voice_flag, comment);
    // Here the time belongs to the comment, unlike in CPhotoItemParser, where w_time is a field of
    // the photo.
    AddText("w_time", &C::w_time, comment);
    AddNumber("p_coms", &R::p_coms);

    // w_time must be a comment's last field, as anything read after it counts towards the next
    // one.
    AddCommit("w_time", [this, comment] { AppendEntry<C>(comment, Slot<R>(kResult).comments); });
}
