// The bounds of what one answer may hold: a list answer holds at most a bound far over any page the
// service sends; an answer with more records, a body over the call's byte limit, a body cut before
// its root closes and an empty body are malformed answers whose records hold nothing.
#include "AnswerMessage.h"
#include "service/api/BlogCommentListRequest.h"
#include "service/api/BlogGuestbookListRequest.h"
#include "service/api/BlogPostListRequest.h"
#include "service/api/DiaryListRequest.h"
#include "service/api/DiaryReplyRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/MainIdRequest.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

struct SListCall
{
    const char* name;
    std::function<std::unique_ptr<CApiRequest>()> make;
    // The list's records as the request holds them.
    std::function<int(CApiRequest&)> count;
    std::string opening;
    std::string record;
    std::string closing;
    int limit;
};

template <typename Request>
SListCall ListCall(const char* name, std::function<void(Request&)> fill, std::function<int(Request&)> count,
                   std::string opening, std::string record, std::string closing, int limit)
{
    return {name,
            [fill] {
                auto request = std::make_unique<Request>();
                fill(*request);
                return std::unique_ptr<CApiRequest>(std::move(request));
            },
            [count](CApiRequest& request) { return count(static_cast<Request&>(request)); },
            std::move(opening),
            std::move(record),
            std::move(closing),
            limit};
}

std::string Repeat(const std::string& text, int times)
{
    std::string repeated;
    repeated.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

const SListCall kListCalls[] = {
    ListCall<CGuestbookListRequest>(
        "guestbook", [](CGuestbookListRequest&) {},
        [](CGuestbookListRequest& r) { return r.GetList().entries.GetSize(); }, "<data><vi>",
        "<is_secret>0</is_secret><content>안녕</content>", "</vi></data>", CApiRequest::kPageRecordLimit),
    ListCall<CDiaryListRequest>(
        "diary page", [](CDiaryListRequest&) {},
        [](CDiaryListRequest& r) { return r.GetList().entries.GetSize(); }, "<data>",
        "<diary_content><diary_seq>1</diary_seq><diary_message2>맑음</diary_message2></diary_content>",
        "</data>", CApiRequest::kPageRecordLimit),
    ListCall<CDiaryReplyRequest>(
        "diary comments", [](CDiaryReplyRequest&) {},
        [](CDiaryReplyRequest& r) { return r.GetList().comments.GetSize(); }, "<data>",
        "<diary_comment><diary_reply_seq>9</diary_reply_seq><diary_reply_message>좋아요</diary_reply_message>"
        "</diary_comment>",
        "</data>", CApiRequest::kPageRecordLimit),
    // The post list asks for no page size.
    ListCall<CBlogPostListRequest>(
        "blog posts", [](CBlogPostListRequest&) {},
        [](CBlogPostListRequest& r) { return r.GetPosts().posts.GetSize(); }, "<list>",
        "<post><post_seq>6</post_seq><title>국밥</title></post>", "</list>", CApiRequest::kPageRecordLimit),
    ListCall<CBlogCommentListRequest>(
        "blog comments, nine a page", [](CBlogCommentListRequest& r) { r.SetPerPage(u"9"); },
        [](CBlogCommentListRequest& r) { return r.GetComments().comments.GetSize(); }, "<list><post>",
        "<comment><comment_seq>3</comment_seq><content>좋죠</content><secret_yn>0</secret_yn></comment>",
        "</post></list>", CApiRequest::kPageRecordLimit),
    ListCall<CBlogGuestbookListRequest>(
        "blog guestbook, nine a page", [](CBlogGuestbookListRequest& r) { r.SetPerPage(u"9"); },
        [](CBlogGuestbookListRequest& r) { return r.GetGuestbook().entries.GetSize(); }, "<list>",
        "<visitbookdivlist><item_seq>11</item_seq><reply_no>0</reply_no></visitbookdivlist>", "</list>",
        CApiRequest::kPageRecordLimit),
};

TEST(AnswerBounds, AListAnswerHoldsAtMostItsPage)
{
    for (const SListCall& call : kListCalls) {
        SCOPED_TRACE(call.name);
        for (const int records : {1, call.limit, call.limit + 1, 10000}) {
            SCOPED_TRACE(records);
            std::unique_ptr<CApiRequest> request = call.make();
            CHttpResponse answer = Answer(200, call.opening + Repeat(call.record, records) + call.closing);
            EXPECT_EQ(1, request->OnResponse(&answer));
            EXPECT_EQ(200, request->GetStatus());
            const bool overPage = records > call.limit;
            EXPECT_EQ(overPage, request->IsAnswerMalformed());
            // An answer over its page shows nothing of itself.
            EXPECT_EQ(overPage ? 0 : records, call.count(*request));
        }
    }
}

// A page of nine entries brings the replies of those entries besides, so the page size the call asks
// for is no bound of its records: such a page reads whole; other calls have the general bound.
TEST(AnswerBounds, APageOfNineEntriesWithTheirRepliesReadsWhole)
{
    std::string page = "<list><perpage>9</perpage>";
    for (int entry = 1; entry <= 9; ++entry) {
        page += "<visitbookdivlist><item_seq>" + std::to_string(entry) +
                "</item_seq><reply_no>0</reply_no>"
                "</visitbookdivlist>";
        for (int reply = 1; reply <= 3; ++reply) {
            page += "<visitbookdivlist><item_seq>" + std::to_string(reply) + "</item_seq><reply_no>" +
                    std::to_string(reply) + "</reply_no></visitbookdivlist>";
        }
    }
    page += "</list>";
    CBlogGuestbookListRequest request;
    request.SetPerPage(u"9");
    CHttpResponse answer = Answer(200, page);
    request.OnResponse(&answer);
    EXPECT_FALSE(request.IsAnswerMalformed());
    EXPECT_EQ(36, request.GetGuestbook().entries.GetSize());
    EXPECT_EQ(CApiRequest::kAnswerRecordLimit, CMainIdRequest().GetRecordLimit());
}

// A 200 that is no whole document is a malformed answer, however much of it read: its record holds
// nothing of it. A 204 stays the empty answer.
TEST(AnswerBounds, ABodyCutShortOrEmptyIsMalformed)
{
    const std::string page = "<data><tot_cnt>3</tot_cnt><diary_content><diary_seq>1</diary_seq>"
                             "<diary_message2>맑음</diary_message2></diary_content></data>";
    const struct
    {
        const char* name;
        int status;
        std::string body;
        bool malformed;
        int entries;
    } cases[] = {
        {"whole", 200, page, false, 1},
        {"cut after the entry, the root open", 200, page.substr(0, page.size() - 7), true, 0},
        {"cut inside the first entry", 200, page.substr(0, 60), true, 0},
        {"empty", 200, "", true, 0},
        {"blanks only", 200, " \r\n", true, 0},
        {"a declaration alone", 200, "<?xml version=\"1.0\"?>", true, 0},
        {"a second root", 200, page + "<data></data>", true, 0},
        {"no content", 204, "", false, 0},
    };
    for (const auto& item : cases) {
        CDiaryListRequest request;
        CHttpResponse answer = Answer(item.status, item.body);
        EXPECT_EQ(1, request.OnResponse(&answer)) << item.name;
        EXPECT_EQ(item.status, request.GetStatus()) << item.name;
        EXPECT_EQ(item.malformed, request.IsAnswerMalformed()) << item.name;
        EXPECT_EQ(item.entries, request.GetList().entries.GetSize()) << item.name;
        EXPECT_EQ(item.malformed ? 0 : (item.status == 200 ? 3 : 0), request.GetList().tot_cnt) << item.name;
    }
}

// A body over the call's byte limit is no answer of the service, however it reached the call: a
// whole document of one record is refused as a malformed answer, unread, and its record holds
// nothing. A body at the limit reads whole.
TEST(AnswerBounds, ABodyOverTheByteLimitIsRefused)
{
    const std::string opening = "<mainid><main_id>aminji</main_id><x>";
    const std::string closing = "</x></mainid>";
    const std::size_t atLimit =
        static_cast<std::size_t>(CApiRequest::kXmlAnswerBodyLimit) - opening.size() - closing.size();
    const struct
    {
        const char* name;
        std::size_t filler;
        bool refused;
    } cases[] = {
        {"at the limit", atLimit, false},
        {"a byte over it", atLimit + 1, true},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CMainIdRequest request;
        ASSERT_EQ(CApiRequest::kXmlAnswerBodyLimit, request.GetAnswerBodyLimit());
        CHttpResponse answer = Answer(200, opening + std::string(item.filler, 'x') + closing);
        EXPECT_EQ(1, request.OnResponse(&answer));
        EXPECT_EQ(200, request.GetStatus());
        EXPECT_EQ(item.refused, request.IsAnswerMalformed());
        EXPECT_EQ(CString(item.refused ? u"" : u"aminji"), request.GetMainId().main_id);
    }
}

} // namespace
