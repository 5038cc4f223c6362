/*
 * Describes to the base class how a page of posts maps onto records. Rows with a field of
 * CBlogPostListResult fill the page's own values, and rows given the post entry fill m_post, which
 * the commit on "post" appends to the result's list. The content text alone is cut by CleanContent
 * on its way in.
 */
#include "service/xml/BlogPostListParser.h"

#include "service/xml/BlogPostListResult.h"

CBlogPostListParser::CBlogPostListParser()
{
    using R = CBlogPostListResult;
    using P = CBlogPostListItem;
    // The number stands for m_post in the calls below. A row for a field of the post must pass it,
    // while the rows for the page's own fields go without.
    const int post = AddEntry(&m_post);
    AddContainer("list");
    AddNumber("totalcount", &R::totalcount);
    AddNumber("totalpage", &R::totalpage);
    AddNumber("pageno", &R::pageno);
    AddNumber("perpage", &R::perpage);
    AddText("writeauth", &R::writeauth);
    AddContainer("post");
    AddNumber("post_seq", &P::post_seq, post);
    AddNumber("smenu_seq", &P::smenu_seq, post);
    AddNumber("lmenu_seq", &P::lmenu_seq, post);
    AddText("lmenu_name", &P::lmenu_name, post);
    AddText("id", &P::id, post);
    AddText("doc_seq", &P::doc_seq, post);
    AddText("title", &P::title, post);
    AddText("writer_id", &P::writer_id, post);
    AddText("writer_nm", &P::writer_nm, post);
    AddNumber("visit_cnt", &P::visit_cnt, post);
    AddText("write_dt", &P::write_dt, post);
    AddNumber("write_ip", &P::write_ip, post);
    AddNumber("open", &P::open, post);
    AddNumber("group_no", &P::group_no, post);
    AddNumber("scrap_yn", &P::scrap_yn, post);
    AddNumber("search_yn", &P::search_yn, post);
    AddNumber("rss_open", &P::rss_open, post);
    AddNumber("trackback_yn", &P::trackback_yn, post);
    AddText("value", &P::value, post);
    AddNumber("comment_cnt", &P::comment_cnt, post);
    AddNumber("trackback_cnt", &P::trackback_cnt, post);
    AddNumber("secret_yn", &P::secret_yn, post);
    AddNumber("scrap_cnt", &P::scrap_cnt, post);
    AddNumber("notice_yn", &P::notice_yn, post);
    AddText("answer_seq", &P::answer_seq, post);
    AddText("answer_order", &P::answer_order, post);
    AddText("answer_indent", &P::answer_indent, post);
    AddNumber("comment_auth", &P::comment_auth, post);
    AddNumber("scrap_auth", &P::scrap_auth, post);
    AddNumber("master_id", &P::master_id, post);
    AddText("recent_scrap_dt", &P::recent_scrap_dt, post);
    AddText("inverse_date", &P::inverse_date, post);
    AddNumber("org_open", &P::org_open, post);
    // A row with its own callback, because the text has to be changed before it is stored; AddText
    // has no place for that step.
    AddRow("content", [this, post](const CString& text) { Slot<P>(post).content = CleanContent(text); });
    AddText("attach_flag", &P::attach_flag, post);
    AddNumber("mobile_yn", &P::mobile_yn, post);
    // Runs per post, so the posts keep the order in which their elements end in the answer.
    AddCommit("post", [this, post] { AppendEntry<P>(post, Slot<R>(kResult).posts); });
}

CString CBlogPostListParser::CleanContent(const CString& text)
{
    // The match is exact, with a capital P and one space: a text starting "p{" is returned whole.
    if (text.Find(u"P {") < 0) {
        return text;
    }
    const int close = text.Find(u'}');
    // For "P {margin:0}Hi" the brace is at index 11, so Mid(12) gives "Hi". A text that ends with
    // that brace gives an empty string.
    return close < 0 ? CString() : text.Mid(close + 1);
}
