/*
 * Checks how a CComposeRecord of glyphs, stickers and a cursor is written to a flat run of bytes
 * and read back. Small builders make the items, and WriteOf turns a record into bytes, which then
 * serve as the measure of equality. The first tests fix the size and word order, and the round
 * trips show that reading and writing again loses nothing. The damage tests alter one sound record
 * and read it into a target that already holds content, which a refused read must leave as it was.
 */
#include "ui/compose/ComposeRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// With no points the glyph has an empty source rectangle and stands for a space or, with width 0,
// a line break.
CComposeItem MakeGlyph(int left, int width, int pointCount)
{
    CComposeItem glyph;
    glyph.position = {left, 0, left + width, 32};
    glyph.source = pointCount > 0 ? RECT{3, 19, 3 + width, 460} : RECT{};
    for (int i = 0; i < pointCount; ++i) {
        // Fields differ from point to point so that a swapped or lost one is noticed: point 2 of 5
        // is {2, -2, 0x00112235, 3, 0}. The negative second value tests the sign, and only the
        // last point carries the closing 1.
        glyph.points.Add(CStrokePoint{i, -i, 0x00112233u + static_cast<COLORREF>(i),
                                      static_cast<DWORD>(1 + i % 5), i == pointCount - 1 ? 1 : 0});
    }
    return glyph;
}

// The points of a sticker are its position history, not strokes. With two entries the history
// holds 50 and 51 and the sticker itself stands at 52.
CComposeItem MakeSticker(int id, int historyCount)
{
    CComposeItem sticker;
    sticker.kind = ITEM_STICKER;
    sticker.stickerImageId = id;
    sticker.position = {50 + historyCount, 50, 150 + historyCount, 120};
    for (int i = 0; i < historyCount; ++i) {
        sticker.points.Add(CStrokePoint{50 + i, 50, 0, 0, 0});
    }
    return sticker;
}

std::vector<BYTE> WriteOf(const CComposeRecord& record)
{
    // Filled with 0xCD so that a byte WriteRecord leaves out stands apart from a written zero. The
    // buffer has exactly GetRecordSize bytes, so the two methods must agree on the length.
    std::vector<BYTE> bytes(static_cast<std::size_t>(record.GetRecordSize()), 0xCD);
    record.WriteRecord(bytes.data());
    return bytes;
}

void PutWordAt(std::vector<BYTE>& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        bytes[offset + i] = static_cast<BYTE>(value >> (8 * i));
    }
}

// Compares the fields most useful in a failure message, not each edge of the rectangles; the round
// trip's byte comparison covers the rest. A failed ASSERT leaves only this helper, and the calling
// test goes on.
void ExpectSameItems(const CSimpleArray<CComposeItem>& expected, const CSimpleArray<CComposeItem>& actual)
{
    ASSERT_EQ(expected.GetSize(), actual.GetSize());
    for (int i = 0; i < expected.GetSize(); ++i) {
        const CComposeItem& e = expected[i];
        const CComposeItem& a = actual[i];
        EXPECT_EQ(e.kind, a.kind);
        EXPECT_EQ(e.stickerImageId, a.stickerImageId);
        EXPECT_EQ(e.position.left, a.position.left);
        EXPECT_EQ(e.position.bottom, a.position.bottom);
        EXPECT_EQ(e.source.right, a.source.right);
        ASSERT_EQ(e.points.GetSize(), a.points.GetSize());
        for (int k = 0; k < e.points.GetSize(); ++k) {
            EXPECT_EQ(e.points[k], a.points[k]) << "item " << i << " point " << k;
        }
    }
}

TEST(ComposeRecord, SizeIsHeaderPlusItemHeadsPlusPoints)
{
    CComposeRecord empty;
    EXPECT_EQ(8, empty.GetRecordSize());

    // One handwritten glyph of 37 points and one sticker dragged once (two history entries).
    CComposeRecord page;
    page.m_glyphs.Add(MakeGlyph(0, 20, 37));
    page.m_stickers.Add(MakeSticker(839, 2));
    // Header 8, glyph 44 + 37 * 20 = 784, sticker 44 + 2 * 20 = 84, together 876.
    EXPECT_EQ(876, page.GetRecordSize());

    // A space and a line break carry no points.
    CComposeRecord blanks;
    blanks.m_glyphs.Add(MakeGlyph(0, 6, 0));
    blanks.m_glyphs.Add(MakeGlyph(6, 0, 0));
    EXPECT_EQ(8 + 44 + 44, blanks.GetRecordSize());
}

TEST(ComposeRecord, WritesLittleEndianWordsInTheRecordOrder)
{
    CComposeRecord record;
    CComposeItem glyph;
    glyph.position = {1, 2, 3, 4};
    glyph.source = {5, 6, 7, -1};
    glyph.points.Add(CStrokePoint{8, 9, 0x00ABCDEFu, 10, 1});
    record.m_glyphs.Add(glyph);
    record.m_cursor = 1;

    std::vector<BYTE> expected(8 + 44 + 20, 0);
    // Item count and cursor, then the item head of 11 words: position, kind, sticker image id,
    // source rectangle and point count. The five words of the point follow. That makes 18 words,
    // or 72 bytes.
    const std::vector<std::uint32_t> words = {1, 1, 1,           2, 3, 4, 0,           0,  5,
                                              6, 7, 0xFFFFFFFFu, 1, 8, 9, 0x00ABCDEFu, 10, 1};
    for (std::size_t i = 0; i < words.size(); ++i) {
        PutWordAt(expected, 4 * i, words[i]);
    }
    EXPECT_EQ(expected, WriteOf(record));
}

struct SRoundTripCase
{
    const char* name;
    int glyphs;
    int stickers;
    bool cursorAtEnd;
};

class ComposeRecordRoundTrip : public testing::TestWithParam<SRoundTripCase>
{};

TEST_P(ComposeRecordRoundTrip, ReadingGivesBackTheSameContentAndBytes)
{
    const SRoundTripCase& c = GetParam();
    CComposeRecord written;
    // The pattern repeats every three: glyph 0 has 5 points, glyph 1 has width but no points,
    // glyph 2 has neither, and glyph 3 has 8 points.
    for (int i = 0; i < c.glyphs; ++i) {
        // Handwritten glyphs between spaces and line breaks.
        written.m_glyphs.Add(MakeGlyph(10 * i, i % 3 == 2 ? 0 : 6 + i, i % 3 == 0 ? 5 + i : 0));
    }
    for (int i = 0; i < c.stickers; ++i) {
        written.m_stickers.Add(MakeSticker(839 + 2 * i, 1 + i));
    }
    // The end position is the number of glyphs; stickers do not count towards the cursor.
    written.m_cursor = c.cursorAtEnd ? c.glyphs : 0;
    const std::vector<BYTE> bytes = WriteOf(written);

    CComposeRecord read;
    ASSERT_TRUE(read.ReadRecord(bytes.data(), static_cast<int>(bytes.size())));
    EXPECT_EQ(written.m_cursor, read.m_cursor);
    ExpectSameItems(written.m_glyphs, read.m_glyphs);
    ExpectSameItems(written.m_stickers, read.m_stickers);
    // Writing the result again also catches differences in fields that ExpectSameItems leaves out.
    EXPECT_EQ(bytes, WriteOf(read));
}

INSTANTIATE_TEST_SUITE_P(Contents, ComposeRecordRoundTrip,
                         testing::Values(SRoundTripCase{"Empty", 0, 0, false},
                                         SRoundTripCase{"GlyphsCursorAtStart", 4, 0, false},
                                         SRoundTripCase{"GlyphsCursorAtEnd", 4, 0, true},
                                         SRoundTripCase{"StickersOnly", 0, 3, false},
                                         SRoundTripCase{"BothCursorAtStart", 3, 2, false},
                                         SRoundTripCase{"BothCursorAtEnd", 3, 2, true}),
                         [](const testing::TestParamInfo<SRoundTripCase>& param) {
                             // Becomes part of the test's name, so GoogleTest needs it to be
                             // unique and made of letters, digits or underscores.
                             return std::string(param.param.name);
                         });

// A record of one glyph (two points) and one sticker (one history entry), cursor 1:
// header 0..7, glyph head 8..51 (point count at 48), its points 52..91, sticker head 92..135
// (point count at 132), its point 136..155.
class ComposeRecordDamage : public testing::Test
{
protected:
    void SetUp() override
    {
        CComposeRecord record;
        record.m_glyphs.Add(MakeGlyph(0, 12, 2));
        record.m_stickers.Add(MakeSticker(841, 1));
        record.m_cursor = 1;
        m_bytes = WriteOf(record);
        ASSERT_EQ(156u, m_bytes.size());

        // Content unlike that of m_bytes, so a read that was refused halfway but had already
        // replaced something shows up against m_before.
        m_target.m_glyphs.Add(MakeGlyph(5, 5, 1));
        m_target.m_cursor = 1;
        m_before = WriteOf(m_target);
    }

    // Reads the first size bytes into a record that already holds content.
    bool Read(int size) { return m_target.ReadRecord(m_bytes.data(), size); }

    bool ReadAll() { return Read(static_cast<int>(m_bytes.size())); }

    std::vector<BYTE> m_bytes;
    CComposeRecord m_target;
    std::vector<BYTE> m_before;
};

// Tries each length from 0 to 155. A cut at 92 falls cleanly between the two items and must still
// fail, because the header promises two.
TEST_F(ComposeRecordDamage, RecordCutAnywhereIsRefused)
{
    for (int size = 0; size < static_cast<int>(m_bytes.size()); ++size) {
        EXPECT_FALSE(Read(size)) << "cut at " << size;
        EXPECT_EQ(m_before, WriteOf(m_target)) << "cut at " << size;
    }
    EXPECT_FALSE(m_target.ReadRecord(nullptr, 8));
    EXPECT_FALSE(Read(-1));
}

TEST_F(ComposeRecordDamage, BadCountsAndCursorsAreRefused)
{
    struct SDamage
    {
        const char* name;
        std::size_t offset;
        std::uint32_t value;
    };
    // The counts just too large follow from the bytes left: 148 after the header hold three heads
    // of 44 but not four, and 104 after the glyph's head hold five points of 20 but not six. The
    // huge point count guards the arithmetic: 0x40000000 * 20 is 0 in 32 bits and would seem to
    // fit.
    const SDamage damages[] = {
        {"item count negative", 0, 0xFFFFFFFFu},
        {"item count beyond the bytes", 0, 4},
        {"item count huge", 0, 0x7FFFFFFFu},
        {"cursor negative", 4, 0xFFFFFFFFu},
        {"cursor past the glyphs", 4, 2},
        {"glyph point count negative", 48, 0xFFFFFFFFu},
        {"glyph point count beyond the bytes", 48, 6},
        {"glyph point count huge", 48, 0x40000000u},
        {"sticker point count negative", 132, 0x80000000u},
        {"sticker point count beyond the bytes", 132, 2},
    };
    const std::vector<BYTE> sound = m_bytes;
    for (const SDamage& damage : damages) {
        // Starts each case from the sound bytes, so a refusal is due to that one changed word.
        m_bytes = sound;
        PutWordAt(m_bytes, damage.offset, damage.value);
        EXPECT_FALSE(ReadAll()) << damage.name;
        EXPECT_EQ(m_before, WriteOf(m_target)) << damage.name;
    }
    m_bytes = sound;
    // The undamaged record is accepted by the same target, so the refusals above came from the
    // damage and left the target usable.
    EXPECT_TRUE(ReadAll());
}

TEST_F(ComposeRecordDamage, UnknownKindsAreSkippedAndLaterBytesIgnored)
{
    // Offset 16 in the item head is the kind. The item is stepped over with its point and the read
    // succeeds; the glyph before it is kept.
    PutWordAt(m_bytes, 92 + 16, 7); // the sticker becomes an item of an unknown kind
    m_bytes.push_back(0xEE);
    ASSERT_TRUE(ReadAll());
    EXPECT_EQ(1, m_target.m_glyphs.GetSize());
    EXPECT_EQ(2, m_target.m_glyphs[0].points.GetSize());
    EXPECT_EQ(0, m_target.m_stickers.GetSize());
    EXPECT_EQ(1, m_target.m_cursor);
}

// A cursor of 2 would pass a check against the item count, which is 2, but only one glyph is
// there. Position 0, before the first glyph, is valid.
TEST_F(ComposeRecordDamage, CursorCountsOnlyGlyphs)
{
    // Two items of which only one is a glyph: the cursor may not stand after the sticker.
    PutWordAt(m_bytes, 4, 2);
    EXPECT_FALSE(ReadAll());
    PutWordAt(m_bytes, 4, 0);
    EXPECT_TRUE(ReadAll());
    EXPECT_EQ(0, m_target.m_cursor);
}

} // namespace
