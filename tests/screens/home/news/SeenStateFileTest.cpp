// The seen-state files of the news screens: what is written reads back the same, the bytes are
// UTF-16LE "key:value;" pieces, and a file in any state reads without harm.
#include "screens/home/news/SeenStateFile.h"

#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using SEntries = std::vector<std::pair<std::u16string, std::u16string>>;

// The low byte goes first by shifting and masking, so the expected bytes are UTF-16LE whatever the
// byte order of the machine running the test. No byte order mark is added: u"a:" becomes 61 00 3A
// 00.
std::string Utf16Bytes(const std::u16string& text)
{
    std::string bytes;
    for (char16_t character : text) {
        bytes.push_back(static_cast<char>(character & 0xFF));
        bytes.push_back(static_cast<char>(character >> 8));
    }
    return bytes;
}

// Copies by index, so both the order and repeated keys survive into the comparison; a map here
// would hide a lost place or a dropped duplicate.
SEntries EntriesOf(const CSeenStateFile& file)
{
    SEntries entries;
    for (int i = 0; i < file.GetEntries().GetSize(); ++i) {
        entries.emplace_back(file.GetEntries().GetKeyAt(i).Str(), file.GetEntries().GetValueAt(i).Str());
    }
    return entries;
}

class SeenStateFile : public testing::Test
{
protected:
    CTemporaryDeviceRoot m_root;
};

TEST_F(SeenStateFile, WhatIsSavedReadsBackInOrderAsUtf16Pieces)
{
    CSeenStateFile file;
    file.SetMember(u"minji", u"visit");
    file.Mark(u"1203", u"20240315120000");
    file.Mark(u"1188", u"20240314093000");
    file.Mark(u"1203", u"20240315130500"); // a known key keeps its place
    ASSERT_TRUE(file.Save());
    // The file name is the member id with the second argument joined straight on. 1203 was marked
    // twice but is written once, in its first place with its later value.
    EXPECT_EQ(m_root.ReadHostFile("Windows/minjivisit"),
              Utf16Bytes(u"1203:20240315130500;1188:20240314093000;"));

    // A second object has none of the first one's entries in memory, so what it shows can only
    // have come from the file.
    CSeenStateFile restarted;
    restarted.SetMember(u"minji", u"visit");
    restarted.Load();
    EXPECT_EQ(EntriesOf(restarted), (SEntries{{u"1203", u"20240315130500"}, {u"1188", u"20240314093000"}}));
    EXPECT_TRUE(restarted.IsMarked(u"1188"));
    EXPECT_FALSE(restarted.IsMarked(u"1190"));
}

TEST_F(SeenStateFile, ASaveReplacesALongerFileWhole)
{
    m_root.WriteHostFile("Windows/minjiupdate", Utf16Bytes(u"a:1;b:2;c:3;d:4;"));
    CSeenStateFile file;
    file.SetMember(u"minji", u"update");
    file.Load();
    // This object never loads, so the save must write its one entry without merging what is on
    // disk. The old file has 32 bytes and the new one 8; overwriting in place without truncating
    // would leave b, c and d behind.
    CSeenStateFile shorter;
    shorter.SetMember(u"minji", u"update");
    shorter.Mark(u"z", u"9");
    ASSERT_TRUE(shorter.Save());
    EXPECT_EQ(m_root.ReadHostFile("Windows/minjiupdate"), Utf16Bytes(u"z:9;"));
    EXPECT_FALSE(m_root.HostFileExists("Windows/minjiupdate.new"));
    EXPECT_FALSE(m_root.HostFileExists("Windows/minjiupdate.old"));
}

struct SFileState
{
    const char* name;
    std::string bytes; // empty name of a missing file: see `missing`
    bool missing;
    SEntries entries;
};

class SeenStateFileStates : public testing::TestWithParam<SFileState>
{
protected:
    CTemporaryDeviceRoot m_root;
};

TEST_P(SeenStateFileStates, ReadWithoutHarm)
{
    const SFileState& row = GetParam();
    // A missing and an empty file both have empty bytes in their rows; only this flag tells them
    // apart.
    if (!row.missing) {
        m_root.WriteHostFile("Windows/minjiupdate", row.bytes);
    }
    CSeenStateFile file;
    file.SetMember(u"minji", u"update");
    file.Mark(u"stale", u"entry"); // a load starts from nothing
    file.Load();
    EXPECT_EQ(EntriesOf(file), row.entries);
}

// A piece counts only once its semicolon is read, so "a:1;b:" gives just a. The first colon
// splits, making "k:v:w" the key k with the value "v:w", and a piece without a colon is a value
// under an empty key. Reading stops at a NUL; the explicit length 9 keeps the text behind it in
// the test bytes. Repeated keys both stay, unlike with Mark.
INSTANTIATE_TEST_SUITE_P(
    Files, SeenStateFileStates,
    testing::Values(
        SFileState{"missing", "", true, {}}, SFileState{"empty", "", false, {}},
        SFileState{"whole", Utf16Bytes(u"a:1;b:2;"), false, {{u"a", u"1"}, {u"b", u"2"}}},
        SFileState{"cut_after_last_piece", Utf16Bytes(u"a:1;b:"), false, {{u"a", u"1"}}},
        SFileState{"odd_length", Utf16Bytes(u"a:1;") + "b", false, {{u"a", u"1"}}},
        SFileState{"nul_inside", Utf16Bytes(std::u16string(u"a:1;\0b:2;", 9)), false, {{u"a", u"1"}}},
        SFileState{"no_colon", Utf16Bytes(u"plain;k:v:w;"), false, {{u"", u"plain"}, {u"k", u"v:w"}}},
        SFileState{"no_semicolon", Utf16Bytes(u"nothing whole"), false, {}},
        SFileState{"korean", Utf16Bytes(u"방명록:새글;"), false, {{u"방명록", u"새글"}}},
        SFileState{"duplicates", Utf16Bytes(u"a:1;a:2;"), false, {{u"a", u"1"}, {u"a", u"2"}}}),
    [](const testing::TestParamInfo<SFileState>& rowInfo) { return std::string(rowInfo.param.name); });

TEST_F(SeenStateFile, AMemberIdThatIsNoPlainIdNamesNoFile)
{
    for (const char16_t* id : {u"..\\..\\My Storage\\x", u"a/b", u"", u"a b"}) {
        CSeenStateFile file;
        file.SetMember(id, u"visit");
        EXPECT_TRUE(file.GetPath().IsEmpty());
        // With an entry to write, the failed save comes from the empty path and not from having
        // nothing to save.
        file.Mark(u"k", u"v");
        EXPECT_FALSE(file.Save());
    }
    EXPECT_FALSE(m_root.HostFileExists("Windows"));
}

} // namespace
