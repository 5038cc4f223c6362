// The image resource file the build writes into the device root's program folder, read the
// way the program's image store reads it.
#include "DecodedImage.h"

#include "imaging/ImageDecoder.h"
#include "imaging/Picture.h"

#include "Art.h"
#include "ArtRecipe.h"
#include "Catalogue.h"
#include "ImageRenderer.h"
#include "TextRenderer.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>

namespace {

using resgen::CCatalogue;
using resgen::SImageRow;
using resgen::SOver;

class ResourceFile : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        ASSERT_TRUE(s_catalogue.Load(ORIVO_RESGEN_CATALOGUE, &error)) << error;
    }

    void SetUp() override
    {
        ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(ORIVO_RESOURCE_FILE, &m_database, SQLITE_OPEN_READONLY, nullptr))
            << ORIVO_RESOURCE_FILE;
        // The statement of the image store.
        ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(m_database, "select * from RES where _ROWID_=?", -1,
                                                &m_select, nullptr));
    }

    void TearDown() override
    {
        sqlite3_finalize(m_select);
        sqlite3_close(m_database);
    }

    // The row's blob, checked against its length column; nullopt when there is no row.
    std::optional<std::vector<std::uint8_t>> ReadRow(int id)
    {
        sqlite3_bind_int(m_select, 1, id);
        std::optional<std::vector<std::uint8_t>> bytes;
        if (sqlite3_step(m_select) == SQLITE_ROW) {
            const auto* blob = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_select, 0));
            const int size = sqlite3_column_bytes(m_select, 0);
            EXPECT_EQ(size, sqlite3_column_int(m_select, 1)) << "length column of image " << id;
            bytes.emplace(blob, blob + size);
        }
        sqlite3_reset(m_select);
        return bytes;
    }

    static CCatalogue s_catalogue;
    sqlite3* m_database = nullptr;
    sqlite3_stmt* m_select = nullptr;
};

CCatalogue ResourceFile::s_catalogue;

TEST_F(ResourceFile, HoldsOneRowPerImageId)
{
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(SQLITE_OK,
              sqlite3_prepare_v2(m_database, "select count(*), min(_ROWID_), max(_ROWID_) from RES", -1,
                                 &count, nullptr));
    ASSERT_EQ(SQLITE_ROW, sqlite3_step(count));
    EXPECT_EQ(1084, sqlite3_column_int(count, 0));
    EXPECT_EQ(0, sqlite3_column_int(count, 1));
    EXPECT_EQ(1083, sqlite3_column_int(count, 2));
    sqlite3_finalize(count);

    EXPECT_FALSE(ReadRow(1084).has_value());
    EXPECT_FALSE(ReadRow(-1).has_value());
}

TEST_F(ResourceFile, EveryImageDecodesToItsCataloguedSize)
{
    for (const auto& row : s_catalogue.GetRows()) {
        const auto bytes = ReadRow(row.id);
        ASSERT_TRUE(bytes.has_value()) << "no row for image " << row.id;
        EXPECT_EQ(row.format == "jpeg", IsJpeg(*bytes)) << row.id;
        EXPECT_EQ(row.format == "png", IsPng(*bytes)) << row.id;
        const auto image = DecodeImage(*bytes);
        ASSERT_TRUE(image.has_value()) << "image " << row.id << " does not decode";
        EXPECT_EQ(row.width, image->width) << row.id;
        EXPECT_EQ(row.height, image->height) << row.id;
        // Images drawn with their own transparency keep an alpha channel; the others are
        // opaque, so that decoding them onto a colour (black included) shows no holes.
        EXPECT_EQ(row.over.kind == SOver::EKind::Alpha, image->hasAlpha) << row.id;
    }
}

TEST_F(ResourceFile, ThePlatformsDecoderReadsEveryImage)
{
    // The program decodes the file's images with the platform's decoders: each gives a whole
    // picture of the catalogued size, and transparent images keep see-through pixels.
    for (const auto& row : s_catalogue.GetRows()) {
        const auto bytes = ReadRow(row.id);
        ASSERT_TRUE(bytes.has_value());
        platform::CPicture picture;
        platform::ImageDecodeReport report;
        ASSERT_TRUE(platform::DecodeImage(bytes->data(), bytes->size(), &picture, &report)) << row.id;
        EXPECT_TRUE(report.complete) << row.id;
        EXPECT_EQ(row.width, picture.GetWidth()) << row.id;
        EXPECT_EQ(row.height, picture.GetHeight()) << row.id;
        if (row.over.kind == SOver::EKind::Alpha && row.IsUsed() && row.id != 210) {
            bool seeThrough = false;
            for (int y = 0; y < picture.GetHeight() && !seeThrough; ++y) {
                for (int x = 0; x < picture.GetWidth() && !seeThrough; ++x) {
                    seeThrough = platform::ArgbAlpha(picture.GetPixel(x, y)) == 0;
                }
            }
            EXPECT_TRUE(seeThrough) << row.id;
        }
    }
}

TEST_F(ResourceFile, TransparentImagesLetTheBackgroundThrough)
{
    // An image drawn over other content must have some transparent pixels (its corners, the
    // space around a pictogram) and some visible ones.
    int checked = 0;
    for (const auto& row : s_catalogue.GetRows()) {
        if (row.over.kind != SOver::EKind::Alpha || !row.IsUsed()) {
            continue;
        }
        const auto bytes = ReadRow(row.id);
        ASSERT_TRUE(bytes.has_value());
        const auto image = DecodeImage(*bytes);
        ASSERT_TRUE(image.has_value());
        int clear = 0;
        int visible = 0;
        for (std::size_t i = 3; i < image->rgba.size(); i += 4) {
            clear += image->rgba[i] < 16 ? 1 : 0;
            visible += image->rgba[i] > 64 ? 1 : 0;
        }
        EXPECT_GT(visible, 0) << "image " << row.id << " is empty";
        if (row.id != 210) { // the popup dimming covers the window evenly
            EXPECT_GT(clear, 0) << "image " << row.id << " has no transparent pixel";
        }
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

TEST_F(ResourceFile, MatchesAFreshDrawingOfEachRecipe)
{
    // One image of every drawing recipe, drawn again here, gives the stored bytes: the build
    // output is the current art and is the same on every build.
    const resgen::CTextRenderer text(ORIVO_FONT_REGULAR, ORIVO_FONT_BOLD);
    ASSERT_TRUE(text.IsReady());
    resgen::CImageRenderer renderer(s_catalogue, text);
    std::set<std::string> recipes;
    for (const auto& row : s_catalogue.GetRows()) {
        if (!recipes.insert(resgen::CArtRecipe(row.art).GetName()).second) {
            continue;
        }
        std::string error;
        const auto drawn = renderer.Encode(row, &error);
        ASSERT_FALSE(drawn.empty()) << error;
        const auto stored = ReadRow(row.id);
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(drawn == *stored) << "image " << row.id << " (" << row.art << ") differs from the file";
    }
    EXPECT_GT(recipes.size(), 80u);
}

} // namespace
