// What copies of the program say to each other: requests and replies survive the socket, and
// anything malformed or too large is refused.
#include "window/RemoteProtocol.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Two connected stream sockets, so that a test can play both sides within one process. The
// destructor closes the ends only when the pair was made; a test checks Ok before using them.
class CSocketPair
{
public:
    CSocketPair() { m_ok = socketpair(AF_UNIX, SOCK_STREAM, 0, m_ends) == 0; }
    ~CSocketPair()
    {
        if (m_ok) {
            close(m_ends[0]);
            close(m_ends[1]);
        }
    }
    bool Ok() const { return m_ok; }
    int Writer() const { return m_ends[0]; }
    int Reader() const { return m_ends[1]; }
    // Only the sending direction ends here. The reader gets the bytes already written and then the
    // end of the stream, while the descriptor stays open for the destructor to close.
    void CloseWriter() { shutdown(m_ends[0], SHUT_WR); }

private:
    int m_ends[2] = {-1, -1};
    bool m_ok = false;
};

// An ASSERT leaves just this helper, so a short write marks the test as failed but the caller
// still goes on.
void PutRaw(int socket, const std::vector<std::uint8_t>& bytes)
{
    ASSERT_EQ(write(socket, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// Shifting puts the lowest byte first whatever the host's own order is: 0x12345678 becomes 78 56
// 34 12.
std::vector<std::uint8_t> Le32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

TEST(RemoteProtocol, ARequestWithItsBlockArrivesWhole)
{
    CSocketPair pair;
    ASSERT_TRUE(pair.Ok());
    platform::CRemoteRequest sent;
    sent.operation = platform::ERemoteOperation::Send;
    sent.message = WM_COPYDATA;
    // Eight different bytes, so a value cut to 32 bits or put together in the wrong order can't
    // compare equal.
    sent.wParam = 0x1122334455667788ull;
    // A negative value shows that the sign survives the trip.
    sent.lParam = -5;
    sent.copyNumber = 4242;
    // The block has zero bytes inside and at its end, so its length has to travel with it;
    // stopping at a zero would lose data.
    sent.payload = {'~', 0, 'a', 0, 0, 0};
    // Writing ends before reading starts on this same thread, which works because so small a
    // request fits into the socket's buffer.
    ASSERT_TRUE(platform::WriteRemoteRequest(pair.Writer(), sent));

    platform::CRemoteRequest received;
    ASSERT_TRUE(platform::ReadRemoteRequest(pair.Reader(), &received));
    EXPECT_EQ(received.operation, platform::ERemoteOperation::Send);
    EXPECT_EQ(received.message, static_cast<UINT>(WM_COPYDATA));
    EXPECT_EQ(received.wParam, sent.wParam);
    EXPECT_EQ(received.lParam, -5);
    EXPECT_EQ(received.copyNumber, 4242u);
    EXPECT_EQ(received.payload, sent.payload);
}

TEST(RemoteProtocol, AReplyKeepsItsNames)
{
    CSocketPair pair;
    ASSERT_TRUE(pair.Ok());
    // The names hold characters outside ASCII and a space, and the two differ, so swapped or
    // narrowed names would show.
    platform::CRemoteReply sent{true, 77, u"홈뜰", u"Snap 업로드"};
    ASSERT_TRUE(platform::WriteRemoteReply(pair.Writer(), sent));
    platform::CRemoteReply received;
    ASSERT_TRUE(platform::ReadRemoteReply(pair.Reader(), &received));
    EXPECT_TRUE(received.accepted);
    EXPECT_EQ(received.result, 77);
    EXPECT_EQ(received.className, u"홈뜰");
    EXPECT_EQ(received.title, u"Snap 업로드");
}

// One byte sequence to refuse. The name becomes the end of the test's name, so it has to be unique
// and made of letters, digits or underscores.
struct MalformedCase
{
    const char* name;
    std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

class RemoteProtocolMalformed : public testing::TestWithParam<MalformedCase>
{};

TEST_P(RemoteProtocolMalformed, IsRefused)
{
    CSocketPair pair;
    ASSERT_TRUE(pair.Ok());
    PutRaw(pair.Writer(), GetParam().bytes);
    // Without the end of the stream, a reader of the cases that are cut short would wait for bytes
    // that never come.
    pair.CloseWriter();
    platform::CRemoteRequest request;
    EXPECT_FALSE(platform::ReadRemoteRequest(pair.Reader(), &request));
}

// Parentheses matter here: they give eight zero bytes, where braces would give the two bytes 8 and
// 0.
const std::vector<std::uint8_t> kZero64(8, 0);

// A whole header is 40 bytes: four 32-bit fields and three 64-bit ones, with the block's size
// last. BlockTooLarge announces one byte more than kLargestPayload, BlockCutShort announces 10
// bytes and brings 3, and HeaderCutShort ends after 8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteProtocolMalformed,
    testing::Values(
        MalformedCase{"Empty", {}},
        MalformedCase{"WrongMagic",
                      Concat({Le32(0x12345678), Le32(1), Le32(0), kZero64, kZero64, kZero64, Le32(0)})},
        MalformedCase{"UnknownOperation",
                      Concat({Le32(0x4F525657), Le32(9), Le32(0), kZero64, kZero64, kZero64, Le32(0)})},
        MalformedCase{"BlockTooLarge",
                      Concat({Le32(0x4F525657), Le32(4), Le32(WM_COPYDATA), kZero64, kZero64, kZero64,
                              Le32(static_cast<std::uint32_t>(platform::kLargestPayload + 1))})},
        MalformedCase{"BlockCutShort", Concat({Le32(0x4F525657),
                                               Le32(4),
                                               Le32(WM_COPYDATA),
                                               kZero64,
                                               kZero64,
                                               kZero64,
                                               Le32(10),
                                               {1, 2, 3}})},
        MalformedCase{"HeaderCutShort", Concat({Le32(0x4F525657), Le32(4)})}),
    [](const testing::TestParamInfo<MalformedCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(RemoteProtocol, NameKeysIgnoreCase)
{
    EXPECT_EQ(platform::NameKey(u"OVEDIT"), platform::NameKey(u"ovedit"));
    // A trailing space counts as part of the name, so the two titles must not share a key.
    EXPECT_NE(platform::NameKey(u"홈뜰"), platform::NameKey(u"홈뜰 "));
    // The key's length is not that of the name: two characters give sixteen.
    EXPECT_EQ(platform::NameKey(u"홈뜰").size(), 16u);
}

} // namespace
