// A request written out a block at a time: bytes and files in order, never more than a block
// held, every block but the last full, and a file that cannot give its bytes stopping the write.
#include "service/http/RequestStream.h"
#include "service/http/HttpBodyParts.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Repeats 23 characters, from a to w when first is a. As 1024 is no multiple of 23, neighbouring
// blocks of that size start on different letters, and a swapped or repeated block shows.
std::string Pattern(std::size_t size, char first)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(first + static_cast<char>(i % 23));
    }
    return bytes;
}

// The pointer is good only as long as the string passed in lives.
const BYTE* Bytes(const std::string& text)
{
    return reinterpret_cast<const BYTE*>(text.data());
}

class RequestStream : public ::testing::Test
{
protected:
    // The blocks drained while writing the head and the body with the given block size.
    bool Write(const std::string& head, const CHttpBodyParts& body, int blockSize)
    {
        CByteBuffer buffer;
        CRequestStream stream(
            buffer,
            [this](CByteBuffer& block) {
                // The block is copied before it is cleared, and recorded even when the drain then
                // reports failure.
                m_blocks.emplace_back(reinterpret_cast<const char*>(block.GetData()),
                                      static_cast<std::size_t>(block.GetLength()));
                block.Clear(BUFFER_UNLOCKED);
                // A count of n lets n drains pass and refuses the next. Starting at -1 it moves
                // away from zero, so no drain is refused.
                return m_drainsLeft-- != 0;
            },
            blockSize);
        // The first step that fails ends the chain, so Finish runs only after the head and the
        // whole body were written.
        return stream.Write(Bytes(head), static_cast<int>(head.size())) && stream.WriteBody(body) &&
               stream.Finish();
    }

    std::string Joined() const
    {
        std::string all;
        for (const std::string& block : m_blocks) {
            all += block;
        }
        return all;
    }

    CTemporaryDeviceRoot m_root;
    std::vector<std::string> m_blocks;
    int m_drainsLeft = -1;
};

TEST_F(RequestStream, WritesBytesAndFilesInOrderAFullBlockAtATime)
{
    const std::string head = "POST /up HTTP/1.1\r\n\r\n";
    const std::string first = Pattern(5000, 'a');
    const std::string second = Pattern(1, 'A');
    m_root.WriteHostFile("f1.jpg", first);
    m_root.WriteHostFile("f2.jpg", second);
    CHttpBodyParts body;
    // The temporary string is gone after this statement, so the body has to hold its own copy of
    // the bytes.
    ASSERT_TRUE(body.AppendBytes(Bytes(std::string("--B\r\n")), 5));
    // The file written as f1.jpg under the temporary root is reached by the device path with a
    // leading backslash.
    ASSERT_TRUE(body.AppendFile(u"\\f1.jpg", 5000));
    ASSERT_TRUE(body.AppendBytes(Bytes(std::string("\r\n")), 2));
    ASSERT_TRUE(body.AppendBytes(Bytes(std::string("--B\r\n")), 5));
    ASSERT_TRUE(body.AppendFile(u"\\f2.jpg", 1));
    ASSERT_TRUE(body.AppendBytes(Bytes(std::string("--B--")), 5));
    // Bytes after bytes share one part.
    EXPECT_EQ(5, body.GetPartCount());
    // The 7 is the line break and the second boundary line, 2 + 5 bytes, joined into one part.
    EXPECT_EQ(5 + 5000 + 7 + 1 + 5, body.GetLength());

    // The head's 21 bytes and the body's 5018 make 5039. Blocks of 1024 give four full ones and a
    // last of 943, blocks of 5013 leave 26, and the largest size holds everything in one block.
    for (const int blockSize : {1, 7, 1024, 5013, 1 << 20}) {
        m_blocks.clear();
        ASSERT_TRUE(Write(head, body, blockSize)) << blockSize;
        EXPECT_EQ(head + "--B\r\n" + first + "\r\n--B\r\n" + second + "--B--", Joined()) << blockSize;
        for (std::size_t i = 0; i < m_blocks.size(); ++i) {
            EXPECT_LE(m_blocks[i].size(), static_cast<std::size_t>(blockSize)) << blockSize;
            if (i + 1 < m_blocks.size()) {
                EXPECT_EQ(static_cast<std::size_t>(blockSize), m_blocks[i].size()) << blockSize << " " << i;
            }
        }
    }
}

TEST_F(RequestStream, AFileThatCannotGiveItsCountedBytesOrAFailedDrainStopsTheWrite)
{
    m_root.WriteHostFile("short.jpg", Pattern(10, 'a'));
    const struct
    {
        const char* name;
        const char16_t* path;
        int length;
        int drains;
    } cases[] = {
        {"missing file", u"\\none.jpg", 10, -1},
        {"file shorter than counted", u"\\short.jpg", 11, -1},
        {"drain refused", u"\\short.jpg", 10, 0},
    };
    for (const auto& item : cases) {
        CHttpBodyParts body;
        // Appending succeeds even for the missing file: the length is taken as given, and the file
        // has to prove it only when it is written.
        ASSERT_TRUE(body.AppendFile(item.path, item.length));
        m_blocks.clear();
        m_drainsLeft = item.drains;
        EXPECT_FALSE(Write("head", body, 4)) << item.name;
        // The head's 4 bytes plus the counted length would be a complete request. The short file
        // can give at most 4 + 10 = 14 of the 15 expected, and the refused drain stops after the
        // first block of 4.
        EXPECT_LT(Joined().size(), 4u + item.length) << item.name;
    }
}

TEST(HttpBodyParts, RefusesWhatCannotBeCountedOrSent)
{
    CHttpBodyParts body;
    EXPECT_FALSE(body.AppendBytes(nullptr, 3));
    EXPECT_FALSE(body.AppendFile(nullptr, 3));
    EXPECT_FALSE(body.AppendFile(u"", 3));
    EXPECT_FALSE(body.AppendFile(u"\\a.jpg", 0));
    // No such file is needed, since only the lengths are added up here.
    ASSERT_TRUE(body.AppendFile(u"\\a.jpg", CHttpBodyParts::kMaxLength - 1));
    // Two bytes would pass the limit by one. The refusal leaves the total as it was, so the single
    // byte below still fits and reaches the limit exactly.
    EXPECT_FALSE(body.AppendBytes(Bytes(std::string("ab")), 2));
    EXPECT_TRUE(body.AppendBytes(Bytes(std::string("a")), 1));
    EXPECT_EQ(CHttpBodyParts::kMaxLength, body.GetLength());
}

} // namespace
