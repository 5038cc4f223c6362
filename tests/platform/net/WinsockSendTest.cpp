// Sending to a peer that reads nothing, as Winsock offers it to a program that must not wait
// without limit: a non-blocking send takes what the connection holds and then fails with
// WSAEWOULDBLOCK; select for writability ends once the platform clock has passed its time-out, or
// as soon as the peer has read enough to make room.
#include "platform/Winsock.h"
#include "support/ManualClock.h"
#include "support/Patience.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <vector>

namespace {

class WinsockSendThreads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WSADATA data;
        ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = inet_addr("127.0.0.1");
        ASSERT_EQ(0, bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
        ASSERT_EQ(0, listen(m_listener, 1));
        int length = sizeof(address);
        ASSERT_EQ(0, getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length));
        m_client = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_EQ(0, connect(m_client, reinterpret_cast<const sockaddr*>(&address), sizeof(address)));
        m_served = accept(m_listener, nullptr, nullptr);
        ASSERT_NE(INVALID_SOCKET, m_served);
    }

    void TearDown() override
    {
        closesocket(m_served);
        closesocket(m_client);
        closesocket(m_listener);
        WSACleanup();
    }

    // select for the client's writability with the time-out, on a thread of its own.
    std::future<int> SelectWritable(LONG seconds)
    {
        return std::async(std::launch::async, [this, seconds] {
            fd_set writeSet;
            FD_ZERO(&writeSet);
            FD_SET(m_client, &writeSet);
            const timeval wait{seconds, 0};
            return select(0, nullptr, &writeSet, nullptr, &wait);
        });
    }

    SOCKET m_listener = INVALID_SOCKET;
    SOCKET m_client = INVALID_SOCKET;
    SOCKET m_served = INVALID_SOCKET;
};

TEST_F(WinsockSendThreads, ANonBlockingSendFillsTheConnectionAndSelectWaitsOnTheClockForRoom)
{
    CManualClock clock;
    u_long on = 1;
    ASSERT_EQ(0, ioctlsocket(m_client, FIONBIO, &on));
    const std::vector<char> block(64 * 1024, 'x');
    long long taken = 0;
    int sent = 0;
    while ((sent = send(m_client, block.data(), static_cast<int>(block.size()), 0)) > 0) {
        taken += sent;
        ASSERT_LT(taken, 1LL << 30) << "the connection never filled";
    }
    EXPECT_EQ(SOCKET_ERROR, sent);
    EXPECT_EQ(WSAEWOULDBLOCK, WSAGetLastError());

    std::future<int> noRoom = SelectWritable(10);
    ASSERT_TRUE(CManualClock::AwaitListeners(1));
    clock.Advance(9999);
    EXPECT_EQ(std::future_status::timeout, noRoom.wait_for(std::chrono::milliseconds(100)));
    clock.Advance(1);
    EXPECT_EQ(0, noRoom.get());

    // The peer reads: room comes while the clock stands still.
    std::future<int> room = SelectWritable(10);
    std::vector<char> bytes(1024 * 1024);
    long long read = 0;
    while (room.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && read < taken) {
        const int received = recv(m_served, bytes.data(), static_cast<int>(bytes.size()), 0);
        ASSERT_GT(received, 0);
        read += received;
    }
    EXPECT_EQ(1, room.get());
    EXPECT_GT(send(m_client, block.data(), static_cast<int>(block.size()), 0), 0);
}

} // namespace
