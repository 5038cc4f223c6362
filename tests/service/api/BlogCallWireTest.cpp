// Every blog call goes out byte-exact: the request line, the headers in the call's order and the
// body, as the loopback server saw them.
#include "CallWireFixture.h"
#include "platform/SimpleArray.h"
#include "service/api/BlogCommentDeleteRequest.h"
#include "service/api/BlogCommentListRequest.h"
#include "service/api/BlogCommentWriteRequest.h"
#include "service/api/BlogFolderListRequest.h"
#include "service/api/BlogGuestbookDeleteRequest.h"
#include "service/api/BlogGuestbookListRequest.h"
#include "service/api/BlogGuestbookReplyDeleteRequest.h"
#include "service/api/BlogGuestbookReplyRequest.h"
#include "service/api/BlogGuestbookWriteRequest.h"
#include "service/api/BlogMainRequest.h"
#include "service/api/BlogMenuListRequest.h"
#include "service/api/BlogPostDeleteRequest.h"
#include "service/api/BlogPostListRequest.h"
#include "service/api/BlogPostRequest.h"
#include "service/api/BlogPostWriteRequest.h"
#include "service/api/BlogProfileRequest.h"
#include "service/api/BlogThumbnailRequest.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace callwire {

namespace {

// A call with every text place reachable, also those no named setter addresses. The rows fill a
// call through its named setters, as the program does; the places the program leaves empty or that
// are never sent have no setter of their own, and are filled by their numbers to check where each
// goes on the wire.
template <typename T>
class Placed : public T
{
public:
    // T:: is needed because a plain name is not looked up in a base that depends on T. The
    // returned pointer is written through unchecked, so the number must be one for which the call
    // really has a text place.
    void SetPlace(int place, const WCHAR* text) { *T::GetTextPlace(place) = text; }
};

// T has to be named at the call, because it can't be worked out from a lambda through
// std::function. Hands back a factory and not a request, so a row can hold it and the filled call
// need only exist once the factory runs.
template <typename T>
std::function<std::unique_ptr<CApiRequest>()> MakePlaced(std::function<void(Placed<T>&)> fill)
{
    return Make<Placed<T>>(std::move(fill));
}

// Keeps the order of the literals, which matters to the post write: picture names and sizes travel
// in two lists and are paired by position, p1.jpg with 1024 and p2.jpg with 2048.
CSimpleArray<CString> Texts(std::initializer_list<const char16_t*> texts)
{
    CSimpleArray<CString> list;
    for (const char16_t* text : texts) {
        list.Add(CString(text));
    }
    return list;
}

// The row's content a]]>b can't stand inside one CDATA section, as ]]> would end it. It goes out
// in two: the first holds a]], the second >b, and a parser joins them to a]]>b again. Elements the
// row leaves unset, such as NoticeYn and Tag, still go out, with an empty section.
const std::string kPostBody =
    "<BlogPost><LmenuSeq>" + CData("10") + "</LmenuSeq><SmenuSeq>" + CData("7") + "</SmenuSeq><Title>" +
    CData("바다 여행") + "</Title><Content>" + CData("a]]]]><![CDATA[>b") +
    "</Content><AttachList><AttachListElement><AttachName>" + CData("p1.jpg") + "</AttachName><AttachSize>" +
    CData("1024") + "</AttachSize></AttachListElement><AttachListElement><AttachName>" + CData("p2.jpg") +
    "</AttachName><AttachSize>" + CData("2048") + "</AttachSize></AttachListElement></AttachList><NoticeYn>" +
    CData("") + "</NoticeYn><SecretYn>" + CData("") + "</SecretYn><ScrapAuth>" + CData("1") +
    "</ScrapAuth><SearchYn>" + CData("") + "</SearchYn><CommentAuth>" + CData("4") +
    "</CommentAuth><ScrapYn>" + CData("0") + "</ScrapYn><Bopen>" + CData("1") + "</Bopen><DiaryDate>" +
    CData("") + "</DiaryDate><DiaryWeather>" + CData("") + "</DiaryWeather><DiaryFeel>" + CData("") +
    "</DiaryFeel><Tag>" + CData("") + "</Tag></BlogPost>";

// With only the blog id set, the value elements are all still sent, each with an empty CDATA
// section, and AttachList is an empty pair without an AttachListElement. CommentAuth is empty here
// and not 4: the 4 comes from calling SetCommentAuth with null, not from leaving it alone.
const std::string kBarePostBody =
    "<BlogPost><LmenuSeq>" + CData("") + "</LmenuSeq><SmenuSeq>" + CData("") + "</SmenuSeq><Title>" +
    CData("") + "</Title><Content>" + CData("") + "</Content><AttachList></AttachList><NoticeYn>" +
    CData("") + "</NoticeYn><SecretYn>" + CData("") + "</SecretYn><ScrapAuth>" + CData("") +
    "</ScrapAuth><SearchYn>" + CData("") + "</SearchYn><CommentAuth>" + CData("") +
    "</CommentAuth><ScrapYn>" + CData("") + "</ScrapYn><Bopen>" + CData("") + "</Bopen><DiaryDate>" +
    CData("") + "</DiaryDate><DiaryWeather>" + CData("") + "</DiaryWeather><DiaryFeel>" + CData("") +
    "</DiaryFeel><Tag>" + CData("") + "</Tag></BlogPost>";

// Two ways of writing text meet in one body. The first five values go into CDATA; the anonymous
// ones are plain text with markup escaped, so p<w&1 becomes p&lt;w&amp;1 and the & in the
// homepage's query becomes &amp;. The row sets no parent comment, which leaves an empty section.
const std::string kCommentBody = "<BlogPostComment><PostWriterId>" + CData("hana1") +
                                 "</PostWriterId><ParentCommentSeq>" + CData("") +
                                 "</ParentCommentSeq><SecretYn>" + CData("0") + "</SecretYn><TexticonYn>" +
                                 CData("N") + "</TexticonYn><Comment>" + CData("좋아요") +
                                 "</Comment><AnonymousName>guest</AnonymousName>"
                                 "<AnonymousPasswd>p&lt;w&amp;1</AnonymousPasswd>"
                                 "<AnonymousHomepage>http://g.example.test/?a=1&amp;b=2</AnonymousHomepage>"
                                 "</BlogPostComment>";

// The reverse of the comment body: here the anonymous fields are in CDATA and the two flags are
// plain text. SecretYn is given its own closing tag as its value, and escaping keeps that from
// ending the element early. No homepage is set, so its section is empty.
const std::string kGuestbookBody =
    "<BlogVisitbook><Content>" + CData("안녕하세요") +
    "</Content><SecretYn>&lt;/SecretYn&gt;</SecretYn><TexticonYn>N</TexticonYn>"
    "<AnonymousName>" +
    CData("손님") + "</AnonymousName><AnonymousPasswd>" + CData("pw") +
    "</AnonymousPasswd><AnonymousHomepage>" + CData("") + "</AnonymousHomepage></BlogVisitbook>";

// Only Content is in CDATA; the other values are plain text. The row sets no TexticonYn, and the
// element still goes out as an empty pair instead of being dropped.
const std::string kReplyBody =
    "<BlogVisitbookReply><VisitbookWriterId>hana1</VisitbookWriterId><ListNo>5</ListNo>"
    "<Content>" +
    CData("고마워요") + "</Content><SecretYn>1</SecretYn><TexticonYn></TexticonYn></BlogVisitbookReply>";

} // namespace

// The expected bytes are the request line, then the headers, then the body if there is one; the
// header helper takes the body too, because the headers state its length. The number before them
// belongs to the call: rows of one call share it, except the post list, with 136 for a menu and
// 137 for a folder. The table is built on call because kPostBody and the other bodies are filled
// at start-up, so a static initialiser in another file could still find them empty.
std::vector<WireRow> GetBlogWireRows()
{
    return {
        {"blog main",
         MakePlaced<CBlogMainRequest>([](Placed<CBlogMainRequest>& r) { r.SetOwnerId(u"hana1"); }), 134,
         Line("GET", "blog.svc/hana1/main") + OrderA()},
        {"owner profile",
         MakePlaced<CBlogProfileRequest>([](Placed<CBlogProfileRequest>& r) { r.SetOwnerId(u"hana1"); }), 135,
         Line("GET", "blog.svc/hana1/profile") + OrderA()},
        {"post page of a menu", MakePlaced<CBlogPostListRequest>([](Placed<CBlogPostListRequest>& r) {
             // Owner and menu go into the path, the page into the query. SetParam4Number writes
             // its number as text, so 10 arrives as perpage=10, in the same spot that SetParam4
             // fills with a string in the next row.
             r.SetOwnerId(u"hana1");
             r.SetMenuNo(u"10");
             r.SetPage(u"2");
             // Posts per page: the program leaves it empty.
             r.SetParam4Number(10);
         }),
         136, Line("GET", "blog.svc/hana1/board/lmenu/10?pageno=2&perpage=10") + OrderA()},
        {"post page of a folder: folder before the page values",
         MakePlaced<CBlogPostListRequest>([](Placed<CBlogPostListRequest>& r) {
             r.SetOwnerId(u"hana1");
             r.SetMenuNo(u"10");
             r.SetPage(u"1");
             // Posts per page: the program leaves it empty.
             r.SetParam4(u"20");
             // Set last but sent in the path, ahead of the page values: the call's own layout
             // decides the order, not the order of the setters.
             r.SetFolderNo(u"7");
         }),
         137, Line("GET", "blog.svc/hana1/board/lmenu/10/smenu/7?pageno=1&perpage=20") + OrderA()},
        {"thumbnails without a show-all value",
         MakePlaced<CBlogThumbnailRequest>([](Placed<CBlogThumbnailRequest>& r) {
             // Param3 is filled so that it would show if it were sent: its text is nowhere in the
             // expected line. ShowAll is not set, and its name still ends the query with no value.
             r.SetOwnerId(u"hana1");
             r.SetMenuNo(u"10");
             // A place no caller sets.
             r.SetParam3(u"never sent");
             r.SetPageNumber(1);
             r.SetPerPage(u"15");
         }),
         138,
         Line("GET", "blog.svc/hana1/board/thumbnail?lmenuno=10&pageno=1&perpage=15&showall=") + OrderA()},
        {"thumbnails showing all", MakePlaced<CBlogThumbnailRequest>([](Placed<CBlogThumbnailRequest>& r) {
             r.SetOwnerId(u"hana1");
             r.SetMenuNo(u"10");
             // Page 0 goes out as an empty pageno, while page 1 in the row above goes out as
             // pageno=1, so zero stands for no page.
             r.SetPageNumber(0);
             r.SetPerPage(u"15");
             r.SetShowAll(u"y");
         }),
         138,
         Line("GET", "blog.svc/hana1/board/thumbnail?lmenuno=10&pageno=&perpage=15&showall=y") + OrderA()},
        {"menu list",
         MakePlaced<CBlogMenuListRequest>([](Placed<CBlogMenuListRequest>& r) { r.SetOwnerId(u"hana1"); }),
         139, Line("GET", "blog.svc/hana1/board/lmenu/list") + OrderA()},
        {"folder list with empty page values",
         MakePlaced<CBlogFolderListRequest>([](Placed<CBlogFolderListRequest>& r) {
             // No page values are set, and both names stay in the query with nothing after the
             // equals sign. The headers are those of OrderB, unlike the menu list's OrderA.
             r.SetOwnerId(u"hana1");
             r.SetMenuNo(u"10");
         }),
         140, Line("GET", "blog.svc/hana1/board/lmenu/10/smenu/list?pageno=&perpage=") + OrderB()},
        {"post write with two pictures, ScrapAuth and ScrapYn apart",
         MakePlaced<CBlogPostWriteRequest>([](Placed<CBlogPostWriteRequest>& r) {
             // The blog id appears only in the path; the menu, the folder and the values after
             // them go into the body.
             r.SetBlogId(u"hana1");
             r.SetMenuNo(u"10");
             r.SetFolderNo(u"7");
             r.SetTitle(u"바다 여행");
             // Holds ]]>, the end mark of a CDATA section, which makes the call split the text as
             // kPostBody shows.
             r.SetContent(u"a]]>b");
             r.SetAttachNames(Texts({u"p1.jpg", u"p2.jpg"}));
             r.SetAttachSizes(Texts({u"1024", u"2048"}));
             // ScrapAuth and ScrapYn: the program leaves them empty.
             r.SetPlace(9, u"1");
             // Null is a value of its own here: kPostBody expects 4 for it.
             r.SetCommentAuth(nullptr);
             // ScrapYn is 0 where ScrapAuth is 1, so the two elements can't change places
             // unnoticed.
             r.SetPlace(12, u"0");
             r.SetOpenScope(u"1");
         }),
         141, Line("POST", "blog.svc/hana1/board") + OrderD(kPostBody) + kPostBody},
        {"post write without pictures",
         MakePlaced<CBlogPostWriteRequest>([](Placed<CBlogPostWriteRequest>& r) { r.SetBlogId(u"hana1"); }),
         141, Line("POST", "blog.svc/hana1/board") + OrderD(kBarePostBody) + kBarePostBody},
        {"post delete", MakePlaced<CBlogPostDeleteRequest>([](Placed<CBlogPostDeleteRequest>& r) {
             // A delete has no body: the expected bytes end with the headers, and the post is
             // named by the path alone.
             r.SetOwnerId(u"hana1");
             r.SetPostNo(u"500");
         }),
         142, Line("DELETE", "blog.svc/hana1/board/500") + OrderA()},
        {"one post", MakePlaced<CBlogPostRequest>([](Placed<CBlogPostRequest>& r) {
             r.SetOwnerId(u"hana1");
             r.SetPostNo(u"500");
             // Show-comments, page and per page: the program leaves them empty.
             r.SetParam3(u"y");
             // Given as a number and sent as pageno=1, between the text values of Param3 and
             // Param5.
             r.SetParam4Number(1);
             r.SetParam5(u"10");
         }),
         143, Line("GET", "blog.svc/hana1/board/500?showcomment=y&pageno=1&perpage=10") + OrderB()},
        {"comment page", MakePlaced<CBlogCommentListRequest>([](Placed<CBlogCommentListRequest>& r) {
             r.SetOwnerId(u"hana1");
             r.SetPostNo(u"500");
             r.SetPage(u"3");
             r.SetPerPage(u"10");
         }),
         144, Line("GET", "blog.svc/hana1/board/500/comment/list?pageno=3&perpage=10") + OrderB()},
        {"comment write, raw values escaped",
         MakePlaced<CBlogCommentWriteRequest>([](Placed<CBlogCommentWriteRequest>& r) {
             r.SetOwnerId(u"hana1");
             // The post's writer and the text-icon and anonymous fields: the program leaves them empty.
             r.SetParam2(u"hana1");
             r.SetSecretYn(u"0");
             r.SetText(u"좋아요");
             // The post number is needed for the path alone; kCommentBody does not repeat it.
             r.SetPostNo(u"500");
             r.SetParam7(u"N");
             r.SetParam8(u"guest");
             // Holds < and &, which a plain-text element can't carry as they are.
             r.SetPlace(9, u"p<w&1");
             r.SetPlace(10, u"http://g.example.test/?a=1&b=2");
         }),
         145, Line("POST", "blog.svc/hana1/board/500/comment") + OrderD(kCommentBody) + kCommentBody},
        {"comment delete", MakePlaced<CBlogCommentDeleteRequest>([](Placed<CBlogCommentDeleteRequest>& r) {
             r.SetOwnerId(u"hana1");
             r.SetPostNo(u"500");
             // The path nests the comment under its post, so both numbers are needed: 500, then 3.
             r.SetCommentNo(u"3");
         }),
         146, Line("DELETE", "blog.svc/hana1/board/500/comment/3") + OrderA()},
        {"guestbook page: the guestbook number right after visitbook",
         MakePlaced<CBlogGuestbookListRequest>([](Placed<CBlogGuestbookListRequest>& r) {
             r.SetOwnerId(u"hana1");
             r.SetPage(u"1");
             r.SetPerPage(u"9");
             r.SetShowAll(u"n");
             // Set last, yet it stands in the path before /list. The search value is not set and
             // still goes out as an empty search= between perpage and showall.
             r.SetGuestbookNo(u"2009");
         }),
         147,
         Line("GET", "blog.svc/hana1/visitbook/2009/list?pageno=1&perpage=9&search=&showall=n") + OrderG()},
        {"guestbook write, raw values escaped",
         MakePlaced<CBlogGuestbookWriteRequest>([](Placed<CBlogGuestbookWriteRequest>& r) {
             r.SetOwnerId(u"hana1");
             r.SetGuestbookNo(u"2009");
             r.SetText(u"안녕하세요");
             r.SetSecretYn(u"</SecretYn>");
             r.SetTexticonYn(u"N");
             r.SetAnonymousName(u"손님");
             r.SetAnonymousPassword(u"pw");
         }),
         148, Line("POST", "blog.svc/hana1/visitbook/2009") + OrderH(kGuestbookBody) + kGuestbookBody},
        {"guestbook entry delete",
         MakePlaced<CBlogGuestbookDeleteRequest>([](Placed<CBlogGuestbookDeleteRequest>& r) {
             r.SetOwnerId(u"hana1");
             r.SetGuestbookNo(u"2009");
             // Entry 5 follows guestbook 2009 in the path. The guestbook calls have header orders
             // of their own: OrderF here, OrderG for the list and OrderH for those that state a
             // body length.
             r.SetEntryNo(u"5");
         }),
         149, Line("DELETE", "blog.svc/hana1/visitbook/2009/5") + OrderF()},
        {"guestbook reply with an empty TexticonYn",
         MakePlaced<CBlogGuestbookReplyRequest>([](Placed<CBlogGuestbookReplyRequest>& r) {
             r.SetOwnerId(u"hana1");
             r.SetWriterId(u"hana1");
             r.SetListNo(u"5");
             r.SetSecretYn(u"1");
             r.SetText(u"고마워요");
             // A place no caller sets.
             r.SetParam6(u"never sent");
             // The text put into Param6 above turns up neither in the path nor in kReplyBody.
             r.SetGuestbookNo(u"2009");
             r.SetEntryNo(u"5");
         }),
         150, Line("POST", "blog.svc/hana1/visitbook/2009/5/reply") + OrderH(kReplyBody) + kReplyBody},
        {"guestbook reply delete: an empty body's length, no body bytes",
         MakePlaced<CBlogGuestbookReplyDeleteRequest>([](Placed<CBlogGuestbookReplyDeleteRequest>& r) {
             r.SetOwnerId(u"hana1");
             r.SetGuestbookNo(u"2009");
             r.SetEntryNo(u"5");
             // The path runs from outer to inner: guestbook 2009, entry 5, reply 8. OrderH gets an
             // empty string, so the headers state the length of an empty body and nothing follows
             // them.
             r.SetReplyNo(u"8");
         }),
         151, Line("DELETE", "blog.svc/hana1/visitbook/2009/5/reply/8") + OrderH("")},
        // Values from deep links, answers or what the member typed change no line, path or query.
        {"hostile owner id", MakePlaced<CBlogMainRequest>([](Placed<CBlogMainRequest>& r) {
             // The text would end the request line and start a second request if it were sent as
             // it is. Slashes, spaces, colons, the question mark and the line breaks are
             // percent-encoded, a CR LF pair turning into %0D%0A, so the whole value stays one
             // path segment in front of /main.
             r.SetOwnerId(u"x/main HTTP/1.1\r\nHost: a\r\n\r\nDELETE /blog.svc/hana1/board/500?");
         }),
         134,
         Line("GET",
              "blog.svc/x%2Fmain%20HTTP%2F1.1%0D%0AHost%3A%20a%0D%0A%0D%0ADELETE%20%2Fblog.svc%2Fhana1%2F"
              "board%2F500%3F/main") +
             OrderA()},
        {"hostile search value",
         MakePlaced<CBlogGuestbookListRequest>([](Placed<CBlogGuestbookListRequest>& r) {
             r.SetOwnerId(u"hana1");
             // Sent raw, & and = would add a second showall and # would cut the query off; they go
             // out as %26, %3D and %23. The Korean letter is sent as its three UTF-8 bytes,
             // %EA%B9%80, and the space as %20, not as a plus sign.
             r.SetSearch(u"김 a&showall=y#");
             // The dots stay but the slash becomes %2F, so the value remains a single path segment
             // between visitbook and list.
             r.SetGuestbookNo(u"../2009");
         }),
         147,
         Line("GET",
              "blog.svc/hana1/visitbook/..%2F2009/list?pageno=&perpage=&search=%EA%B9%80%20a%26showall%3Dy%23"
              "&showall=") +
             OrderG()},
    };
}

} // namespace callwire

namespace {

using namespace callwire;

// Runs the whole table in one test, so a new blog call is covered by adding a row to
// GetBlogWireRows and needs no test of its own.
TEST_F(CallWire, BlogCallsGoOutByteExact)
{
    CheckRows(GetBlogWireRows());
}

} // namespace
