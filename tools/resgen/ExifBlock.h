// A camera's EXIF block with the small picture it carries of the photo, written into a JPEG as a
// camera writes it: an APP1 segment right after the start marker, "Exif\0\0", then a TIFF
// structure of two image file directories: IFD0 with the orientation (upright) and IFD1 naming the
// thumbnail (compression 6, JPEG; JPEGInterchangeFormat, its offset; JPEGInterchangeFormatLength,
// its size), followed by the thumbnail's JPEG bytes.
//
// Where the written block's fields lie, counted from the TIFF structure's start (kExifTiffStart
// bytes into the file), for tests that damage one of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace resgen {

enum class EExifByteOrder
{
    Intel,    // "II", little-endian, as most cameras write
    Motorola, // "MM", big-endian
};

inline constexpr std::size_t kExifTiffStart = 12;         // SOI, APP1 marker and length, "Exif\0\0"
inline constexpr std::size_t kExifIfd1OffsetAt = 22;      // IFD0's link to IFD1 (LONG)
inline constexpr std::size_t kExifIfd1At = 26;            // IFD1 itself: its entry count
inline constexpr std::size_t kExifThumbnailOffsetAt = 48; // JPEGInterchangeFormat's value (LONG)
inline constexpr std::size_t kExifThumbnailLengthAt = 60; // JPEGInterchangeFormatLength's value (LONG)
inline constexpr std::size_t kExifThumbnailAt = 68;       // the thumbnail's first byte

// The EXIF block carrying the thumbnail (a JPEG), as the APP1 segment holds it after its length:
// "Exif\0\0", the TIFF structure, the thumbnail. Empty when the thumbnail is no JPEG or too large
// for one segment. An encoder writing its own photo takes it as its APP1 marker.
std::vector<std::uint8_t> MakeExifBlock(const std::vector<std::uint8_t>& thumbnail,
                                        EExifByteOrder order = EExifByteOrder::Intel);

// The photo (a JPEG) with the EXIF block carrying the thumbnail (a JPEG of its own) after its start
// marker. Empty when either is no JPEG or the thumbnail is too large for one segment.
std::vector<std::uint8_t> AddExifThumbnail(const std::vector<std::uint8_t>& photo,
                                           const std::vector<std::uint8_t>& thumbnail,
                                           EExifByteOrder order = EExifByteOrder::Intel);

} // namespace resgen
