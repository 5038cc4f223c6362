// The stand-in's parts on their own: reading request bodies and forms, the route table, the
// fault plan, dates, secrets, pictures, the command line and the sample data's consistency.
#include "Answer.h"
#include "CallContext.h"
#include "Database.h"
#include "FaultPlan.h"
#include "FormText.h"
#include "JpegSize.h"
#include "PictureMaker.h"
#include "Router.h"
#include "SampleData.h"
#include "Schema.h"
#include "Secrets.h"
#include "ServiceClock.h"
#include "ServiceOptions.h"
#include "ServiceServer.h"
#include "XmlBody.h"
#include "XmlWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using namespace devservice;

// Each row is parsed by a new body, then read by element name. The split CDATA row checks that
// neighbouring sections are joined: "a ]]" followed by "> b" reads as "a ]]> b", which is how text
// holding the end mark of a section has to be written. The unreadable rows cover crossed tags, a
// missing end, two roots, text before the root, an open CDATA section and an empty body.
TEST(DevServiceXmlBody, ReadsWhatTheProgramPosts)
{
    const struct
    {
        const char* text;
        bool good;
        // Names are asked for in lower case whatever the document's spelling, so LmenuSeq is found
        // as lmenuseq. The name "missing" is in no document and reads as empty text, the same as
        // the empty Title, so a caller can't tell the two apart through GetText.
        std::map<std::string, std::string> values;
    } cases[] = {
        {"<userinfo><userid>minji</userid><password>p&amp;w&lt;1&gt;</password></userinfo>",
         true,
         {{"userid", "minji"}, {"password", "p&w<1>"}}},
        {"<diary><content><![CDATA[a ]]]]><![CDATA[> b]]></content></diary>", true, {{"content", "a ]]> b"}}},
        {"<?xml version=\"1.0\"?><BlogPost><LmenuSeq><![CDATA[3]]></LmenuSeq><Title></Title></BlogPost>",
         true,
         {{"lmenuseq", "3"}, {"title", ""}, {"missing", ""}}},
        {"<a><b>&#xD55C;&#44544;&quot;&apos;&unknown;</b></a>", true, {{"b", "한글\"'&unknown;"}}},
        {"<a><b/><c>x</c></a>", true, {{"b", ""}, {"c", "x"}}},
        {"<a><b>x</a></b>", false, {}},
        {"<a>x", false, {}},
        {"<a></a><b></b>", false, {}},
        {"text<a></a>", false, {}},
        {"<a><![CDATA[never ends</a>", false, {}},
        {"", false, {}},
    };
    for (const auto& item : cases) {
        // The checks on values print only the element name, so the trace adds the document it came
        // from.
        SCOPED_TRACE(item.text);
        CXmlBody body;
        EXPECT_EQ(item.good, body.Parse(item.text));
        // Unreadable rows list no values, so what a body holds after a failed Parse is left open
        // here.
        for (const auto& [name, value] : item.values) {
            EXPECT_EQ(value, body.GetText(name)) << name;
        }
    }
}

// The names lie three levels below the root, each under its own attach, so FindAll has to search
// all depths and not just direct children. The order matters as well as the count: u1 has to come
// before u2, as in the document.
TEST(DevServiceXmlBody, FindsEveryRepeatedElementInOrder)
{
    CXmlBody body;
    ASSERT_TRUE(
        body.Parse("<diary><attach_group><attach><attach_nm>u1</attach_nm></attach><attach><attach_nm>u2"
                   "</attach_nm></attach></attach_group></diary>"));
    const std::vector<const XmlElement*> names = body.GetRoot().FindAll("attach_nm");
    // An assertion, because the lines below index both entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(2u, names.size());
    EXPECT_EQ("u1", names[0]->text);
    EXPECT_EQ("u2", names[1]->text);
}

// Columns writes one element per column of the row, named after the column. An empty value still
// gets a start and an end tag, not the short form. Nothing closes d or a by hand: Finish closes
// what is still open, innermost first.
TEST(DevServiceXmlWriter, EscapesTextAndWritesEveryElementWhole)
{
    CRow row;
    row.Add("b", "<&>\"'");
    row.Add("c", "");
    CXmlWriter xml;
    xml.WriteDeclaration("euc-kr");
    xml.Open("a").Columns(row).Element("n", 42).Open("d");
    EXPECT_EQ("<?xml version=\"1.0\" "
              "encoding=\"euc-kr\"?><a><b>&lt;&amp;&gt;&quot;&apos;</b><c></c><n>42</n><d></d></a>",
              xml.Finish());
}

TEST(DevServiceFormText, DecodesPathsFormsAndQueryTexts)
{
    // The second argument says whether a plus sign means a space. It does in form data but not in
    // a path, so the same text gives "a b+c" here and "a b c" below.
    EXPECT_EQ("a b+c", DecodePercent("a%20b+c", false));
    EXPECT_EQ("a b c", DecodePercent("a%20b+c", true));
    EXPECT_EQ("100%", DecodePercent("100%", false));
    // Broken escapes stay as they are: zz is not hexadecimal, and %4 has one digit too few.
    EXPECT_EQ("%zz%4", DecodePercent("%zz%4", false));
    // The path is split before its segments are decoded. An escaped slash therefore stays inside
    // its segment as "a/b" instead of making two, and the leading slash adds no empty segment.
    EXPECT_EQ((std::vector<std::string>{"hmyd.svc", "a/b", "main"}), SplitPath("/hmyd.svc/a%2Fb/main"));
    // A trailing slash does leave an empty last segment, so "x/" and "x" are different paths to
    // whatever matches segments.
    EXPECT_EQ((std::vector<std::string>{"x", ""}), SplitPath("x/"));
    // A name without an equals sign is kept with an empty value, and of a repeated name the last
    // value wins: delay is 2, not 1.
    const std::map<std::string, std::string> form = ParseForm("kind=late&path=hmyd.svc%2F&x&delay=1&delay=2");
    EXPECT_EQ("late", form.at("kind"));
    EXPECT_EQ("hmyd.svc/", form.at("path"));
    EXPECT_EQ("", form.at("x"));
    EXPECT_EQ("2", form.at("delay"));
    // A keyword comes as UTF-8 or, form-encoded, in the phone's code page.
    EXPECT_EQ("박서", DecodeQueryText("%EB%B0%95%EC%84%9C"));
    // Decoded, these are the bytes B9 DA BC AD, which are not valid UTF-8, so they are read as
    // CP949 and give the same two syllables as the UTF-8 spelling above.
    EXPECT_EQ("박서", DecodeQueryText("%B9%DA%BC%AD"));
    EXPECT_EQ("jun ho", DecodeQueryText("jun+ho"));
    EXPECT_EQ("\xB9\xDA\xBC\xAD", Utf8ToCp949("박서"));
    // A character that CP949 lacks becomes one question mark, not one for each of its four bytes.
    // The literal is cut in two because a hexadecimal escape takes in every hex digit after it,
    // and the b would become part of the last escape.
    EXPECT_EQ("a?b", Utf8ToCp949("a\xF0\x9F\x98\x80"
                                 "b"));
}

TEST(DevServiceFormText, TellsUtf8FromOtherBytes)
{
    // The refused rows are a lone continuation byte at the start, three-byte characters cut after
    // two bytes, and C0 80, an overlong form of the zero byte that UTF-8 forbids. Empty text
    // counts as valid.
    const struct
    {
        std::string text;
        bool utf8;
    } cases[] = {{"", true},          {"abc", true},       {"한글", true},      {"\xB9\xDA", false},
                 {"\xE2\x82", false}, {"\xC0\x80", false}, {"\xED\x95", false}, {"\xF0\x9F\x98\x80", true}};
    for (const auto& item : cases) {
        EXPECT_EQ(item.utf8, IsValidUtf8(item.text)) << item.text;
    }
}

TEST(DevServiceRouter, MatchesSegmentsNamesAndRests)
{
    CRouter router;
    // Makes a handler that answers with the given status. The numbers only set the routes apart
    // for a reader: the test asks Find which route fits and never runs a handler.
    const auto answer = [](int status) {
        return [status](CCallContext&) { return StatusAnswer(status, ""); };
    };
    // A path ending in "list" fits this route and the {folder} route after it, and the first case
    // below expects this one. It is both the literal one and the one added first, so keep it ahead
    // of the other.
    router.Add(HostKind::Service, "GET", "hmyd.svc/{owner}/mydiary/folder/list", Access::Member, answer(1));
    router.Add(HostKind::Service, "GET", "hmyd.svc/{owner}/mydiary/folder/{folder}", Access::Member,
               answer(2));
    router.Add(HostKind::Service, "POST", "hmyd.svc/{owner}/mydiary/folder/{folder}", Access::Member,
               answer(3));
    // The starred name takes all remaining segments and joins them with slashes, so photo, minji
    // and 1.jpg become the single value "photo/minji/1.jpg".
    router.Add(HostKind::Picture, "GET", "{*path}", Access::Public, answer(4));
    const struct
    {
        // The same path gives different results by host: photo/minji/1.jpg finds nothing on
        // Service, but is found on Picture and on Any. A path in the service's form asked of
        // Picture goes to the catch-all there, not to a service route.
        HostKind host;
        const char* method;
        std::vector<std::string> path;
        const char* pattern; // the last segment of the route found, or null
        // True just for the DELETE row, where the path fits a route but the method doesn't. It
        // stays false when a route is found, so it tells a wrong method from an unknown path and
        // does not mean success.
        bool pathKnown;
        std::map<std::string, std::string> params;
    } cases[] = {
        {HostKind::Service,
         "GET",
         {"hmyd.svc", "minji", "mydiary", "folder", "list"},
         "list",
         false,
         {{"owner", "minji"}}},
        {HostKind::Service,
         "GET",
         {"hmyd.svc", "minji", "mydiary", "folder", "2"},
         "{folder}",
         false,
         {{"owner", "minji"}, {"folder", "2"}}},
        {HostKind::Service, "DELETE", {"hmyd.svc", "minji", "mydiary", "folder", "2"}, nullptr, true, {}},
        {HostKind::Service, "GET", {"hmyd.svc", "", "mydiary", "folder", "2"}, nullptr, false, {}},
        {HostKind::Service, "GET", {"hmyd.svc", "minji", "mydiary", "folder"}, nullptr, false, {}},
        {HostKind::Service, "GET", {"photo", "minji", "1.jpg"}, nullptr, false, {}},
        {HostKind::Picture,
         "GET",
         {"photo", "minji", "1.jpg"},
         "{*path}",
         false,
         {{"path", "photo/minji/1.jpg"}}},
        {HostKind::Any,
         "GET",
         {"photo", "minji", "1.jpg"},
         "{*path}",
         false,
         {{"path", "photo/minji/1.jpg"}}},
        {HostKind::Picture,
         "GET",
         {"hmyd.svc", "minji", "mydiary", "folder", "2"},
         "{*path}",
         false,
         {{"path", "hmyd.svc/minji/mydiary/folder/2"}}},
    };
    for (const auto& item : cases) {
        std::map<std::string, std::string> params;
        bool pathKnown = false;
        const Route* route = router.Find(item.host, item.method, item.path, params, pathKnown);
        if (item.pattern == nullptr) {
            EXPECT_EQ(nullptr, route);
        } else {
            // The next line reads through the pointer, so a missing route has to end the test
            // here.
            ASSERT_NE(nullptr, route);
            EXPECT_EQ(item.pattern, route->pattern.back());
            EXPECT_EQ(item.params, params);
        }
        EXPECT_EQ(item.pathKnown, pathKnown);
    }
}

// The faults that reshape the call's own answer: a truncated or empty 200, a list element in many
// copies, an answer grown to a size (inside an element's text, or in a comment before its end).
TEST(DevServiceFaultPlan, ReshapesTheCallsOwnAnswer)
{
    // The page is 63 bytes long, so the truncated case keeps 63 / 2 = 31 of them and ends inside
    // the closing tag of the first post. Having two posts shows which of them a fault works on.
    const std::string page = "<list><a>1</a><post><t>x</t></post><post><t>y</t></post></list>";
    // In the long case times is the total number of copies, not the number added: the first post
    // appears three times and the second still once. The same fault leaves a 503 answer alone, and
    // an element that isn't there changes nothing. ReshapeAnswer also passes nocontent through
    // untouched. Replace changes only the first t, and its decoded text goes in without escaping.
    const struct
    {
        const char* form;
        int status;
        std::string body;
        int wantedStatus;
        std::string wanted;
    } cases[] = {
        {"kind=truncated", 200, page, 200, page.substr(0, page.size() / 2)},
        {"kind=truncated", 204, "", 200, ""},
        {"kind=empty", 200, page, 200, ""},
        {"kind=long&element=post&times=3", 200, page, 200,
         "<list><a>1</a><post><t>x</t></post><post><t>x</t></post><post><t>x</t></post><post><t>y</t></"
         "post></list>"},
        {"kind=long&element=post&times=3", 503, "<e/>", 503, "<e/>"},
        {"kind=long&element=none&times=3", 200, page, 200, page},
        {"kind=nocontent", 200, page, 200, page},
        {"kind=replace&element=t&text=%26%230%3B", 200, page, 200,
         "<list><a>1</a><post><t>&#0;</t></post><post><t>y</t></post></list>"},
    };
    for (const auto& item : cases) {
        Fault fault;
        std::string error;
        ASSERT_TRUE(CFaultPlan::ReadFault(item.form, fault, error)) << item.form << error;
        CAnswer answer;
        answer.status = item.status;
        answer.body = item.body;
        // The answer is changed in place, so status and body are both compared afterwards to catch
        // a fault that alters the wrong one.
        ReshapeAnswer(fault, answer);
        EXPECT_EQ(item.wantedStatus, answer.status) << item.form;
        EXPECT_EQ(item.wanted, answer.body) << item.form;
    }
    // With an element named, the padding goes into that element's text; without one, it goes into
    // a comment before the end of the page.
    for (const char* form : {"kind=large&element=t&bytes=5000", "kind=large&bytes=5000"}) {
        Fault fault;
        std::string error;
        ASSERT_TRUE(CFaultPlan::ReadFault(form, fault, error)) << form << error;
        EXPECT_EQ(form, CFaultPlan::Describe(fault));
        CAnswer answer;
        answer.body = page;
        ReshapeAnswer(fault, answer);
        // The size asked for is a minimum. The answer may run over it, but by less than 100 bytes.
        EXPECT_GE(answer.body.size(), 5000u) << form;
        EXPECT_LT(answer.body.size(), 5100u) << form;
        // Growing the page must leave its beginning as it was, up to the x in the first t, and
        // must keep the root's closing tag as the last 7 bytes, so nothing is added after the end.
        EXPECT_EQ(0u, answer.body.find("<list><a>1</a><post><t>x")) << form;
        EXPECT_EQ(answer.body.size() - 7, answer.body.rfind("</list>")) << form;
    }
}

// The order of adding decides which fault is taken when several fit, and each Take that returns a
// counted fault uses up one of its count. The calls below therefore depend on those before them
// and can't be reordered or run alone.
TEST(DevServiceFaultPlan, TakesTheFirstMatchingFaultAndCountsItDown)
{
    CFaultPlan plan;
    const char* const forms[] = {"kind=refuse&member=junho&count=1&status=503",
                                 "kind=late&path=hmyd.svc/&count=2&delay=5", "kind=block&path=vidiziv.azi/",
                                 "kind=nocontent&method=DELETE"};
    for (const char* form : forms) {
        Fault fault;
        std::string error;
        ASSERT_TRUE(CFaultPlan::ReadFault(form, fault, error)) << form << error;
        // Describe has to give back the very text that was read, so the forms above list their
        // keys in the order Describe writes them.
        EXPECT_EQ(form, CFaultPlan::Describe(fault));
        plan.Add(fault);
    }
    // The first call fits both refuse and late; refuse was added first and its count of 1 is then
    // spent. The second and third calls use up the 2 of late, so the fourth, though its path fits,
    // gets nothing. Block passes over the call with an empty member and takes the same path once a
    // member is given. The last call is a GET and so misses the fault limited to DELETE.
    const struct
    {
        const char* method;
        const char* path;
        const char* member;
        std::optional<FaultKind> kind;
    } calls[] = {
        {"GET", "hmyd.svc/minji/main", "junho", FaultKind::Refuse},
        {"GET", "hmyd.svc/minji/main", "junho", FaultKind::Late},
        {"GET", "hmyd.svc/x", "minji", FaultKind::Late},
        {"GET", "hmyd.svc/x", "minji", std::nullopt},
        {"GET", "vidiziv.azi/intro", "", std::nullopt},
        {"GET", "vidiziv.azi/intro", "minji", FaultKind::Block},
        {"DELETE", "blog.svc/a/board/1", "minji", FaultKind::NoContent},
        {"GET", "blog.svc/a/main", "minji", std::nullopt},
    };
    for (const auto& call : calls) {
        const std::optional<Fault> fault = plan.Take(call.method, call.path, call.member);
        EXPECT_EQ(call.kind.has_value(), fault.has_value()) << call.path << " " << call.member;
        if (fault && call.kind) {
            EXPECT_EQ(*call.kind, fault->kind) << call.path;
        }
    }
    // Refuse and late left the plan when their counts ran out. Block and nocontent have no count,
    // so they remain after being taken.
    EXPECT_EQ(2u, plan.GetFaults().size());
}

TEST(DevServiceClock, ReadsStampsAndCountsCalendarDays)
{
    LocalTime time;
    ASSERT_TRUE(ParseStamp("2024-02-28 23:59:07", time));
    // 2024 is a leap year, so the day after 28 February is the 29th. Adding two minutes also
    // carries into that day, while taking off 60 stays within the 28th.
    EXPECT_EQ("2024-02-29 23:59:07", FormatStamp(AddDays(time, 1)));
    EXPECT_EQ("2024-02-29 00:01:07", FormatStamp(AddMinutes(time, 2)));
    EXPECT_EQ("2024-02-28 22:59:07", FormatStamp(AddMinutes(time, -60)));
    // 28 February is day 59 of the year, so going back 59 days lands on the last day of the year
    // before, with the time of day unchanged.
    EXPECT_EQ("2023-12-31 23:59:07", FormatStamp(AddDays(time, -59)));
    EXPECT_EQ(366, DaysBetween(time, AddDays(time, 366)));
    LocalTime newYear;
    ASSERT_TRUE(ParseStamp("2025-01-01", newYear));
    // Days are counted by date, not by hours gone by. From 23:59:07 on 28 February to midnight on
    // 1 January is a little over 307 full days, yet the dates are 308 apart. A stamp without a
    // time is accepted too.
    EXPECT_EQ(308, DaysBetween(time, newYear));
    // Shape and range are both checked: a 29 February outside a leap year, month 13, digits
    // without leading zeros, hour 24, a date without dashes and empty text are all refused.
    for (const char* bad : {"2023-02-29", "2024-13-01", "2024-1-1", "2024-01-01 24:00:00", "20240101", ""}) {
        EXPECT_FALSE(ParseStamp(bad, time)) << bad;
    }
    EXPECT_EQ("20240229235907", CompactStamp("2024-02-29 23:59:07"));
    EXPECT_EQ("2024-02-29 23:59", MinuteStamp("2024-02-29 23:59:07"));

    CServiceClock clock;
    EXPECT_FALSE(clock.SetFixedDay("2024-02-30"));
    ASSERT_TRUE(clock.SetFixedDay("2024-03-15"));
    // Once a day is set, Now gives noon of that day rather than the running time, so results that
    // depend on the clock can be repeated.
    EXPECT_EQ("2024-03-15 12:00:00", FormatStamp(clock.Now()));
}

TEST(DevServiceSecrets, KeepsNoPasswordOrKeyAsItIs)
{
    const std::string stored = HashPassword("minji1234");
    EXPECT_EQ(std::string::npos, stored.find("minji1234"));
    // Hashing the same password twice gives different texts, so stored hashes can't be compared
    // with each other; CheckPassword has to be given the password and the stored text.
    EXPECT_NE(stored, HashPassword("minji1234"));
    EXPECT_TRUE(CheckPassword("minji1234", stored));
    // The near misses are one character too many, a different case, nothing at all and one
    // character too few, so a comparison by prefix or without regard to case would show up.
    for (const char* wrong : {"minji12345", "Minji1234", "", "minji123"}) {
        EXPECT_FALSE(CheckPassword(wrong, stored)) << wrong;
    }
    // A stored text that isn't in the expected form counts as a wrong password.
    EXPECT_FALSE(CheckPassword("minji1234", "no salt here"));
    const std::string key = MakeSessionKey();
    EXPECT_EQ(64u, key.size());
    EXPECT_NE(key, MakeSessionKey());
    // Unlike a password's hash, a session key's hash is the same each time, so a key can be
    // matched by hashing it again and comparing.
    EXPECT_EQ(HashSessionKey(key), HashSessionKey(key));
    EXPECT_NE(key, HashSessionKey(key));
}

TEST(DevServicePictures, AreTheSameForTheSameSeedAndOfTheAskedSize)
{
    // The seed alone decides the content: the same seed and size give identical bytes, and a seed
    // differing in one digit gives another picture. The size is read back from the JPEG header,
    // not taken on trust from the arguments.
    const std::string picture = MakePictureJpeg("photo/minji/3", 320, 240);
    EXPECT_EQ(picture, MakePictureJpeg("photo/minji/3", 320, 240));
    EXPECT_NE(picture, MakePictureJpeg("photo/minji/4", 320, 240));
    const JpegSize size = ReadJpegSize(picture);
    EXPECT_EQ(320, size.width);
    EXPECT_EQ(240, size.height);
    // A side of one pixel is still drawn. A width of 4000 or of 0 gives empty bytes instead of an
    // adjusted picture, so callers need to check for an empty result.
    EXPECT_EQ(1, ReadJpegSize(MakePictureJpeg("thin", 1, 700)).width);
    EXPECT_TRUE(MakePictureJpeg("too big", 4000, 10).empty());
    EXPECT_TRUE(MakePictureJpeg("none", 0, 10).empty());
    const std::string captcha = MakeCaptchaJpeg("40729");
    EXPECT_EQ(150, ReadJpegSize(captcha).width);
    EXPECT_EQ(52, ReadJpegSize(captcha).height);
    // The texts differ only in the last digit, so the drawing has to depend on the whole text.
    EXPECT_NE(captcha, MakeCaptchaJpeg("40728"));
}

TEST(DevServiceAdminPeers, AreTheLoopbackRangeOnly)
{
    const struct
    {
        const char* address;
        bool loopback;
    } cases[] = {
        {"127.0.0.1", true},        {"127.4.5.6", true}, {"::1", true},      {"::ffff:127.0.0.1", true},
        {"192.0.2.80", false},      {"10.0.0.1", false}, {"0.0.0.0", false}, {"::", false},
        {"::ffff:10.1.2.3", false}, {"fe80::1", false},  {"", false},        {"1127.0.0.1", false},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(item.loopback, IsLoopbackAddress(item.address)) << item.address;
    }
}

TEST(DevServiceOptions, ReadTheCommandLine)
{
    ServiceOptions options;
    std::string error;
    // Port 0 is accepted, which to the socket layer means any free port. A repeated --fault adds
    // to the list in order rather than replacing the one before, and --quiet turns log off.
    ASSERT_TRUE(ParseCommandLine({"--data", "/tmp/d", "--port", "0", "--bind", "0.0.0.0", "--reset",
                                  "--today", "2024-03-15", "--fault", "kind=late", "--fault", "kind=cut",
                                  "--quiet", "--picture-host", "pics.test:8080"},
                                 options, error))
        << error;
    EXPECT_EQ("/tmp/d", options.dataFolder);
    EXPECT_EQ(0, options.port);
    EXPECT_EQ("0.0.0.0", options.bindAddress);
    EXPECT_TRUE(options.reset);
    EXPECT_FALSE(options.log);
    EXPECT_EQ("2024-03-15", options.today);
    EXPECT_EQ((std::vector<std::string>{"kind=late", "kind=cut"}), options.faults);
    EXPECT_EQ("pics.test:8080", options.hosts.picture);
    // Naming one host leaves the others at their defaults.
    EXPECT_EQ("api.orivo.test", options.hosts.service);

    ServiceOptions defaults;
    // The data folder is the one thing that must be given. Without further options the service
    // listens on the loopback address only.
    ASSERT_TRUE(ParseCommandLine({"--data", "d"}, defaults, error));
    EXPECT_EQ(kDefaultPort, defaults.port);
    EXPECT_EQ("127.0.0.1", defaults.bindAddress);
    // The rows cover a missing data folder, an option without its value, a port one above the
    // highest possible 65535, a port that isn't a number and an unknown option. Asking for help
    // also returns false, so the caller stops and has a text in error to show.
    const std::vector<std::vector<std::string>> bad = {{},
                                                       {"--port", "18080"},
                                                       {"--data"},
                                                       {"--data", "d", "--port", "65536"},
                                                       {"--data", "d", "--port", "x"},
                                                       {"--data", "d", "--colour", "red"},
                                                       {"--help"}};
    for (const auto& arguments : bad) {
        EXPECT_FALSE(ParseCommandLine(arguments, options, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(DevServiceCallContext, WritesPictureAddressesAndReadsPages)
{
    CDatabase db;
    CServiceClock clock;
    HostNames hosts;
    hosts.picture = "pics.test:8080";
    // The database is never opened, so expanding pictures and reading pages have to work without
    // it.
    CCallContext call(db, clock, hosts);
    // Only a complete pic marker is rewritten, to the picture host, the marker's path and a .jpg
    // ending. A marker that already holds a full address stays as it is, and so does one that is
    // never closed.
    EXPECT_EQ("a{{{http://pics.test:8080/diary/m/1_1_480x360.jpg}}}b{{{http://x/y.jpg}}}{{{pic:open",
              call.ExpandPictures("a{{{pic:diary/m/1_1_480x360}}}b{{{http://x/y.jpg}}}{{{pic:open"));
    // Pages start at 1, and whatever isn't a usable number falls back to 1. The huge value doesn't
    // fit a 32-bit integer and also gives 1 rather than the largest page.
    call.SetQuery({{"page", "3"}, {"zero", "0"}, {"text", "x"}, {"huge", "99999999999"}});
    EXPECT_EQ(3, call.GetPage("page"));
    EXPECT_EQ(1, call.GetPage("zero"));
    EXPECT_EQ(1, call.GetPage("text"));
    EXPECT_EQ(1, call.GetPage("huge"));
    EXPECT_EQ(1, call.GetPage("missing"));
}

// The sample data holds together: relations go both ways, list numbers count up, every main
// home exists, every picture and friend names a member.
class DevServiceSampleData : public ::testing::Test
{
protected:
    // The process number in the file name keeps test runs going on at the same time apart. A file
    // left under that name is removed before opening, so the schema is created in an empty
    // database. The day is a set one, because the birthday and latest-date checks below are
    // written for it.
    void SetUp() override
    {
        const char* temporary = std::getenv("TMPDIR");
        m_path = std::filesystem::path(temporary != nullptr && *temporary != 0 ? temporary : "/tmp") /
                 ("devservice-sample-" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(m_path);
        m_db.Open(m_path.string());
        CreateSchema(m_db);
        LocalTime today;
        ASSERT_TRUE(ParseStamp("2024-01-03 09:30:00", today));
        WriteSampleData(m_db, today);
    }

    // The database is closed before its files go. SQLite may keep a write-ahead log and a
    // shared-memory file beside the main one, hence the suffixes. The error code keeps remove from
    // throwing, and a file that isn't there is no error.
    void TearDown() override
    {
        m_db.Close();
        std::error_code error;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(m_path.string() + suffix, error);
        }
    }

    long long Count(const char* sql) { return m_db.QueryNumber(sql); }

    std::filesystem::path m_path;
    CDatabase m_db;
};

TEST_F(DevServiceSampleData, HoldsTogether)
{
    EXPECT_EQ(kSchemaVersion, GetSchemaVersion(m_db));
    // Each query counts the rows that break a rule, so the right result is 0. Guestbook numbers
    // must run from 1 without gaps in each owner's year: 1, 2, 4 gives a count of 3 but a top of
    // 4, while 1, 1, 3 passes that test and is caught by the distinct count of 2. Blog ids start
    // with an a and member ids don't, which keeps the two kinds apart. Stamps are compared as
    // text, which works because their parts run from year to second with leading zeros.
    const char* const none[] = {
        "SELECT count(*) FROM friends f WHERE NOT EXISTS (SELECT 1 FROM friends g WHERE g.member = f.friend "
        "AND "
        "g.friend = f.member)",
        "SELECT count(*) FROM friends f WHERE NOT EXISTS (SELECT 1 FROM friend_groups g WHERE g.member = "
        "f.member AND "
        "g.group_no = f.group_no)",
        "SELECT count(*) FROM (SELECT owner, year, count(*) AS n, max(list_no) AS top, count(DISTINCT "
        "list_no) AS d "
        "FROM guestbook GROUP BY owner, year) WHERE n <> top OR n <> d",
        "SELECT count(*) FROM members WHERE main_id <> id AND NOT EXISTS (SELECT 1 FROM blogs WHERE blog_id "
        "= main_id)",
        "SELECT count(*) FROM members WHERE blog_id <> '' AND substr(blog_id, 1, 1) <> 'a'",
        "SELECT count(*) FROM members WHERE substr(id, 1, 1) = 'a'",
        "SELECT count(*) FROM photos p WHERE NOT EXISTS (SELECT 1 FROM photo_folders f WHERE f.owner = "
        "p.owner AND "
        "f.board_no = p.board_no)",
        "SELECT count(*) FROM diary_entries d WHERE NOT EXISTS (SELECT 1 FROM diary_folders f WHERE f.owner "
        "= d.owner "
        "AND f.folder_no = d.folder_no)",
        "SELECT count(*) FROM blog_posts p WHERE p.smenu_seq <> 0 AND NOT EXISTS (SELECT 1 FROM blog_folders "
        "f WHERE "
        "f.blog_id = p.blog_id AND f.smenu_seq = p.smenu_seq AND f.lmenu_seq = p.lmenu_seq)",
        "SELECT count(*) FROM friend_requests r WHERE r.change = 1 AND NOT EXISTS (SELECT 1 FROM friends f "
        "WHERE "
        "f.member = r.sender AND f.friend = r.receiver)",
        "SELECT count(*) FROM members WHERE password LIKE '%1234'",
        "SELECT count(*) FROM (SELECT written FROM guestbook UNION ALL SELECT written FROM photos UNION ALL "
        "SELECT "
        "written FROM blog_posts) WHERE written > '2024-01-03 09:30:00'",
    };
    for (const char* sql : none) {
        EXPECT_EQ(0, Count(sql)) << sql;
    }
    // Guestbooks over three years; birthdays within the week; news of the last days.
    EXPECT_GE(Count("SELECT count(DISTINCT year) FROM guestbook WHERE owner = 'minji'"), 3);
    // Most of these are lower bounds, so the sample data can grow without changing them. They make
    // sure the special cases exist at all, such as secret entries, replies and comments with an
    // empty writer.
    EXPECT_GT(Count("SELECT count(*) FROM guestbook WHERE is_secret = 1"), 0);
    EXPECT_GT(Count("SELECT count(*) FROM guestbook_replies"), 0);
    // This one is exact: 01-03 is the month and day set in SetUp, so a second member born on that
    // day would break it.
    EXPECT_EQ(1, Count("SELECT count(*) FROM members WHERE birthday = '01-03'"));
    EXPECT_GT(Count("SELECT count(*) FROM diary_entries WHERE content LIKE '%{{{pic:%'"), 0);
    EXPECT_GT(Count("SELECT count(*) FROM blog_comments WHERE writer = ''"), 0);
    EXPECT_GT(Count("SELECT count(*) FROM friend_requests WHERE receiver = 'minji'"), 1);
}

} // namespace
