/*
 * Checks the image catalogue from two sides: the real table, loaded once and shared through
 * GetCatalogue, and small tables built in memory from kHeader and Row. The tests on the real table
 * compare its rows with pinned sizes, with each other and with the art and icon names the drawing
 * code knows. The in-memory tables go straight to Parse, so accepted forms and error messages can
 * be checked on a row or two at a time. The last test reads art recipes alone, without a
 * catalogue.
 */
#include "Catalogue.h"
#include "Art.h"
#include "ArtKit.h"
#include "ArtRecipe.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using resgen::CCatalogue;
using resgen::SImageRow;
using resgen::SOver;

// The first call loads the file and later calls get the same const object, so no test can change
// the table for another. A failed load is reported in whichever test calls first.
const CCatalogue& GetCatalogue()
{
    static const CCatalogue catalogue = [] {
        CCatalogue loaded;
        std::string error;
        // EXPECT and not ASSERT: the fatal form returns without a value, which a lambda that
        // returns a catalogue cannot do.
        EXPECT_TRUE(loaded.Load(ORIVO_RESGEN_CATALOGUE, &error)) << error;
        return loaded;
    }();
    return catalogue;
}

// Twelve column names, in the order in which the rows below fill them.
const std::string kHeader = "id\twidth\theight\tkind\tstate\ttext\tasked\tover\tformat\tart\tused_by\tnote\n";

// Adds only the newline. The tabs are up to the caller, and an empty last field still needs the
// tab before it: a full row ending in "x\t" has twelve fields, the same row ending in "x" has
// eleven.
std::string Row(const std::string& fields)
{
    return fields + "\n";
}

TEST(Catalogue, CoversEveryImageIdOnce)
{
    const CCatalogue& catalogue = GetCatalogue();
    std::string error;
    EXPECT_TRUE(catalogue.IsComplete(&error)) << error;
    EXPECT_EQ(CCatalogue::kImageCount, static_cast<int>(catalogue.GetRows().size()));
    std::set<int> ids;
    for (const auto& row : catalogue.GetRows()) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    }
    // The set is sorted, so its ends are the smallest and largest id. Distinct ids from 0 to 1083
    // leave no gap only if there are 1084 of them, which is why the count is checked as well.
    EXPECT_EQ(0, *ids.begin());
    EXPECT_EQ(1083, *ids.rbegin());
}

// Art and icon names are checked before unused rows are skipped, so filler rows must name a known
// recipe too. Kind, state and usedBy are demanded of used rows only.
TEST(Catalogue, EveryUsedImageHasARoleAndADrawingRecipe)
{
    int used = 0;
    for (const auto& row : GetCatalogue().GetRows()) {
        const resgen::CArtRecipe recipe(row.art);
        EXPECT_TRUE(resgen::IsKnownArt(recipe.GetName())) << row.id << " " << row.art;
        const std::string icon = recipe.Get("icon");
        // An empty icon and the words "none" and "back" are accepted here without asking the icon
        // lookup.
        if (!icon.empty() && icon != "none" && icon != "back") {
            EXPECT_TRUE(resgen::IsKnownIcon(icon)) << row.id << " " << icon;
        }
        if (!row.IsUsed()) {
            continue;
        }
        ++used;
        EXPECT_FALSE(row.kind.empty()) << row.id;
        EXPECT_FALSE(row.state.empty()) << row.id;
        EXPECT_FALSE(row.usedBy.empty()) << row.id;
    }
    // The screens name some seven hundred images; the rest of the file is neutral filler.
    EXPECT_GT(used, 650);
}

TEST(Catalogue, ImagesAskedOnBlackAreOpaque)
{
    // Decoding onto black turns every transparent pixel black: such images carry their own
    // background.
    for (const auto& row : GetCatalogue().GetRows()) {
        // "raw" comes back as -1, so it does not count as black. One 0x000000 among several asked
        // colours is enough to rule out alpha.
        for (const long colour : row.GetAskedColours()) {
            if (colour == 0) {
                EXPECT_NE(SOver::EKind::Alpha, row.over.kind) << row.id;
            }
        }
    }
}

// Pins sizes as {id, width, height}. A size changed in the catalogue for one of these ids must be
// changed here too, and the row must stay a used one.
TEST(Catalogue, SizesFollowWhereTheScreensPlaceTheImages)
{
    struct Case
    {
        int id;
        int width;
        int height;
    };
    const Case cases[] = {
        {178, 480, 72},   {43, 480, 81},    {179, 81, 52},    {196, 81, 52},   {21, 375, 58},
        {22, 375, 72},    {24, 187, 72},    {26, 188, 72},    {20, 375, 63},   {2, 45, 45},
        {5, 45, 45},      {299, 272, 64},   {603, 50, 59},    {645, 100, 59},  {655, 41, 41},
        {598, 54, 33},    {672, 450, 50},   {713, 450, 39},   {714, 450, 49},  {749, 450, 41},
        {711, 222, 69},   {651, 417, 58},   {660, 130, 51},   {709, 135, 51},  {633, 135, 51},
        {594, 102, 51},   {684, 404, 59},   {690, 107, 67},   {697, 450, 70},  {316, 480, 72},
        {314, 146, 63},   {609, 56, 52},    {267, 72, 51},    {596, 154, 33},  {615, 125, 51},
        {658, 79, 51},    {707, 222, 51},   {781, 100, 51},   {782, 79, 60},   {786, 300, 52},
        {778, 480, 72},   {813, 106, 148},  {831, 314, 62},   {817, 43, 43},   {209, 388, 130},
        {310, 234, 60},   {318, 88, 91},    {220, 234, 60},   {176, 480, 71},  {254, 330, 50},
        {230, 21, 21},    {666, 450, 51},   {1005, 260, 195}, {1006, 79, 50},  {1008, 45, 45},
        {1079, 452, 166}, {1080, 465, 425}, {1082, 107, 52},  {1068, 120, 60}, {1049, 80, 80},
        {397, 169, 51},   {398, 339, 51},   {384, 260, 34},   {211, 339, 50},  {1010, 140, 105},
        {625, 102, 54},   {587, 79, 54},    {635, 50, 50},    {705, 480, 246}, {706, 450, 63},
        {704, 480, 122},  {676, 480, 57},   {838, 80, 80},    {399, 80, 80},   {1053, 53, 51},
        {1052, 466, 60},  {202, 28, 22},    {30, 77, 72},     {31, 66, 70},    {1018, 125, 63},
        {1017, 98, 63},   {715, 42, 30},    {751, 42, 30},    {763, 67, 27},
    };
    for (const auto& item : cases) {
        const SImageRow* row = GetCatalogue().Find(item.id);
        // A missing row ends the test because the pointer is read next; a wrong size is only
        // recorded, so one run lists all the mismatches.
        ASSERT_NE(nullptr, row) << item.id;
        EXPECT_EQ(item.width, row->width) << item.id;
        EXPECT_EQ(item.height, row->height) << item.id;
        EXPECT_TRUE(row->IsUsed()) << item.id;
    }
}

TEST(Catalogue, StatesOfOneControlShareItsSize)
{
    // Normal, pressed, selected, checked and disabled pictures of one control are drawn at the
    // same place: {normal, other states...}.
    const std::vector<std::vector<int>> controls = {
        {2, 3, 4},
        {5, 6, 7},
        {22, 23},
        {24, 25},
        {26, 27},
        {20, 37},
        {122, 123},
        {119, 120},
        {125, 126},
        {128, 129},
        {116, 117},
        {109, 110},
        {135, 136, 137},
        {68, 69, 70},
        {138, 139},
        {179, 180},
        {181, 182},
        {191, 195},
        {301, 302},
        {299, 300},
        {297, 298},
        {603, 604},
        {645, 646},
        {804, 805},
        {598, 599},
        {641, 642},
        {655, 656},
        {672, 673},
        {746, 747},
        {744, 745},
        {789, 790},
        {793, 794},
        {314, 315},
        {609, 610, 611, 612},
        {697, 698, 699, 700, 701},
        {268, 269, 267},
        {274, 275, 273},
        {262, 263, 261},
        {601, 602, 600},
        {651, 652, 650, 758},
        {639, 640, 638},
        {636, 637, 635},
        {781, 783},
        {782, 784},
        {779, 780},
        {813, 814},
        {817, 818, 819},
        {1011, 1012, 1013},
        {666, 670},
        {667, 669},
        {230, 231},
        {1034, 1036},
        {1033, 1035},
        {1055, 1056},
        {771, 767},
        {772, 768},
        {769, 770},
        {625, 626},
        {621, 622},
        {623, 624},
        {587, 588},
        {1049, 1050},
        {1053, 1054},
        {1006, 1007},
    };
    // Each group is measured against its first id: in {268, 269, 267} both 269 and 267 are
    // compared with 268. The first id also passes through the inner loop, so that the check
    // against "neutral" covers it. A group must not be empty, as front() needs an element.
    for (const auto& ids : controls) {
        const SImageRow* first = GetCatalogue().Find(ids.front());
        ASSERT_NE(nullptr, first);
        for (const int id : ids) {
            const SImageRow* row = GetCatalogue().Find(id);
            ASSERT_NE(nullptr, row) << id;
            EXPECT_EQ(first->width, row->width) << id << " beside " << first->id;
            EXPECT_EQ(first->height, row->height) << id << " beside " << first->id;
            EXPECT_NE("neutral", row->kind) << id;
        }
    }
}

TEST(Catalogue, ParsesRowsWithEscapesAndOverForms)
{
    CCatalogue catalogue;
    std::string error;
    // The doubled backslash puts a backslash and an n into the field, which Parse turns into a
    // line break. Row 7 lies on row 6 at 3,4 and fits: it needs 13 by 14 pixels of the 480 by 72
    // there.
    const std::string text =
        "# comment\n" + kHeader +
        Row("5\t10\t20\tbutton\tpressed\ta\\nb\traw 0xF3F3F3\talpha\tpng\tpill\tsomewhere\t") +
        Row("6\t480\t72\tbar\tnormal\t\t0x000000\tcolour:0x0000FF\tpng\ttitlebar\tthe bar\tnote") +
        Row("7\t10\t10\ttab\tselected\t\t0x000000\timage:6@3,4\tpng\tnewstab\tover the bar\t") +
        Row("8\t8\t8\tneutral\t-\t\t-\tcolour:0xE7E7E7\tjpeg\tneutral\t\t");
    ASSERT_TRUE(catalogue.Parse(text, &error)) << error;
    const SImageRow* five = catalogue.Find(5);
    ASSERT_NE(nullptr, five);
    EXPECT_EQ("a\nb", five->text);
    // The colours keep the order of the column, with -1 standing for "raw".
    EXPECT_EQ((std::vector<long>{-1, 0xF3F3F3}), five->GetAskedColours());
    EXPECT_EQ(SOver::EKind::Alpha, five->over.kind);
    // The hexadecimal number is stored as written, with no exchange of its bytes.
    EXPECT_EQ(0x0000FFu, catalogue.Find(6)->over.colorRef);
    const SOver over = catalogue.Find(7)->over;
    EXPECT_EQ(SOver::EKind::Image, over.kind);
    EXPECT_EQ(6, over.imageId);
    EXPECT_EQ(3, over.x);
    EXPECT_EQ(4, over.y);
    // Row 8 has no asked colour and an empty used_by, which Parse accepts for this neutral row but
    // refuses for a used one.
    EXPECT_FALSE(catalogue.Find(8)->IsUsed());
    EXPECT_EQ(nullptr, catalogue.Find(9));
    EXPECT_EQ(nullptr, catalogue.Find(-1));
    // Parse takes a partial table; completeness is a separate question. Of the many missing ids
    // the error names 0, the lowest.
    EXPECT_FALSE(catalogue.IsComplete(&error));
    EXPECT_EQ("id 0 has no row", error);
}

TEST(Catalogue, RejectsBrokenRows)
{
    struct Case
    {
        std::string rows;
        std::string message; // a part of the error
    };
    // Each case is meant to break one rule. Jpeg with alpha joins two values that are each valid
    // alone. In the last two cases row 1 refers to row 2, which comes later, so the reference can
    // be judged only once both are known: first row 2 is transparent, then it is 10 wide under a
    // picture 20 wide.
    const Case cases[] = {
        {Row("1\t10\t10\tbutton\tnormal\t\traw\talpha\tpng\tpill\tx"), "12 tab-separated fields"},
        {Row("1084\t10\t10\tbutton\tnormal\t\traw\talpha\tpng\tpill\tx\t"), "id outside"},
        {Row("-1\t10\t10\tbutton\tnormal\t\traw\talpha\tpng\tpill\tx\t"), "id outside"},
        {Row("1\t0\t10\tbutton\tnormal\t\traw\talpha\tpng\tpill\tx\t"), "size outside"},
        {Row("1\t481\t10\tbutton\tnormal\t\traw\talpha\tpng\tpill\tx\t"), "size outside"},
        {Row("1\tten\t10\tbutton\tnormal\t\traw\talpha\tpng\tpill\tx\t"), "size outside"},
        {Row("1\t10\t10\tbutton\tnormal\t\traw\tsolid\tpng\tpill\tx\t"), "over is not"},
        {Row("1\t10\t10\tbutton\tnormal\t\traw\tcolour:red\tpng\tpill\tx\t"), "over is not"},
        {Row("1\t10\t10\tbutton\tnormal\t\traw\talpha\tgif\tpill\tx\t"), "format"},
        {Row("1\t10\t10\tbutton\tnormal\t\traw\talpha\tjpeg\tpill\tx\t"), "cannot keep transparency"},
        {Row("1\t10\t10\tbutton\tnormal\t\traw\talpha\tpng\tpill\t\t"), "a used image needs"},
        {Row("1\t10\t10\tbutton\t\t\traw\talpha\tpng\tpill\tx\t"), "a used image needs"},
        {Row("1\t10\t10\tbutton\tnormal\t\tblue\talpha\tpng\tpill\tx\t"), "asked lists no colour"},
        {Row("1\t10\t10\tbutton\tnormal\t\traw\talpha\tpng\tpill\tx\t") +
             Row("1\t10\t10\tbutton\tnormal\t\traw\talpha\tpng\tpill\tx\t"),
         "appears twice"},
        {Row("1\t10\t10\ttab\tnormal\t\traw\timage:2@0,0\tpng\tnewstab\tx\t") +
             Row("2\t10\t10\tbar\tnormal\t\traw\talpha\tpng\tnewsbar\tx\t"),
         "transparent or too small"},
        {Row("1\t20\t10\ttab\tnormal\t\traw\timage:2@0,0\tpng\tnewstab\tx\t") +
             Row("2\t10\t10\tbar\tnormal\t\traw\tcolour:0x000000\tpng\tnewsbar\tx\t"),
         "transparent or too small"},
    };
    for (const auto& item : cases) {
        // A fresh catalogue and error for each case, so that neither rows nor a message from the
        // case before can influence the result.
        CCatalogue catalogue;
        std::string error;
        EXPECT_FALSE(catalogue.Parse(kHeader + item.rows, &error)) << item.rows;
        // Only a part of the message is compared, which leaves room to reword the rest.
        EXPECT_NE(std::string::npos, error.find(item.message)) << error;
    }
    CCatalogue catalogue;
    std::string error;
    EXPECT_FALSE(catalogue.Parse("id\twidth\n", &error));
    // The message checked below comes from this second call; the header with too few columns is
    // only required to fail.
    EXPECT_FALSE(catalogue.Parse("# only a comment\n", &error));
    EXPECT_NE(std::string::npos, error.find("no header"));
}

TEST(ArtRecipe, ReadsNameAndSettings)
{
    const resgen::CArtRecipe recipe("tab icon=bell size=2 flag");
    EXPECT_EQ("tab", recipe.GetName());
    EXPECT_EQ("bell", recipe.Get("icon"));
    EXPECT_EQ(2, recipe.GetInt("size", 0));
    // A word without "=" counts as present with an empty value, so the default is not used.
    // Defaults are for absent keys, as the next line shows.
    EXPECT_EQ("", recipe.Get("flag", "x"));
    EXPECT_EQ("fallback", recipe.Get("missing", "fallback"));
    // GetInt falls back in two cases: the key is absent, or its value is no number.
    EXPECT_EQ(7, recipe.GetInt("icon", 7)); // not a number
    EXPECT_EQ(7, recipe.GetInt("missing", 7));
    EXPECT_EQ("", resgen::CArtRecipe("").GetName());
}

} // namespace
