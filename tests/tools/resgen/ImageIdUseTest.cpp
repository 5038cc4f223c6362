// Every image id the program's source uses is an image of the catalogue with a role, so a
// screen never shows a blank where an image belongs.
#include "ImageIdScan.h"

#include "Catalogue.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::vector<long> IdsIn(const std::string& source)
{
    std::vector<long> ids;
    for (const auto& use : FindImageIdUses(source, "test.cpp")) {
        ids.push_back(use.id);
    }
    return ids;
}

TEST(ImageIdScan, FindsGetImageCallsAndNamedIds)
{
    struct Case
    {
        std::string source;
        std::vector<long> ids;
    };
    const Case cases[] = {
        {"m_bar = store->GetImage(178, 0xF3F3F3);", {178}},
        {"GetImage( 43 , 0)", {43}},
        {"store.GetImage(0x2B, -1)", {43}},
        {"GetImage(181u, -1); GetImage(182, -1);", {181, 182}},
        {"enum EImageId { IMG_TITLE_BAR = 178, IMG_TAB_BAR = 43 };", {178, 43}},
        {"constexpr int kImageBackButton = 179;", {179}},
        {"constexpr int kImageBusyFrames{532};", {532}},
        {"const int kImageMessageTitle(21);", {21}},
        {"GetImage(id, colour)", {}}, // not a number: the scan cannot know it
        {"GetImage(-1, 0)", {}},      // no negative ids
        {"// GetImage(999, 0) in a comment", {}},
        {"/* IMG_OLD = 998, */ int x = 1;", {}},
        {"Log(\"GetImage(997, 0)\");", {}},
        {"int image = 5; // kImageX = 996", {}},
        {"int IMG_COUNT_MINUS = width - 3;", {}}, // not a number after the name
        {"auto kImageList = {1, 2};", {}},        // a list, not one id
        {"GetImage(1'000, 0)", {1000}},
        {"char c = '\\''; GetImage(12, 0);", {12}},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(item.ids, IdsIn(item.source)) << item.source;
    }
}

TEST(ImageIdScan, ReportsTheLineOfEachUse)
{
    const auto uses = FindImageIdUses("/* first\n second */\nx = GetImage(2,\n -1);\nIMG_X = 3;\n", "a.cpp");
    ASSERT_EQ(2u, uses.size());
    EXPECT_EQ(3, uses[0].line);
    EXPECT_EQ(2, uses[0].id);
    EXPECT_EQ(5, uses[1].line);
    EXPECT_EQ("a.cpp", uses[1].file);
}

TEST(ImageIdScan, EveryImageIdOfTheProgramIsCatalogued)
{
    resgen::CCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.Load(ORIVO_RESGEN_CATALOGUE, &error)) << error;
    const std::filesystem::path root = ORIVO_SOURCE_DIR;
    int files = 0;
    const auto uses = ScanImageIdUses(
        {root / "app", root / "shell", root / "ui", root / "service", root / "screens"}, &files);
    // The shell's sources exist from the start: the scan reads the tree it is meant to read.
    EXPECT_GT(files, 0);
    for (const auto& use : uses) {
        const resgen::SImageRow* row = catalogue.Find(static_cast<int>(use.id));
        ASSERT_NE(nullptr, row) << use.file << ":" << use.line << ": " << use.text << " is outside 0 to 1083";
        EXPECT_TRUE(row->IsUsed()) << use.file << ":" << use.line << ": image " << use.id
                                   << " has no role in tools/resgen/catalogue.tsv";
    }
}

} // namespace
