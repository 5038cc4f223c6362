/*
 * Checks a cipher that stores a text as a Blowfish-enciphered file and reads it back. The tests
 * write and read through device paths, then look at the same file through its host path. Expected
 * bytes are rebuilt separately from the cipher's block primitives, so a mistake shared by writing
 * and reading still shows. The later tests damage files, hold them open or cut writes short, to
 * pin down which result code, last error and text come back and that the old file survives. A
 * write goes through a second file that replaces the first, and a read finishes a replacement that
 * stopped halfway.
 */
#include "shell/SettingsCipher.h"

#include "platform/AtlFile.h"
#include "platform/CString.h"
#include "platform/Error.h"
#include "platform/File.h"

#include "support/FileSizeLimit.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Bytes 01 23 45 67 89 AB CD EF: a key of the published Blowfish vectors.
constexpr DWORD KEY_FIRST = 0x67452301u;
constexpr DWORD KEY_SECOND = 0xEFCDAB89u;

const WCHAR* const SETTINGS_PATH = u"\\Settings\\OvConfig";
const WCHAR* const NEW_SETTINGS_PATH = u"\\Settings\\OvConfig.new";
const char* const HOST_PATH = "Settings/OvConfig";
const char* const NEW_HOST_PATH = "Settings/OvConfig.new";

std::string FromHex(const std::string& hex)
{
    std::string bytes;
    // Two digits make one byte, so "0800" gives 08 00. A single digit left at the end is ignored,
    // and a pair that does not start with a hex digit makes std::stoul throw.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Gives the eight bytes that open a file: the text's length, least significant byte first. 40
// becomes 28 00 00 00 00 00 00 00 and -1 becomes eight FF bytes; the cast to unsigned lets
// negative lengths shift as plain bit patterns.
std::string LengthField(std::int64_t length)
{
    std::string field;
    for (int i = 0; i < 8; ++i) {
        field.push_back(static_cast<char>(static_cast<std::uint64_t>(length) >> (8 * i)));
    }
    return field;
}

// A text of length bytes that holds every byte value, zero included.
std::string MakeText(std::size_t length, unsigned seed = 1)
{
    std::string text(length, '\0');
    // The same length and seed give the same text, so a test can build it again instead of keeping
    // it. The byte is taken from bits 16 to 23 because the low bits of such a generator repeat
    // after very few steps.
    std::uint32_t state = seed;
    for (char& byte : text) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    return text;
}

class SettingsFile : public testing::Test
{
protected:
    // The folder must exist before the first write, since opening a file in a missing folder fails
    // with ERROR_PATH_NOT_FOUND.
    SettingsFile() : m_cipher(MakeKey(KEY_FIRST, KEY_SECOND)) { m_root.MakeHostFolder("Settings"); }

    // All calls share one static buffer, so a later call changes the bytes behind an earlier
    // pointer. The tests therefore need a cipher to keep its own key: ExpectedImage with another
    // key overwrites the buffer while m_cipher is still in use.
    static const BYTE* MakeKey(DWORD first, DWORD second)
    {
        static BYTE key[SETTINGS_KEY_SIZE];
        return MakeSettingsKey(key, first, second);
    }

    // What the file of a text must hold, built block by block with the cipher's primitives.
    static std::string ExpectedImage(const std::string& text, DWORD first = KEY_FIRST,
                                     DWORD second = KEY_SECOND)
    {
        BlowfishContext context;
        const DWORD zero[2] = {0, 0};
        BlowfishSetKey(&context, MakeKey(first, second), 8, zero);
        // Adds one to eight zero bytes, never none: 12 bytes of text get 4, while 0 or 40 get a
        // whole block of 8. The deciphered text is thus followed by at least one zero byte.
        std::string padded = text + std::string(8 - text.size() % 8, '\0');
        // The length goes in front unenciphered and counts the text without its padding, which is
        // how a reader knows where the text ends.
        std::string image = LengthField(static_cast<std::int64_t>(text.size()));
        for (std::size_t at = 0; at < padded.size(); at += 8) {
            DWORD block[2];
            BlowfishLoadBlock(reinterpret_cast<const BYTE*>(padded.data() + at), block);
            // Each block is enciphered on its own, with nothing carried over from the one before,
            // so equal blocks of text give equal blocks in the file.
            BlowfishEncryptBlock(&context, block);
            BYTE out[8];
            BlowfishStoreBlock(block, out);
            image.append(reinterpret_cast<const char*>(out), 8);
        }
        return image;
    }

    int Write(const std::string& text) const
    {
        return m_cipher.EncryptToFile(text.data(), static_cast<DWORD>(text.size()), SETTINGS_PATH);
    }

    // What one read gave. A null plain means that no text was handed out, which Text() turns into
    // an empty string; a test that must tell this from an empty text has to look at plain itself.
    // Text() goes by length, so zero bytes inside the text are kept.
    struct ReadBack
    {
        int result;
        std::unique_ptr<char[]> plain;
        DWORD length;

        std::string Text() const { return plain ? std::string(plain.get(), length) : std::string(); }
    };

    ReadBack Read(const CSettingsCipher& cipher) const
    {
        ReadBack back{};
        back.result = cipher.DecryptFromFile(SETTINGS_PATH, back.plain, back.length);
        // The check reads the byte just past the text, so the buffer must hold at least length + 1
        // bytes, for an empty or damaged file too.
        if (back.plain) {
            EXPECT_EQ(0, back.plain[back.length]) << "the text must end with a zero byte";
        }
        return back;
    }
    ReadBack Read() const { return Read(m_cipher); }

    // Declared before the cipher, so the device root is set up first and torn down last.
    CTemporaryDeviceRoot m_root;
    CSettingsCipher m_cipher;
};

TEST(SettingsKey, IsTheTwoNumbersEachLeastSignificantByteFirst)
{
    BYTE key[SETTINGS_KEY_SIZE] = {};
    // The call returns the buffer it was given, which MakeKey relies on when it passes the result
    // on.
    EXPECT_EQ(key, MakeSettingsKey(key, 0x04030201u, 0x0D0C0B0Au));
    EXPECT_EQ(FromHex("010203040A0B0C0D"), std::string(reinterpret_cast<char*>(key), 8));
    EXPECT_EQ(8, GetSettingsKeyLength());
}

TEST_F(SettingsFile, MatchesThePublishedVectorsForAnEmptyTextAndOneBlock)
{
    // Under this key the zero block enciphers to 245946885754369A and 1111111111111111 to
    // 61F9C3802281B096.
    ASSERT_EQ(SETTINGS_FILE_DONE, Write(""));
    EXPECT_EQ(FromHex("0000000000000000245946885754369A"), m_root.ReadHostFile(HOST_PATH));

    ASSERT_EQ(SETTINGS_FILE_DONE, Write(FromHex("1111111111111111")));
    // The length 8, the enciphered text, then a whole block of padding, because the text already
    // fills its block. That last block equals the one of the empty text above, which shows that
    // blocks do not depend on each other.
    EXPECT_EQ(FromHex("0800000000000000"
                      "61F9C3802281B096"
                      "245946885754369A"),
              m_root.ReadHostFile(HOST_PATH));
}

TEST_F(SettingsFile, LayoutAndRoundTripForShortAndLongTexts)
{
    std::vector<std::size_t> lengths;
    // 0 to 17 crosses two block boundaries, so each possible amount of padding occurs, both with
    // and without a full block before it.
    for (std::size_t length = 0; length <= 17; ++length) {
        lengths.push_back(length);
    }
    for (std::size_t length : {21u, 1000u, 4096u, 4099u}) {
        lengths.push_back(length);
    }
    for (std::size_t length : lengths) {
        const std::string text = MakeText(length, static_cast<unsigned>(length) + 7);
        ASSERT_EQ(SETTINGS_FILE_DONE, Write(text)) << length;
        const std::string image = m_root.ReadHostFile(HOST_PATH);
        // The length field, the full blocks of text, and one last block with the rest and the
        // padding. 15 bytes give 8 + 8 + 8 = 24; 16 and 17 both give 8 + 16 + 8 = 32.
        EXPECT_EQ(8 + length / 8 * 8 + 8, image.size()) << length;
        EXPECT_EQ(ExpectedImage(text), image) << length;

        const ReadBack back = Read();
        EXPECT_EQ(SETTINGS_FILE_DONE, back.result) << length;
        EXPECT_EQ(length, back.length);
        EXPECT_EQ(text, back.Text()) << length;
    }
    EXPECT_FALSE(m_root.HostFileExists(NEW_HOST_PATH));
}

TEST_F(SettingsFile, EveryLengthUpToAFewThousandRoundTrips)
{
    // Every length up to 32 blocks, then a spread up to a few thousand bytes.
    std::vector<std::size_t> lengths;
    for (std::size_t length = 0; length <= 256; ++length) {
        lengths.push_back(length);
    }
    // 37 leaves 5 when divided by 8, so eight steps in a row pass through all eight remainders and
    // no padding size is left out among the longer texts.
    for (std::size_t length = 257; length <= 5000; length += 37) {
        lengths.push_back(length);
    }
    for (std::size_t length : lengths) {
        const std::string text = MakeText(length, static_cast<unsigned>(length));
        ASSERT_EQ(SETTINGS_FILE_DONE, Write(text)) << length;
        const ReadBack back = Read();
        ASSERT_EQ(SETTINGS_FILE_DONE, back.result) << length;
        ASSERT_EQ(text, back.Text()) << length;
    }
}

TEST_F(SettingsFile, AnotherKeyReadsOtherBytes)
{
    const std::string text = "<OvConfig><SaveOrivoId>True</SaveOrivoId></OvConfig>";
    ASSERT_EQ(SETTINGS_FILE_DONE, Write(text));
    // Only one bit of the key differs: its fifth byte is 88 instead of 89.
    const CSettingsCipher other(MakeKey(KEY_FIRST, KEY_SECOND ^ 1u));
    const ReadBack back = Read(other);
    // The file carries nothing that tells a wrong key. The length is readable without the key and
    // the block count fits, so the read reports success and hands out other bytes of the right
    // length.
    EXPECT_EQ(SETTINGS_FILE_DONE, back.result);
    EXPECT_EQ(text.size(), back.length);
    EXPECT_NE(text, back.Text());
    EXPECT_NE(ExpectedImage(text, KEY_FIRST, KEY_SECOND ^ 1u), m_root.ReadHostFile(HOST_PATH));
}

TEST_F(SettingsFile, AFileThatCannotBeOpenedGivesNoText)
{
    ReadBack back = Read();
    EXPECT_EQ(SETTINGS_FILE_NOT_OPENED, back.result);
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
    EXPECT_EQ(nullptr, back.plain);
    EXPECT_EQ(0u, back.length);

    // A missing folder gives the same result code as a missing file; only the last error tells
    // them apart.
    back.result = m_cipher.DecryptFromFile(u"\\Missing\\OvConfig", back.plain, back.length);
    EXPECT_EQ(SETTINGS_FILE_NOT_OPENED, back.result);
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), GetLastError());

    // A sibling program holds the file without sharing.
    ASSERT_EQ(SETTINGS_FILE_DONE, Write("text"));
    CAtlFile sibling;
    ASSERT_TRUE(SUCCEEDED(sibling.Create(SETTINGS_PATH, GENERIC_READ, 0, OPEN_EXISTING)));
    back = Read();
    EXPECT_EQ(SETTINGS_FILE_NOT_OPENED, back.result);
    EXPECT_EQ(static_cast<DWORD>(ERROR_SHARING_VIOLATION), GetLastError());
    EXPECT_EQ(nullptr, back.plain);
    // The handle has to be closed before the next read, which would otherwise be refused again.
    sibling.Close();
    EXPECT_EQ("text", Read().Text());
}

struct DamagedCase
{
    const char* name;
    // The file's bytes, made from the whole image of a 40-byte text (8 + 40 + 8 bytes).
    std::function<std::string(const std::string& image)> make;
    // The expected result code. A damaged file still gives a text, so result and length are
    // checked together.
    int result;
    DWORD length; // bytes of the text read back, which are its first bytes
};

TEST_F(SettingsFile, DamagedLengthFieldsReadOnlyTheBlocksThatAreThere)
{
    const std::string text = MakeText(40, 3);
    const std::string image = ExpectedImage(text);
    // The inner function captures the length by value, because it runs from the table long after
    // this call has returned.
    const auto withLength = [](std::int64_t length) {
        return [length](const std::string& whole) { return LengthField(length) + whole.substr(8); };
    };
    const auto cutTo = [](std::size_t size) {
        return [size](const std::string& whole) { return whole.substr(0, size); };
    };
    // The image has six blocks after the length field. A length of 48 would need a seventh for
    // padding, so the file counts as damaged although 48 bytes can be read: the 40 of the text and
    // 8 zeros. A cut at 35 leaves 27 bytes after the field, of which three whole blocks give 24
    // and the odd 3 are dropped. 2^32 + 40 would pass as 40 if only its low 32 bits were looked
    // at. Bytes after a complete image do no harm to a read.
    const DamagedCase cases[] = {
        {"whole", cutTo(56), SETTINGS_FILE_DONE, 40},
        {"with bytes after it", [](const std::string& whole) { return whole + "tail"; }, SETTINGS_FILE_DONE,
         40},
        {"length -1", withLength(-1), SETTINGS_FILE_DAMAGED, 48},
        {"most negative length", withLength(INT64_MIN), SETTINGS_FILE_DAMAGED, 48},
        {"low 32 bits all set", withLength(0xFFFFFFFFll), SETTINGS_FILE_DAMAGED, 48},
        {"length 2^40", withLength(1ll << 40), SETTINGS_FILE_DAMAGED, 48},
        {"length 2^32 + 40", withLength((1ll << 32) + 40), SETTINGS_FILE_DAMAGED, 48},
        {"one block more than there is", withLength(48), SETTINGS_FILE_DAMAGED, 48},
        {"cut after three blocks", cutTo(32), SETTINGS_FILE_DAMAGED, 24},
        {"cut inside a block", cutTo(35), SETTINGS_FILE_DAMAGED, 24},
        {"length field only", cutTo(8), SETTINGS_FILE_DAMAGED, 0},
        {"shorter than the length field", cutTo(7), SETTINGS_FILE_DAMAGED, 0},
        {"three bytes", cutTo(3), SETTINGS_FILE_DAMAGED, 0},
        {"empty", cutTo(0), SETTINGS_FILE_DAMAGED, 0},
    };
    const std::string padded = text + std::string(8, '\0');
    for (const DamagedCase& item : cases) {
        m_root.WriteHostFile(HOST_PATH, item.make(image));
        const ReadBack back = Read();
        EXPECT_EQ(item.result, back.result) << item.name;
        // Even an empty file that could be opened gives a buffer, unlike one that could not.
        // Text() would hide a null here, so the test stops.
        ASSERT_NE(nullptr, back.plain) << item.name;
        EXPECT_EQ(item.length, back.length) << item.name;
        EXPECT_EQ(padded.substr(0, item.length), back.Text()) << item.name;
    }
}

TEST_F(SettingsFile, ALengthBeyondTheLimitIsDamagedAndReadUpToTheLimit)
{
    // One block more than the limit. The image is built by hand because the cipher itself refuses
    // to write such a text, as the end of this test shows.
    const std::string text = MakeText(SETTINGS_TEXT_LIMIT + 8, 5);
    m_root.WriteHostFile(HOST_PATH, ExpectedImage(text));
    const ReadBack back = Read();
    EXPECT_EQ(SETTINGS_FILE_DAMAGED, back.result);
    EXPECT_EQ(SETTINGS_TEXT_LIMIT, back.length);
    // Compared inside EXPECT_TRUE so that a failure does not print both long texts.
    EXPECT_TRUE(back.Text() == text.substr(0, SETTINGS_TEXT_LIMIT));

    // Nor is such a text written.
    EXPECT_EQ(SETTINGS_FILE_NOT_WRITTEN, Write(text));
    EXPECT_EQ(ExpectedImage(text), m_root.ReadHostFile(HOST_PATH));
}

struct FailedWriteCase
{
    const char* name;
    // Sets up the failure; what it returns is held until the write was tried.
    std::function<std::shared_ptr<CAtlFile>()> arrange;
    int result;
    DWORD error;
};

TEST_F(SettingsFile, AFailedWriteKeepsTheOldFile)
{
    // Share mode 0 shuts out other opens as long as the returned pointer lives. The new file does
    // not exist yet and needs CREATE_ALWAYS; the old one needs OPEN_EXISTING, which leaves its
    // content alone.
    const auto holdWithoutSharing = [](const WCHAR* path, DWORD disposition) {
        return [path, disposition] {
            auto file = std::make_shared<CAtlFile>();
            EXPECT_TRUE(SUCCEEDED(file->Create(path, GENERIC_READ | GENERIC_WRITE, 0, disposition)));
            return file;
        };
    };
    // The result code tells how far a write came: NOT_OPENED when the new file could not be
    // opened, NOT_WRITTEN when the old file could not be replaced.
    const FailedWriteCase cases[] = {
        {"the new file is held by another program", holdWithoutSharing(NEW_SETTINGS_PATH, CREATE_ALWAYS),
         SETTINGS_FILE_NOT_OPENED, ERROR_SHARING_VIOLATION},
        {"the old file is held by a sibling", holdWithoutSharing(SETTINGS_PATH, OPEN_EXISTING),
         SETTINGS_FILE_NOT_WRITTEN, ERROR_SHARING_VIOLATION},
        {"the old file is read-only",
         [] {
             EXPECT_TRUE(SetFileAttributesW(SETTINGS_PATH, FILE_ATTRIBUTE_READONLY));
             // Nothing has to be held open, since the attribute stays on the file until it is
             // reset at the end of the round.
             return std::shared_ptr<CAtlFile>();
         },
         SETTINGS_FILE_NOT_WRITTEN, ERROR_ACCESS_DENIED},
    };
    const std::string newText = MakeText(100, 9);
    for (const FailedWriteCase& item : cases) {
        ASSERT_EQ(SETTINGS_FILE_DONE, Write("old settings")) << item.name;
        const std::string before = m_root.ReadHostFile(HOST_PATH);
        {
            // Lives only in this inner block. The handle must be gone before the old file is read
            // below, or that read would fail on sharing.
            const std::shared_ptr<CAtlFile> held = item.arrange();
            EXPECT_EQ(item.result, Write(newText)) << item.name;
            EXPECT_EQ(item.error, GetLastError()) << item.name;
        }
        EXPECT_EQ(before, m_root.ReadHostFile(HOST_PATH)) << item.name;
        EXPECT_EQ("old settings", Read().Text()) << item.name;
        // Undoes what a case can leave behind, a read-only old file or a leftover new one, so that
        // the next case starts from a plain file. The results are not checked because there is
        // often nothing to undo.
        SetFileAttributesW(SETTINGS_PATH, FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(NEW_SETTINGS_PATH);
    }
}

TEST_F(SettingsFile, AWriteCutShortKeepsTheOldFile)
{
    ASSERT_EQ(SETTINGS_FILE_DONE, Write("old settings"));
    const std::string before = m_root.ReadHostFile(HOST_PATH);
    int result = SETTINGS_FILE_DONE;
    {
        // 500 bytes of text need 8 + 504 = 512 bytes in the file, far over 64, so the write breaks
        // off midway. The limit ends with this block, before the checks run, which is why the
        // result is kept outside it.
        CFileSizeLimit limit(64);
        ASSERT_TRUE(limit.IsSet());
        result = Write(MakeText(500, 4));
    }
    EXPECT_EQ(SETTINGS_FILE_NOT_WRITTEN, result);
    EXPECT_EQ(before, m_root.ReadHostFile(HOST_PATH));
    EXPECT_FALSE(m_root.HostFileExists(NEW_HOST_PATH));
    EXPECT_EQ("old settings", Read().Text());
}

struct HeldCase
{
    const char* name;
    std::string held; // the file's bytes; empty: no file
    std::string text; // the text asked about
    bool holds;
};

TEST_F(SettingsFile, AFileHoldsATextOnlyWithExactlyTheBytesAWriteWouldGive)
{
    const std::string text = MakeText(100, 5);
    const std::string image = ExpectedImage(text);
    std::string oneByteOff = image;
    // The image has 8 + 104 = 112 bytes, so this flips the lowest bit of byte 56, inside an
    // enciphered block. Size and length field stay right, and only a comparison of the content can
    // notice.
    oneByteOff[image.size() / 2] = static_cast<char>(oneByteOff[image.size() / 2] ^ 1);
    const HeldCase cases[] = {
        {"the same text under the same key", image, text, true},
        {"an empty text", ExpectedImage(""), "", true},
        {"no file", "", text, false},
        {"another text of the same length", ExpectedImage(MakeText(100, 6)), text, false},
        {"one byte differs", oneByteOff, text, false},
        {"the same text under another key", ExpectedImage(text, KEY_SECOND, KEY_FIRST), text, false},
        {"the same bytes and one more", image + "x", text, false},
        {"the same bytes but the last", image.substr(0, image.size() - 1), text, false},
    };
    for (const HeldCase& item : cases) {
        // Removes the previous case's file, so that the case without a file really has none.
        DeleteFileW(SETTINGS_PATH);
        if (!item.held.empty()) {
            m_root.WriteHostFile(HOST_PATH, item.held);
        }
        EXPECT_EQ(item.holds,
                  m_cipher.FileHolds(item.text.data(), static_cast<DWORD>(item.text.size()), SETTINGS_PATH))
            << item.name;
        // For the case without a file this expects an empty string, so ReadHostFile has to give
        // one for a file that is not there.
        EXPECT_EQ(item.held, m_root.ReadHostFile(HOST_PATH)) << item.name << ": asking writes nothing";
    }
}

TEST_F(SettingsFile, AFileHeldByASiblingHoldsNothingAndAWriteOfTheSameTextStillReplacesTheFile)
{
    ASSERT_EQ(SETTINGS_FILE_DONE, Write("same settings"));
    {
        CAtlFile held;
        ASSERT_TRUE(SUCCEEDED(held.Create(SETTINGS_PATH, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING)));
        // 13 counts the characters without the terminating zero. A file that cannot be opened is
        // answered with false, the same as one with other content.
        EXPECT_FALSE(m_cipher.FileHolds("same settings", 13, SETTINGS_PATH));
    }
    EXPECT_TRUE(m_cipher.FileHolds("same settings", 13, SETTINGS_PATH));
    struct stat before = {};
    ASSERT_EQ(0, stat(m_root.HostPath(HOST_PATH).c_str(), &before));
    EXPECT_EQ(SETTINGS_FILE_DONE, Write("same settings"));
    struct stat after = {};
    ASSERT_EQ(0, stat(m_root.HostPath(HOST_PATH).c_str(), &after));
    // The old file still exists while the new one is written, so the two cannot share an inode
    // number. A different number shows that the write did not skip a file that already held the
    // same text.
    EXPECT_NE(before.st_ino, after.st_ino) << "a write puts a new file in place";
    EXPECT_EQ("same settings", Read().Text());
}

TEST_F(SettingsFile, AReplaceStoppedHalfwayIsFinishedByTheNextRead)
{
    // The old file was removed, the complete new one not yet renamed.
    ASSERT_EQ(SETTINGS_FILE_DONE, Write("new settings"));
    // Moving a finished file to the new name gives exactly the state between removing the old file
    // and renaming the new one.
    ASSERT_TRUE(MoveFileW(SETTINGS_PATH, NEW_SETTINGS_PATH));
    const ReadBack back = Read();
    EXPECT_EQ(SETTINGS_FILE_DONE, back.result);
    EXPECT_EQ("new settings", back.Text());
    // The read puts the new file under its final name, so later reads find it there.
    EXPECT_TRUE(m_root.HostFileExists(HOST_PATH));
    EXPECT_FALSE(m_root.HostFileExists(NEW_HOST_PATH));
}

TEST_F(SettingsFile, ANewFileWrittenOnlyInPartIsNotTaken)
{
    const std::string image = ExpectedImage("new settings, longer than a block");
    // The text has 33 bytes, so its image has 8 + 40 = 48. The sizes tried are 0, 7, 40, 47 and
    // 49: no length field, part of one, the last block missing, one byte short and one too many. A
    // new file is taken only at exactly the size its length field calls for, which is stricter
    // than reading a file already in place, where extra bytes are accepted.
    for (std::size_t size :
         {std::size_t{0}, std::size_t{7}, image.size() - 8, image.size() - 1, image.size() + 1}) {
        // The added "x" supplies the one byte too many for the largest size; the smaller sizes cut
        // it off again.
        m_root.WriteHostFile(NEW_HOST_PATH, (image + "x").substr(0, size));
        const ReadBack back = Read();
        EXPECT_EQ(SETTINGS_FILE_NOT_OPENED, back.result) << size;
        EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError()) << size;
        EXPECT_FALSE(m_root.HostFileExists(HOST_PATH)) << size;
    }
}

} // namespace
