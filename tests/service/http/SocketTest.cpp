/*
 * Runs CSocket over real loopback connections: a listener takes a port chosen by the system, a
 * client connects to it, and a third socket receives the accepted connection. Bytes leave through
 * QueueBytes or SendText and arrive through SelectReadable, IsReadable and ReceiveChunk, in that
 * order. The tests fix the results for missing handles, closed peers, a receive limit and queued
 * bytes. Winsock must be up for all of this, so the fixture starts it around each test.
 */
#include "service/http/Socket.h"
#include "platform/Winsock.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sockets declared in a test body are destroyed before TearDown runs, so they close while Winsock
// is still up.
class SocketFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WSADATA data;
        ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
    }
    void TearDown() override { WSACleanup(); }

    // A listening socket on a free loopback port; returns the port.
    static int ListenOnLoopback(CSocket& listener)
    {
        EXPECT_TRUE(listener.Create());
        EXPECT_TRUE(listener.Bind(0));
        // The backlog lets Connect finish before Accept is called, which the tests need because
        // both ends run on one thread.
        EXPECT_TRUE(listener.Listen(4));
        sockaddr_in local{};
        int length = sizeof(local);
        // Bind(0) leaves the port to the system, so it has to be read back from the bound socket.
        // It comes in network byte order, hence ntohs.
        getsockname(listener.GetHandle(), reinterpret_cast<sockaddr*>(&local), &length);
        return ntohs(local.sin_port);
    }

    static std::string Received(CSocket& socket)
    {
        return std::string(reinterpret_cast<const char*>(socket.GetReceiveBufferData()),
                           static_cast<std::size_t>(socket.GetReceiveBufferLength()));
    }
};

TEST_F(SocketFixture, ModesAfterCreate)
{
    CSocket blocking;
    EXPECT_EQ(INVALID_SOCKET, blocking.GetHandle());
    // 2000 is the value before Create; creating the handle in the default blocking mode turns it
    // into -1.
    EXPECT_EQ(2000, blocking.GetTimeout());
    ASSERT_TRUE(blocking.Create());
    // A blocking handle waits without its own limit.
    EXPECT_EQ(-1, blocking.GetTimeout());
    EXPECT_FALSE(blocking.Connect(nullptr, 80, 0));
    EXPECT_FALSE(blocking.Connect(u"", 80, 0));

    CSocket open;
    // Set before Create, so the timeout of 2000 is kept.
    open.SetNonBlocking(true);
    ASSERT_TRUE(open.Create());
    EXPECT_EQ(2000, open.GetTimeout());

    CSocket none;
    EXPECT_EQ(-1, none.ReceiveChunk());
    EXPECT_FALSE(none.SelectReadable(10));
    EXPECT_EQ(0, none.QueueBytes(reinterpret_cast<const BYTE*>("x"), 1));
    // The host is valid here, so the missing handle alone makes this fail.
    EXPECT_FALSE(none.Connect(u"127.0.0.1", 80, 0));
}

TEST_F(SocketFixture, AcceptConnectSendAndReceive)
{
    CSocket listener;
    const int port = ListenOnLoopback(listener);
    CSocket client;
    ASSERT_TRUE(client.Create());
    ASSERT_TRUE(client.Connect(u"127.0.0.1", port, 1000));
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(CString(u"127.0.0.1"), client.GetPeer());
    EXPECT_FALSE(client.Connect(u"127.0.0.1", port, 1000)) << "already connected";

    CSocket served;
    ASSERT_TRUE(listener.Accept(served));
    EXPECT_TRUE(served.IsConnected());
    EXPECT_EQ(CString(u"127.0.0.1"), served.GetPeer());

    // Text goes out in the ANSI page.
    EXPECT_EQ(6, client.SendText(u"홈뜰ab"));
    served.SelectReadable(2000);
    ASSERT_TRUE(served.IsReadable());
    // Two Korean characters of two bytes each and two ASCII letters make 6 bytes.
    EXPECT_EQ(6, served.ReceiveChunk());
    EXPECT_EQ("\xC8\xA8\xB6\xE3"
              "ab",
              Received(served));

    // Nothing more within the wait: not readable.
    served.SelectReadable(20);
    EXPECT_FALSE(served.IsReadable());

    // The peer closes: the blocking receive fails and the socket counts as unconnected.
    client.Close();
    EXPECT_EQ(INVALID_SOCKET, client.GetHandle());
    served.SelectReadable(2000);
    // A closed connection also counts as readable, so only ReceiveChunk tells it apart from
    // waiting data.
    EXPECT_TRUE(served.IsReadable());
    EXPECT_EQ(-1, served.ReceiveChunk());
    EXPECT_FALSE(served.IsConnected());
}

TEST_F(SocketFixture, ReceiveStopsAtTheLimit)
{
    CScriptedServer server;
    server.SetScript({ServerStep::Bytes(std::string(3000, 'z')), ServerStep::Silence()});
    CSocket client;
    client.SetReceiveLimit(2048);
    ASSERT_TRUE(client.Create());
    ASSERT_TRUE(client.Connect(u"127.0.0.1", server.GetPort(), 1000));
    ASSERT_EQ(4, client.QueueBytes(reinterpret_cast<const BYTE*>("\r\n\r\n"), 4));
    int total = 0;
    int result = 0;
    // 3000 bytes are sent against a limit of 2048, so a failure must end the loop before total
    // reaches 3000; otherwise result is not -1 below.
    while (total < 3000) {
        client.SelectReadable(2000);
        ASSERT_TRUE(client.IsReadable());
        result = client.ReceiveChunk();
        if (result < 0) {
            break;
        }
        total += result;
    }
    EXPECT_EQ(-1, result);
    EXPECT_LE(client.GetReceiveBufferLength(), 2048);
    client.Close();
    server.Stop();
}

TEST_F(SocketFixture, BorrowedHandleStaysOpen)
{
    CSocket listener;
    const int port = ListenOnLoopback(listener);
    CSocket client;
    ASSERT_TRUE(client.Create());
    ASSERT_TRUE(client.Connect(u"127.0.0.1", port, 1000));
    CSocket served;
    ASSERT_TRUE(listener.Accept(served));

    CSocket view;
    view.Attach(client.GetHandle());
    EXPECT_TRUE(view.IsConnected());
    // The expected port is the listener's, the remote end of the client handle, not the client's
    // own local port.
    EXPECT_EQ(port, view.GetPort());
    // Detach has to come before Close, so that the view no longer holds the client's handle when
    // it closes.
    view.Detach();
    view.Close();
    // Closing the borrowed view left the handle working.
    EXPECT_EQ(2, client.QueueBytes(reinterpret_cast<const BYTE*>("ok"), 2));
    served.SelectReadable(2000);
    ASSERT_TRUE(served.IsReadable());
    EXPECT_EQ(2, served.ReceiveChunk());
}

TEST_F(SocketFixture, QueueWithoutAutoFlushSendsOnFlush)
{
    CSocket listener;
    const int port = ListenOnLoopback(listener);
    CSocket client;
    ASSERT_TRUE(client.Create());
    ASSERT_TRUE(client.Connect(u"127.0.0.1", port, 1000));
    CSocket served;
    ASSERT_TRUE(listener.Accept(served));
    client.SetAutoFlush(false);
    // With auto flush off the result is 0 although 3 bytes were taken; they wait in the send
    // buffer until Flush returns 3.
    EXPECT_EQ(0, client.QueueBytes(reinterpret_cast<const BYTE*>("abc"), 3));
    EXPECT_EQ(3, client.GetSendBuffer().GetLength());
    EXPECT_EQ(3, client.Flush());
    EXPECT_EQ(0, client.GetSendBuffer().GetLength());
    EXPECT_EQ(0, client.Flush());
    served.SelectReadable(2000);
    ASSERT_TRUE(served.IsReadable());
    EXPECT_EQ(3, served.ReceiveChunk());
    EXPECT_EQ("abc", Received(served));
}

} // namespace
