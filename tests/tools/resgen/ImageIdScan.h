// Finds the image ids that program source code uses, by the convention of the program:
//
//   1. the first argument of GetImage, written as a number: GetImage(178, 0xF3F3F3)
//   2. a named image id: a name beginning with IMG_ or kImage given a number, as an
//      enumerator or a constant: IMG_TITLE_BAR = 178, constexpr int kImageTitleBar = 178,
//      kImageTitleBar{178}
//
// Comments and string literals are skipped; numbers may be decimal or hexadecimal.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct SImageIdUse
{
    std::string file;
    int line = 0;
    long id = 0;
    std::string text; // the words that named the id
};

// The uses in one source text.
std::vector<SImageIdUse> FindImageIdUses(std::string_view source, const std::string& file);
// The uses in every .h and .cpp file under the folders (missing folders are skipped);
// filesScanned counts the files read.
std::vector<SImageIdUse> ScanImageIdUses(const std::vector<std::filesystem::path>& folders,
                                         int* filesScanned);
