/*
 * Feeds hand-made answers straight into the blog requests and checks what their records then hold,
 * so no connection is involved. Answers are compared as field dumps, which also shows values left
 * over from an earlier answer. A second group of tests reaches parameters and records through
 * their place numbers in the base class, and checks the paths that come out of Build. The last
 * test reuses one post write with changing picture lists and reads the attachment part of its
 * body. Each test creates its own requests, so the tests depend on no order among themselves, but
 * the steps within a test often build on the state left by the step before.
 */
#include "CallAnswerCheck.h"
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

#include "service/xml/AnswerRecordDump.h"
#include "support/FieldDump.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using FieldMap = CFieldDump::FieldMap;

// Shared by the four calls that write. The 200 in the body is a field of the record and is
// separate from the HTTP status.
const std::string kWriteAnswer = "<response><response_no>200</response_no><response_detail>501</"
                                 "response_detail><data>ok</data></response>";
// What kWriteAnswer must read as; the two have to be changed together.
const FieldMap kWriteFields = {{"response_no", "200"}, {"response_detail", "501"}, {"data", "ok"}};

TEST(BlogCallAnswers, EachCallReadsItsAnswerAndClearsItOnFailure)
{
    // In the expected fields a name ending in # is the length of a list, and [0] its first entry.
    // Two rows are less plain: in "one post" the post_seq inside next becomes next_post_seq, and
    // "comment page" has no comment element, yet expects one entry that carries both totalcount
    // and secret_yn.
    const AnswerCallCase cases[] = {
        Case<CBlogMainRequest, CBlogMainResult>(
            "blog main",
            "<list><profile><name>하나</name></profile><recent_posts><post><id>p</id></post></recent_posts></"
            "list>",
            {{"name", "하나"}, {"recent_posts#", "1"}, {"recent_posts[0].id", "p"}}),
        Case<CBlogProfileRequest, CBlogProfileResult>("profile", "<profile><birth>0101</birth></profile>",
                                                      {{"birth", "0101"}}),
        Case<CBlogPostListRequest, CBlogPostListResult>(
            "post page", "<list><totalcount>1</totalcount><post><title>t</title></post></list>",
            {{"totalcount", "1"}, {"posts#", "1"}, {"posts[0].title", "t"}}),
        Case<CBlogThumbnailRequest, CBlogThumbnailResult>(
            "thumbnails", "<list><totalpages>2</totalpages><image><post_seq>5</post_seq></image></list>",
            {{"totalpages", "2"}, {"images#", "1"}, {"images[0].post_seq", "5"}}),
        Case<CBlogMenuListRequest, CBlogMenuListResult>("menus",
                                                        "<list><lmenu><menu_nm>m</menu_nm></lmenu></list>",
                                                        {{"menus#", "1"}, {"menus[0].menu_nm", "m"}}),
        Case<CBlogFolderListRequest, CBlogFolderListResult>(
            "folders", "<list><smenu><smenu_seq>4</smenu_seq></smenu></list>",
            {{"folders#", "1"}, {"folders[0].smenu_seq", "4"}}),
        Case<CBlogPostWriteRequest, CBlogWriteResult>("post write", kWriteAnswer, kWriteFields),
        Case<CBlogPostRequest, CBlogPostResult>(
            "one post", "<list><post><post_seq>5</post_seq></post><next><post_seq>6</post_seq></next></list>",
            {{"post_seq", "5"}, {"next_post_seq", "6"}}),
        Case<CBlogCommentListRequest, CBlogCommentListResult>(
            "comment page", "<list><totalcount>1</totalcount><secret_yn>1</secret_yn></list>",
            {{"comments#", "1"}, {"comments[0].totalcount", "1"}, {"comments[0].secret_yn", "1"}}),
        Case<CBlogCommentWriteRequest, CBlogWriteResult>("comment write", kWriteAnswer, kWriteFields),
        Case<CBlogGuestbookListRequest, CBlogGuestbookListResult>(
            "guestbook page", "<list><notice>n</notice></list>", {{"notice", "n"}}),
        Case<CBlogGuestbookWriteRequest, CBlogWriteResult>("guestbook write", kWriteAnswer, kWriteFields),
        Case<CBlogGuestbookReplyRequest, CBlogWriteResult>("guestbook reply", kWriteAnswer, kWriteFields),
    };
    // The array decays to a pointer in the call, so its length goes along and follows the table
    // when rows are added.
    CheckCallAnswers(cases, std::size(cases));
}

TEST(BlogCallAnswers, DeletesReadOnlyTheStatus)
{
    // These calls are checked by status and error record alone, so they need no expected fields
    // and are not in the table above.
    const std::function<std::unique_ptr<CApiRequest>()> makers[] = {
        [] { return std::unique_ptr<CApiRequest>(std::make_unique<CBlogPostDeleteRequest>()); },
        [] { return std::unique_ptr<CApiRequest>(std::make_unique<CBlogCommentDeleteRequest>()); },
        [] { return std::unique_ptr<CApiRequest>(std::make_unique<CBlogGuestbookDeleteRequest>()); },
        [] { return std::unique_ptr<CApiRequest>(std::make_unique<CBlogGuestbookReplyDeleteRequest>()); },
    };
    for (const auto& make : makers) {
        std::unique_ptr<CApiRequest> request = make();
        EXPECT_EQ(CApiRequest::kStatusNoAnswer, request->GetStatus());
        // A null response returns 0 and leaves the status at kStatusNoAnswer, which keeps a call
        // without an answer apart from one that was refused.
        EXPECT_EQ(0, request->OnResponse(nullptr));
        EXPECT_EQ(CApiRequest::kStatusNoAnswer, request->GetStatus());

        CHttpResponse ok =
            Answer(200, "<HttpSpamData><Code>B1</Code><ImagePath>x</ImagePath></HttpSpamData>");
        EXPECT_EQ(1, request->OnResponse(&ok));
        EXPECT_EQ(200, request->GetStatus());
        // The body is an error record, but with status 200 it must not be read as one. This comes
        // before the 403, so an empty Code here cannot be the result of clearing an earlier one.
        EXPECT_EQ(CString(), request->GetErrorInfo().Code);

        CHttpResponse refused =
            Answer(403, "<HttpSpamData><Code>B1</Code><ImagePath>x</ImagePath></HttpSpamData>");
        // The same request and the same body again, now with 403: only the status decides that the
        // error record is filled.
        EXPECT_EQ(1, request->OnResponse(&refused));
        EXPECT_EQ(403, request->GetStatus());
        EXPECT_EQ(CString(u"B1"), request->GetErrorInfo().Code);
        EXPECT_EQ(CString(u"x"), request->GetErrorInfo().ImagePath);
    }
}

TEST(BlogCallAnswers, AReusedProfileRequestKeepsNothingOfTheOwnerBefore)
{
    // The first answer fills six fields and the second only the name, so whatever the request
    // fails to clear shows up in the dump.
    CBlogProfileRequest request;
    CHttpResponse first =
        Answer(200, "<profile><name>A</name><bloodcd>B</bloodcd><bopensearch>Y</bopensearch>"
                    "<birth>0101</birth><fid_fnm>f</fid_fnm><hcellphone>010</hcellphone></profile>");
    request.OnResponse(&first);
    // Makes sure the first answer was really read; otherwise the comparison below would prove
    // nothing about clearing.
    EXPECT_EQ(CString(u"010"), request.GetProfile().hcellphone);
    CHttpResponse second = Answer(200, "<profile><name>B</name></profile>");
    request.OnResponse(&second);
    // The whole dump is compared, not just the name: fields without a value do not appear in it,
    // so one leftover field makes the maps differ.
    EXPECT_EQ(FieldMap({{"name", "B"}}), DumpRecord(request.GetProfile()).GetFields());

    // The same check for a profile nested in the main answer. The first answer has no name and the
    // second has nothing else, so the two share no field.
    CBlogMainRequest main;
    CHttpResponse mainFirst = Answer(200, "<list><profile><bloodcd>O</bloodcd><birth>0202</birth>"
                                          "<email>a@example.test</email></profile></list>");
    main.OnResponse(&mainFirst);
    CHttpResponse mainSecond = Answer(200, "<list><profile><name>C</name></profile></list>");
    main.OnResponse(&mainSecond);
    EXPECT_EQ(FieldMap({{"name", "C"}}), DumpRecord(main.GetMain()).GetFields());
}

// One call with the places it is expected to use: where its result record sits and the last place
// that takes a text. The name only labels failures.
struct PlaceCase
{
    const char* name;
    std::function<std::unique_ptr<CApiRequest>()> make;
    // In the table this is one past the last text place, except for "141" and "145", whose records
    // sit at 24 and 11.
    int resultPlace;
    // The loop tries places up to 8, so 8 here does not say that the places after it take no text.
    int lastTextPlace;
};

// Binds a request type to its row; make creates a fresh request at each call, so no row sees
// parameters set by another.
template <typename Request>
PlaceCase Places(const char* name, int resultPlace, int lastTextPlace)
{
    return {name, [] { return std::unique_ptr<CApiRequest>(std::make_unique<Request>()); }, resultPlace,
            lastTextPlace};
}

// The setters by place number are what this test checks, so it fills the calls by place.
TEST(BlogCallPlaces, ResultsAndParametersSitAtTheirPlaces)
{
    const PlaceCase cases[] = {
        Places<CBlogMainRequest>("134", 2, 1),
        Places<CBlogProfileRequest>("135", 2, 1),
        Places<CBlogPostListRequest>("136", 6, 5),
        Places<CBlogThumbnailRequest>("138", 7, 6),
        Places<CBlogMenuListRequest>("139", 2, 1),
        Places<CBlogFolderListRequest>("140", 5, 4),
        Places<CBlogPostWriteRequest>("141", 24, 8),
        Places<CBlogPostDeleteRequest>("142", 3, 2),
        Places<CBlogPostRequest>("143", 6, 5),
        Places<CBlogCommentListRequest>("144", 5, 4),
        Places<CBlogCommentWriteRequest>("145", 11, 8),
        Places<CBlogCommentDeleteRequest>("146", 4, 3),
        Places<CBlogGuestbookListRequest>("147", 7, 6),
        Places<CBlogGuestbookWriteRequest>("148", 9, 8),
        Places<CBlogGuestbookDeleteRequest>("149", 4, 3),
        Places<CBlogGuestbookReplyRequest>("150", 9, 8),
        Places<CBlogGuestbookReplyDeleteRequest>("151", 5, 4),
    };
    // The getters of the record places the calls use.
    const std::function<CApiRecord*(CApiRequest&)> atPlace[25] = {
        nullptr,
        [](CApiRequest& r) { return r.GetResultAtParam1(); },
        [](CApiRequest& r) { return r.GetResultAtParam2(); },
        [](CApiRequest& r) { return r.GetResultAtParam3(); },
        [](CApiRequest& r) { return r.GetResultAtParam4(); },
        [](CApiRequest& r) { return r.GetResultAtParam5(); },
        [](CApiRequest& r) { return r.GetResultAtParam6(); },
        [](CApiRequest& r) { return r.GetResultAtParam7(); },
        [](CApiRequest& r) { return r.GetResultAtParam8(); },
        [](CApiRequest& r) { return r.GetResultAtParam9(); },
        nullptr,
        [](CApiRequest& r) { return r.GetResultAtParam11(); },
        nullptr,
        nullptr,
        [](CApiRequest& r) { return r.GetResultAtParam14(); },
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        [](CApiRequest& r) { return r.GetResultAtParam24(); },
    };
    // Indexed by place number; entry 0 is empty so that the index needs no shift.
    const std::function<bool(CApiRequest&, const WCHAR*)> setText[9] = {
        nullptr,
        [](CApiRequest& r, const WCHAR* t) { return r.SetParam1(t); },
        [](CApiRequest& r, const WCHAR* t) { return r.SetParam2(t); },
        [](CApiRequest& r, const WCHAR* t) { return r.SetParam3(t); },
        [](CApiRequest& r, const WCHAR* t) { return r.SetParam4(t); },
        [](CApiRequest& r, const WCHAR* t) { return r.SetParam5(t); },
        [](CApiRequest& r, const WCHAR* t) { return r.SetParam6(t); },
        [](CApiRequest& r, const WCHAR* t) { return r.SetParam7(t); },
        [](CApiRequest& r, const WCHAR* t) { return r.SetParam8(t); },
    };
    for (const PlaceCase& item : cases) {
        std::unique_ptr<CApiRequest> request = item.make();
        // Without this a missing record could pass the next check, as two null pointers compare
        // equal.
        ASSERT_NE(nullptr, request->GetResult()) << item.name;
        // Only places with a getter in atPlace can be used as a resultPlace: calling an empty
        // entry throws, and the array ends at 24. A row with a new place needs its getter added
        // first.
        EXPECT_EQ(request->GetResult(), atPlace[item.resultPlace](*request)) << item.name;
        EXPECT_EQ(0, request->GetRequestId()) << item.name;
        // The first text place of the post write is place 2; place 1 holds the attachment count.
        const int first = item.resultPlace == 24 ? 2 : 1;
        // Places outside the range must refuse the text, not just those inside accept it. "134"
        // takes place 1 and refuses 2 to 8; the post write refuses place 1 and takes 2 to 8.
        for (int place = 1; place <= 8; ++place) {
            const bool hasText = place >= first && place <= item.lastTextPlace;
            EXPECT_EQ(hasText, setText[place](*request, u"v")) << item.name << " place " << place;
            // Null is refused at each place, including those that have just accepted a text.
            EXPECT_FALSE(setText[place](*request, nullptr)) << item.name << " place " << place;
        }
    }
}

TEST(BlogCallPlaces, PagingNumbersBecomeTexts)
{
    // Owner and post number go into the path; the three query values stay empty until they are
    // set, as showcomment and perpage show in the first expected path.
    CBlogPostRequest post;
    post.SetOwnerId(u"o");
    post.SetPostNo(u"1");
    // The base class's number setters are what this test checks; they reach the paging places
    // by their numbers.
    EXPECT_TRUE(post.SetParam4Number(12));
    CHttpRequest message;
    ASSERT_TRUE(post.Build(&message));
    EXPECT_EQ(CString(u"blog.svc/o/board/1?showcomment=&pageno=12&perpage="), message.GetPathAndQuery());
    // Zero becomes an empty text and so removes the 12 set before, while the negative number in
    // the next line goes out as it is.
    EXPECT_TRUE(post.SetParam4Number(0));
    EXPECT_TRUE(post.SetParam3Number(-3));
    // The same message is built a second time, and the path must be replaced, not added to.
    ASSERT_TRUE(post.Build(&message));
    EXPECT_EQ(CString(u"blog.svc/o/board/1?showcomment=-3&pageno=&perpage="), message.GetPathAndQuery());

    CBlogMainRequest main;
    // The main call has its only text place at 1 and its record at 2, so there is no place 3 to
    // take the number.
    EXPECT_FALSE(main.SetParam3Number(1));
    // Build is given no message to fill and must answer false.
    EXPECT_FALSE(main.Build(nullptr));
}

// The cache mode is read from requests that were just constructed, so it has to hold without any
// parameter set. One post and the comment page are kept out of the cache; the post list and the
// main page have mode 0.
TEST(BlogCallPlaces, AnswersWithOthersPasswordsStayOutOfTheUrlCache)
{
    EXPECT_EQ(CApiRequest::kCacheNever, CBlogPostRequest().GetCacheMode());
    EXPECT_EQ(CApiRequest::kCacheNever, CBlogCommentListRequest().GetCacheMode());
    EXPECT_EQ(0, CBlogPostListRequest().GetCacheMode());
    EXPECT_EQ(0, CBlogMainRequest().GetCacheMode());
}

// Keeps the order given, which matters because names and sizes are paired by position.
CSimpleArray<CString> Texts(std::initializer_list<const char16_t*> texts)
{
    CSimpleArray<CString> list;
    for (const char16_t* text : texts) {
        list.Add(CString(text));
    }
    return list;
}

// Cuts the attachment list out of the whole post body, both tags included, so that the comparisons
// do not depend on the other fields of the post.
std::string AttachList(CBlogPostWriteRequest& request)
{
    CString body;
    // An EXPECT, because an ASSERT cannot be used in a function that returns a value; after a
    // failure the cut goes on with whatever the body holds.
    EXPECT_TRUE(request.BuildBody(body));
    const int start = body.Find(u"<AttachList>");
    const int end = body.Find(u"</AttachList>");
    // 13 is the length of the closing tag. For an empty list end is start + 12, so 25 characters
    // are taken: the two tags and nothing between.
    return ToUtf8(body.Mid(start, end + 13 - start).Str());
}

// The expected element for one picture; it must match the body character by character, as the
// lists are compared as whole strings.
std::string Attachment(const std::string& name, const std::string& size)
{
    return "<AttachListElement><AttachName><![CDATA[" + name + "]]></AttachName><AttachSize><![CDATA[" +
           size + "]]></AttachSize></AttachListElement>";
}

TEST(BlogPostWriteAttachments, EachWriteSendsItsOwnPictures)
{
    CBlogPostWriteRequest request;
    // With no pictures the list element is still sent, only empty.
    EXPECT_EQ("<AttachList></AttachList>", AttachList(request));

    request.SetAttachNames(Texts({u"a.jpg", u"b.jpg"}));
    request.SetAttachSizes(Texts({u"1", u"2"}));
    EXPECT_EQ(2, request.GetAttachCount());
    EXPECT_EQ("<AttachList>" + Attachment("a.jpg", "1") + Attachment("b.jpg", "2") + "</AttachList>",
              AttachList(request));

    // The next write of the same request: its picture only, not the ones before.
    request.SetAttachNames(Texts({u"c.jpg"}));
    // Both lists are set again for the new write; each setter replaces its list, so neither a.jpg
    // nor b.jpg comes back.
    request.SetAttachSizes(Texts({u"3"}));
    EXPECT_EQ(1, request.GetAttachCount());
    EXPECT_EQ("<AttachList>" + Attachment("c.jpg", "3") + "</AttachList>", AttachList(request));

    // The count follows the list given last; a missing entry of the other list goes out empty.
    request.SetAttachNames(Texts({u"d.jpg", u"e.jpg"}));
    // Only the names were given anew, so the sizes still hold the single "3" of the write before:
    // d.jpg gets it, and e.jpg has no partner and goes out with an empty size.
    EXPECT_EQ(2, request.GetAttachCount());
    EXPECT_EQ("<AttachList>" + Attachment("d.jpg", "3") + Attachment("e.jpg", "") + "</AttachList>",
              AttachList(request));
    // The sizes are now the list given last, so the count drops to 0 and no element is written,
    // although two names are still held.
    request.SetAttachSizes(Texts({}));
    EXPECT_EQ(0, request.GetAttachCount());
    EXPECT_EQ("<AttachList></AttachList>", AttachList(request));
}

} // namespace
