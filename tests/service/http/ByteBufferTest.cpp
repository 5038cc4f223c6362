#include "service/http/ByteBuffer.h"

#include <gtest/gtest.h>

#include <string>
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

} // namespace
