/*
 * Drives the Winsock layer over loopback connections: start-up and byte order, name lookup through
 * host routes, select, non-blocking mode, error codes and cancelling. The fixture pairs WSAStartup
 * with WSACleanup and clears the routes around each test, while the plain Winsock tests do their
 * own start-up or go without. A CScriptedServer plays the peer, except where a test listens for
 * itself. Calls that could block for good run on a worker thread with a CNetCancel attached there,
 * and the main thread raises the cancel and joins before it reads the results.
 */
#include "platform/Winsock.h"
#include "platform/HostRoutes.h"
#include "platform/NetCancel.h"
#include "support/Patience.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

namespace {

class WinsockFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WSADATA data;
        ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
        // Routes are kept outside the fixture, so one left behind would redirect names in a later
        // test.
        platform::ClearHostRoutes();
    }

    void TearDown() override
    {
        platform::ClearHostRoutes();
        WSACleanup();
    }

    // The address is expected in network order, as inet_addr and a host entry give it, but the
    // port in host order, since it is converted here.
    static sockaddr_in Address(unsigned long networkAddress, int port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = networkAddress;
        address.sin_port = htons(static_cast<u_short>(port));
        return address;
    }

    // Hands back the bare result of connect, so that the caller can ask WSAGetLastError for the
    // reason straight afterwards.
    static int Connect(SOCKET socket, unsigned long networkAddress, int port)
    {
        const sockaddr_in address = Address(networkAddress, port);
        return connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    }

    // Reads until recv gives 0 or an error, so on a blocking socket it returns only after the peer
    // has closed or the connection has failed. Both ends look the same to the caller, who gets the
    // bytes received so far.
    static std::string ReceiveAll(SOCKET socket)
    {
        std::string bytes;
        char chunk[512];
        int received = 0;
        while ((received = recv(socket, chunk, sizeof(chunk), 0)) > 0) {
            bytes.append(chunk, static_cast<std::size_t>(received));
        }
        return bytes;
    }

    // Made with the fixture object, hence before SetUp calls WSAStartup, and destroyed after
    // TearDown.
    CScriptedServer m_server;
};

TEST(Winsock, StartupVersionsAndByteOrder)
{
    WSADATA data;
    // The refused version does not count as a start-up: the two cleanups below match the two
    // successful calls only.
    EXPECT_EQ(WSAVERNOTSUPPORTED, WSAStartup(MAKEWORD(0, 1), &data));
    ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
    EXPECT_EQ(MAKEWORD(2, 2), data.wVersion);
    EXPECT_EQ(2, LOBYTE(data.wVersion));
    EXPECT_EQ(2, HIBYTE(data.wVersion));
    // A second start-up may ask for another version and is told that one, although 2.2 was granted
    // before.
    ASSERT_EQ(0, WSAStartup(MAKEWORD(1, 1), &data));
    EXPECT_EQ(MAKEWORD(1, 1), data.wVersion);
    EXPECT_EQ(0, WSACleanup());
    EXPECT_EQ(0, WSACleanup());

    // The literal results hold for a little-endian machine: 0x1234 has its bytes swapped and
    // becomes 0x3412.
    EXPECT_EQ(0x3412, htons(0x1234));
    EXPECT_EQ(0x1234, ntohs(htons(0x1234)));
    EXPECT_EQ(0x78563412u, htonl(0x12345678u));
    EXPECT_EQ(htonl(0x7F000001u), inet_addr("127.0.0.1"));
    EXPECT_EQ(htonl(0x0A010203u), inet_addr("10.1.2.3"));
    // Only four decimal parts up to 255 pass. The list breaks this with a part too large, too few
    // or too many parts, letters, a leading space and a missing part.
    const char* bad[] = {"256.1.1.1",        "1.2.3", "1.2.3.4.5", "a.b.c.d",
                         "svc.example.test", "",      " 1.2.3.4",  "1..2.3"};
    for (const char* text : bad) {
        EXPECT_EQ(INADDR_NONE, inet_addr(text)) << text;
    }
    in_addr address;
    address.s_addr = inet_addr("192.168.0.7");
    EXPECT_STREQ("192.168.0.7", inet_ntoa(address));
}

TEST(Winsock, NothingWithoutStartup)
{
    // This is a plain TEST because the fixture would already have started Winsock. It also relies
    // on earlier tests in the same process having balanced their start-ups with cleanups.
    EXPECT_EQ(INVALID_SOCKET, socket(AF_INET, SOCK_STREAM, 0));
    EXPECT_EQ(WSANOTINITIALISED, WSAGetLastError());
    EXPECT_EQ(SOCKET_ERROR, WSACleanup());
}

TEST_F(WinsockFixture, RoutedNameReachesTheServerOnItsPort)
{
    m_server.SetAnswer("HTTP/1.1 200 OK\r\n\r\n");
    // The route is set in mixed case and looked up in lower case, so names match without regard to
    // case. It names no port, and the connect on port 80 below follows it.
    ASSERT_TRUE(
        platform::SetHostRoute("Svc.Example.Test", "127.0.0.1:" + std::to_string(m_server.GetPort())));
    hostent* entry = gethostbyname("svc.example.test");
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(AF_INET, entry->h_addrtype);
    EXPECT_EQ(4, entry->h_length);
    EXPECT_STREQ("svc.example.test", entry->h_name);
    // Starts at zero because only 4 bytes are copied in: where unsigned long is wider, the others
    // must not hold leftovers.
    unsigned long address = 0;
    std::memcpy(&address, entry->h_addr, 4);
    // The name stands for an address of its own, never the route's.
    EXPECT_NE(inet_addr("127.0.0.1"), address);

    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_NE(INVALID_SOCKET, s);
    ASSERT_EQ(0, Connect(s, address, 80)) << WSAGetLastError();
    const std::string request = "GET / HTTP/1.1\r\nHost: svc.example.test\r\n\r\n";
    EXPECT_EQ(static_cast<int>(request.size()), send(s, request.data(), static_cast<int>(request.size()), 0));
    EXPECT_EQ("HTTP/1.1 200 OK\r\n\r\n", ReceiveAll(s));
    EXPECT_EQ(0, closesocket(s));
    // The recorded request is read only after the server has finished with the connection.
    ASSERT_TRUE(m_server.WaitForFinished(1));
    EXPECT_EQ(request, m_server.GetRequest(0));

    sockaddr_in peer{};
    int length = sizeof(peer);
    // The closed handle must be recognised as no socket. The test opens no other socket in
    // between, as a new one might be given the same value.
    EXPECT_EQ(SOCKET_ERROR, getpeername(s, reinterpret_cast<sockaddr*>(&peer), &length));
    EXPECT_EQ(WSAENOTSOCK, WSAGetLastError());
}

TEST_F(WinsockFixture, RoutesByPortAndByAddress)
{
    m_server.SetAnswer("x");
    const std::string target = "127.0.0.1:" + std::to_string(m_server.GetPort());
    // A route may be tied to one port, and its source may be a name or, as in the next one, a
    // numeric address.
    ASSERT_TRUE(platform::SetHostRoute("pictures.example.test:8080", target));
    ASSERT_TRUE(platform::SetHostRoute("10.20.30.40:8080", target));
    // A target must be a numeric address, and a port must fit in 16 bits: 99999 is above 65535.
    EXPECT_FALSE(platform::SetHostRoute("a.test", "not-an-address"));
    EXPECT_FALSE(platform::SetHostRoute("a.test:99999", target));

    // A lookup carries no port, so a name routed for 8080 alone still resolves. Whether the port
    // fits is decided at connect, which is why port 80 is refused below.
    hostent* entry = gethostbyname("pictures.example.test");
    ASSERT_NE(nullptr, entry);
    unsigned long address = 0;
    std::memcpy(&address, entry->h_addr, 4);

    SOCKET other = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(SOCKET_ERROR, Connect(other, address, 80));
    // Read before closesocket, since a later call may replace the last error.
    EXPECT_EQ(WSAECONNREFUSED, WSAGetLastError());
    closesocket(other);

    SOCKET byName = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(0, Connect(byName, address, 8080)) << WSAGetLastError();
    closesocket(byName);

    SOCKET byAddress = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(0, Connect(byAddress, inet_addr("10.20.30.40"), 8080)) << WSAGetLastError();
    closesocket(byAddress);
    // Neither connection on port 8080 sent a request, so closing it is enough for the server to
    // finish with it.
    EXPECT_TRUE(m_server.WaitForFinished(2));

    // Removal takes the same key as the setting, port included. It was the name's only route, so
    // the name no longer resolves at all.
    platform::RemoveHostRoute("pictures.example.test:8080");
    EXPECT_EQ(nullptr, gethostbyname("pictures.example.test"));
    EXPECT_EQ(WSAHOST_NOT_FOUND, WSAGetLastError());
}

TEST_F(WinsockFixture, SelectWaitsForDataAndTimesOut)
{
    m_server.SetScript({ServerStep::Wait(150), ServerStep::Bytes("late")});
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(0, Connect(s, inet_addr("127.0.0.1"), m_server.GetPort()));
    ASSERT_EQ(4, send(s, "\r\n\r\n", 4, 0));

    fd_set readSet;
    FD_ZERO(&readSet);
    FD_SET(s, &readSet);
    // The second field counts microseconds, so this is 20 ms, meant to end while the server is
    // still in its scripted wait.
    timeval shortWait = {0, 20000};
    EXPECT_EQ(0, select(0, &readSet, nullptr, nullptr, &shortWait));
    EXPECT_FALSE(FD_ISSET(s, &readSet));

    // select rewrites the sets it is given: the time-out has removed the socket, so it must be put
    // in again before the next call.
    FD_ZERO(&readSet);
    FD_SET(s, &readSet);
    fd_set errorSet;
    FD_ZERO(&errorSet);
    FD_SET(s, &errorSet);
    timeval longWait = {5, 0};
    // The result counts ready sockets over all sets. Data makes the socket readable and leaves the
    // error set empty, hence 1.
    EXPECT_EQ(1, select(0, &readSet, nullptr, &errorSet, &longWait));
    EXPECT_TRUE(FD_ISSET(s, &readSet));
    EXPECT_FALSE(FD_ISSET(s, &errorSet));
    // FIONREAD tells how many bytes are waiting without taking them, so the recv below still gets
    // all 4.
    u_long available = 0;
    EXPECT_EQ(0, ioctlsocket(s, FIONREAD, &available));
    EXPECT_EQ(4u, available);
    // Zeroed and larger than the 4 bytes expected, so the text is terminated for the comparison.
    char bytes[8] = {};
    EXPECT_EQ(4, recv(s, bytes, sizeof(bytes), 0));
    EXPECT_STREQ("late", bytes);
    // The peer closed: readable, and recv gives 0.
    EXPECT_EQ(0, recv(s, bytes, sizeof(bytes), 0));
    closesocket(s);
}

TEST_F(WinsockFixture, NonBlockingConnectAndRefusal)
{
    m_server.SetAnswer("ok");
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    u_long on = 1;
    ASSERT_EQ(0, ioctlsocket(s, FIONBIO, &on));
    // On loopback a non-blocking connect may finish at once or still be under way. Both are
    // accepted, and in the second case the socket becomes writable when the connection stands.
    const int started = Connect(s, inet_addr("127.0.0.1"), m_server.GetPort());
    if (started == SOCKET_ERROR) {
        EXPECT_EQ(WSAEWOULDBLOCK, WSAGetLastError());
        fd_set writeSet;
        FD_ZERO(&writeSet);
        FD_SET(s, &writeSet);
        timeval wait = {5, 0};
        EXPECT_EQ(1, select(0, nullptr, &writeSet, nullptr, &wait));
    }
    char bytes[4];
    // Nothing sent yet: a non-blocking receive would block.
    EXPECT_EQ(SOCKET_ERROR, recv(s, bytes, sizeof(bytes), 0));
    EXPECT_EQ(WSAEWOULDBLOCK, WSAGetLastError());
    closesocket(s);

    // A port where nobody listens: the failure shows in the error set.
    SOCKET probe = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free port, getsockname reveals which one, and closing the
    // probe leaves that port without a listener.
    sockaddr_in local = Address(inet_addr("127.0.0.1"), 0);
    ASSERT_EQ(0, bind(probe, reinterpret_cast<sockaddr*>(&local), sizeof(local)));
    int length = sizeof(local);
    ASSERT_EQ(0, getsockname(probe, reinterpret_cast<sockaddr*>(&local), &length));
    const int closedPort = ntohs(local.sin_port);
    closesocket(probe);

    SOCKET refused = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(0, ioctlsocket(refused, FIONBIO, &on));
    // The refusal may also come straight from connect. Then there is nothing to select for, and
    // the else branch expects the same error from the call itself.
    if (Connect(refused, inet_addr("127.0.0.1"), closedPort) == SOCKET_ERROR &&
        WSAGetLastError() == WSAEWOULDBLOCK) {
        fd_set writeSet;
        fd_set errorSet;
        FD_ZERO(&writeSet);
        FD_ZERO(&errorSet);
        FD_SET(refused, &writeSet);
        FD_SET(refused, &errorSet);
        timeval wait = {5, 0};
        // Winsock shows a failed connect in the error set alone, so the count is 1 although the
        // socket was put in both sets.
        EXPECT_EQ(1, select(0, nullptr, &writeSet, &errorSet, &wait));
        EXPECT_FALSE(FD_ISSET(refused, &writeSet));
        EXPECT_TRUE(FD_ISSET(refused, &errorSet));
        // connect had returned before the outcome was known, so the reason is fetched from the
        // socket with SO_ERROR.
        int error = 0;
        int size = sizeof(error);
        EXPECT_EQ(0, getsockopt(refused, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size));
        EXPECT_EQ(WSAECONNREFUSED, error);
    } else {
        EXPECT_EQ(WSAECONNREFUSED, WSAGetLastError());
    }
    closesocket(refused);

    SOCKET blocking = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(SOCKET_ERROR, Connect(blocking, inet_addr("127.0.0.1"), closedPort));
    EXPECT_EQ(WSAECONNREFUSED, WSAGetLastError());
    closesocket(blocking);
}

TEST_F(WinsockFixture, SendToAClosedPeerFailsWithoutASignal)
{
    // The script ends the connection without sending a byte, so the first recv below gives 0.
    m_server.SetScript({ServerStep::End()});
    SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(0, Connect(s, inet_addr("127.0.0.1"), m_server.GetPort()));
    ASSERT_EQ(4, send(s, "\r\n\r\n", 4, 0));
    // The peer's socket is gone, not only its sending side: what arrives now is answered with
    // a reset.
    ASSERT_TRUE(m_server.WaitForFinished(1));
    char bytes[16];
    EXPECT_EQ(0, recv(s, bytes, sizeof(bytes), 0));
    // Sends succeed until the reset is back, however long the kernel takes to bring it; then one
    // fails. A send that raised SIGPIPE would end the test program, and one that reported
    // success for ever runs out of patience.
    const std::string piece(64 * 1024, 'x');
    // Kept outside the lambda so that the failure message can show what the last send returned.
    int result = 0;
    const bool failed = WaitUntil([&] {
        result = send(s, piece.data(), static_cast<int>(piece.size()), 0);
        return result == SOCKET_ERROR;
    });
    EXPECT_TRUE(failed) << "the last send reported " << result;
    // WaitUntil stops at the failing send, so this is that send's error. Which of the three codes
    // appears depends on how the closing is noticed.
    const int error = WSAGetLastError();
    EXPECT_TRUE(error == WSAECONNRESET || error == WSAESHUTDOWN || error == WSAECONNABORTED) << error;
    closesocket(s);
}

TEST_F(WinsockFixture, ListenAcceptAndPeerNames)
{
    SOCKET listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local = Address(inet_addr("127.0.0.1"), 0);
    ASSERT_EQ(0, bind(listener, reinterpret_cast<sockaddr*>(&local), sizeof(local)));
    ASSERT_EQ(0, listen(listener, 4));
    int length = sizeof(local);
    // Overwrites the port 0 in the address with the port actually bound, which the client needs
    // for its connect.
    ASSERT_EQ(0, getsockname(listener, reinterpret_cast<sockaddr*>(&local), &length));

    SOCKET client = socket(AF_INET, SOCK_STREAM, 0);
    // The connection is completed by the listening queue before anyone accepts it, so one thread
    // can connect first and accept afterwards.
    ASSERT_EQ(0, connect(client, reinterpret_cast<sockaddr*>(&local), sizeof(local)));
    sockaddr_in from{};
    int fromLength = sizeof(from);
    SOCKET served = accept(listener, reinterpret_cast<sockaddr*>(&from), &fromLength);
    ASSERT_NE(INVALID_SOCKET, served);
    EXPECT_EQ(inet_addr("127.0.0.1"), from.sin_addr.s_addr);

    sockaddr_in peer{};
    int peerLength = sizeof(peer);
    ASSERT_EQ(0, getpeername(client, reinterpret_cast<sockaddr*>(&peer), &peerLength));
    // Both ports are in network order and can be compared without conversion.
    EXPECT_EQ(local.sin_port, peer.sin_port);

    EXPECT_EQ(5, send(served, "hello", 5, 0));
    char bytes[8] = {};
    EXPECT_EQ(5, recv(client, bytes, sizeof(bytes), 0));
    EXPECT_STREQ("hello", bytes);
    closesocket(served);
    closesocket(client);
    closesocket(listener);
}

// Adds nothing to the fixture but gives the threaded tests a suite name of their own.
class WinsockCancelThreads : public WinsockFixture
{};

TEST_F(WinsockCancelThreads, CancelWakesABlockedReceiveAndSelect)
{
    // The server sends nothing, so the receive has no data to end it and has to be woken by the
    // cancel.
    m_server.SetScript({ServerStep::Silence()});
    platform::CNetCancel cancel;
    std::atomic<int> receiveResult{0};
    std::atomic<int> receiveError{0};
    std::atomic<bool> connected{false};
    std::thread worker([&] {
        platform::AttachNetCancel(&cancel);
        SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
        if (Connect(s, inet_addr("127.0.0.1"), m_server.GetPort()) == 0 && send(s, "\r\n\r\n", 4, 0) == 4) {
            // Set after the send and just before recv, so the main thread does not cancel while
            // the worker is still connecting or sending.
            connected = true;
            char bytes[16];
            receiveResult = recv(s, bytes, sizeof(bytes), 0);
            receiveError = WSAGetLastError();
            // While the cancel stays raised every wait ends at once.
            fd_set readSet;
            FD_ZERO(&readSet);
            FD_SET(s, &readSet);
            // Without a time-out this select would wait for good on a silent peer. If it returns
            // anything but an error, the stored code is wiped, so the single WSAEINTR check below
            // covers both calls.
            if (select(0, &readSet, nullptr, nullptr, nullptr) != SOCKET_ERROR) {
                receiveError = 0;
            }
        }
        closesocket(s);
        platform::AttachNetCancel(nullptr);
    });
    while (!connected || m_server.GetConnectionCount() < 1) {
        std::this_thread::yield();
    }
    // The worker may not have entered recv yet. The outcome is the same, because a raised cancel
    // also ends a wait that starts later.
    cancel.Cancel();
    worker.join();
    EXPECT_EQ(SOCKET_ERROR, receiveResult.load());
    EXPECT_EQ(WSAEINTR, receiveError.load());

    cancel.Reset();
    EXPECT_FALSE(cancel.IsCancelled());
}

TEST_F(WinsockCancelThreads, CancelWakesABlockedAccept)
{
    SOCKET listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local = Address(inet_addr("127.0.0.1"), 0);
    ASSERT_EQ(0, bind(listener, reinterpret_cast<sockaddr*>(&local), sizeof(local)));
    ASSERT_EQ(0, listen(listener, 1));
    platform::CNetCancel cancel;
    std::atomic<bool> returned{false};
    std::atomic<int> error{0};
    std::thread worker([&] {
        platform::AttachNetCancel(&cancel);
        if (accept(listener, nullptr, nullptr) == INVALID_SOCKET) {
            error = WSAGetLastError();
        }
        returned = true;
    });
    // Gives the worker time to enter accept, which must still be blocking afterwards. A worker
    // that is slower finds the cancel already raised and fails with the same error.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(returned.load());
    cancel.Cancel();
    worker.join();
    EXPECT_EQ(WSAEINTR, error.load());
    closesocket(listener);
}

} // namespace
