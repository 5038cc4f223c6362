// Writes platform/src/core/KoreanCodePageTables.cpp: code page 949 as iconv converts it, as the
// constant tables that platform/src/core/KoreanCodePageTables.h declares.
//
//   codepagetables OUTPUT
#include "IconvKoreanPage.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr unsigned kFirstLead = 0x81;
constexpr unsigned kLastLead = 0xFE;

struct LeadRow
{
    unsigned firstTrail = 0;
    unsigned trailCount = 0;
    unsigned offset = 0;
};

std::string Hex(unsigned value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%0*X", digits, value);
    return text;
}

// The values as lines of an initializer, perLine values a line, at the given indent.
void WriteValues(std::ostream& out, const std::vector<unsigned>& values, int digits, std::size_t perLine,
                 const std::string& indent)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i % perLine == 0 ? indent : " ") << Hex(values[i], digits) << ',';
        if (i % perLine == perLine - 1 || i + 1 == values.size()) {
            out << '\n';
        }
    }
}

void WriteDecoding(std::ostream& out, const CIconvKoreanPage& page)
{
    std::vector<LeadRow> rows;
    std::vector<unsigned> characters;
    for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead) {
        // The row spans the first to the last trail byte that makes a character.
        LeadRow row;
        for (unsigned trail = 0; trail <= 0xFF; ++trail) {
            if (page.Decode(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)) != 0) {
                row.firstTrail = row.trailCount == 0 ? trail : row.firstTrail;
                row.trailCount = trail - row.firstTrail + 1;
            }
        }
        row.offset = static_cast<unsigned>(characters.size());
        for (unsigned i = 0; i < row.trailCount; ++i) {
            characters.push_back(page.Decode(static_cast<unsigned char>(lead),
                                             static_cast<unsigned char>(row.firstTrail + i)));
        }
        rows.push_back(row);
    }

    out << "const KoreanLeadRow kKoreanLeadRows[kKoreanLastLead - kKoreanFirstLead + 1] = {\n";
    // Each row with its lead byte as a comment, the comments in one column.
    std::vector<std::string> texts;
    std::size_t width = 0;
    for (const LeadRow& row : rows) {
        texts.push_back("{" + Hex(row.firstTrail, 2) + ", " + std::to_string(row.trailCount) + ", " +
                        std::to_string(row.offset) + "},");
        width = std::max(width, texts.back().size());
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out << "    " << texts[i] << std::string(width + 1 - texts[i].size(), ' ') << "// "
            << Hex(static_cast<unsigned>(kFirstLead + i), 2) << '\n';
    }
    out << "};\n\nconst char16_t kKoreanToWide[" << characters.size() << "] = {\n";
    WriteValues(out, characters, 4, 13, "    ");
    out << "};\n";
}

void WriteEncoding(std::ostream& out, const CIconvKoreanPage& page)
{
    std::vector<unsigned> blockOfHigh(256, 0);
    std::vector<std::vector<unsigned>> blocks{std::vector<unsigned>(256, 0)};
    for (unsigned high = 0; high <= 0xFF; ++high) {
        std::vector<unsigned> block(256, 0);
        bool used = false;
        for (unsigned low = 0; low <= 0xFF; ++low) {
            block[low] = page.Encode(static_cast<char16_t>(high << 8 | low));
            used = used || block[low] != 0;
        }
        if (used) {
            blockOfHigh[high] = static_cast<unsigned>(blocks.size());
            blocks.push_back(block);
        }
    }
    if (blocks.size() > 256) {
        throw std::runtime_error("more blocks than a byte numbers");
    }

    out << "\nconst std::uint8_t kKoreanWideBlocks[256] = {\n";
    WriteValues(out, blockOfHigh, 2, 16, "    ");
    out << "};\n\nconst std::uint16_t kKoreanFromWide[" << blocks.size() << "][256] = {\n";
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        out << "    {\n";
        WriteValues(out, blocks[i], 4, 12, "        ");
        out << "    },\n";
    }
    out << "};\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: codepagetables OUTPUT\n";
        return 2;
    }
    const CIconvKoreanPage page;
    if (!page.IsOpen()) {
        std::cerr << "codepagetables: iconv does not know CP949\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << "// Written by tools/codepagetables from the C library's iconv; do not edit.\n"
        << "#include \"core/KoreanCodePageTables.h\"\n\nnamespace platform {\n\n";
    WriteDecoding(out, page);
    WriteEncoding(out, page);
    out << "\n} // namespace platform\n";
    out.close();
    if (!out) {
        std::cerr << "codepagetables: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
