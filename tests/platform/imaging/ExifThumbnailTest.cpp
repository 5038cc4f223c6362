// The search for the thumbnail a photo carries in its EXIF block: found where the block names it,
// in either byte order and after other segments, and never past the block or the bytes read, nor
// when a field it follows is damaged.
#include "imaging/ExifThumbnail.h"

#include "ExifBlock.h"
#include "ImageFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using fixtures::Bytes;

// A small JPEG standing for a photo, and another for its thumbnail.
Bytes Jpeg(int width, int height)
{
    // Both colour channels stay within a byte for the sizes used here: the largest x is 63, giving
    // 252, and the largest y is 47, giving 188, so the gradients don't wrap.
    return fixtures::WriteJpeg(fixtures::MakePicture(width, height, [](int x, int y) {
        return platform::MakeArgb(0xFF, static_cast<BYTE>(x * 4), static_cast<BYTE>(y * 4), 0x80);
    }));
}

// Overwrites two bytes in place and never grows the file, so at + 1 must lie within it. The value
// 43 is written as 00 2B when bigEndian, and as 2B 00 otherwise.
void Put16(Bytes& bytes, std::size_t at, std::uint16_t value, bool bigEndian)
{
    bytes[at] = static_cast<BYTE>(bigEndian ? value >> 8 : value & 0xFF);
    bytes[at + 1] = static_cast<BYTE>(bigEndian ? value & 0xFF : value >> 8);
}

// Built from two Put16 calls, the high half first when bigEndian. Little-endian 0x10000 puts its
// low half 0 first and then 1, giving the bytes 00 00 01 00.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value, bool bigEndian)
{
    Put16(bytes, at, static_cast<std::uint16_t>(bigEndian ? value >> 16 : value & 0xFFFF), bigEndian);
    Put16(bytes, at + 2, static_cast<std::uint16_t>(bigEndian ? value & 0xFFFF : value >> 16), bigEndian);
}

// Offsets inside the block count from its byte order mark, so Tiff(0) is the index of that mark in
// the file. This holds while nothing is inserted ahead of the block.
constexpr std::size_t Tiff(std::size_t offset)
{
    return resgen::kExifTiffStart + offset;
}

struct SSearchCase
{
    const char* name;
    resgen::EExifByteOrder order;
    // Must write its fields in the order given by bigEndian, or the case would test a garbled
    // number instead of the one it names.
    std::function<void(Bytes& file, bool bigEndian)> change; // of the written file
    // Counted from the start of the file, not from the TIFF header.
    std::optional<std::size_t> foundAt; // where the thumbnail is found; none when it is not
};

} // namespace

TEST(ExifThumbnail, FoundWhereTheBlockNamesItAndNowhereElse)
{
    const Bytes photo = Jpeg(64, 48);
    const Bytes thumbnail = Jpeg(16, 12);
    const auto none = [](Bytes&, bool) {};
    const std::size_t written = Tiff(resgen::kExifThumbnailAt);
    const SSearchCase cases[] = {
        {"little-endian", resgen::EExifByteOrder::Intel, none, written},
        {"big-endian", resgen::EExifByteOrder::Motorola, none, written},
        {"after a JFIF segment and fill bytes", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool) {
             // The length 0x0010 counts its own two bytes but not the marker, so the segment takes
             // 18 bytes. The last 0xFF is a fill byte before the next marker, which makes 19, the
             // shift expected below.
             const Bytes jfif = {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0,   1,
                                 1,    0,    0,    1,    0,   1,   0,   0,   0xFF};
             // Goes in after the two-byte start-of-image marker. The block's inner offsets stay
             // valid, since they count from its own header, which moves along with them.
             file.insert(file.begin() + 2, jfif.begin(), jfif.end());
         },
         written + 19},
        {"its offset a SHORT", resgen::EExifByteOrder::Motorola,
         [](Bytes& file, bool bigEndian) {
             // An IFD entry is a tag, a type, a count and a value of 2, 2, 4 and 4 bytes, so the
             // type lies 6 bytes before the value and the count 4 before it. Type 3 is SHORT.
             Put16(file, Tiff(resgen::kExifThumbnailOffsetAt) - 6, 3, bigEndian);
             // A SHORT fills the first two bytes of the value field. Big-endian order matters
             // here: a four-byte number would have its high half there, so reading the field at
             // the wrong width gives another offset.
             Put16(file, Tiff(resgen::kExifThumbnailOffsetAt),
                   static_cast<std::uint16_t>(resgen::kExifThumbnailAt), bigEndian);
             Put16(file, Tiff(resgen::kExifThumbnailOffsetAt) + 2, 0, bigEndian);
         },
         written},
        {"no JPEG", resgen::EExifByteOrder::Intel, [](Bytes& file, bool) { file[0] = 0; }, std::nullopt},
        {"the picture before the block", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool) {
             // A start-of-scan marker whose length 2 covers only itself. It puts the block behind
             // the start of the picture data, where the search must no longer look.
             file.insert(file.begin() + 2, {0xFF, 0xDA, 0x00, 0x02});
         },
         std::nullopt},
        {"another byte order mark", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool) { file[Tiff(0)] = 'X'; }, std::nullopt},
        {"another magic number", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool bigEndian) { Put16(file, Tiff(2), 43, bigEndian); }, std::nullopt},
        {"IFD0 past the block", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool bigEndian) { Put32(file, Tiff(4), 0x10000, bigEndian); }, std::nullopt},
        {"IFD0 over the header", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool bigEndian) { Put32(file, Tiff(4), 2, bigEndian); }, std::nullopt},
        {"no IFD1", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool bigEndian) { Put32(file, Tiff(resgen::kExifIfd1OffsetAt), 0, bigEndian); },
         std::nullopt},
        {"IFD1 is IFD0", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool bigEndian) { Put32(file, Tiff(resgen::kExifIfd1OffsetAt), 8, bigEndian); },
         std::nullopt},
        {"IFD1 past the block", resgen::EExifByteOrder::Motorola,
         [](Bytes& file, bool bigEndian) {
             // The largest offset also catches a bounds check that wraps: in 32 bits, 0xFFFFFFFF +
             // 2 is 1, which would seem to lie inside the block.
             Put32(file, Tiff(resgen::kExifIfd1OffsetAt), 0xFFFFFFFF, bigEndian);
         },
         std::nullopt},
        {"IFD1's entries past the block", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool bigEndian) { Put16(file, Tiff(resgen::kExifIfd1At), 0xFFFF, bigEndian); },
         std::nullopt},
        {"its offset of another type", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool bigEndian) {
             Put16(file, Tiff(resgen::kExifThumbnailOffsetAt) - 6, 2, bigEndian);
         },
         std::nullopt},
        {"its offset of two values", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool bigEndian) {
             // Sets the count, 4 bytes before the value. Two four-byte values don't fit in the
             // field, so it can't be read as the offset itself.
             Put32(file, Tiff(resgen::kExifThumbnailOffsetAt) - 4, 2, bigEndian);
         },
         std::nullopt},
        {"its offset past the block", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool bigEndian) {
             // Added to the length in 32 bits, this offset would wrap to the length less one and
             // could pass for a range within the block.
             Put32(file, Tiff(resgen::kExifThumbnailOffsetAt), 0xFFFFFFFF, bigEndian);
         },
         std::nullopt},
        {"its length past the block", resgen::EExifByteOrder::Motorola,
         [](Bytes& file, bool bigEndian) {
             Put32(file, Tiff(resgen::kExifThumbnailLengthAt), 0xFFFFFFFF, bigEndian);
         },
         std::nullopt},
        {"its length one byte past the block", resgen::EExifByteOrder::Intel,
         [&thumbnail](Bytes& file, bool bigEndian) {
             // The thumbnail ends where the block does, so the extra byte belongs to the photo
             // behind it. It is still within the file, so only a check against the block's own end
             // refuses it.
             Put32(file, Tiff(resgen::kExifThumbnailLengthAt),
                   static_cast<std::uint32_t>(thumbnail.size() + 1), bigEndian);
         },
         std::nullopt},
        {"its bytes no JPEG", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool) { file[Tiff(resgen::kExifThumbnailAt) + 1] = 0xD9; }, std::nullopt},
        {"the segment's length past the bytes", resgen::EExifByteOrder::Intel,
         [](Bytes& file, bool) { file[4] = 0xFF; }, std::nullopt},
    };
    for (const SSearchCase& item : cases) {
        SCOPED_TRACE(item.name);
        const bool bigEndian = item.order == resgen::EExifByteOrder::Motorola;
        // Written afresh for each case, so one case's damage doesn't carry over to the next.
        Bytes file = resgen::AddExifThumbnail(photo, thumbnail, item.order);
        ASSERT_FALSE(file.empty());
        // The photo itself follows the block.
        ASSERT_TRUE(
            std::equal(photo.begin() + 2, photo.end(), file.end() - static_cast<long>(photo.size() - 2)));
        // Comes before data() and size() are read, as an insertion changes the size and may move
        // the bytes.
        item.change(file, bigEndian);
        const std::optional<platform::SByteRange> found =
            platform::FindExifThumbnail(file.data(), file.size());
        // Ends the whole test on a mismatch, so foundAt holds a value wherever it is dereferenced
        // below.
        ASSERT_EQ(found.has_value(), item.foundAt.has_value());
        if (found) {
            EXPECT_EQ(found->offset, *item.foundAt);
            // Checked before the bytes are compared, as the comparison runs over thumbnail.size()
            // bytes whatever size was found.
            ASSERT_EQ(found->size, thumbnail.size());
            EXPECT_TRUE(std::equal(thumbnail.begin(), thumbnail.end(),
                                   file.begin() + static_cast<long>(found->offset)));
        }
    }
}

// Read only as far as the caller read the file: the block must lie whole within those bytes.
TEST(ExifThumbnail, NeverFoundPastTheBytesRead)
{
    const Bytes thumbnail = Jpeg(16, 12);
    const Bytes file = resgen::AddExifThumbnail(Jpeg(64, 48), thumbnail);
    const std::size_t blockEnd = Tiff(resgen::kExifThumbnailAt) + thumbnail.size();
    // The buffer is whole each time and only the stated size grows, so a search reading beyond
    // that size would find the thumbnail too early. At blockEnd - 1 nothing may be found; from
    // blockEnd on it must be.
    for (std::size_t size = 0; size <= blockEnd + 4; ++size) {
        const std::optional<platform::SByteRange> found = platform::FindExifThumbnail(file.data(), size);
        EXPECT_EQ(found.has_value(), size >= blockEnd) << size;
    }
    EXPECT_FALSE(platform::FindExifThumbnail(nullptr, 0).has_value());
}
