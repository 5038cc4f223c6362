// The drawing layer of resgen: masks and shapes, the canvas, text, encoders and the writer.
#include "DecodedImage.h"

#include "Canvas.h"
#include "Catalogue.h"
#include "ContactSheet.h"
#include "ImageEncoding.h"
#include "ImageRenderer.h"
#include "ResourceFileWriter.h"
#include "Shapes.h"
#include "TextRenderer.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

using namespace resgen;

// Loads the two fonts once for all tests. Whether that worked is asserted in the label test,
// through IsReady.
const CTextRenderer& GetText()
{
    static const CTextRenderer text(ORIVO_FONT_REGULAR, ORIVO_FONT_BOLD);
    return text;
}

TEST(Shapes, RoundRectCoversItsInsideAndRoundsItsCorners)
{
    CMask mask(20, 20);
    // With radius 6 the top left arc is centred on (8, 8). The middle of pixel (2, 2) is about 7.8
    // away and so outside; that of pixel (3, 4) is about 5.7 away, near enough to the edge to be
    // covered in part.
    DrawRoundRect(mask, {2.0f, 2.0f, 16.0f, 16.0f}, 6.0f);
    EXPECT_FLOAT_EQ(1.0f, mask.GetCoverage(10, 10));
    EXPECT_FLOAT_EQ(1.0f, mask.GetCoverage(2, 10)); // the straight edge is fully inside
    EXPECT_FLOAT_EQ(0.0f, mask.GetCoverage(1, 10)); // and the pixel beside it outside
    EXPECT_FLOAT_EQ(0.0f, mask.GetCoverage(2, 2));  // the corner is cut away
    EXPECT_FLOAT_EQ(0.0f, mask.GetCoverage(19, 19));
    const float edge = mask.GetCoverage(3, 4); // on the arc: partly covered
    EXPECT_GT(edge, 0.0f);
    EXPECT_LT(edge, 1.0f);
}

TEST(Shapes, CutRemovesAndPolygonUsesEvenOdd)
{
    CMask mask(30, 30);
    DrawCircle(mask, {15.0f, 15.0f}, 12.0f);
    // Cut takes away from what the mask already holds, so it must follow the larger circle. What
    // is left is a ring between radius 5 and 12; pixel (15, 6) lies about 8.5 from the centre,
    // within it.
    DrawCircle(mask, {15.0f, 15.0f}, 5.0f, EShapeMode::Cut);
    EXPECT_FLOAT_EQ(0.0f, mask.GetCoverage(15, 15));
    EXPECT_FLOAT_EQ(1.0f, mask.GetCoverage(15, 6));

    CMask triangle(20, 20);
    // The long side runs along x + y = 20, so pixel (3, 3) is well inside and (16, 16) well
    // outside.
    DrawPolygon(triangle, {{0.0f, 0.0f}, {20.0f, 0.0f}, {0.0f, 20.0f}});
    EXPECT_FLOAT_EQ(1.0f, triangle.GetCoverage(3, 3));
    EXPECT_FLOAT_EQ(0.0f, triangle.GetCoverage(16, 16));

    CMask line(20, 20);
    // A width of 4 around y = 10 covers y from 8 to 12: row 9 is full and row 4 empty.
    DrawLine(line, {2.0f, 10.0f}, {18.0f, 10.0f}, 4.0f);
    EXPECT_FLOAT_EQ(1.0f, line.GetCoverage(10, 9));
    EXPECT_FLOAT_EQ(0.0f, line.GetCoverage(10, 4));
    EXPECT_TRUE(CMask(5, 5).IsEmpty());
    EXPECT_FALSE(line.IsEmpty());
}

TEST(Canvas, FillsThroughTheMaskAndComposesOver)
{
    CCanvas canvas(10, 10);
    // A new canvas starts out transparent and becomes opaque only through Clear.
    EXPECT_FALSE(canvas.IsOpaque());
    canvas.Clear(Rgb(0xFFFFFF));
    EXPECT_TRUE(canvas.IsOpaque());
    CMask mask(4, 4);
    DrawRoundRect(mask, {0.0f, 0.0f, 4.0f, 4.0f}, 0.0f);
    // The 4 by 4 mask placed at (3, 3) reaches pixels 3 to 6 each way, so (2, 2) and (7, 7) are
    // the nearest diagonal neighbours that must stay white.
    canvas.Fill(mask, CPaint::Solid(Rgb(0x204060)), 3, 3);
    EXPECT_EQ(Rgb(0x204060), canvas.GetPixel(4, 4));
    EXPECT_EQ(Rgb(0xFFFFFF), canvas.GetPixel(2, 2));
    EXPECT_EQ(Rgb(0xFFFFFF), canvas.GetPixel(7, 7));
    // Half-transparent black over white gives grey.
    canvas.FillRect(0, 0, 2, 2, CPaint::Solid(SColour{0, 0, 0, 128}));
    // Alpha 128 leaves 127/255 of the white, hence about 127. The result stays fully opaque
    // because the canvas below was.
    const SColour grey = canvas.GetPixel(0, 0);
    EXPECT_NEAR(127, grey.r, 2);
    EXPECT_EQ(255, grey.a);
}

TEST(Canvas, GradientsRunBetweenTheirStops)
{
    CCanvas canvas(1, 100);
    // The stops lie on the outer edges of the column, not on its first and last pixel. Row 0 is
    // therefore allowed to be slightly red and row 99 slightly short of 255, while row 50 comes to
    // about 128.
    canvas.FillRect(0, 0, 1, 100, CPaint::Vertical(0.0f, 100.0f, Rgb(0x000000), Rgb(0xFF0000)));
    EXPECT_LT(canvas.GetPixel(0, 0).r, 5);
    EXPECT_GT(canvas.GetPixel(0, 99).r, 250);
    EXPECT_NEAR(128, canvas.GetPixel(0, 50).r, 4);
}

TEST(Canvas, DrawScaledShrinksAPicture)
{
    CCanvas source(40, 40);
    source.Clear(Rgb(0x00FF00));
    CCanvas target(30, 30);
    target.Clear(Rgb(0xFFFFFF));
    // The picture lands on pixels 5 to 14. Pixel (20, 20) would be green if the source were drawn
    // at its full 40 by 40. A source of one colour lets the result be compared exactly, whatever
    // way pixels are averaged.
    target.DrawScaled(source, 5, 5, 10, 10);
    EXPECT_EQ(Rgb(0x00FF00), target.GetPixel(10, 10));
    EXPECT_EQ(Rgb(0xFFFFFF), target.GetPixel(20, 20));
}

TEST(Encoding, PngKeepsThePixelsAndJpegTheSize)
{
    CCanvas canvas(7, 5);
    canvas.Clear(SColour{10, 200, 30, 255});
    canvas.FillRect(0, 0, 3, 5, CPaint::Solid(SColour{250, 0, 0, 255}));
    CCanvas clear(7, 5);
    clear.FillRect(2, 2, 1, 1, CPaint::Solid(SColour{0, 0, 255, 255}));

    // The second argument decides whether the file has an alpha channel.
    const auto opaque = DecodeImage(EncodePng(canvas, false));
    ASSERT_TRUE(opaque.has_value());
    EXPECT_FALSE(opaque->hasAlpha);
    EXPECT_EQ(7, opaque->width);
    EXPECT_EQ(5, opaque->height);
    EXPECT_EQ(250, opaque->rgba[0]);
    // The green byte of the last pixel, x 6 and y 4: (4 * 7 + 6) * 4 + 1 = 137. It lies outside
    // the red strip, so it keeps the 200 of the background.
    EXPECT_EQ(200, opaque->rgba[(4 * 7 + 6) * 4 + 1]);

    const auto transparent = DecodeImage(EncodePng(clear, true));
    ASSERT_TRUE(transparent.has_value());
    EXPECT_TRUE(transparent->hasAlpha);
    EXPECT_EQ(0, transparent->rgba[3]);
    // The alpha byte of pixel (2, 2), the only one drawn; the first pixel, tested above, was left
    // transparent.
    EXPECT_EQ(255, transparent->rgba[(2 * 7 + 2) * 4 + 3]);

    const auto jpeg = EncodeJpeg(canvas, 90);
    ASSERT_TRUE(IsJpeg(jpeg));
    const auto photo = DecodeImage(jpeg);
    ASSERT_TRUE(photo.has_value());
    // JPEG loses detail, so only the size is compared and not the colours.
    EXPECT_EQ(7, photo->width);
    EXPECT_EQ(5, photo->height);
    // The same canvas must give the same bytes each time.
    EXPECT_TRUE(EncodePng(canvas, true) == EncodePng(canvas, true));
}

TEST(Text, DecodesUtf8AndReplacesBrokenBytes)
{
    struct Case
    {
        std::string in;
        std::u32string out;
    };
    // A sequence cut short gives one replacement character for all its bytes, not one per byte.
    // After a lead byte without a follower the next character is kept. The literals are split
    // before "a" because a hexadecimal escape would otherwise take that letter as another digit.
    const Case cases[] = {
        {"", U""},
        {"ID", U"ID"},
        {"홈뜰", U"홈뜰"},
        {"a\xC3\xA9", U"a\u00E9"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xFF"
         "a",
         U"\uFFFDa"},
        {"\xE1\x80", U"\uFFFD"}, // cut short
        {"\xC3"
         "a",
         U"\uFFFDa"}, // a lead byte without its follower
    };
    for (const auto& item : cases) {
        EXPECT_EQ(item.out, DecodeUtf8(item.in)) << item.in;
    }
}

TEST(Text, LabelsAreCentredInTheirBoxAndShrinkToFit)
{
    const CTextRenderer& text = GetText();
    // The widths below depend on loaded fonts, so the test stops here without them.
    ASSERT_TRUE(text.IsReady());
    EXPECT_GT(text.MeasureWidth("다시쓰기", 20, true), text.MeasureWidth("쓰기", 20, true));
    EXPECT_GT(text.MeasureWidth("홈뜰", 28, false), text.MeasureWidth("홈뜰", 18, false));

    CMask mask(100, 40);
    STextStyle style;
    style.height = 20;
    text.DrawToMask(mask, "확인", {0.0f, 0.0f, 100.0f, 40.0f}, style);
    double sumX = 0.0;
    double sumY = 0.0;
    double total = 0.0;
    // Finds the centre of gravity of the ink: each pixel's position weighted by its coverage. It
    // should lie near the middle of the box, (50, 20).
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 100; ++x) {
            const double c = mask.GetCoverage(x, y);
            sumX += c * x;
            sumY += c * y;
            total += c;
        }
    }
    // Also keeps the divisions below from dividing by zero when nothing was drawn. The vertical
    // tolerance is wider than the horizontal one.
    ASSERT_GT(total, 20.0);
    EXPECT_NEAR(50.0, sumX / total, 3.0);
    EXPECT_NEAR(20.0, sumY / total, 4.0);

    // A caption too wide for its box is drawn smaller, not cut.
    STextStyle shrinking;
    shrinking.height = 28;
    shrinking.minimumHeight = 10;
    CCanvas canvas(60, 30);
    const int used =
        text.Draw(canvas, "슬라이드쇼", {0.0f, 0.0f, 60.0f, 30.0f}, shrinking, CPaint::Solid(Rgb(0)));
    // Draw returns the height it settled on. Measuring the caption again at that height shows that
    // it fits the 60 pixels; 28 would have been too wide.
    EXPECT_LT(used, 28);
    EXPECT_LE(text.MeasureWidth("슬라이드쇼", used, false), 60);
}

TEST(Rendering, DrawsTheSameBytesTwiceAndHonoursTheOverColumn)
{
    CCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.Load(ORIVO_RESGEN_CATALOGUE, &error)) << error;
    CImageRenderer first(catalogue, GetText());
    CImageRenderer second(catalogue, GetText());
    for (const int id : {178, 122, 2, 821, 793, 400, 839, 715}) {
        const SImageRow* row = catalogue.Find(id);
        ASSERT_NE(nullptr, row);
        // Two renderers are compared so that the result does not depend on anything one of them
        // kept from an earlier call.
        EXPECT_TRUE(first.Encode(*row, &error) == second.Encode(*row, &error)) << id;
        const CCanvas picture = first.Render(*row, &error);
        // The picture must be opaque exactly when its over column is something other than alpha.
        EXPECT_EQ(row->over.kind != SOver::EKind::Alpha, picture.IsOpaque()) << id;
    }
    // A frame of the login animation is drawn over the part of its background it covers.
    const SImageRow* frame = catalogue.Find(821);
    const SImageRow* background = catalogue.Find(800);
    const CCanvas frameImage = first.Render(*frame, &error);
    const CCanvas backgroundImage = first.Render(*background, &error);
    // Pixel (2, 2) of the frame shows the background and not the frame's own drawing. Only the y
    // offset is added, so the comparison counts on the frame starting at the background's left
    // edge.
    EXPECT_EQ(backgroundImage.GetPixel(2, frame->over.y + 2), frameImage.GetPixel(2, 2));
}

// A caption of a dark button (with its icon, or alone) stays off the button's rim: the outer
// columns are drawn as on the same button without a caption.
TEST(Rendering, DarkButtonCaptionsStayInsideTheButton)
{
    CCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.Load(ORIVO_RESGEN_CATALOGUE, &error)) << error;
    CImageRenderer renderer(catalogue, GetText());
    constexpr int kRim = 4;
    int captioned = 0;
    for (const SImageRow& row : catalogue.GetRows()) {
        // rfind with position 0 tests for a prefix, so recipes with settings after the name are
        // included. Rows without text have no caption to test.
        if (row.art.rfind("darkbutton", 0) != 0 || row.text.empty()) {
            continue;
        }
        SCOPED_TRACE(row.id);
        ++captioned;
        // The copy differs from the row in its text alone, so a pixel that differs must come from
        // the caption.
        SImageRow bare = row;
        bare.text.clear();
        const CCanvas picture = renderer.Render(row, &error);
        const CCanvas plain = renderer.Render(bare, &error);
        ASSERT_EQ(picture.GetWidth(), row.width);
        int differing = 0;
        for (int y = 0; y < row.height; ++y) {
            for (int x = 0; x < kRim; ++x) {
                differing += picture.GetPixel(x, y) == plain.GetPixel(x, y) ? 0 : 1;
                // The mirrored column: x = 0 gives the last one, width - 1. With kRim at 4,
                // columns 0 to 3 are checked on either side.
                const int right = row.width - 1 - x;
                differing += picture.GetPixel(right, y) == plain.GetPixel(right, y) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0);
        // The caption is drawn at all: the middle differs from the caption-less button.
        int inked = 0;
        // Without this count a caption that was never drawn would pass the rim check.
        for (int x = kRim; x < row.width - kRim; ++x) {
            inked += picture.GetPixel(x, row.height / 2) == plain.GetPixel(x, row.height / 2) ? 0 : 1;
        }
        EXPECT_GT(inked, 0);
    }
    EXPECT_GE(captioned, 6); // the bottom bars' three buttons, normal and pressed
}

// The viewers' top-right button (the album viewer's close, the blog viewer's post) is one picture
// for both: a sign drawn in its middle and no caption.
TEST(Rendering, TheViewersTopRightButtonIsASignWithoutACaption)
{
    CCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.Load(ORIVO_RESGEN_CATALOGUE, &error)) << error;
    CImageRenderer renderer(catalogue, GetText());
    for (const int id : {587, 588}) {
        SCOPED_TRACE(id);
        const SImageRow* row = catalogue.Find(id);
        ASSERT_NE(nullptr, row);
        EXPECT_TRUE(row->text.empty());
        SImageRow bare = *row;
        // The bare recipe name drops the settings, which gives the same button without its sign.
        bare.art = "darkbutton";
        const CCanvas picture = renderer.Render(*row, &error);
        const CCanvas plain = renderer.Render(bare, &error);
        int inked = 0;
        for (int x = 0; x < row->width; ++x) {
            // Scans one row six pixels above the middle; at a height of 54 that is row 21.
            inked +=
                picture.GetPixel(x, row->height / 2 - 6) == plain.GetPixel(x, row->height / 2 - 6) ? 0 : 1;
        }
        EXPECT_GT(inked, 0) << "the sign is drawn";
    }
}

TEST(Rendering, UnknownRecipesAreReported)
{
    CCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(
        catalogue.Parse("id\twidth\theight\tkind\tstate\ttext\tasked\tover\tformat\tart\tused_by\tnote\n"
                        "3\t10\t10\tbutton\tnormal\t\traw\talpha\tpng\tsparkles\tnowhere\t\n",
                        &error))
        << error;
    CImageRenderer renderer(catalogue, GetText());
    // Parse accepts an unknown art name, so the fault shows only when the image is drawn: Encode
    // then returns no bytes and names the recipe in the error.
    EXPECT_TRUE(renderer.Encode(*catalogue.Find(3), &error).empty());
    EXPECT_NE(std::string::npos, error.find("sparkles"));
}

TEST(ResourceFileWriter, WritesRowsByIdAndMovesTheFileIntoPlace)
{
    // The process id in the name keeps test runs going on at the same time apart; remove_all
    // clears what an earlier run with the same id may have left.
    const auto folder =
        std::filesystem::temp_directory_path() / ("resgen-writer-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // The folder "deeper" does not exist yet, so Create has to make the parent folders.
    const std::string path = (folder / "deeper" / "MobileOrivoIr").string();
    {
        // The inner scope destroys the writer before the file is opened for reading.
        CResourceFileWriter writer;
        std::string error;
        ASSERT_TRUE(writer.Create(path, &error)) << error;
        // Id 7 is added before id 0, so ids need not arrive in ascending order.
        ASSERT_TRUE(writer.Add(7, {1, 2, 3}, &error)) << error;
        ASSERT_TRUE(writer.Add(0, {9}, &error)) << error;
        EXPECT_FALSE(writer.Add(7, {4}, &error));    // the same id twice
        EXPECT_FALSE(std::filesystem::exists(path)); // not there until finished
        ASSERT_TRUE(writer.Finish(&error)) << error;
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    sqlite3* database = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &database));
    sqlite3_stmt* select = nullptr;
    // The row is fetched by its rowid, which must equal the image id. Column 0 holds the bytes and
    // column 1 their number.
    ASSERT_EQ(SQLITE_OK,
              sqlite3_prepare_v2(database, "select * from RES where _ROWID_=?", -1, &select, nullptr));
    sqlite3_bind_int(select, 1, 7);
    ASSERT_EQ(SQLITE_ROW, sqlite3_step(select));
    EXPECT_EQ(3, sqlite3_column_bytes(select, 0));
    EXPECT_EQ(3, sqlite3_column_int(select, 1));
    // The second of the bytes 1, 2, 3. Together with the length it shows that the refused second
    // Add for id 7 did not replace the first data.
    EXPECT_EQ(2, static_cast<const unsigned char*>(sqlite3_column_blob(select, 0))[1]);
    sqlite3_finalize(select);
    sqlite3_close(database);

    // An abandoned writer leaves nothing behind.
    const std::string abandoned = (folder / "abandoned").string();
    {
        CResourceFileWriter writer;
        std::string error;
        ASSERT_TRUE(writer.Create(abandoned, &error)) << error;
        // The writer goes out of scope without Finish, so its destructor has to remove the
        // unfinished file, the one ending in ".new" included.
        ASSERT_TRUE(writer.Add(1, {1}, &error));
    }
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    EXPECT_FALSE(std::filesystem::exists(abandoned + ".new"));
    std::filesystem::remove_all(folder);
}

TEST(ContactSheet, ParsesIdRanges)
{
    struct Case
    {
        std::string text;
        bool valid;
        int first;
        int last;
    };
    // A single number is a range of one id. Reversed ends, a minus in front and a missing end are
    // refused, and the range is not looked at after a refusal.
    const Case cases[] = {
        {"100-300", true, 100, 300}, {"42", true, 42, 42}, {"0-1083", true, 0, 1083},
        {"300-100", false, 0, 0},    {"-5", false, 0, 0},  {"a-b", false, 0, 0},
        {"", false, 0, 0},           {"10-", false, 0, 0},
    };
    for (const auto& item : cases) {
        SIdRange range;
        EXPECT_EQ(item.valid, ParseIdRange(item.text, &range)) << item.text;
        if (item.valid) {
            EXPECT_EQ(item.first, range.first) << item.text;
            EXPECT_EQ(item.last, range.last) << item.text;
        }
    }
}

TEST(ContactSheet, ShowsEveryUsedImageOfTheRange)
{
    CCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.Load(ORIVO_RESGEN_CATALOGUE, &error)) << error;
    CImageRenderer renderer(catalogue, GetText());
    // Every used id of the range gets a cell, four cells to a row.
    int used = 0;
    for (int id = 0; id <= 9; ++id) {
        used += catalogue.Find(id)->IsUsed() ? 1 : 0;
    }
    // Both ends of the range count, so {0, 9} covers the same ten ids as the loop above.
    const CCanvas sheet = MakeContactSheet(catalogue, renderer, GetText(), {0, 9}, 4, &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(4 * 240, sheet.GetWidth());
    // Cells are 240 by 210 pixels. Adding 3 before dividing by 4 rounds the rows up: 5 used images
    // give 8 / 4 = 2 rows, 420 pixels high. The division must come before the multiplication for
    // this.
    EXPECT_EQ((used + 3) / 4 * 210, sheet.GetHeight());
}

} // namespace
