/*
 * Checks how the blog parsers turn XML answers into result records. A list of element names and
 * texts is written out as XML by Elements and turned into expected fields by Fields, so one list
 * drives both sides of a test. CheckAnswerTable gets a full answer first and then a table of short
 * ones, each with the fields expected afterwards. Array entries appear under keys such as
 * posts[0].title, next to a count such as posts#. Empty texts and zero numbers are left out of the
 * expected maps, so a case also pins down what must stay unfilled.
 */
#include "service/xml/BlogCommentListParser.h"
#include "service/xml/BlogGuestbookListParser.h"
#include "service/xml/BlogGuestbookWriteParser.h"
#include "service/xml/BlogPostListParser.h"
#include "service/xml/BlogPostParser.h"
#include "service/xml/BlogWriteParser.h"

#include "service/xml/AnswerRecordDump.h"
#include "service/xml/AnswerTable.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

// Puts n at the end of each value, so posts 1 and 2 differ in every field and a value that lands
// in the wrong post is noticed. The number prefixes run from 1 to 21 without a repeat, which also
// exposes two fields swapped within one post: with n as 1, post_seq is 11 and trackback_yn is 111.
ElementList ListPost(const std::string& n)
{
    // The list order is also the element order in the answer. The list test reaches content by its
    // index, 33 counted from zero, so a field inserted before content shifts that index.
    return {
        {"post_seq", "1" + n},
        {"smenu_seq", "2" + n},
        {"lmenu_seq", "3" + n},
        {"lmenu_name", "일기" + n},
        {"id", "hana" + n},
        {"doc_seq", "d" + n},
        {"title", "제목" + n},
        {"writer_id", "w" + n},
        {"writer_nm", "김하나" + n},
        {"visit_cnt", "4" + n},
        {"write_dt", "20090905" + n},
        {"write_ip", "5" + n},
        {"open", "6" + n},
        {"group_no", "7" + n},
        {"scrap_yn", "8" + n},
        {"search_yn", "9" + n},
        {"rss_open", "10" + n},
        {"trackback_yn", "11" + n},
        {"value", "v" + n},
        {"comment_cnt", "12" + n},
        {"trackback_cnt", "13" + n},
        {"secret_yn", "14" + n},
        {"scrap_cnt", "15" + n},
        {"notice_yn", "16" + n},
        {"answer_seq", "as" + n},
        {"answer_order", "ao" + n},
        {"answer_indent", "ai" + n},
        {"comment_auth", "17" + n},
        {"scrap_auth", "18" + n},
        {"master_id", "19" + n},
        {"recent_scrap_dt", "r" + n},
        {"inverse_date", "i" + n},
        {"org_open", "20" + n},
        {"content", "본문" + n},
        {"attach_flag", "Y" + n},
        {"mobile_yn", "21" + n},
    };
}

TEST(BlogPostListFormat, AnswersToRecords)
{
    // These elements stand beside the posts, not inside them, so their expected keys carry no
    // prefix.
    const ElementList head = {
        {"totalcount", "25"}, {"totalpage", "3"}, {"pageno", "1"}, {"perpage", "10"}, {"writeauth", "Y"}};
    // Only the answer uses this changed copy. The expected map is built from a fresh
    // ListPost("2"), which holds the content as it has to look after the cut.
    ElementList styled = ListPost("2");
    // Index 33 is content. Dropping the text up to and including the closing brace leaves 본문2, the
    // value ListPost("2") started with.
    styled[33].second = "<![CDATA[P { margin: 0 }본문2]]>";
    // The prefix given to Fields turns title into posts[0].title. The posts# entry is added by
    // hand because no element of the answer carries that count; totalcount is 25 while two posts
    // are present.
    const AnswerCase full = {
        "two posts, the second with a style block",
        "<list>" + Elements(head) + "<post>" + Elements(ListPost("1")) + "</post><post>" + Elements(styled) +
            "</post></list>",
        Merge({Fields("", head),
               {{"posts#", "2"}},
               Fields("posts[0].", ListPost("1")),
               Fields("posts[1].", ListPost("2"))}),
    };
    CheckAnswerTable<CBlogPostListParser, CBlogPostListResult>(
        full, {
                  {"a style block opened by P { and closed by } is cut off",
                   "<list><post><content><![CDATA[P {font-size:9pt}<b>글</b> {1}]]></content></post></list>",
                   {{"posts#", "1"}, {"posts[0].content", "<b>글</b> {1}"}}},
                  {"P { without a } leaves nothing",
                   "<list><post><content><![CDATA[P {font-size:9pt]]></content></post></list>",
                   {{"posts#", "1"}}},
                  {"content without P { stays, braces and all",
                   "<list><post><content><![CDATA[p {a} {b}]]></content></post></list>",
                   {{"posts#", "1"}, {"posts[0].content", "p {a} {b}"}}},
                  {"the first } of the whole text counts",
                   "<list><post><content><![CDATA[a}b P {c}d]]></content></post></list>",
                   {{"posts#", "1"}, {"posts[0].content", "b P {c}d"}}},
                  {"write_ip is a number here",
                   "<list><post><write_ip>10.0.0.1</write_ip></post></list>",
                   {{"posts#", "1"}, {"posts[0].write_ip", "10"}}},
                  {"no trackback count of the post before survives",
                   "<list><post><trackback_cnt>4</trackback_cnt></post><post><title>b</title></post></list>",
                   {{"posts#", "2"}, {"posts[0].trackback_cnt", "4"}, {"posts[1].title", "b"}}},
              });
}

// Covers the answer for a single post, where the post's fields, its neighbours and the comment
// paging all land at the top level of one record. The same element names occur in several blocks,
// so the cases are mainly about which block a value is credited to.
TEST(BlogPostFormat, AnswersToRecords)
{
    // Unlike in the post list, write_ip holds a dotted address here and must come back whole. The
    // secret_yn of the post is a digit, while the comments below use letters for theirs.
    const ElementList post = {
        {"post_seq", "500"},      {"smenu_seq", "2"},
        {"lmenu_seq", "3"},       {"id", "hana1"},
        {"doc_seq", "d1"},        {"title", "제목"},
        {"writer_id", "w1"},      {"writer_nm", "김하나"},
        {"visit_cnt", "4"},       {"write_dt", "200909051230"},
        {"write_ip", "10.0.0.1"}, {"open", "Y"},
        {"group_no", "7"},        {"scrap_yn", "8"},
        {"search_yn", "9"},       {"rss_open", "10"},
        {"trackback_yn", "11"},   {"value", "v"},
        {"comment_cnt", "2"},     {"trackback_cnt", "13"},
        {"secret_yn", "1"},       {"scrap_cnt", "15"},
        {"notice_yn", "16"},      {"answer_seq", "as"},
        {"answer_order", "ao"},   {"answer_indent", "ai"},
        {"comment_auth", "17"},   {"scrap_auth", "18"},
        {"master_id", "m1"},      {"recent_scrap_dt", "r"},
        {"inverse_date", "i"},    {"org_open", "o"},
        {"content", "본문"},      {"attach_flag", "Y"},
        {"mobile_yn", "N"},       {"open_kr", "공개"},
        {"video_attached", "0"},
    };
    // The second name has one t where the first has two. The string serves both as element name
    // and as expected key, so its spelling has to stay as the parser and the dump know it.
    const ElementList paging = {{"commenttotalcount", "2"},
                                {"commentotalpage", "1"},
                                {"commentpageno", "1"},
                                {"commentperpage", "10"}};
    // The new element is missing from this list because its expected key is is_new. A shared list
    // can only hold fields whose element name and key agree, so new is written into the answer by
    // hand.
    const ElementList comment1 = {
        {"comment_seq", "1"},         {"post_seq", "500"},          {"id", "guest"},
        {"writer_id", "g1"},          {"writer_nm", "손님"},        {"content", "좋아요"},
        {"write_ip", "10.0.0.2"},     {"homepage_url", "http://g"}, {"anony_passwd", "pw1"},
        {"write_dt", "200909051300"}, {"comment_indent", "0"},      {"upper_comment_seq", "3"},
        {"inverse_date", "i1"},       {"secret_yn", "N"},
    };
    // This comment repeats the post's id, writer_id and write_ip but has its own writer_nm and
    // content, as when the post's writer answers a comment.
    const ElementList comment2 = {
        {"comment_seq", "2"},         {"post_seq", "500"},          {"id", "hana1"},
        {"writer_id", "w1"},          {"writer_nm", "Hana"},        {"content", "thanks"},
        {"write_ip", "10.0.0.1"},     {"homepage_url", "http://h"}, {"anony_passwd", "pw2"},
        {"write_dt", "200909051400"}, {"comment_indent", "1"},      {"upper_comment_seq", "1"},
        {"inverse_date", "i2"},       {"secret_yn", "Y"},
    };
    // The neighbours follow the post and reuse post_seq, smenu_seq and title; their values are
    // expected under next_ and prev_ keys, while 500 stays the post's own post_seq. The three
    // diary_ elements at the end of the post have no expected key. The comments come after prev,
    // and their post_seq still has to reach the comment and not the previous neighbour.
    const AnswerCase full = {
        "a post with neighbours and two comments",
        "<list><post>" + Elements(post) +
            "<diary_weather>1</diary_weather><diary_feel>2</diary_feel><diary_date>3</diary_date></post>"
            "<next><post_seq>501</post_seq><smenu_seq>21</smenu_seq><title>다음</title></next>"
            "<prev><post_seq>499</post_seq><smenu_seq>22</smenu_seq><title>이전</title></prev>" +
            Elements(paging) + "<comments><comment>" + Elements(comment1) +
            "<new>Y</new></comment><comment>" + Elements(comment2) +
            "<new>N</new></comment></comments></list>",
        Merge({Fields("", post),
               Fields("", paging),
               {{"next_post_seq", "501"},
                {"next_smenu_seq", "21"},
                {"next_title", "다음"},
                {"prev_post_seq", "499"},
                {"prev_smenu_seq", "22"},
                {"prev_title", "이전"},
                {"comments#", "2"},
                {"comments[0].is_new", "Y"},
                {"comments[1].is_new", "N"}},
               Fields("comments[0].", comment1),
               Fields("comments[1].", comment2)}),
    };
    // Start tags next and prev set a flag that redirects post_seq, smenu_seq and title, and the
    // end tags leave it set: after an opened and closed next, a title inside LIST still becomes
    // next_title. A lowercase list start clears the flags, so U goes to the plain title. A next
    // that starts while its flag is set turns it off, so T is the plain title as well. Fields
    // inside a comment go to that comment even while the prev flag is set, which is why post_seq 7
    // does not replace 9.
    CheckAnswerTable<CBlogPostParser, CBlogPostResult>(
        full,
        {
            {"neighbour blocks fill the six neighbour fields only",
             "<list><post><answer_indent>2</answer_indent><post_seq>5</post_seq></post><next><post_seq>6</"
             "post_seq>"
             "<smenu_seq>1</smenu_seq><title>N</title></next><prev><post_seq>4</post_seq><smenu_seq>2</"
             "smenu_seq>"
             "<title>P</title></prev></list>",
             {{"answer_indent", "2"},
              {"post_seq", "5"},
              {"next_post_seq", "6"},
              {"next_smenu_seq", "1"},
              {"next_title", "N"},
              {"prev_post_seq", "4"},
              {"prev_smenu_seq", "2"},
              {"prev_title", "P"}}},
            {"comment fields fill the comment; the post keeps its own",
             "<list><post><id>p</id><writer_nm>W</writer_nm><content>c</content></post><comments><comment>"
             "<id>q</id><writer_nm>X</writer_nm><content>d</content><post_seq>5</post_seq><secret_yn>Y</"
             "secret_yn>"
             "</comment></comments></list>",
             {{"id", "p"},
              {"writer_nm", "W"},
              {"content", "c"},
              {"comments#", "1"},
              {"comments[0].id", "q"},
              {"comments[0].writer_nm", "X"},
              {"comments[0].content", "d"},
              {"comments[0].post_seq", "5"},
              {"comments[0].secret_yn", "Y"}}},
            {"a second next start clears the next flag",
             "<list><next></next><next><title>T</title></next></list>",
             {{"title", "T"}}},
            {"only list in small letters clears the flags",
             "<list><next></next><LIST><title>T</title></LIST><list><title>U</title></list></list>",
             {{"next_title", "T"}, {"title", "U"}}},
            {"prev routes the post's fields until another flag start",
             "<list><prev></prev><post_seq>9</post_seq><smenu_seq>8</smenu_seq><comment><post_seq>7</"
             "post_seq>"
             "</comment></list>",
             {{"prev_post_seq", "9"},
              {"prev_smenu_seq", "8"},
              {"comments#", "1"},
              {"comments[0].post_seq", "7"}}},
            {"prev after next clears the next flag",
             "<list><next></next><prev><title>P</title></prev></list>",
             {{"prev_title", "P"}}},
            {"secret_yn is a number outside comments, write_ip a text",
             "<list><secret_yn>1x</secret_yn><write_ip>10.0.0.9</write_ip></list>",
             {{"secret_yn", "1"}, {"write_ip", "10.0.0.9"}}},
        });
}

// Drives the parser directly because the flags belong to the parser and cannot be seen in a dumped
// record.
TEST(BlogPostFormat, FlagsFollowStartTagsOnly)
{
    // A new parser has both flags off. Without this check a flag that starts out set would go
    // unnoticed in the last two expectations.
    CBlogPostParser parser;
    CBlogPostResult result;
    EXPECT_FALSE(parser.IsNextFlagSet());
    EXPECT_FALSE(parser.IsPrevFlagSet());
    ASSERT_TRUE(parser.SetResult(&result));
    // The record is attached before the text is given and parsed. Both steps use ASSERT, so a
    // refusal ends the test before Parse runs without its input.
    ASSERT_TRUE(parser.SetText(u"<list><prev></prev></list>"));
    parser.Parse();
    // By now the end tags of prev and list have both gone by, so a flag still set shows that end
    // tags do not reset it.
    EXPECT_TRUE(parser.IsPrevFlagSet());
    EXPECT_FALSE(parser.IsNextFlagSet());
}

// Lists the fields of one comment with the paging values among them, since this record keeps
// paging per comment and not at the top level. The secret_yn entry must stay last, because
// PageCommentXml splits the list just before it.
ElementList PageComment(const std::string& n)
{
    return {
        {"totalcount", "3" + n},      {"totalpage", "1" + n},          {"pageno", "1" + n},
        {"perpage", "10" + n},        {"comment_seq", "1" + n},        {"post_seq", "500" + n},
        {"lmenu_seq", "3" + n},       {"smenu_seq", "2" + n},          {"title", "제목" + n},
        {"id", "guest" + n},          {"writer_id", "g" + n},          {"writer_nm", "손님" + n},
        {"content", "좋아요" + n},    {"homepage_url", "http://" + n}, {"anony_passwd", "pw" + n},
        {"write_dt", "20090905" + n}, {"comment_indent", "1" + n},     {"upper_comment_seq", "4" + n},
        {"inverse_date", "i" + n},    {"secret_yn", "1" + n},
    };
}

// A comment of the page as the answer writes it: "new" before the committing secret_yn.
std::string PageCommentXml(const std::string& n)
{
    // The first part stops one short of the end, then new is inserted, then secret_yn alone
    // follows. Placed after secret_yn, new would miss its own comment, which is already complete
    // at that point.
    const ElementList fields = PageComment(n);
    return Elements(ElementList(fields.begin(), fields.end() - 1)) + "<new>N" + n + "</new>" +
           Elements(ElementList(fields.end() - 1, fields.end()));
}

// In this answer no element wraps a single comment. The end of secret_yn completes one, and what
// follows belongs to the next.
TEST(BlogCommentListFormat, AnswersToRecords)
{
    // Both comments sit in one post element and carry their own paging, so totalcount is expected
    // as 31 in the first and 32 in the second.
    const AnswerCase full = {
        "two comments, each with paging values",
        "<list><post>" + PageCommentXml("1") + PageCommentXml("2") + "</post></list>",
        Merge({{{"comments#", "2"}, {"comments[0].is_new", "N1"}, {"comments[1].is_new", "N2"}},
               Fields("comments[0].", PageComment("1")),
               Fields("comments[1].", PageComment("2"))}),
    };
    // Paging read ahead of the comments is collected with the first one and leaves with it:
    // totalcount 3 appears in comments[0] and nowhere else. The first and third comments have a
    // secret_yn of 0, which completes them but is not listed because it is zero. With no secret_yn
    // at all, comment_seq 1 never becomes a comment and the record stays empty.
    CheckAnswerTable<CBlogCommentListParser, CBlogCommentListResult>(
        full,
        {
            {"only the first of three comments carries the paging",
             "<list><totalcount>3</totalcount><totalpage>1</totalpage><pageno>1</pageno><perpage>10</perpage>"
             "<post><comment_seq>1</comment_seq><new>Y</new><secret_yn>0</secret_yn><comment_seq>2</"
             "comment_seq>"
             "<secret_yn>1</secret_yn><comment_seq>3</comment_seq><secret_yn>0</secret_yn></post></list>",
             {{"comments#", "3"},
              {"comments[0].totalcount", "3"},
              {"comments[0].totalpage", "1"},
              {"comments[0].pageno", "1"},
              {"comments[0].perpage", "10"},
              {"comments[0].comment_seq", "1"},
              {"comments[0].is_new", "Y"},
              {"comments[1].comment_seq", "2"},
              {"comments[1].secret_yn", "1"},
              {"comments[2].comment_seq", "3"}}},
            {"write_ip is not read",
             "<list><post><write_ip>10.0.0.1</write_ip><secret_yn>0</secret_yn></post></list>",
             {{"comments#", "1"}}},
            {"a comment without secret_yn is not kept",
             "<list><post><comment_seq>1</comment_seq></post></list>",
             {}},
        });
}

// Each value ends in n, so the two entries of the full answer share none. The order is free here,
// because the end of visitbookdivlist completes an entry and no field does.
ElementList GuestbookEntry(const std::string& n)
{
    return {
        {"item_seq", "1" + n},       {"writer_id", "w" + n}, {"writer_nm", "손님" + n},
        {"writer_main_id", "m" + n}, {"deco_src", "d" + n},  {"content", "안녕" + n},
        {"write_dt", "2009" + n},    {"list_no", "5" + n},   {"reply_no", "0" + n},
        {"ip_addr", "10.0.0." + n},  {"link_code", "l" + n}, {"carrier", "c" + n},
        {"season_no", "s" + n},      {"deco_type", "t" + n}, {"is_secret", "N" + n},
    };
}

// Covers entries that have an element of their own, in contrast to the comment list, where a field
// ends the entry.
TEST(BlogGuestbookListFormat, AnswersToRecords)
{
    const ElementList head = {{"totalcount", "30"}, {"totalpage", "4"},  {"pageno", "1"},
                              {"perpage", "9"},     {"noticeopen", "1"}, {"notice", "공지"}};
    const AnswerCase full = {
        "two entries",
        "<list>" + Elements(head) + "<visitbookdivlist>" + Elements(GuestbookEntry("1")) +
            "</visitbookdivlist><visitbookdivlist>" + Elements(GuestbookEntry("2")) +
            "</visitbookdivlist></list>",
        Merge({Fields("", head),
               {{"entries#", "2"}},
               Fields("entries[0].", GuestbookEntry("1")),
               Fields("entries[1].", GuestbookEntry("2"))}),
    };
    // In the first case is_secret comes before content and both reach entries[0], which shows that
    // is_secret does not complete an entry. The second answer breaks off inside an entry: the
    // notice was stored at the top level and stays, while the content a was waiting for the end
    // tag and is lost.
    CheckAnswerTable<CBlogGuestbookListParser, CBlogGuestbookListResult>(
        full, {
                  {"a field missing from a later entry is empty there",
                   "<list><visitbookdivlist><is_secret>Y</is_secret><content>a</content></visitbookdivlist>"
                   "<visitbookdivlist><content>b</content></visitbookdivlist></list>",
                   {{"entries#", "2"},
                    {"entries[0].is_secret", "Y"},
                    {"entries[0].content", "a"},
                    {"entries[1].content", "b"}}},
                  {"an entry never closed is dropped",
                   "<list><notice>n</notice><visitbookdivlist><content>a",
                   {{"notice", "n"}}},
              });
}

// Runs one table for any parser that fills CBlogWriteResult, so the parsers it is called with are
// held to the same answers.
template <typename Parser>
void CheckWriteAnswers()
{
    const AnswerCase full = {
        "a written post",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><response><response_no>200</response_no>"
        "<response_detail>1234</response_detail><data>ok</data></response>",
        {{"response_no", "200"}, {"response_detail", "1234"}, {"data", "ok"}},
    };
    // A number takes the digits at the start, so "500 error" gives 500, and "x" gives zero and is
    // not listed. The CDATA text must arrive as the three characters of <b> and not be read as a
    // tag.
    CheckAnswerTable<Parser, CBlogWriteResult>(
        full,
        {
            {"numbers from leading digits",
             "<response><response_no>500 error</response_no><response_detail>x</response_detail></response>",
             {{"response_no", "500"}}},
            {"only the data", "<response><data><![CDATA[<b>]]></data></response>", {{"data", "<b>"}}},
        });
}

TEST(BlogWriteFormat, AnswersToRecordsThroughBothParsers)
{
    // A failure in the first call does not stop the second, as long as the table reports through
    // EXPECT checks; both parsers have to pass for the test to pass.
    CheckWriteAnswers<CBlogWriteParser>();
    CheckWriteAnswers<CBlogGuestbookWriteParser>();
}

} // namespace
