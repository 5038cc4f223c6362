/*
 * Feeds canned HTTP answers to request objects and checks what each object remembers afterwards:
 * status, error details, login tokens and refusal reason. The answer text comes from AnswerText or
 * is written by hand, ParseAnswer turns it into a CHttpResponse, and CheckResponse or OnResponse
 * takes that in before the getters are read. The two report differently here: CheckResponse gives
 * 0 for a 200 and 1 for the failures, while OnResponse gives 1 even for a refused login and 0 for
 * a null pointer. Some tests reuse one request for several answers, so the order of their calls
 * matters.
 */
#include "AnswerMessage.h"
#include "platform/Dc.h"
#include "platform/DeviceMetrics.h"
#include "service/api/LoginRequest.h"
#include "service/api/MainIdRequest.h"
#include "service/api/ScreenSize.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One raw answer and what a fresh request must show after checking it.
struct CheckCase
{
    const char* name;
    std::string raw;
    // Return value of CheckResponse. The 204 row expects 1, so a status in the 2xx range is not
    // enough for a 0.
    int result;
    int status;
    // An empty text in this and the next two fields is a real expectation: the field must be
    // empty, not merely left unchecked.
    const char16_t* description;
    const char16_t* code;
    const char16_t* imagePath;
};

TEST(CheckResponse, StatusAndErrorBodies)
{
    // The description is written as UTF-8 bytes while the 500 row expects UTF-16 text, so that row
    // covers the conversion too.
    const std::string statusData =
        "<HttpStatusData><Description>\xEC\x9E\xA0\xEC\x8B\x9C \xED\x9B\x84</Description>"
        "<HttpStatusCode>500</HttpStatusCode></HttpStatusData>";
    const std::string spam =
        "<HttpSpamData><Code>B17</Code><ImagePath>http://p.example.test:8080/c.jpg</ImagePath>"
        "<ReturnType>0</ReturnType></HttpSpamData>";
    // The same status body is ignored under 200 and read under 500. A body with the outer element
    // and a description but no status code counts as plain text, so its description stays empty.
    const CheckCase cases[] = {
        {"200", AnswerText(200, "<data/>...."), 0, 200, u"", u"", u""},
        {"200 with an error body reads nothing", AnswerText(200, statusData), 0, 200, u"", u"", u""},
        {"204", "HTTP/1.1 204 No Content\r\n\r\n", 1, 204, u"", u"", u""},
        {"401 login refusal", AnswerText(401, "", "UNAUTHORIZED-REASON: INVALID_ID_PW\r\n"), 1, 401, u"", u"",
         u""},
        {"500 status data", AnswerText(500, statusData), 1, 500, u"잠시 후", u"", u""},
        {"404 spam data", AnswerText(404, spam), 1, 404, u"", u"B17", u"http://p.example.test:8080/c.jpg"},
        {"500 plain text", AnswerText(500, "Internal error, try later"), 1, 500, u"", u"", u""},
        {"three names needed",
         AnswerText(500, "<HttpStatusData><Description>x</Description></HttpStatusData>"), 1, 500, u"", u"",
         u""},
        {"names are case-sensitive",
         AnswerText(500, "<httpstatusdata><description>x</description><httpstatuscode>1</httpstatuscode>"
                         "</httpstatusdata>"),
         1, 500, u"", u"", u""},
    };
    for (const auto& item : cases) {
        // A new request for each row, so error details of one row cannot reach the next. Until an
        // answer is checked the status is kStatusNoAnswer.
        CMainIdRequest request;
        EXPECT_EQ(CApiRequest::kStatusNoAnswer, request.GetStatus());
        const CHttpResponse response = ParseAnswer(item.raw);
        // Has to run before the getters below, since it is what fills them.
        EXPECT_EQ(item.result, request.CheckResponse(response)) << item.name;
        EXPECT_EQ(item.status, request.GetStatus()) << item.name;
        EXPECT_EQ(CString(item.description), request.GetErrorInfo().Description) << item.name;
        EXPECT_EQ(CString(item.code), request.GetErrorInfo().Code) << item.name;
        EXPECT_EQ(CString(item.imagePath), request.GetErrorInfo().ImagePath) << item.name;
    }
}

TEST(CheckResponse, NoStaleErrorInformation)
{
    // One object goes through the whole sequence, because stale details can show up only on a
    // reused request.
    CMainIdRequest request;
    request.CheckResponse(
        ParseAnswer(AnswerText(403, "<HttpSpamData><Code>B1</Code><ImagePath>i.jpg</ImagePath>"
                                    "</HttpSpamData>")));
    // Proves that there is something to clear; otherwise the empty checks further down would pass
    // for no reason.
    ASSERT_EQ(CString(u"B1"), request.GetErrorInfo().Code);
    // A later plain failure must not look like a block.
    EXPECT_EQ(1, request.CheckResponse(ParseAnswer(AnswerText(503, "busy"))));
    EXPECT_EQ(503, request.GetStatus());
    EXPECT_TRUE(request.GetErrorInfo().Code.IsEmpty());
    EXPECT_TRUE(request.GetErrorInfo().ImagePath.IsEmpty());

    // Stores a block code again, this time to see that a successful answer clears it as well.
    request.CheckResponse(
        ParseAnswer(AnswerText(403, "<HttpSpamData><Code>B1</Code><ImagePath>i.jpg</ImagePath>"
                                    "</HttpSpamData>")));
    EXPECT_EQ(0, request.CheckResponse(ParseAnswer(AnswerText(200, "<data/>"))));
    EXPECT_TRUE(request.GetErrorInfo().Code.IsEmpty());

    // The copy of a request carries its error information.
    request.CheckResponse(
        ParseAnswer(AnswerText(403, "<HttpSpamData><Code>B2</Code><ImagePath>j.jpg</ImagePath>"
                                    "</HttpSpamData>")));
    // Copied after the failure, so both the error details and the status have to come across.
    CMainIdRequest copy(request);
    EXPECT_EQ(CString(u"B2"), copy.GetErrorInfo().Code);
    EXPECT_EQ(403, copy.GetStatus());
}

TEST(LoginResponse, TokensReasonAndResult)
{
    CLoginRequest login;
    EXPECT_EQ(0, login.OnResponse(nullptr));

    // The number 77 is in a header and in the body: the tokens hold it as text, the login record
    // as an integer.
    CHttpResponse ok =
        ParseAnswer(AnswerText(200,
                               "<loginstat><userid>member01</userid><cmn>77</cmn><name>Kim</name>"
                               "</loginstat>",
                               "AUTH-ORIVO: KEY-1\r\nCMN-ORIVO: 77\r\n"));
    EXPECT_EQ(1, login.OnResponse(&ok));
    EXPECT_EQ(CString(u"KEY-1"), login.GetTokens().auth_orivo);
    EXPECT_EQ(CString(u"77"), login.GetTokens().cmn_orivo);
    EXPECT_EQ(CString(u"member01"), login.GetLogin().userid);
    EXPECT_EQ(77, login.GetLogin().cmn);

    const char* reasons[] = {"INVALID_ID_PW", "BOMIL"};
    for (const char* reason : reasons) {
        CHttpResponse refused =
            ParseAnswer(AnswerText(401, "", std::string("UNAUTHORIZED-REASON: ") + reason + "\r\n"));
        // Returns 1 for a refusal as it did for the accepted login, so callers need the status to
        // tell them apart. On the first pass the object still holds KEY-1, which the refusal must
        // drop.
        EXPECT_EQ(1, login.OnResponse(&refused));
        EXPECT_EQ(401, login.GetStatus());
        EXPECT_TRUE(login.GetTokens().auth_orivo.IsEmpty());
        EXPECT_EQ(CString(reason), login.GetReasonRecord().reason);
    }
    // Another refusal keeps the reason as it was; no header gives an empty reason on a 401.
    CHttpResponse bad = ParseAnswer(AnswerText(400, "", "UNAUTHORIZED-REASON: OTHER\r\n"));
    // BOMIL is left from the last pass of the loop. A 400 does not replace it, although this
    // answer has the reason header.
    login.OnResponse(&bad);
    EXPECT_EQ(CString(u"BOMIL"), login.GetReasonRecord().reason);
    CHttpResponse bare = ParseAnswer(AnswerText(401, ""));
    login.OnResponse(&bare);
    EXPECT_TRUE(login.GetReasonRecord().reason.IsEmpty());
}

TEST(ApiRequest, NewRequestAndUserAgent)
{
    CMainIdRequest request;
    // Plain numbers instead of the constants pin the values themselves, here and for -999 and
    // cache mode 2.
    EXPECT_EQ(-1000, request.GetStatus());
    EXPECT_EQ(0, request.GetRequestId());
    request.SetStatus(CApiRequest::kStatusNoConnection);
    EXPECT_EQ(-999, request.GetStatus());
    EXPECT_EQ(CString(u"windowsmobile||homyard||480x800"), request.GetUserAgent());
    // The setter returns the request itself, which lets calls be chained.
    EXPECT_EQ(&request, &request.SetCacheMode(CApiRequest::kCacheNever));
    EXPECT_EQ(2, request.GetCacheMode());
    request.SetAuthToken(nullptr);
    EXPECT_TRUE(request.GetAuthToken().IsEmpty());
    request.SetMyId(u"me");
    EXPECT_EQ(CString(u"me"), request.GetMyId());
}

// The size is asked of the display itself, as a device context of it reports it.
TEST(ApiRequest, TheScreenSizeIsTheDisplays)
{
    const CDC display(CreateDCW(u"DISPLAY", nullptr, nullptr, nullptr));
    // Stops the test here, as the capabilities read from a null context would say nothing about
    // the display.
    ASSERT_NE(nullptr, static_cast<HDC>(display));
    const ScreenSize screen = GetScreenSize();
    EXPECT_EQ(GetDeviceCaps(display, HORZRES), screen.width);
    EXPECT_EQ(GetDeviceCaps(display, VERTRES), screen.height);
}

} // namespace
