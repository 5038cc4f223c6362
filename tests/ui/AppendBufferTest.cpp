/*
 * Checks that CAppendBuffer joins pieces in order and that a refused Append changes neither its
 * count nor its bytes.
 */
#include "ui/AppendBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

std::vector<BYTE> ContentOf(const CAppendBuffer& buffer)
{
    return std::vector<BYTE>(buffer.GetBytes(), buffer.GetBytes() + buffer.GetCount());
}

TEST(AppendBuffer, PiecesFollowEachOtherInOrder)
{
    CAppendBuffer buffer;
    EXPECT_EQ(0, buffer.GetCount());
    const BYTE first[] = {1, 2, 3};
    const BYTE second[] = {4, 5};
    ASSERT_TRUE(buffer.Append(first, 3));
    ASSERT_TRUE(buffer.Append(second, 2));
    // A null pointer is accepted as long as the count is zero; with a count of 4 it is refused
    // below.
    ASSERT_TRUE(buffer.Append(nullptr, 0));
    EXPECT_EQ((std::vector<BYTE>{1, 2, 3, 4, 5}), ContentOf(buffer));
}

TEST(AppendBuffer, RefusedPiecesLeaveTheBufferAsItWas)
{
    CAppendBuffer buffer;
    const BYTE first[] = {7, 8};
    ASSERT_TRUE(buffer.Append(first, 2));
    EXPECT_FALSE(buffer.Append(first, -1));
    EXPECT_FALSE(buffer.Append(nullptr, 4));
    // Two bytes are already held, so the new total would exceed INT_MAX.
    EXPECT_FALSE(buffer.Append(first, INT_MAX));
    EXPECT_EQ((std::vector<BYTE>{7, 8}), ContentOf(buffer));
}

} // namespace
