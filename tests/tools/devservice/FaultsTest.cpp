// Faults on request: refusals, empty answers, late and cut answers, each for the calls it
// names and as many times as it says; and a stop that does not wait for a late answer.
#include "DevServiceFixture.h"

#include "service/api/HomeMainRequest.h"
#include "service/api/IntroRequest.h"
#include "support/Patience.h"
#include "support/Printers.h"

#include <chrono>
#include <future>
#include <thread>

namespace {

// The lines of the admin status that begin with the prefix, each with its line feed.
std::string StatusLines(const std::string& status, const std::string& prefix)
{
    std::string lines;
    std::size_t at = 0;
    while (at < status.size()) {
        const std::size_t end = status.find('\n', at);
        const std::string line =
            status.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
        if (line.rfind(prefix, 0) == 0) {
            lines += line;
        }
        at = end == std::string::npos ? status.size() : end + 1;
    }
    return lines;
}

class FaultsThreads : public CTwoMembersFixture
{
protected:
    bool AddFault(const char16_t* form)
    {
        std::string text;
        return Admin(u"POST", u"__admin/fault", form, text) == 200;
    }

    // The status of the home page call, or 0 when no answer was read within the time.
    int AskHome(const CString& key, int milliseconds = kPatienceMilliseconds)
    {
        CHomeMainRequest home;
        home.SetAuthToken(key.GetString());
        home.SetOwnerId(u"minji");
        if (!Send(home, milliseconds)) {
            return 0;
        }
        m_lastError = home.GetErrorInfo();
        return home.GetStatus();
    }

    int AskIntro(const CString& key)
    {
        CIntroRequest intro;
        intro.SetAuthToken(key.GetString());
        return StatusOf(intro);
    }

    CApiErrorInfo m_lastError;
};

TEST_F(FaultsThreads, EachFaultChangesTheCallsItNames)
{
    const struct
    {
        const char16_t* form;
        int home;      // the home page call's status (0: no answer)
        int intro;     // the start summary's status
        int homeAfter; // the home page call once more
    } cases[] = {
        {u"kind=refuse&path=hmyd.svc/", 503, 200, 503},
        {u"kind=refuse&path=hmyd.svc/&status=500&count=1", 500, 200, 200},
        {u"kind=nocontent&path=hmyd.svc/minji/main&count=1", 204, 200, 200},
        {u"kind=nocontent&path=vidiziv.azi/", 200, 204, 200},
        {u"kind=cut&path=hmyd.svc/&count=1", 0, 200, 200},
        {u"kind=refuse&method=POST", 200, 200, 200},
        {u"kind=refuse&member=junho", 200, 200, 200},
        {u"kind=refuse&member=minji&count=2", 503, 503, 200},
        {u"kind=late&delay=100&count=1", 200, 200, 200},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(ToUtf8(item.form));
        std::string text;
        ASSERT_EQ(200, Admin(u"POST", u"__admin/clear", nullptr, text));
        ASSERT_TRUE(AddFault(item.form));
        EXPECT_EQ(item.home, AskHome(m_minji));
        EXPECT_EQ(item.intro, AskIntro(m_minji));
        EXPECT_EQ(item.homeAfter, AskHome(m_minji));
    }
}

TEST_F(FaultsThreads, ARefusalCarriesItsStatusDescriptionAndReason)
{
    ASSERT_TRUE(
        AddFault(u"kind=refuse&path=hmyd.svc/&status=409&description=%EC%A0%90%EA%B2%80%20%EC%A4%91"));
    EXPECT_EQ(409, AskHome(m_minji));
    EXPECT_EQ(CString(u"점검 중"), m_lastError.Description);
    EXPECT_EQ(CString(u"409"), m_lastError.HttpStatusCode);
    EXPECT_TRUE(m_lastError.Code.IsEmpty());

    ASSERT_TRUE(AddFault(u"kind=refuse&path=login.svc/&status=401&reason=BOMIL"));
    CLoginRequest login;
    login.SetCredentials(u"minji@orivo.test", u"minji1234");
    ASSERT_TRUE(Send(login));
    EXPECT_EQ(401, login.GetStatus());
    EXPECT_EQ(CString(u"BOMIL"), login.GetReasonRecord().reason);
    EXPECT_TRUE(login.GetTokens().auth_orivo.IsEmpty());

    // A bare answer: the status without the error document, so without description.
    std::string text;
    ASSERT_EQ(200, Admin(u"POST", u"__admin/clear", nullptr, text));
    ASSERT_TRUE(AddFault(u"kind=bare&path=hmyd.svc/&status=503&count=1"));
    EXPECT_EQ(503, AskHome(m_minji));
    EXPECT_TRUE(m_lastError.Description.IsEmpty());
    EXPECT_TRUE(m_lastError.HttpStatusCode.IsEmpty());
    EXPECT_EQ(200, AskHome(m_minji));
}

TEST_F(FaultsThreads, ALateAnswerOutlastsTheClientsWait)
{
    ASSERT_TRUE(AddFault(u"kind=late&delay=600000&path=hmyd.svc/&count=1"));
    EXPECT_EQ(0, AskHome(m_minji, 300));
    EXPECT_EQ(200, AskHome(m_minji));
}

TEST_F(FaultsThreads, FaultFormsThatDoNotReadAreRefusedAndTheOthersListed)
{
    const char16_t* const bad[] = {u"",
                                   u"path=hmyd.svc/",
                                   u"kind=slow",
                                   u"kind=refuse&status=99",
                                   u"kind=late&delay=-1",
                                   u"kind=refuse&count=0",
                                   u"kind=refuse&method=PUT",
                                   u"kind=refuse&colour=red"};
    for (const char16_t* form : bad) {
        SCOPED_TRACE(ToUtf8(form));
        std::string text;
        EXPECT_EQ(400, Admin(u"POST", u"__admin/fault", form, text));
    }
    ASSERT_TRUE(AddFault(u"kind=late&path=blog.svc/&delay=2500"));
    std::string status;
    ASSERT_EQ(200, Admin(u"GET", u"__admin/status", nullptr, status));
    EXPECT_EQ("fault kind=late&path=blog.svc/&delay=2500\n", StatusLines(status, "fault "));
    // The sample data's blocked member is listed after the faults.
    EXPECT_EQ(0U, StatusLines(status, "blocked ").rfind("blocked eunbi SP", 0));
}

TEST_F(FaultsThreads, FaultsGivenAtStartAreInForce)
{
    StopServer();
    devservice::ServiceOptions options = GetOptions();
    options.faults = {"kind=nocontent&path=vidiziv.azi/intro"};
    m_server = std::make_unique<devservice::CServiceServer>(options);
    std::string error;
    ASSERT_TRUE(m_server->Start(error)) << error;
    platform::ClearHostRoutes();
    ASSERT_TRUE(platform::SetHostRoute("api.orivo.test", "127.0.0.1:" + std::to_string(m_server->GetPort())));
    EXPECT_EQ(204, AskIntro(m_minji));
    EXPECT_EQ(200, AskHome(m_minji));

    options.faults = {"kind=sometimes"};
    devservice::CServiceServer refused(options);
    EXPECT_FALSE(refused.Start(error));
    EXPECT_NE(std::string::npos, error.find("kind"));
}

// The late fault is taken and its answer held; ends when the held answer is.
class LateAnswerThreads : public FaultsThreads
{
protected:
    std::future<int> AskHomeHeld()
    {
        EXPECT_TRUE(AddFault(u"kind=late&delay=600000&path=hmyd.svc/&count=1"));
        std::future<int> late = std::async(std::launch::async, [this] { return AskHome(m_minji, 600000); });
        // The fault leaves the list when the request takes it; the answer then waits.
        EXPECT_TRUE(WaitUntil([this] { return m_server->GetHeldAnswerCount() == 1; }));
        return late;
    }
};

TEST_F(LateAnswerThreads, StopEndsALateAnswerAtOnce)
{
    std::future<int> late = AskHomeHeld();
    StopServer();
    // The waiting answer ends with the service's "unavailable" answer, not after its delay.
    EXPECT_EQ(503, late.get());
}

TEST_F(LateAnswerThreads, ReleasingTheHeldAnswersEndsThemAndTheServiceGoesOn)
{
    const std::size_t takenBefore = m_server->GetFaults().GetTakenCount();
    std::future<int> late = AskHomeHeld();
    m_server->ReleaseHeldAnswers();
    EXPECT_EQ(503, late.get());
    EXPECT_EQ(0, m_server->GetHeldAnswerCount());
    EXPECT_EQ(takenBefore + 1, m_server->GetFaults().GetTakenCount());
    // Only the answers held at the time were let go: the next call is answered as usual.
    EXPECT_EQ(200, AskHome(m_minji));
}

} // namespace
