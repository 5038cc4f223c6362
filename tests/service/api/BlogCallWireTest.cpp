#include "platform/HostRoutes.h"
#include "platform/Winsock.h"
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
#include "service/http/HttpClient.h"
#include "service/http/ServiceHosts.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

const std::string kAgent = "User-Agent: windowsmobile||homyard||480x800\r\n";
const std::string kType = "Content-Type: TEXT/XML\r\n";
const std::string kAuth = "AUTH-ORIVO: KEY-9\r\n";
const std::string kCharset = "CHARSET: UTF-8\r\n";

std::string Line(const std::string& method, const std::string& path)
{
    return method + " /" + path + " HTTP/1.1\r\nHost: svc.example.test\r\n";
}

std::string Length(const std::string& body)
{
    return "Content-Length: " + std::to_string(body.size()) + "\r\n";
}

// The head of each header order the blog calls use, then the end of the head.
std::string OrderA()
{
    return kType + kAuth + kAgent + "\r\n";
}
std::string OrderB()
{
    return kCharset + kType + kAuth + kAgent + "\r\n";
}
std::string OrderD(const std::string& body)
{
    return kCharset + kType + Length(body) + kAuth + kAgent + "\r\n";
}
std::string OrderF()
{
    return kType + kAgent + kAuth + "\r\n";
}
std::string OrderG()
{
    return kCharset + kType + kAgent + kAuth + "\r\n";
}
std::string OrderH(const std::string& body)
{
    return kCharset + Length(body) + kType + kAgent + kAuth + "\r\n";
}

std::string CData(const std::string& text)
{
    return "<![CDATA[" + text + "]]>";
}

struct WireCase
{
    const char* name;
    std::function<std::unique_ptr<CApiRequest>()> make;
    int id;
    std::string wire;
};

// A call with every text place reachable, also those no shared setter addresses.
template <typename T>
class Placed : public T
{
public:
    void SetPlace(int place, const WCHAR* text) { *T::GetTextPlace(place) = text; }
};

template <typename T>
std::function<std::unique_ptr<CApiRequest>()> Make(std::function<void(Placed<T>&)> fill)
{
    return [fill] {
        auto request = std::make_unique<Placed<T>>();
        request->SetAuthToken(u"KEY-9");
        fill(*request);
        return std::unique_ptr<CApiRequest>(std::move(request));
    };
}

CSimpleArray<CString> Texts(std::initializer_list<const char16_t*> texts)
{
    CSimpleArray<CString> list;
    for (const char16_t* text : texts) {
        list.Add(CString(text));
    }
    return list;
}

class BlogCallWire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WSADATA data;
        ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
        ASSERT_TRUE(
            platform::SetHostRoute("svc.example.test", "127.0.0.1:" + std::to_string(m_server.GetPort())));
        ServiceHostSettings hosts;
        hosts.serviceHost = u"svc.example.test";
        SetServiceHostSettings(hosts);
        m_server.SetAnswer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    }

    void TearDown() override
    {
        platform::ClearHostRoutes();
        SetServiceHostSettings(ServiceHostSettings());
        WSACleanup();
    }

    CScriptedServer m_server;
};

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

const std::string kBarePostBody =
    "<BlogPost><LmenuSeq>" + CData("") + "</LmenuSeq><SmenuSeq>" + CData("") + "</SmenuSeq><Title>" +
    CData("") + "</Title><Content>" + CData("") + "</Content><AttachList></AttachList><NoticeYn>" +
    CData("") + "</NoticeYn><SecretYn>" + CData("") + "</SecretYn><ScrapAuth>" + CData("") +
    "</ScrapAuth><SearchYn>" + CData("") + "</SearchYn><CommentAuth>" + CData("") +
    "</CommentAuth><ScrapYn>" + CData("") + "</ScrapYn><Bopen>" + CData("") + "</Bopen><DiaryDate>" +
    CData("") + "</DiaryDate><DiaryWeather>" + CData("") + "</DiaryWeather><DiaryFeel>" + CData("") +
    "</DiaryFeel><Tag>" + CData("") + "</Tag></BlogPost>";

const std::string kCommentBody = "<BlogPostComment><PostWriterId>" + CData("hana1") +
                                 "</PostWriterId><ParentCommentSeq>" + CData("") +
                                 "</ParentCommentSeq><SecretYn>" + CData("0") + "</SecretYn><TexticonYn>" +
                                 CData("N") + "</TexticonYn><Comment>" + CData("좋아요") +
                                 "</Comment><AnonymousName>guest</AnonymousName>"
                                 "<AnonymousPasswd>p&lt;w&amp;1</AnonymousPasswd>"
                                 "<AnonymousHomepage>http://g.example.test/?a=1&amp;b=2</AnonymousHomepage>"
                                 "</BlogPostComment>";

const std::string kGuestbookBody =
    "<BlogVisitbook><Content>" + CData("안녕하세요") +
    "</Content><SecretYn>&lt;/SecretYn&gt;</SecretYn><TexticonYn>N</TexticonYn>"
    "<AnonymousName>" +
    CData("손님") + "</AnonymousName><AnonymousPasswd>" + CData("pw") +
    "</AnonymousPasswd><AnonymousHomepage>" + CData("") + "</AnonymousHomepage></BlogVisitbook>";

const std::string kReplyBody =
    "<BlogVisitbookReply><VisitbookWriterId>hana1</VisitbookWriterId><ListNo>5</ListNo>"
    "<Content>" +
    CData("고마워요") + "</Content><SecretYn>1</SecretYn><TexticonYn></TexticonYn></BlogVisitbookReply>";

TEST_F(BlogCallWire, EveryBlogCallGoesOutByteExact)
{
    const WireCase cases[] = {
        {"blog main", Make<CBlogMainRequest>([](Placed<CBlogMainRequest>& r) { r.SetOwnerId(u"hana1"); }),
         134, Line("GET", "blog.svc/hana1/main") + OrderA()},
        {"owner profile",
         Make<CBlogProfileRequest>([](Placed<CBlogProfileRequest>& r) { r.SetParam1(u"hana1"); }), 135,
         Line("GET", "blog.svc/hana1/profile") + OrderA()},
        {"post page of a menu", Make<CBlogPostListRequest>([](Placed<CBlogPostListRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"10");
             r.SetParam3Number(2);
             r.SetParam4Number(10);
         }),
         136, Line("GET", "blog.svc/hana1/board/lmenu/10?pageno=2&perpage=10") + OrderA()},
        {"post page of a folder: folder before the page values",
         Make<CBlogPostListRequest>([](Placed<CBlogPostListRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"10");
             r.SetParam3(u"1");
             r.SetParam4(u"20");
             r.SetParam5(u"7");
         }),
         137, Line("GET", "blog.svc/hana1/board/lmenu/10/smenu/7?pageno=1&perpage=20") + OrderA()},
        {"thumbnails without a show-all value",
         Make<CBlogThumbnailRequest>([](Placed<CBlogThumbnailRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"10");
             r.SetParam3(u"never sent");
             r.SetParam4Number(1);
             r.SetParam5(u"15");
         }),
         138,
         Line("GET", "blog.svc/hana1/board/thumbnail?lmenuno=10&pageno=1&perpage=15&showall=") + OrderA()},
        {"thumbnails showing all", Make<CBlogThumbnailRequest>([](Placed<CBlogThumbnailRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"10");
             r.SetParam4Number(0);
             r.SetParam5(u"15");
             r.SetParam6(u"y");
         }),
         138,
         Line("GET", "blog.svc/hana1/board/thumbnail?lmenuno=10&pageno=&perpage=15&showall=y") + OrderA()},
        {"menu list",
         Make<CBlogMenuListRequest>([](Placed<CBlogMenuListRequest>& r) { r.SetParam1(u"hana1"); }), 139,
         Line("GET", "blog.svc/hana1/board/lmenu/list") + OrderA()},
        {"folder list with empty page values",
         Make<CBlogFolderListRequest>([](Placed<CBlogFolderListRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"10");
         }),
         140, Line("GET", "blog.svc/hana1/board/lmenu/10/smenu/list?pageno=&perpage=") + OrderB()},
        {"post write with two pictures, ScrapAuth and ScrapYn apart",
         Make<CBlogPostWriteRequest>([](Placed<CBlogPostWriteRequest>& r) {
             r.SetParam2(u"hana1");
             r.SetParam3(u"10");
             r.SetParam4(u"7");
             r.SetParam5(u"바다 여행");
             r.SetParam6(u"a]]>b");
             r.SetAttachNames(Texts({u"p1.jpg", u"p2.jpg"}));
             r.SetAttachSizes(Texts({u"1024", u"2048"}));
             r.SetPlace(9, u"1");
             r.SetParam11OrDefault(nullptr);
             r.SetPlace(12, u"0");
             r.SetParam13OrEmpty(u"1");
         }),
         141, Line("POST", "blog.svc/hana1/board") + OrderD(kPostBody) + kPostBody},
        {"post write without pictures",
         Make<CBlogPostWriteRequest>([](Placed<CBlogPostWriteRequest>& r) { r.SetParam2(u"hana1"); }), 141,
         Line("POST", "blog.svc/hana1/board") + OrderD(kBarePostBody) + kBarePostBody},
        {"post delete", Make<CBlogPostDeleteRequest>([](Placed<CBlogPostDeleteRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"500");
         }),
         142, Line("DELETE", "blog.svc/hana1/board/500") + OrderA()},
        {"one post", Make<CBlogPostRequest>([](Placed<CBlogPostRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"500");
             r.SetParam3(u"y");
             r.SetParam4Number(1);
             r.SetParam5(u"10");
         }),
         143, Line("GET", "blog.svc/hana1/board/500?showcomment=y&pageno=1&perpage=10") + OrderB()},
        {"comment page", Make<CBlogCommentListRequest>([](Placed<CBlogCommentListRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"500");
             r.SetParam3Number(3);
             r.SetParam4(u"10");
         }),
         144, Line("GET", "blog.svc/hana1/board/500/comment/list?pageno=3&perpage=10") + OrderB()},
        {"comment write, raw values escaped",
         Make<CBlogCommentWriteRequest>([](Placed<CBlogCommentWriteRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"hana1");
             r.SetParam4(u"0");
             r.SetParam5(u"좋아요");
             r.SetParam6(u"500");
             r.SetParam7(u"N");
             r.SetParam8(u"guest");
             r.SetPlace(9, u"p<w&1");
             r.SetPlace(10, u"http://g.example.test/?a=1&b=2");
         }),
         145, Line("POST", "blog.svc/hana1/board/500/comment") + OrderD(kCommentBody) + kCommentBody},
        {"comment delete", Make<CBlogCommentDeleteRequest>([](Placed<CBlogCommentDeleteRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"500");
             r.SetParam3(u"3");
         }),
         146, Line("DELETE", "blog.svc/hana1/board/500/comment/3") + OrderA()},
        {"guestbook page: the guestbook number right after visitbook",
         Make<CBlogGuestbookListRequest>([](Placed<CBlogGuestbookListRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"1");
             r.SetParam3(u"9");
             r.SetParam5(u"n");
             r.SetParam6(u"2009");
         }),
         147,
         Line("GET", "blog.svc/hana1/visitbook/2009/list?pageno=1&perpage=9&search=&showall=n") + OrderG()},
        {"guestbook write, raw values escaped",
         Make<CBlogGuestbookWriteRequest>([](Placed<CBlogGuestbookWriteRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"2009");
             r.SetParam3(u"안녕하세요");
             r.SetParam4(u"</SecretYn>");
             r.SetParam5(u"N");
             r.SetParam6(u"손님");
             r.SetParam7(u"pw");
         }),
         148, Line("POST", "blog.svc/hana1/visitbook/2009") + OrderH(kGuestbookBody) + kGuestbookBody},
        {"guestbook entry delete",
         Make<CBlogGuestbookDeleteRequest>([](Placed<CBlogGuestbookDeleteRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"2009");
             r.SetParam3(u"5");
         }),
         149, Line("DELETE", "blog.svc/hana1/visitbook/2009/5") + OrderF()},
        {"guestbook reply with an empty TexticonYn",
         Make<CBlogGuestbookReplyRequest>([](Placed<CBlogGuestbookReplyRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"hana1");
             r.SetParam3(u"5");
             r.SetParam4(u"1");
             r.SetParam5(u"고마워요");
             r.SetParam6(u"never sent");
             r.SetParam7(u"2009");
             r.SetParam8(u"5");
         }),
         150, Line("POST", "blog.svc/hana1/visitbook/2009/5/reply") + OrderH(kReplyBody) + kReplyBody},
        {"guestbook reply delete: an empty body's length, no body bytes",
         Make<CBlogGuestbookReplyDeleteRequest>([](Placed<CBlogGuestbookReplyDeleteRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam2(u"2009");
             r.SetParam3(u"5");
             r.SetParam4(u"8");
         }),
         151, Line("DELETE", "blog.svc/hana1/visitbook/2009/5/reply/8") + OrderH("")},
        // Values from deep links, answers or what the member typed change no line, path or query.
        {"hostile owner id", Make<CBlogMainRequest>([](Placed<CBlogMainRequest>& r) {
             r.SetParam1(u"x/main HTTP/1.1\r\nHost: a\r\n\r\nDELETE /blog.svc/hana1/board/500?");
         }),
         134,
         Line("GET",
              "blog.svc/x%2Fmain%20HTTP%2F1.1%0D%0AHost%3A%20a%0D%0A%0D%0ADELETE%20%2Fblog.svc%2Fhana1%2F"
              "board%2F500%3F/main") +
             OrderA()},
        {"hostile search value", Make<CBlogGuestbookListRequest>([](Placed<CBlogGuestbookListRequest>& r) {
             r.SetParam1(u"hana1");
             r.SetParam4(u"김 a&showall=y#");
             r.SetParam6(u"../2009");
         }),
         147,
         Line("GET",
              "blog.svc/hana1/visitbook/..%2F2009/list?pageno=&perpage=&search=%EA%B9%80%20a%26showall%3Dy%23"
              "&showall=") +
             OrderG()},
    };
    int exchanges = 0;
    for (const auto& item : cases) {
        std::unique_ptr<CApiRequest> request = item.make();
        CHttpRequest message;
        ASSERT_TRUE(request->Build(&message)) << item.name;
        EXPECT_EQ(item.id, request->GetRequestId()) << item.name;

        CHttpClient client;
        CHttpResponse response;
        ASSERT_TRUE(client.OpenSocket());
        EXPECT_TRUE(client.Execute(message, response, 5000)) << item.name;
        client.CloseSocket();
        ASSERT_TRUE(m_server.WaitForFinished(++exchanges, 5000));
        EXPECT_EQ(item.wire, m_server.GetRequest(exchanges - 1)) << item.name;
        EXPECT_EQ(1, request->OnResponse(&response)) << item.name;
        EXPECT_EQ(200, request->GetStatus()) << item.name;
    }
}

} // namespace
