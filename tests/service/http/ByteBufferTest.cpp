#include "service/http/ByteBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

const BYTE* Bytes(const std::string& text)
{
    return reinterpret_cast<const BYTE*>(text.data());
}

TEST(ByteBuffer, GrowsInWholeKilobytes)
{
    CByteBuffer buffer;
    EXPECT_EQ(0, buffer.GetLength());
    ASSERT_TRUE(buffer.Append(Bytes("a"), 1, BUFFER_LOCKED));
    EXPECT_EQ(1024, buffer.GetCapacity());
    const std::string kilobyte(1024, 'k');
    ASSERT_TRUE(buffer.Append(Bytes(kilobyte), 1024, BUFFER_LOCKED));
    EXPECT_EQ(2048, buffer.GetCapacity());
    EXPECT_EQ(1025, buffer.GetLength());
    EXPECT_EQ('a', buffer.GetData()[0]);
    EXPECT_EQ('k', buffer.GetData()[1024]);

    // Never shrinks.
    buffer.Clear(BUFFER_LOCKED);
    EXPECT_EQ(0, buffer.GetLength());
    EXPECT_EQ(2048, buffer.GetCapacity());
    EXPECT_EQ(2048, buffer.Resize(100));
    EXPECT_EQ(5120, buffer.Resize(4097));
    EXPECT_EQ(5120, buffer.Grow(10));
    EXPECT_FALSE(buffer.Append(nullptr, 3, BUFFER_LOCKED));
}

// Many small receives copy the bytes held only when the capacity doubles, so filling a buffer
// costs time in proportion to its size.
TEST(ByteBuffer, GrowsByDoublingForManySmallAppends)
{
    CByteBuffer buffer;
    const std::string piece(1000, 'g');
    std::vector<int> capacities;
    for (int i = 0; i < 4000; ++i) {
        ASSERT_TRUE(buffer.Append(Bytes(piece), 1000, BUFFER_UNLOCKED));
        if (capacities.empty() || capacities.back() != buffer.GetCapacity()) {
            capacities.push_back(buffer.GetCapacity());
        }
    }
    EXPECT_EQ(4000000, buffer.GetLength());
    // 1, 2, 4 ... 4096 KB: twelve reservations for four thousand appends.
    ASSERT_EQ(13u, capacities.size());
    for (std::size_t i = 0; i < capacities.size(); ++i) {
        EXPECT_EQ(1024 << i, capacities[i]);
    }
    EXPECT_EQ('g', buffer.GetData()[3999999]);
}

TEST(ByteBuffer, DoublingStopsAtTheLimit)
{
    CByteBuffer buffer;
    buffer.SetLimit(5000);
    const std::string piece(1500, 'q');
    EXPECT_TRUE(buffer.Append(Bytes(piece), 1500, BUFFER_LOCKED));
    EXPECT_EQ(2048, buffer.GetCapacity());
    EXPECT_TRUE(buffer.Append(Bytes(piece), 1500, BUFFER_LOCKED));
    EXPECT_EQ(4096, buffer.GetCapacity());
    EXPECT_TRUE(buffer.Append(Bytes(piece), 1500, BUFFER_LOCKED));
    EXPECT_EQ(5000, buffer.GetCapacity());
    EXPECT_FALSE(buffer.Append(Bytes(piece), 1500, BUFFER_LOCKED));
    EXPECT_EQ(4500, buffer.GetLength());
}

TEST(ByteBuffer, ReceivesStraightIntoItsTail)
{
    CByteBuffer buffer;
    ASSERT_TRUE(buffer.Append(Bytes("head:"), 5, BUFFER_UNLOCKED));
    BYTE* tail = buffer.ReserveTail(8192);
    ASSERT_NE(nullptr, tail);
    EXPECT_GE(buffer.GetCapacity(), 5 + 8192);
    std::memcpy(tail, "body", 4);
    buffer.CommitTail(4);
    EXPECT_EQ("head:body", std::string(reinterpret_cast<const char*>(buffer.GetData()), 9));
    // Room that is there already is not reserved again.
    const int capacity = buffer.GetCapacity();
    EXPECT_EQ(buffer.GetData() + 9, buffer.ReserveTail(100));
    EXPECT_EQ(capacity, buffer.GetCapacity());
    // A commit never passes the capacity; a tail past the limit is refused.
    buffer.CommitTail(capacity);
    EXPECT_EQ(capacity, buffer.GetLength());
    buffer.SetLimit(capacity);
    EXPECT_EQ(nullptr, buffer.ReserveTail(1));
    EXPECT_EQ(nullptr, buffer.ReserveTail(-1));

    buffer.Truncate(4);
    EXPECT_EQ(4, buffer.GetLength());
    buffer.Truncate(10);
    EXPECT_EQ(4, buffer.GetLength());
    EXPECT_EQ("head", std::string(reinterpret_cast<const char*>(buffer.GetData()), 4));
}

TEST(ByteBuffer, ClearReservesAKilobyte)
{
    CByteBuffer buffer;
    buffer.Clear(BUFFER_UNLOCKED);
    EXPECT_EQ(1024, buffer.GetCapacity());
}

TEST(ByteBuffer, ReadAndDiscardTakeFromTheFront)
{
    CByteBuffer buffer;
    ASSERT_TRUE(buffer.Append(Bytes("hello world"), 11, BUFFER_UNLOCKED));
    BYTE out[16] = {};
    EXPECT_EQ(5, buffer.Read(out, 5, BUFFER_LOCKED));
    EXPECT_EQ(std::string("hello"), std::string(reinterpret_cast<char*>(out), 5));
    EXPECT_EQ(6, buffer.GetLength());
    EXPECT_EQ(1, buffer.Discard(1, BUFFER_LOCKED));
    // The count is cut to what is held.
    EXPECT_EQ(5, buffer.Read(out, 16, BUFFER_UNLOCKED));
    EXPECT_EQ(std::string("world"), std::string(reinterpret_cast<char*>(out), 5));
    // More than the capacity reads nothing.
    std::vector<BYTE> big(4096);
    ASSERT_TRUE(buffer.Append(Bytes("x"), 1, BUFFER_UNLOCKED));
    EXPECT_EQ(0, buffer.Read(big.data(), 4096, BUFFER_UNLOCKED));
    EXPECT_EQ(1, buffer.GetLength());
}

TEST(ByteBuffer, NeverPassesItsLimit)
{
    CByteBuffer buffer;
    buffer.SetLimit(3000);
    const std::string piece(1000, 'p');
    EXPECT_TRUE(buffer.Append(Bytes(piece), 1000, BUFFER_LOCKED));
    EXPECT_TRUE(buffer.Append(Bytes(piece), 1000, BUFFER_LOCKED));
    EXPECT_TRUE(buffer.Append(Bytes(piece), 1000, BUFFER_LOCKED));
    EXPECT_EQ(3000, buffer.GetCapacity());
    // Refused whole: nothing copied, what was held stays.
    EXPECT_FALSE(buffer.Append(Bytes(piece), 1, BUFFER_LOCKED));
    EXPECT_EQ(3000, buffer.GetLength());
    EXPECT_EQ(0, buffer.Grow(3001));
    EXPECT_EQ(3000, buffer.GetCapacity());
    EXPECT_EQ('p', buffer.GetData()[2999]);
}

// The buffer's lock is the one the socket holds around a flush: appends from other threads wait
// for it, and its holder may take it again.
// A swap hands the bytes over with their reservation; each buffer keeps its own limit, and
// what is written into one afterwards never shows in the other.
TEST(ByteBuffer, SwapExchangesBytesAndKeepsTheLimits)
{
    CByteBuffer small;
    small.SetLimit(4096);
    CByteBuffer large;
    const std::string body(10000, 'b');
    ASSERT_TRUE(large.Append(Bytes(body), 10000, BUFFER_UNLOCKED));
    ASSERT_TRUE(small.Append(Bytes("xy"), 2, BUFFER_UNLOCKED));
    const BYTE* largeBlock = large.GetData();
    const int largeCapacity = large.GetCapacity();

    small.Swap(large, BUFFER_LOCKED);
    EXPECT_EQ(4096, small.GetLimit());
    EXPECT_EQ(CByteBuffer::kDefaultLimit, large.GetLimit());
    EXPECT_EQ(largeBlock, small.GetData());
    EXPECT_EQ(largeCapacity, small.GetCapacity());
    EXPECT_EQ(body, std::string(reinterpret_cast<const char*>(small.GetData()), 10000));
    EXPECT_EQ("xy", std::string(reinterpret_cast<const char*>(large.GetData()), 2));
    EXPECT_EQ(1024, large.GetCapacity());

    // Still bound by its own limit: the small buffer takes no more past its 4 KB, though it now
    // holds a larger reservation.
    EXPECT_FALSE(small.Append(Bytes("z"), 1, BUFFER_LOCKED));
    small.Truncate(0);
    EXPECT_EQ(nullptr, small.ReserveTail(4097));
    ASSERT_NE(nullptr, small.ReserveTail(4096));
    large.Truncate(0);
    ASSERT_TRUE(large.Append(Bytes(std::string(5000, 'l')), 5000, BUFFER_LOCKED));
    EXPECT_EQ('b', small.GetData()[9999]);

    small.Swap(small, BUFFER_LOCKED);
    EXPECT_EQ(largeBlock, small.GetData());
}

TEST(ByteBufferThreads, TheLockKeepsAppendsWholeAndOutOfAHeldSpan)
{
    constexpr int kWriters = 4;
    constexpr int kPieces = 300;
    constexpr int kPieceLength = 16;
    CByteBuffer buffer;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([&buffer, writer] {
            const std::string piece(kPieceLength, static_cast<char>('a' + writer));
            for (int i = 0; i < kPieces; ++i) {
                buffer.Append(Bytes(piece), kPieceLength, BUFFER_LOCKED);
            }
        });
    }
    int changedWhileHeld = 0;
    for (int round = 0; round < 200; ++round) {
        buffer.Lock();
        buffer.Lock();
        const int before = buffer.GetLength();
        std::this_thread::yield();
        if (buffer.GetLength() != before) {
            ++changedWhileHeld;
        }
        buffer.Unlock();
        buffer.Unlock();
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(0, changedWhileHeld);
    ASSERT_EQ(kWriters * kPieces * kPieceLength, buffer.GetLength());
    const std::string held(reinterpret_cast<const char*>(buffer.GetData()),
                           static_cast<std::size_t>(buffer.GetLength()));
    for (std::size_t at = 0; at < held.size(); at += kPieceLength) {
        ASSERT_EQ(std::string(kPieceLength, held[at]), held.substr(at, kPieceLength)) << "piece at " << at;
    }
}

} // namespace
