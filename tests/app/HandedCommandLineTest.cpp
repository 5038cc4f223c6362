#include "app/HandedCommandLine.h"

#include "platform/CodePage.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<BYTE> BytesOfWide(const std::u16string& text)
{
    std::vector<BYTE> bytes(text.size() * sizeof(char16_t));
    std::memcpy(bytes.data(), text.data(), bytes.size());
    return bytes;
}

std::vector<BYTE> BytesOfAnsi(const std::u16string& text)
{
    const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::vector<BYTE> bytes(static_cast<std::size_t>(length));
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                        reinterpret_cast<char*>(bytes.data()), length, nullptr, nullptr);
    return bytes;
}

// The block holds the bytes given; cbData may count fewer of them than the block holds.
CHandedCommandLine Read(std::vector<BYTE> block, std::size_t counted)
{
    COPYDATASTRUCT copy{7, static_cast<DWORD>(counted), block.empty() ? nullptr : block.data()};
    return ReadHandedCommandLine(&copy);
}

CHandedCommandLine Read(const std::vector<BYTE>& block)
{
    return Read(block, block.size());
}

TEST(HandedCommandLine, NoBlockOrAnEmptyOneIsNothing)
{
    EXPECT_EQ(ReadHandedCommandLine(nullptr).kind, EHandedLineKind::None);
    EXPECT_EQ(Read({}).kind, EHandedLineKind::None);
    EXPECT_EQ(Read(BytesOfWide(u"~~OVLINK"), 0).kind, EHandedLineKind::None);
}

TEST(HandedCommandLine, ADeepLinkIsTakenUnchanged)
{
    const CHandedCommandLine handed = Read(BytesOfWide(std::u16string(u"~~OVLINK|HY|가나|x") + u'\0'));
    EXPECT_EQ(handed.kind, EHandedLineKind::DeepLink);
    EXPECT_EQ(handed.line, CString(u"~~OVLINK|HY|가나|x"));
}

TEST(HandedCommandLine, ADeepLinkEndsAtTheBlocksEndWithoutAZero)
{
    // Text follows in memory beyond the counted bytes; it must not be read.
    std::vector<BYTE> block = BytesOfWide(u"~~OVLINK|HYGARBAGE-BEYOND-THE-BLOCK");
    const CHandedCommandLine handed = Read(block, std::u16string(u"~~OVLINK|HY").size() * 2);
    EXPECT_EQ(handed.kind, EHandedLineKind::DeepLink);
    EXPECT_EQ(handed.line, CString(u"~~OVLINK|HY"));
}

TEST(HandedCommandLine, AnOddByteCountReadsTheWholeCharactersOnly)
{
    const CHandedCommandLine handed = Read(BytesOfWide(u"~AB"), 5);
    EXPECT_EQ(handed.kind, EHandedLineKind::DeepLink);
    EXPECT_EQ(handed.line, CString(u"~A"));
}

TEST(HandedCommandLine, ADeepLinkStopsAtItsFirstZero)
{
    const CHandedCommandLine handed = Read(BytesOfWide(std::u16string(u"~abc") + u'\0' + u"def"));
    EXPECT_EQ(handed.line, CString(u"~abc"));
}

struct NotificationRow
{
    std::u16string text; // as the sender wrote it, prefix included
    std::size_t counted; // how many bytes cbData counts; 0 for all
    std::u16string line; // what the program takes
};

class HandedNotification : public testing::TestWithParam<NotificationRow>
{};

TEST_P(HandedNotification, IsConvertedFromTheAnsiPageWithoutItsPrefix)
{
    const NotificationRow& row = GetParam();
    const std::vector<BYTE> block = BytesOfAnsi(row.text);
    const CHandedCommandLine handed = Read(block, row.counted != 0 ? row.counted : block.size());
    EXPECT_EQ(handed.kind, EHandedLineKind::Notification);
    EXPECT_EQ(handed.line, CString(row.line));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HandedNotification,
    testing::Values(
        // The sixteen characters of the prefix go, whatever they are.
        NotificationRow{u"0123456789ABCDEFHY|V|1|a;김철수|12345678", 0, u"HY|V|1|a;김철수|12345678"},
        // A terminating zero inside the block ends the text.
        NotificationRow{std::u16string(u"PPPPPPPPPPPPPPPPBL|B|1;2;3;4|b|c") + u'\0' + u"junk", 0,
                        u"BL|B|1;2;3;4|b|c"},
        // Only the counted bytes are read (the block goes on in memory).
        NotificationRow{u"PPPPPPPPPPPPPPPPIE|R||x|y-and-more", 25, u"IE|R||x|y"},
        // A line no longer than the prefix leaves nothing.
        NotificationRow{u"0123456789ABCDEF", 0, u""}, NotificationRow{u"short", 0, u""}));

} // namespace
