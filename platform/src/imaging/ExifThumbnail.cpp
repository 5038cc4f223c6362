#include "imaging/ExifThumbnail.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr BYTE kMarkerStart = 0xFF;
constexpr BYTE kStartOfImage = 0xD8;
constexpr BYTE kEndOfImage = 0xD9;
constexpr BYTE kStartOfScan = 0xDA;
constexpr BYTE kApp1 = 0xE1;
constexpr BYTE kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};

constexpr std::uint16_t kTiffMagic = 42;
constexpr std::size_t kTiffHeaderSize = 8;
constexpr std::size_t kDirectoryEntrySize = 12;
constexpr std::uint16_t kTagJpegInterchangeFormat = 0x0201;
constexpr std::uint16_t kTagJpegInterchangeFormatLength = 0x0202;
constexpr std::uint16_t kTypeShort = 3;
constexpr std::uint16_t kTypeLong = 4;

// A JPEG's markers without a length: TEM and the restart markers.
bool IsStandalone(BYTE marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Reads the TIFF structure of an EXIF block in its byte order, each value only where it lies
// whole inside the block.
class CTiffReader
{
public:
    CTiffReader(const BYTE* data, std::size_t size) : m_data(data), m_size(size) {}

    // The byte order mark and the magic number; false when the block is no TIFF structure.
    bool ReadHeader()
    {
        if (m_size < kTiffHeaderSize) {
            return false;
        }
        if (m_data[0] == 'I' && m_data[1] == 'I') {
            m_bigEndian = false;
        } else if (m_data[0] == 'M' && m_data[1] == 'M') {
            m_bigEndian = true;
        } else {
            return false;
        }
        std::uint16_t magic = 0;
        return Read16(2, &magic) && magic == kTiffMagic;
    }

    bool Read16(std::uint64_t at, std::uint16_t* value) const
    {
        if (!Holds(at, 2)) {
            return false;
        }
        const BYTE* bytes = m_data + at;
        *value = m_bigEndian ? static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1])
                             : static_cast<std::uint16_t>(bytes[1] << 8 | bytes[0]);
        return true;
    }

    bool Read32(std::uint64_t at, std::uint32_t* value) const
    {
        std::uint16_t first = 0;
        std::uint16_t second = 0;
        if (!Read16(at, &first) || !Read16(at + 2, &second)) {
            return false;
        }
        *value = m_bigEndian ? (std::uint32_t{first} << 16 | second) : (std::uint32_t{second} << 16 | first);
        return true;
    }

    // Whether count bytes from at lie inside the block.
    bool Holds(std::uint64_t at, std::uint64_t count) const { return at <= m_size && count <= m_size - at; }

private:
    const BYTE* m_data; // not owned: the block's TIFF structure
    std::size_t m_size;
    bool m_bigEndian = false;
};

// The offset within the TIFF structure of the directory after the one at the given offset (0 when
// none follows); false when the directory does not lie inside the block.
bool ReadNextDirectory(const CTiffReader& tiff, std::uint32_t directory, std::uint32_t* next)
{
    std::uint16_t count = 0;
    return directory >= kTiffHeaderSize && tiff.Read16(directory, &count) &&
           tiff.Read32(std::uint64_t{directory} + 2 + std::uint64_t{count} * kDirectoryEntrySize, next);
}

// The value of a SHORT or LONG entry of one value, held in the entry itself.
bool ReadEntryNumber(const CTiffReader& tiff, std::uint64_t entry, std::uint32_t* value)
{
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    if (!tiff.Read16(entry + 2, &type) || !tiff.Read32(entry + 4, &count) || count != 1) {
        return false;
    }
    if (type == kTypeLong) {
        return tiff.Read32(entry + 8, value);
    }
    std::uint16_t shortValue = 0;
    if (type == kTypeShort && tiff.Read16(entry + 8, &shortValue)) {
        *value = shortValue;
        return true;
    }
    return false;
}

// The thumbnail's range within the TIFF structure, from the entries of IFD1.
std::optional<SByteRange> FindThumbnailInTiff(const BYTE* data, std::size_t size)
{
    CTiffReader tiff(data, size);
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::uint16_t count = 0;
    if (!tiff.ReadHeader() || !tiff.Read32(4, &first) || !ReadNextDirectory(tiff, first, &second) ||
        second < kTiffHeaderSize || second == first || !tiff.Read16(second, &count)) {
        return std::nullopt;
    }
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    bool hasOffset = false;
    bool hasLength = false;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint64_t entry = std::uint64_t{second} + 2 + std::uint64_t{i} * kDirectoryEntrySize;
        std::uint16_t tag = 0;
        if (!tiff.Holds(entry, kDirectoryEntrySize) || !tiff.Read16(entry, &tag)) {
            return std::nullopt;
        }
        if (tag == kTagJpegInterchangeFormat) {
            hasOffset = ReadEntryNumber(tiff, entry, &offset);
        } else if (tag == kTagJpegInterchangeFormatLength) {
            hasLength = ReadEntryNumber(tiff, entry, &length);
        }
    }
    if (!hasOffset || !hasLength || length < 2 || !tiff.Holds(offset, length) ||
        data[offset] != kMarkerStart || data[offset + 1] != kStartOfImage) {
        return std::nullopt;
    }
    return SByteRange{offset, length};
}

} // namespace

std::optional<SByteRange> FindExifThumbnail(const BYTE* data, std::size_t size)
{
    if (data == nullptr || size < 4 || data[0] != kMarkerStart || data[1] != kStartOfImage) {
        return std::nullopt;
    }
    std::size_t at = 2;
    // Each pass moves at least two bytes on, so the walk ends with the bytes.
    while (size - at >= 2 && data[at] == kMarkerStart) {
        const BYTE marker = data[at + 1];
        if (marker == kMarkerStart) {
            ++at; // a fill byte before a marker
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage) {
            return std::nullopt; // the picture begins: no EXIF block before it
        }
        if (IsStandalone(marker)) {
            at += 2;
            continue;
        }
        if (size - at < 4) {
            return std::nullopt;
        }
        const std::size_t length = static_cast<std::size_t>(data[at + 2]) << 8 | data[at + 3];
        if (length < 2 || length > size - at - 2) {
            return std::nullopt; // damaged, or past the bytes read
        }
        const BYTE* payload = data + at + 4;
        const std::size_t payloadSize = length - 2;
        if (marker == kApp1 && payloadSize >= sizeof kExifHeader &&
            std::memcmp(payload, kExifHeader, sizeof kExifHeader) == 0) {
            const std::size_t tiffStart = at + 4 + sizeof kExifHeader;
            const std::optional<SByteRange> found =
                FindThumbnailInTiff(data + tiffStart, payloadSize - sizeof kExifHeader);
            if (!found) {
                return std::nullopt;
            }
            return SByteRange{tiffStart + found->offset, found->size};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace platform
