/*
 * Builds an EXIF block around a thumbnail and splices it into a JPEG. MakeExifBlock checks the
 * thumbnail, then writes header, two directories and thumbnail strictly in sequence through
 * CTiffWriter, so the offsets stored in the block hold only while the entries keep their number
 * and order. AddExifThumbnail wraps that block in a segment and puts it ahead of the photo's
 * remaining bytes. Failure is passed on as an empty vector.
 */
#include "ExifBlock.h"

namespace resgen {

namespace {

// Appends the TIFF structure's numbers in its byte order.
class CTiffWriter
{
public:
    CTiffWriter(std::vector<std::uint8_t>* out, EExifByteOrder order) : m_out(out), m_order(order) {}

    void Put16(std::uint32_t value)
    {
        const auto high = static_cast<std::uint8_t>(value >> 8);
        const auto low = static_cast<std::uint8_t>(value);
        if (m_order == EExifByteOrder::Motorola) {
            m_out->insert(m_out->end(), {high, low});
        } else {
            m_out->insert(m_out->end(), {low, high});
        }
    }
    // The halves swap places as well as the bytes within them, which Put16 handles. The offset 68
    // is written as 44 00 00 00 for Intel and 00 00 00 44 for Motorola.
    void Put32(std::uint32_t value)
    {
        if (m_order == EExifByteOrder::Motorola) {
            Put16(value >> 16);
            Put16(value & 0xFFFF);
        } else {
            Put16(value & 0xFFFF);
            Put16(value >> 16);
        }
    }
    // A directory entry of one SHORT or LONG value, held in the entry.
    void PutEntry(std::uint16_t tag, std::uint16_t type, std::uint32_t value)
    {
        constexpr std::uint16_t kShort = 3;
        Put16(tag);
        Put16(type);
        Put32(1);
        // A SHORT fills the first two bytes of the four-byte value field and the rest is padding.
        // Written with Put32 in Motorola order, the value 1 would become 00 00 00 01 and a reader
        // would take the first two bytes, 0.
        if (type == kShort) {
            Put16(value);
            Put16(0);
        } else {
            Put32(value);
        }
    }

private:
    std::vector<std::uint8_t>* m_out; // not owned
    EExifByteOrder m_order;
};

bool IsJpeg(const std::vector<std::uint8_t>& bytes)
{
    return bytes.size() >= 4 && bytes[0] == 0xFF && bytes[1] == 0xD8;
}

} // namespace

std::vector<std::uint8_t> MakeExifBlock(const std::vector<std::uint8_t>& thumbnail, EExifByteOrder order)
{
    constexpr std::uint16_t kShort = 3;
    constexpr std::uint16_t kLong = 4;
    // The segment's length counts its own two bytes, the EXIF header, the TIFF structure (header
    // and both directories) and the thumbnail.
    if (!IsJpeg(thumbnail) || 2 + 6 + kExifThumbnailAt + thumbnail.size() > 0xFFFF) {
        return {};
    }
    std::vector<std::uint8_t> block{'E', 'x', 'i', 'f', 0, 0};
    if (order == EExifByteOrder::Motorola) {
        block.insert(block.end(), {'M', 'M'});
    } else {
        block.insert(block.end(), {'I', 'I'});
    }
    CTiffWriter tiff(&block, order);
    // The fixed number 42 after the byte order mark identifies a TIFF structure.
    tiff.Put16(42);
    tiff.Put32(8); // IFD0
    // IFD0 takes 2 bytes of count, 12 for its entry and 4 for the link: 8 + 18 = 26, which must
    // equal kExifIfd1At.
    tiff.Put16(1);
    tiff.PutEntry(0x0112, kShort, 1); // orientation: upright
    tiff.Put32(kExifIfd1At);
    // Three entries make IFD1 2 + 36 + 4 = 42 bytes long, so the thumbnail starts at 26 + 42 = 68,
    // kExifThumbnailAt. Another entry here would shift it and the constants with it.
    tiff.Put16(3);
    tiff.PutEntry(0x0103, kShort, 6); // compression: JPEG
    tiff.PutEntry(0x0201, kLong, kExifThumbnailAt);
    tiff.PutEntry(0x0202, kLong, static_cast<std::uint32_t>(thumbnail.size()));
    tiff.Put32(0); // no IFD2
    block.insert(block.end(), thumbnail.begin(), thumbnail.end());
    return block;
}

std::vector<std::uint8_t> AddExifThumbnail(const std::vector<std::uint8_t>& photo,
                                           const std::vector<std::uint8_t>& thumbnail, EExifByteOrder order)
{
    const std::vector<std::uint8_t> block = MakeExifBlock(thumbnail, order);
    if (!IsJpeg(photo) || block.empty()) {
        return {};
    }
    // JPEG segment lengths are big-endian whatever order the TIFF structure uses. A 1000 byte
    // thumbnail gives a block of 1074 and a length of 1076, written as 04 34.
    const std::size_t length = 2 + block.size();
    std::vector<std::uint8_t> out{0xFF,
                                  0xD8,
                                  0xFF,
                                  0xE1,
                                  static_cast<std::uint8_t>(length >> 8),
                                  static_cast<std::uint8_t>(length & 0xFF)};
    out.insert(out.end(), block.begin(), block.end());
    // The photo's own start marker is skipped because out already begins with one.
    out.insert(out.end(), photo.begin() + 2, photo.end());
    return out;
}

} // namespace resgen
