// Reads the size a PNG file announces, for tests of the PNG writer.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

// Stays invalid with zero sizes unless the signature and the first chunk's type both match.
struct CPngHeader
{
    bool valid = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colorType = 0;
};

inline CPngHeader ReadPngHeader(const std::string& path)
{
    CPngHeader header;
    std::ifstream file(path, std::ios::binary);
    // Eight signature bytes, chunk length and type, then width at 16, height at 20, bit depth at
    // 24 and colour type at 25. A shorter file fails the read.
    unsigned char bytes[26] = {};
    if (!file.read(reinterpret_cast<char*>(bytes), sizeof(bytes))) {
        return header;
    }
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (bytes[i] != signature[i]) {
            return header;
        }
    }
    if (std::string(reinterpret_cast<char*>(bytes + 12), 4) != "IHDR") {
        return header;
    }
    // PNG numbers are big-endian: 0, 0, 1, 44 gives 300. Widening before the shift keeps a high
    // first byte out of the sign bit.
    auto readBig = [&](int at) {
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
               (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
    };
    header.valid = true;
    header.width = readBig(16);
    header.height = readBig(20);
    header.bitDepth = bytes[24];
    header.colorType = bytes[25];
    return header;
}
