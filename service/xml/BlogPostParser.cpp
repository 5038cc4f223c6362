/*
 * Turns the answer for one blog post into a CBlogPostResult, collecting its comments through the
 * reused m_comment. The constructor registers the rows, whose callbacks run later, when the
 * element texts arrive. The same element names occur for the post, its neighbours and its
 * comments, so several callbacks choose their target at that moment from InComment or the two
 * flags. OnStartElement updates the flags before it passes the tag to the base class.
 */
#include "service/xml/BlogPostParser.h"

#include "service/xml/BlogPostResult.h"

#include <cstring>

CBlogPostParser::CBlogPostParser()
{
    DropUnknownText();
    using R = CBlogPostResult;
    using C = CBlogPostCommentItem;
    const int comment = AddEntry(&m_comment);

    AddRow("post_seq", [this](const CString& text) {
        const int value = ReadNumber(text);
        // The comment test comes first because end tags leave the flags set: after a "prev"
        // element m_prev is still true when comments follow, and their post numbers would
        // otherwise overwrite prev_post_seq.
        if (InComment()) {
            m_comment.post_seq = value;
        } else if (m_next) {
            // With "list", then 10, "next", 11, "prev" and 9, the values land in post_seq,
            // next_post_seq and prev_post_seq in that order.
            Result().next_post_seq = value;
        } else if (m_prev) {
            Result().prev_post_seq = value;
        } else {
            Result().post_seq = value;
        }
    });
    // Neither this row nor the one for title asks InComment, since a comment record has no such
    // fields; the flags alone decide.
    AddRow("smenu_seq", [this](const CString& text) {
        const int value = ReadNumber(text);
        (m_next ? Result().next_smenu_seq : m_prev ? Result().prev_smenu_seq : Result().smenu_seq) = value;
    });
    AddRow("title", [this](const CString& text) {
        (m_next ? Result().next_title : m_prev ? Result().prev_title : Result().title) = text;
    });
    // The rows added through this helper ignore the flags: outside a comment the text goes to the
    // post's field, whichever flag is set.
    AddCommentOrPostText("id", &C::id, &R::id);
    AddCommentOrPostText("writer_id", &C::writer_id, &R::writer_id);
    AddCommentOrPostText("writer_nm", &C::writer_nm, &R::writer_nm);
    AddCommentOrPostText("content", &C::content, &R::content);
    AddCommentOrPostText("write_ip", &C::write_ip, &R::write_ip);
    AddCommentOrPostText("write_dt", &C::write_dt, &R::write_dt);
    AddCommentOrPostText("inverse_date", &C::inverse_date, &R::inverse_date);
    // The helper above takes two text fields, but this value is text in a comment and a number in
    // the post, so the choice is written out.
    AddRow("secret_yn", [this](const CString& text) {
        if (InComment()) {
            m_comment.secret_yn = text;
        } else {
            Result().secret_yn = ReadNumber(text);
        }
    });

    AddContainer("list");
    AddContainer("post");
    AddNumber("lmenu_seq", &R::lmenu_seq);
    AddText("doc_seq", &R::doc_seq);
    AddNumber("visit_cnt", &R::visit_cnt);
    AddText("open", &R::open);
    AddNumber("group_no", &R::group_no);
    AddNumber("scrap_yn", &R::scrap_yn);
    AddNumber("search_yn", &R::search_yn);
    AddNumber("rss_open", &R::rss_open);
    AddNumber("trackback_yn", &R::trackback_yn);
    AddText("value", &R::value);
    AddNumber("comment_cnt", &R::comment_cnt);
    AddNumber("trackback_cnt", &R::trackback_cnt);
    AddNumber("scrap_cnt", &R::scrap_cnt);
    AddNumber("notice_yn", &R::notice_yn);
    AddText("answer_seq", &R::answer_seq);
    AddText("answer_order", &R::answer_order);
    AddText("answer_indent", &R::answer_indent);
    AddNumber("comment_auth", &R::comment_auth);
    AddNumber("scrap_auth", &R::scrap_auth);
    AddText("master_id", &R::master_id);
    AddText("recent_scrap_dt", &R::recent_scrap_dt);
    AddText("org_open", &R::org_open);
    AddText("attach_flag", &R::attach_flag);
    AddText("mobile_yn", &R::mobile_yn);
    AddText("open_kr", &R::open_kr);
    AddText("video_attached", &R::video_attached);
    AddContainer("next");
    AddContainer("prev");
    AddNumber("commenttotalcount", &R::commenttotalcount);
    AddNumber("commentotalpage", &R::commentotalpage);
    AddNumber("commentpageno", &R::commentpageno);
    AddNumber("commentperpage", &R::commentperpage);
    AddContainer("comments");
    // The callbacks above capture this and read m_commentId only when they run, so it may be set
    // after they are registered. Without it InComment would ask for the initial -1.
    m_commentId = AddContainer("comment");
    AddNumber("comment_seq", &C::comment_seq, comment);
    AddText("homepage_url", &C::homepage_url, comment);
    AddText("anony_passwd", &C::anony_passwd, comment);
    AddText("comment_indent", &C::comment_indent, comment);
    AddNumber("upper_comment_seq", &C::upper_comment_seq, comment);
    AddText("new", &C::is_new, comment);
    AddContainer("diary_weather");
    AddContainer("diary_feel");
    AddContainer("diary_date");
    AddCommit("comment", [this, comment] { AppendEntry<C>(comment, Result().comments); });
}

void CBlogPostParser::OnStartElement(LPCSTR name, const XmlAttribute* attributes, int count)
{
    // Only the exact spelling clears the flags; the container itself is found in any case.
    if (name != nullptr && std::strcmp(name, "list") == 0) {
        m_next = false;
        m_prev = false;
    }
    if (IsName(name, "next")) {
        // m_prev has to be worked out from the old m_next, so it comes before the toggle. In the
        // other order a "next" after a "prev" would leave both flags set.
        m_prev = m_next ? m_prev : false;
        m_next = !m_next;
    } else if (IsName(name, "prev")) {
        m_next = m_prev ? m_next : false;
        m_prev = !m_prev;
    }
    // The tag must still reach the base class, which handles the registered containers and answers
    // the IsOpen behind InComment.
    CXmlResponseParser::OnStartElement(name, attributes, count);
}

void CBlogPostParser::AddCommentOrPostText(const char* name, CString CBlogPostCommentItem::*commentField,
                                           CString CBlogPostResult::*postField)
{
    // Both member pointers are captured by value, because the parameters are gone by the time the
    // callback runs.
    AddRow(name, [this, commentField, postField](const CString& text) {
        (InComment() ? m_comment.*commentField : Result().*postField) = text;
    });
}

CBlogPostResult& CBlogPostParser::Result() const
{
    // The slot is read on each call, so no reference to a result is kept between calls.
    return Slot<CBlogPostResult>(kResult);
}
