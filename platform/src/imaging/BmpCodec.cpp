/*
 * Turns BMP bytes into a CPicture of ARGB pixels and writes a picture back as a 24-bit BMP.
 * ReadBmpSize and DecodeBmp both go through ParseBmp, which checks the sizes and offsets against
 * the byte count and fills a BmpLayout whose pointers lie inside the caller's bytes. ReadRow
 * relies on that layout and checks nothing itself except, through ReadPaletteEntry, palette
 * indices. So it must run only on a layout ParseBmp accepted, while the bytes still exist.
 * Decoding and encoding both build their result locally and hand it over last, so a failure leaves
 * the caller's output untouched.
 */
#include "imaging/BmpCodec.h"

#include "imaging/ImageLimits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kCoreHeaderBytes = 12;
constexpr std::size_t kInfoHeaderBytes = 40;

constexpr DWORD kCompressionNone = 0;       // BI_RGB
constexpr DWORD kCompressionMasks = 3;      // BI_BITFIELDS
constexpr DWORD kCompressionAlphaMasks = 6; // BI_ALPHABITFIELDS

// Built from single bytes, so the data needs no alignment and the host's byte order does not
// matter.
WORD ReadLittleEndian16(const BYTE* bytes)
{
    return static_cast<WORD>(bytes[0] | (bytes[1] << 8));
}

DWORD ReadLittleEndian32(const BYTE* bytes)
{
    // Each byte is widened to DWORD before its shift; as a plain int, a high byte of 0x80 or more
    // would be shifted into the sign bit.
    return static_cast<DWORD>(bytes[0]) | (static_cast<DWORD>(bytes[1]) << 8) |
           (static_cast<DWORD>(bytes[2]) << 16) | (static_cast<DWORD>(bytes[3]) << 24);
}

// Red, green, blue and alpha masks; a mask of 0 means the channel is absent.
using ChannelMasks = std::array<DWORD, 4>;

// What ReadRow needs to find and read each pixel. The masks are set only for 16 and 32 bits and
// the palette only for 8 bits or fewer; the height is always the absolute one, with the direction
// kept in topDown.
struct BmpLayout
{
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitsPerPixel = 0;
    ChannelMasks masks{};
    const BYTE* palette = nullptr; // not owned: inside the file's bytes
    int paletteCount = 0;
    std::size_t paletteEntryBytes = 4;
    const BYTE* pixels = nullptr; // not owned: inside the file's bytes
    // Bytes from one file row to the next, filling included.
    std::size_t stride = 0;
};

// The header's fields as stored, before any check of their values. The sizes are 64 bits wide so
// that negating the lowest 32-bit height cannot overflow.
struct InfoHeader
{
    std::size_t headerBytes = 0;
    long long width = 0;
    long long height = 0;
    int bitsPerPixel = 0;
    DWORD compression = kCompressionNone;
    DWORD colorsUsed = 0;
};

bool IsKnownHeaderSize(std::size_t headerBytes)
{
    constexpr std::size_t kKnownSizes[] = {kCoreHeaderBytes, 40, 52, 56, 108, 124};
    return std::find(std::begin(kKnownSizes), std::end(kKnownSizes), headerBytes) != std::end(kKnownSizes);
}

bool ReadInfoHeader(const BYTE* data, std::size_t size, InfoHeader* info)
{
    // These 26 bytes cover the whole core header, and also the size field that tells which header
    // it is.
    if (size < kFileHeaderBytes + kCoreHeaderBytes || data[0] != 'B' || data[1] != 'M') {
        return false;
    }
    const BYTE* header = data + kFileHeaderBytes;
    info->headerBytes = ReadLittleEndian32(header);
    if (info->headerBytes == kCoreHeaderBytes) {
        // Core header sizes are unsigned 16-bit values. Compression and colorsUsed keep their
        // defaults, which mean uncompressed and a full palette.
        info->width = ReadLittleEndian16(header + 4);
        info->height = ReadLittleEndian16(header + 6);
        info->bitsPerPixel = ReadLittleEndian16(header + 10);
        return true;
    }
    // The core size has returned above, so an accepted header has at least 40 bytes and the reads
    // below, up to its byte 36, stay inside the data.
    if (!IsKnownHeaderSize(info->headerBytes) || size < kFileHeaderBytes + info->headerBytes) {
        return false;
    }
    // The cast to a signed 32-bit value comes before the widening: a stored height of -2 would
    // otherwise arrive as 4294967294 and lose its top-down meaning.
    info->width = static_cast<std::int32_t>(ReadLittleEndian32(header + 4));
    info->height = static_cast<std::int32_t>(ReadLittleEndian32(header + 8));
    info->bitsPerPixel = ReadLittleEndian16(header + 14);
    info->compression = ReadLittleEndian32(header + 16);
    info->colorsUsed = ReadLittleEndian32(header + 32);
    return true;
}

bool IsSupportedEncoding(const InfoHeader& info)
{
    switch (info.compression) {
    case kCompressionNone:
        return info.bitsPerPixel == 1 || info.bitsPerPixel == 2 || info.bitsPerPixel == 4 ||
               info.bitsPerPixel == 8 || info.bitsPerPixel == 16 || info.bitsPerPixel == 24 ||
               info.bitsPerPixel == 32;
    case kCompressionMasks:
    case kCompressionAlphaMasks:
        return info.bitsPerPixel == 16 || info.bitsPerPixel == 32;
    default:
        return false;
    }
}

// The masks of a 16 or 32-bit picture, and where the data after the headers and masks begins.
bool ReadMasks(const BYTE* data, std::size_t size, const InfoHeader& info, ChannelMasks* masks,
               std::size_t* end)
{
    *end = kFileHeaderBytes + info.headerBytes;
    // Nothing is stored in this case: 16 bits mean five bits per channel and 32 bits mean eight,
    // with an alpha mask of 0.
    if (info.compression == kCompressionNone) {
        *masks = info.bitsPerPixel == 16 ? ChannelMasks{0x7C00, 0x03E0, 0x001F, 0}
                                         : ChannelMasks{0xFF0000, 0xFF00, 0xFF, 0};
        return true;
    }
    // A 40-byte header is followed by the masks; the later headers hold them.
    const BYTE* stored = data + kFileHeaderBytes + kInfoHeaderBytes;
    // Byte 40 of the header is where the masks start in both arrangements, so one pointer serves.
    // Three masks end at byte 52, and only headers of 56 bytes or more have room for the fourth.
    std::size_t storedCount = info.headerBytes >= 56 ? 4 : 3;
    if (info.headerBytes == kInfoHeaderBytes) {
        storedCount = info.compression == kCompressionAlphaMasks ? 4 : 3;
        *end += 4 * storedCount;
        // Masks behind a 40-byte header lie outside what ReadInfoHeader checked, so their end is
        // checked before they are read.
        if (*end > size) {
            return false;
        }
    }
    *masks = {};
    for (std::size_t i = 0; i < storedCount; ++i) {
        (*masks)[i] = ReadLittleEndian32(stored + 4 * i);
    }
    return true;
}

// Fills the layout step by step, so after false it may be half filled and must be dropped. The
// order matters: each unsigned subtraction relies on an earlier check that keeps it from wrapping.
bool ParseBmp(const BYTE* data, std::size_t size, BmpLayout* layout)
{
    InfoHeader info;
    if (data == nullptr || !ReadInfoHeader(data, size, &info) || !IsSupportedEncoding(info)) {
        return false;
    }
    const long long height = info.height < 0 ? -info.height : info.height;
    // Checked while still 64 bits wide, before the narrowing to int.
    if (!IsImageSizeAllowed(info.width, height)) {
        return false;
    }
    layout->width = static_cast<int>(info.width);
    layout->height = static_cast<int>(height);
    layout->topDown = info.height < 0 && info.headerBytes != kCoreHeaderBytes;
    layout->bitsPerPixel = info.bitsPerPixel;

    std::size_t headersEnd = kFileHeaderBytes + info.headerBytes;
    if (info.bitsPerPixel == 16 || info.bitsPerPixel == 32) {
        if (!ReadMasks(data, size, info, &layout->masks, &headersEnd)) {
            return false;
        }
    }
    const std::size_t pixelOffset = ReadLittleEndian32(data + 10);
    // Pixels may not begin inside the headers or masks, nor past the data. This also keeps
    // pixelOffset - headersEnd and size - pixelOffset below from wrapping.
    if (pixelOffset < headersEnd || pixelOffset > size) {
        return false;
    }
    if (info.bitsPerPixel <= 8) {
        // The palette lies between the headers and the pixels; entries that do not fit there
        // are missing, and indices past the last entry draw black.
        layout->paletteEntryBytes = info.headerBytes == kCoreHeaderBytes ? 3 : 4;
        const std::size_t fullCount = std::size_t{1} << info.bitsPerPixel;
        // With 4 bits, colorsUsed 0, headers ending at 54 and pixels at 86, the full count is 16
        // but (86 - 54) / 4 leaves 8 entries; indices 8 to 15 then draw black.
        std::size_t count =
            info.colorsUsed == 0 ? fullCount : std::min<std::size_t>(info.colorsUsed, fullCount);
        count = std::min(count, (pixelOffset - headersEnd) / layout->paletteEntryBytes);
        layout->palette = data + headersEnd;
        layout->paletteCount = static_cast<int>(count);
    }
    // Rows are filled to whole 32-bit units. Five pixels of 24 bits are 120 bits: (120 + 31) / 32
    // * 4 gives 16 bytes, 15 of pixels and one of filling.
    layout->stride =
        (static_cast<std::size_t>(layout->width) * static_cast<std::size_t>(info.bitsPerPixel) + 31) / 32 * 4;
    if (layout->stride * static_cast<std::size_t>(layout->height) > size - pixelOffset) {
        return false;
    }
    layout->pixels = data + pixelOffset;
    return true;
}

// A channel's value scaled from the width of its mask to 0..255.
BYTE ReadChannel(DWORD value, DWORD mask)
{
    // A mask of 0 would make the shift 32, as wide as the value itself, and the divisor 0.
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const std::uint64_t largest = mask >> shift;
    const std::uint64_t channel = (value & mask) >> shift;
    // Rounds to the nearest value: for mask 0x7C00 the largest is 31, and a channel of 16 gives
    // (16 * 255 + 15) / 31 = 132. The product needs 64 bits when a mask is wide. Since value &
    // mask never exceeds mask, the result stays within 255 even for a mask with gaps.
    return static_cast<BYTE>((channel * 255 + largest / 2) / largest);
}

std::uint32_t ReadMaskedPixel(DWORD value, const ChannelMasks& masks)
{
    // No alpha mask means opaque, whereas ReadChannel would answer 0, fully transparent.
    const BYTE alpha = masks[3] == 0 ? 255 : ReadChannel(value, masks[3]);
    return MakeArgb(alpha, ReadChannel(value, masks[0]), ReadChannel(value, masks[1]),
                    ReadChannel(value, masks[2]));
}

std::uint32_t ReadPaletteEntry(const BmpLayout& layout, unsigned index)
{
    if (index >= static_cast<unsigned>(layout.paletteCount)) {
        return MakeArgb(255, 0, 0, 0);
    }
    // Entries are stored blue, green, red; the fourth byte of a 4-byte entry is ignored.
    const BYTE* entry = layout.palette + index * layout.paletteEntryBytes;
    return MakeArgb(255, entry[2], entry[1], entry[0]);
}

void ReadRow(const BmpLayout& layout, const BYTE* bytes, std::uint32_t* row)
{
    const int bits = layout.bitsPerPixel;
    for (int x = 0; x < layout.width; ++x) {
        switch (bits) {
        case 16:
            row[x] = ReadMaskedPixel(ReadLittleEndian16(bytes + 2 * x), layout.masks);
            break;
        case 24:
            row[x] = MakeArgb(255, bytes[3 * x + 2], bytes[3 * x + 1], bytes[3 * x]);
            break;
        case 32:
            row[x] = ReadMaskedPixel(ReadLittleEndian32(bytes + 4 * x), layout.masks);
            break;
        default: {
            // 1, 2, 4 or 8 bits, the leftmost pixel in the high bits of a byte.
            const std::size_t bitOffset = static_cast<std::size_t>(x) * static_cast<std::size_t>(bits);
            // For 4 bits and x = 3 the bit offset is 12: byte 1, shift 8 - 4 - 4 = 0, so the low
            // half. The widths 1, 2, 4 and 8 divide a byte evenly, so no index spans two bytes.
            const int shift = 8 - bits - static_cast<int>(bitOffset % 8);
            const unsigned index = (bytes[bitOffset / 8] >> shift) & ((1u << bits) - 1);
            row[x] = ReadPaletteEntry(layout, index);
            break;
        }
        }
    }
}

void AppendLittleEndian16(std::vector<BYTE>* out, WORD value)
{
    out->push_back(static_cast<BYTE>(value));
    out->push_back(static_cast<BYTE>(value >> 8));
}

void AppendLittleEndian32(std::vector<BYTE>* out, DWORD value)
{
    for (int shift = 0; shift < 32; shift += 8) {
        out->push_back(static_cast<BYTE>(value >> shift));
    }
}

} // namespace

// Needs 18 bytes, the file header and the size field after it. A match does not promise that the
// file can be decoded.
bool HasBmpSignature(const BYTE* data, std::size_t size)
{
    return data != nullptr && size >= kFileHeaderBytes + 4 && data[0] == 'B' && data[1] == 'M' &&
           IsKnownHeaderSize(ReadLittleEndian32(data + kFileHeaderBytes));
}

// Runs the full parse, so a size is given only for a file whose pixel rows all fit. The height is
// positive for top-down files too.
bool ReadBmpSize(const BYTE* data, std::size_t size, int* width, int* height)
{
    BmpLayout layout;
    if (!ParseBmp(data, size, &layout)) {
        return false;
    }
    *width = layout.width;
    *height = layout.height;
    return true;
}

bool DecodeBmp(const BYTE* data, std::size_t size, CPicture* picture, ImageDecodeReport* report)
{
    BmpLayout layout;
    CPicture decoded;
    if (!ParseBmp(data, size, &layout) || !decoded.Create(layout.width, layout.height)) {
        return false;
    }
    for (int fileRow = 0; fileRow < layout.height; ++fileRow) {
        // In a bottom-up file of 3 rows, file row 0 is picture row 2.
        const int y = layout.topDown ? fileRow : layout.height - 1 - fileRow;
        ReadRow(layout, layout.pixels + static_cast<std::size_t>(fileRow) * layout.stride, decoded.GetRow(y));
    }
    // The report is written only on success, and is then always complete, because ParseBmp refuses
    // data that is too short for all its rows.
    if (report != nullptr) {
        report->decodedWidth = decoded.GetWidth();
        report->decodedHeight = decoded.GetHeight();
        report->complete = true;
    }
    *picture = std::move(decoded);
    return true;
}

bool EncodeBmp24(const CPicture& picture, LONG pixelsPerMetre, std::vector<BYTE>* encoded)
{
    if (picture.IsEmpty()) {
        return false;
    }
    const std::size_t width = static_cast<std::size_t>(picture.GetWidth());
    // The same filling to 4 bytes as in ParseBmp: a width of 5 gives 15 bytes of pixels and a
    // stride of 16.
    const std::size_t stride = (width * 3 + 3) / 4 * 4;
    const DWORD imageBytes = static_cast<DWORD>(stride * static_cast<std::size_t>(picture.GetHeight()));
    const DWORD pixelOffset = kFileHeaderBytes + kInfoHeaderBytes;

    std::vector<BYTE> out;
    out.reserve(pixelOffset + imageBytes);
    out.push_back('B');
    out.push_back('M');
    AppendLittleEndian32(&out, pixelOffset + imageBytes);
    AppendLittleEndian16(&out, 0);
    AppendLittleEndian16(&out, 0);
    AppendLittleEndian32(&out, pixelOffset);

    AppendLittleEndian32(&out, kInfoHeaderBytes);
    AppendLittleEndian32(&out, static_cast<DWORD>(picture.GetWidth()));
    AppendLittleEndian32(&out, static_cast<DWORD>(picture.GetHeight())); // positive: bottom-up
    AppendLittleEndian16(&out, 1);                                       // planes
    AppendLittleEndian16(&out, 24);                                      // bits per pixel
    AppendLittleEndian32(&out, kCompressionNone);
    AppendLittleEndian32(&out, imageBytes);
    AppendLittleEndian32(&out, static_cast<DWORD>(pixelsPerMetre));
    AppendLittleEndian32(&out, static_cast<DWORD>(pixelsPerMetre));
    AppendLittleEndian32(&out, 0); // colours used
    AppendLittleEndian32(&out, 0); // important colours

    for (int y = picture.GetHeight() - 1; y >= 0; --y) {
        const std::uint32_t* row = picture.GetRow(y);
        for (std::size_t x = 0; x < width; ++x) {
            out.push_back(ArgbBlue(row[x]));
            out.push_back(ArgbGreen(row[x]));
            out.push_back(ArgbRed(row[x]));
        }
        // Adds 0 to 3 bytes, so that every row takes exactly the stride counted in imageBytes.
        out.resize(out.size() + (stride - width * 3), 0);
    }
    // Inserted at the end, so bytes already in the vector stay in front of the file.
    encoded->insert(encoded->end(), out.begin(), out.end());
    return true;
}

} // namespace platform
