/*
 * Registers, once at construction, which element fills which field of a comment and when that
 * comment is complete. Rows write into the single working entry m_comment, and the commit action
 * then appends it to the list of the result.
 */
#include "service/xml/BlogCommentListParser.h"

#include "service/xml/BlogCommentListResult.h"

CBlogCommentListParser::CBlogCommentListParser()
{
    using R = CBlogCommentListResult;
    using C = CBlogCommentItem;
    // The index ties the rows below to m_comment; a row without it would address the result record
    // instead.
    const int comment = AddEntry(&m_comment);
    AddContainer("list");
    AddNumber("totalcount", &C::totalcount, comment);
    AddNumber("totalpage", &C::totalpage, comment);
    AddNumber("pageno", &C::pageno, comment);
    AddNumber("perpage", &C::perpage, comment);
    AddContainer("post");
    AddNumber("comment_seq", &C::comment_seq, comment);
    AddNumber("post_seq", &C::post_seq, comment);
    AddNumber("lmenu_seq", &C::lmenu_seq, comment);
    AddNumber("smenu_seq", &C::smenu_seq, comment);
    AddText("title", &C::title, comment);
    AddText("id", &C::id, comment);
    AddText("writer_id", &C::writer_id, comment);
    AddText("writer_nm", &C::writer_nm, comment);
    AddText("content", &C::content, comment);
    AddContainer("write_ip");
    AddText("homepage_url", &C::homepage_url, comment);
    AddText("anony_passwd", &C::anony_passwd, comment);
    AddText("write_dt", &C::write_dt, comment);
    AddNumber("comment_indent", &C::comment_indent, comment);
    AddNumber("upper_comment_seq", &C::upper_comment_seq, comment);
    AddText("inverse_date", &C::inverse_date, comment);
    AddText("new", &C::is_new, comment);
    AddNumber("secret_yn", &C::secret_yn, comment);
    // The last field of a comment closes it, so an element arriving after "secret_yn" is too late
    // for the comment just appended. The index is captured by value because the local is gone when
    // the action runs, and the result slot is looked up at that time, not here.
    AddCommit("secret_yn", [this, comment] { AppendEntry<C>(comment, Slot<R>(kResult).comments); });
}
