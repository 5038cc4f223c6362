// A request that the server takes slowly or not at all, on the manual clock: each wait for room to
// send lasts at most the read time-out, counted again from every progress, and the whole send no
// longer than the exchange's time limit; a send that keeps moving goes on past the read time-out.
#include "MeteredReader.h"
#include "platform/NetCancel.h"
#include "platform/Winsock.h"
#include "service/http/HttpClient.h"
#include "support/ManualClock.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

constexpr int kReadTimeOut = 10000;
// Each piece the server takes in one go: more than the kernel can hold between the client and
// the server (the client's send buffer grows to 4 MB at most, the server's receive buffer is
// small), so that the client must have sent again since the piece before. A wait for room that
// began before the last piece was taken has then ended before the next one is.
constexpr std::size_t kPiece = 6 * 1024 * 1024;

class HttpClientSendThreads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WSADATA data;
        ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
    }

    void TearDown() override
    {
        // A test that failed half-way must not leave the worker waiting on a standing clock.
        m_cancel.Cancel();
        if (m_worker.joinable()) {
            m_worker.join();
        }
        WSACleanup();
    }

    // Starts on a worker the exchange of a POST whose body has the length given.
    void StartSending(std::size_t bodyLength, int milliseconds, int answerTimeLimit)
    {
        m_request.SetMethod(HTTP_POST);
        m_request.SetHost(u"127.0.0.1");
        m_request.SetPort(m_reader.GetPort());
        m_request.SetPath(u"upload");
        const std::vector<BYTE> body(bodyLength, 'p');
        ASSERT_EQ(static_cast<int>(bodyLength),
                  m_request.SetBodyBytes(body.data(), static_cast<int>(body.size())));
        m_outcome = m_done.get_future();
        m_worker = std::thread([this, milliseconds, answerTimeLimit] {
            platform::AttachNetCancel(&m_cancel);
            CHttpClient client;
            client.SetAnswerTimeLimit(answerTimeLimit);
            CHttpResponse response;
            client.OpenSocket();
            const bool done = client.Execute(m_request, response, milliseconds);
            m_status = response.GetStatusCode();
            client.CloseSocket();
            platform::AttachNetCancel(nullptr);
            m_done.set_value(done);
        });
    }

    bool HasEnded(std::chrono::milliseconds realWait = std::chrono::milliseconds(0))
    {
        return m_outcome.wait_for(realWait) == std::future_status::ready;
    }

    // Waits until the exchange has ended or waits on the clock; true when it waits.
    bool AwaitClockWait()
    {
        EXPECT_TRUE(WaitUntil([this] { return HasEnded() || platform::GetClockListenerCount() >= 1; }));
        return !HasEnded();
    }

    // The clock moves on by the step each time the server has taken a piece and the client waits
    // again; false when the exchange ended or a piece did not come.
    bool TakePiecesAdvancingBy(int pieces, DWORD step)
    {
        for (int i = 0; i < pieces; ++i) {
            if (!m_reader.Take(kPiece) || !AwaitClockWait()) {
                return false;
            }
            m_clock.Advance(step);
            m_advanced += step;
        }
        return true;
    }

    CManualClock m_clock;
    CMeteredReader m_reader;
    CHttpRequest m_request;
    platform::CNetCancel m_cancel;
    std::promise<bool> m_done;
    std::future<bool> m_outcome;
    std::atomic<int> m_status{-1};
    std::thread m_worker;
    DWORD m_advanced = 0;
};

// The upload host takes the head and a little of the body, then nothing more: the send ends once
// the clock has passed the read time-out without progress, long before the exchange's limit.
TEST_F(HttpClientSendThreads, ASendTheServerTakesNoMoreOfEndsAtTheReadTimeOut)
{
    constexpr int kTimeLimit = 100 * kReadTimeOut;
    StartSending(3 * kPiece, kReadTimeOut, kTimeLimit);
    ASSERT_TRUE(m_reader.Take(4096));
    ASSERT_TRUE(AwaitClockWait());
    // No wait for room can have lasted the read time-out yet.
    m_clock.Advance(kReadTimeOut - 1);
    EXPECT_FALSE(HasEnded(std::chrono::milliseconds(100)));
    // A read time-out more: the wait then under way has lasted it. (Should the connection have
    // taken a little more while the client filled it, the wait after that runs out a step later.)
    DWORD advanced = kReadTimeOut - 1;
    while (!HasEnded() && advanced < static_cast<DWORD>(kTimeLimit)) {
        m_clock.Advance(kReadTimeOut);
        advanced += kReadTimeOut;
        HasEnded(std::chrono::seconds(1));
    }
    ASSERT_TRUE(HasEnded());
    EXPECT_FALSE(m_outcome.get());
    EXPECT_EQ(0, m_status.load());
    EXPECT_LT(advanced, static_cast<DWORD>(kTimeLimit));
}

// A server that takes a large piece now and then, never making the client wait a whole read
// time-out for room: the upload goes on over more clock than the read time-out and is answered.
TEST_F(HttpClientSendThreads, ASlowButMovingSendGoesOnPastTheReadTimeOut)
{
    StartSending(3 * kPiece + 1024 * 1024, kReadTimeOut, CHttpClient::kDefaultAnswerTimeLimit);
    // A wait spans two steps at most: 8 seconds, short of the read time-out.
    ASSERT_TRUE(TakePiecesAdvancingBy(3, 4000));
    ASSERT_GT(m_advanced, static_cast<DWORD>(kReadTimeOut));
    ASSERT_TRUE(m_reader.TakeRestAndAnswer());
    ASSERT_TRUE(HasEnded(kPatience));
    EXPECT_TRUE(m_outcome.get());
    EXPECT_EQ(200, m_status.load());
}

// Moving or not, the send counts against the exchange's time limit, which runs from its start.
TEST_F(HttpClientSendThreads, ASendStillMovingAtTheExchangesTimeLimitEndsThere)
{
    StartSending(4 * kPiece, 9000, 10000);
    ASSERT_TRUE(TakePiecesAdvancingBy(2, 4000));
    EXPECT_FALSE(HasEnded(std::chrono::milliseconds(100)));
    // The third piece taken, the clock passes the limit while the client waits for room again.
    ASSERT_TRUE(m_reader.Take(kPiece));
    m_clock.Advance(4000);
    ASSERT_TRUE(HasEnded(kPatience));
    EXPECT_FALSE(m_outcome.get());
    EXPECT_EQ(0, m_status.load());
}

// A cancel ends a send that waits for room at once, whatever the clock.
TEST_F(HttpClientSendThreads, CancelEndsAStalledSend)
{
    StartSending(3 * kPiece, kReadTimeOut, CHttpClient::kDefaultAnswerTimeLimit);
    ASSERT_TRUE(m_reader.Take(4096));
    ASSERT_TRUE(AwaitClockWait());
    m_cancel.Cancel();
    ASSERT_TRUE(HasEnded(kPatience));
    EXPECT_FALSE(m_outcome.get());
}

} // namespace
