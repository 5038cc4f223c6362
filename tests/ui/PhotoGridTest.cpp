// The photo grid over a folder of the phone: what it lists and in which order, where its cells go,
// what a tap reports, and how check mode ticks pictures.
#include "PhotoGridFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Copies the paths into standard strings, so that a whole list, order included, can be checked in
// one expectation.
std::vector<std::u16string> PathsOf(const CSimpleArray<CString>& paths)
{
    std::vector<std::u16string> texts;
    for (int i = 0; i < paths.GetSize(); ++i) {
        texts.push_back(paths[i].Str());
    }
    return texts;
}

TEST(PhotoGridNames, OnlyJpgPngAndGifInAnyCaseArePictures)
{
    // Only what follows the last dot counts, so x.jpg.GIF passes and f.jpg.txt does not. A bare
    // .jpg is accepted, while a trailing space or a missing dot rules a name out.
    const struct
    {
        const char16_t* name;
        bool picture;
    } cases[] = {
        {u"a.jpg", true},      {u"B.JPG", true},   {u"c.Png", true},   {u"d.gif", true},
        {u"x.jpg.GIF", true},  {u".jpg", true},    {u"e.bmp", false},  {u"noext", false},
        {u"f.jpg.txt", false}, {u"g.jpeg", false}, {u"h.jpg ", false}, {u"jpg", false},
    };
    for (const auto& item : cases) {
        // The message narrows each UTF-16 unit to a char, which works because the names in the
        // table are plain ASCII.
        EXPECT_EQ(CPhotoGrid::IsPictureName(CString(item.name)), item.picture)
            << std::string(item.name, item.name + std::char_traits<char16_t>::length(item.name));
    }
}

using PhotoGrid = CPhotoGridTest;

TEST_F(PhotoGrid, ListsSubFoldersFirstThenPicturesInNameOrderWithoutRegardToCase)
{
    Write("b.JPG");
    Write("a.jpg");
    Write("c.Png");
    Write("D.gif");
    Write("e.bmp");
    Write("noext");
    Write("f.jpg.txt");
    m_root.MakeHostFolder(std::string(photofolder::kCameraFolder) + "/Zoo");
    m_root.MakeHostFolder(std::string(photofolder::kCameraFolder) + "/abc");
    CPhotoGrid grid;
    SetupGrid(grid, CString(photofolder::kPhoneCameraFolder));

    EXPECT_EQ(grid.GetFolderCount(), 2);
    EXPECT_EQ(grid.GetPictureCount(), 4);
    // A comparison by character code would put Zoo before abc and D.gif before a.jpg, so this
    // order shows that case is ignored. Folders carry a trailing backslash in the list.
    EXPECT_EQ(PathsOf(grid.GetAllPaths()),
              (std::vector<std::u16string>{Phone(u"\\abc\\").Str(), Phone(u"\\Zoo\\").Str(),
                                           Phone(u"\\a.jpg").Str(), Phone(u"\\b.JPG").Str(),
                                           Phone(u"\\c.Png").Str(), Phone(u"\\D.gif").Str()}));
    // Fatal, because the loop below uses the pointer of each of the six cells.
    ASSERT_EQ(grid.GetCellCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(grid.GetCell(i)->GetPath(), grid.GetAllPaths()[i]);
    }
    // Setup has started the decoding of the thumbnails; the test also requires that this comes to
    // an end.
    EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, grid));
}

TEST_F(PhotoGrid, FortyPicturesGetThirtyCellsPlacedRowByRowAndAllFortyPaths)
{
    for (int i = 1; i <= 40; ++i) {
        Write(photofolder::NumberedName(i), 32, 24);
    }
    CPhotoGrid grid;
    SetupGrid(grid, CString(photofolder::kPhoneCameraFolder));
    // The list of paths covers the whole folder, while the cells stop at 3 x 10 = 30.
    EXPECT_EQ(grid.GetAllPaths().GetSize(), 40);
    ASSERT_EQ(grid.GetCellCount(), 30);
    EXPECT_EQ(grid.GetHeight(), 1200);
    // Columns are 155 pixels apart (140 and a gap of 15) and rows 118 (105 and a gap of 13). Cell
    // 29 is in column 2 of row 9, so its left is 15 + 2 * 155 = 325 and its top 13 + 9 * 118 =
    // 1075.
    const struct
    {
        int cell;
        RECT rect;
    } places[] = {
        {0, {15, 13, 155, 118}},  {1, {170, 13, 310, 118}},     {2, {325, 13, 465, 118}},
        {3, {15, 131, 155, 236}}, {29, {325, 1075, 465, 1180}},
    };
    for (const auto& place : places) {
        const RECT& rect = grid.GetCell(place.cell)->m_rect;
        EXPECT_EQ(rect.left, place.rect.left) << place.cell;
        EXPECT_EQ(rect.top, place.rect.top) << place.cell;
        EXPECT_EQ(rect.right, place.rect.right) << place.cell;
        EXPECT_EQ(rect.bottom, place.rect.bottom) << place.cell;
        // Cell ids start at 1, cell indexes at 0.
        EXPECT_EQ(grid.GetCell(place.cell)->m_id, place.cell + 1);
    }
    EXPECT_EQ(grid.GetCell(29)->GetPath(), Phone(u"\\P030.JPG"));
    EXPECT_EQ(grid.GetAllPaths()[39], Phone(u"\\P040.JPG"));
    EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, grid));
}

TEST_F(PhotoGrid, AFolderOfMoreEntriesThanPlacesIsShownAPageOfThirtyAtATime)
{
    // The folder takes entry 0, so picture number n is entry n. The 76 entries fill pages of 30,
    // 30 and 16.
    m_root.MakeHostFolder(std::string(photofolder::kCameraFolder) + "/sub");
    for (int i = 1; i <= 75; ++i) {
        Write(photofolder::NumberedName(i), 16, 12);
    }
    CPhotoGrid grid;
    SetupGrid(grid, CString(photofolder::kPhoneCameraFolder));
    EXPECT_EQ(grid.GetPageCount(), 3);
    EXPECT_EQ(grid.GetPage(), 0);
    ASSERT_EQ(grid.GetCellCount(), 30);
    EXPECT_EQ(grid.GetCell(0)->GetPath(), Phone(u"\\sub\\"));

    // page: the page shown after ShowPage, the entries of its first and last shown cells, and
    // how many cells are shown.
    const struct
    {
        int page;
        int shownPage;
        const char16_t* first;
        const char16_t* last;
        int shown;
    } steps[] = {
        {2, 2, u"\\P060.JPG", u"\\P075.JPG", 16},  {3, 2, u"\\P060.JPG", u"\\P075.JPG", 16}, // no fourth page
        {-1, 2, u"\\P060.JPG", u"\\P075.JPG", 16}, // nor a page before the first
        {1, 1, u"\\P030.JPG", u"\\P059.JPG", 30},  {0, 0, u"\\sub\\", u"\\P029.JPG", 30},
    };
    // The steps build on each other. A page out of range is ignored, not brought to the nearest
    // one: asking for -1 leaves page 2 in place instead of going to page 0.
    for (const auto& step : steps) {
        grid.ShowPage(step.page);
        EXPECT_EQ(grid.GetPage(), step.shownPage) << step.page;
        // The last page keeps all 30 cells; the 14 it does not need are hidden and have an empty
        // path.
        ASSERT_EQ(grid.GetCellCount(), 30) << step.page;
        int shown = 0;
        for (int i = 0; i < grid.GetCellCount(); ++i) {
            // m_visible is 0 or 1 here, so the sum is the number of cells shown.
            shown += grid.GetCell(i)->m_visible;
            EXPECT_EQ(grid.GetCell(i)->GetPath().IsEmpty(), grid.GetCell(i)->m_visible == 0) << i;
        }
        EXPECT_EQ(shown, step.shown) << step.page;
        EXPECT_EQ(grid.GetCell(0)->GetPath(), Phone(step.first)) << step.page;
        EXPECT_EQ(grid.GetCell(step.shown - 1)->GetPath(), Phone(step.last)) << step.page;
    }

    // A tap on the last page hands over the entry's index in the whole folder.
    grid.ShowPage(2);
    // Toggle stands for the tap. Cell 15 of page 2 is entry 2 * 30 + 15 = 75.
    grid.GetCell(15)->Toggle();
    ASSERT_EQ(m_clicks.size(), 1u);
    EXPECT_EQ(m_clicks[0].clickedIndex, 75);
    EXPECT_TRUE(m_sink.m_commands.empty());
    const SPhotoGridClick& click = grid.GetClick();
    EXPECT_EQ(click.clickedIndex, 75);
    EXPECT_EQ(click.page, 2);
    EXPECT_EQ(click.indexInPage, 15);
    EXPECT_EQ(click.clickedPaths[0], Phone(u"\\P075.JPG"));
    EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, grid));
    EXPECT_NE(grid.GetCell(15)->GetPicture(), nullptr);

    // Set up on a page, or past the last one: that page, or the last.
    for (const int page : {1, 7}) {
        CPhotoGrid paged;
        // Setup is called directly because SetupGrid does not take a starting page, the last
        // argument here. Unlike ShowPage, Setup brings a page that is too high to the last one, so
        // 7 becomes 2.
        paged.Setup(2, 0, 0, 480, 600, 3, 10, 140, 105, kFrame, CString(photofolder::kPhoneCameraFolder),
                    u"jpg", 0, page);
        EXPECT_EQ(paged.GetPage(), std::min(page, 2));
        EXPECT_EQ(paged.GetCell(0)->GetPath(), Phone(page == 1 ? u"\\P030.JPG" : u"\\P060.JPG"));
        EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, paged));
    }

    // A tick does not follow its cell to another page.
    grid.SetCheckMode(1);
    // The grid still shows page 2 here, so this ticks entry 63, which page 1 does not show.
    grid.GetCell(3)->Toggle();
    grid.ShowPage(1);
    CSimpleArray<CString> ticked;
    grid.GetCheckedPaths(ticked);
    EXPECT_EQ(ticked.GetSize(), 0);
    EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, grid));
}

TEST_F(PhotoGrid, AMissingFolderIsCreatedAndShowsAnEmptyGridOfAtLeast676Pixels)
{
    const struct
    {
        int rows;
        int height;
    } cases[] = {{10, 1200}, {3, 676}, {5, 676}, {6, 720}};
    for (const auto& item : cases) {
        CPhotoGrid grid;
        // The first round creates the folder and the later ones find it there, still empty; both
        // must give the same empty grid.
        SetupGrid(grid, Phone(u"\\새 폴더"), item.rows);
        // Each row adds 120 pixels, but the height does not go below 676: 6 rows give 720, while 5
        // would give only 600.
        EXPECT_EQ(grid.GetHeight(), item.height) << item.rows;
        EXPECT_EQ(grid.GetCellCount(), 0);
        EXPECT_EQ(grid.GetAllPaths().GetSize(), 0);
    }
    // The name is not ASCII, so this also checks that it reaches the host's file system intact.
    EXPECT_TRUE(m_root.HostFileExists(std::string(photofolder::kCameraFolder) + "/새 폴더"));
}

TEST_F(PhotoGrid, ATapReportsTheNewestPathAFolderWithoutItsBackslash)
{
    m_root.MakeHostFolder(std::string(photofolder::kCameraFolder) + "/sub");
    Write("a.jpg");
    Write("b.jpg");
    CPhotoGrid grid;
    SetupGrid(grid, CString(photofolder::kPhoneCameraFolder));
    ASSERT_EQ(grid.GetCellCount(), 3);

    // The entries are sub, a.jpg and b.jpg, so cell 2 is b.jpg.
    grid.GetCell(2)->Toggle();
    ASSERT_EQ(m_clicks.size(), 1u);
    EXPECT_EQ(m_clicks[0].clickedIndex, 2);
    EXPECT_EQ(m_clicks[0].folder, 0);
    EXPECT_EQ(m_clicks[0].allPaths.GetSize(), 3);

    grid.GetCell(0)->Toggle();
    ASSERT_EQ(m_clicks.size(), 2u);
    EXPECT_EQ(m_clicks[1].folder, 1);
    EXPECT_EQ(m_clicks[1].clickedIndex, 0);
    // The tapped paths add up over the taps, with the newest at the end. The folder loses its
    // trailing backslash here, though it has one in the list of all paths.
    EXPECT_EQ(PathsOf(m_clicks[1].clickedPaths),
              (std::vector<std::u16string>{Phone(u"\\b.jpg").Str(), Phone(u"\\sub").Str()}));
    EXPECT_EQ(PathsOf(grid.GetClick().clickedPaths), PathsOf(m_clicks[1].clickedPaths))
        << "the grid keeps it";
    EXPECT_TRUE(m_sink.m_commands.empty());
    EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, grid));
}

TEST_F(PhotoGrid, ATapGoesToTheCellCallbackAloneWhenOneIsSet)
{
    Write("a.jpg");
    Write("b.jpg");
    CPhotoGrid grid;
    SetupGrid(grid, CString(photofolder::kPhoneCameraFolder));
    std::vector<int> chosen;
    grid.m_cellChosen.Set([&chosen](const SPhotoGridClick& click) { chosen.push_back(click.clickedIndex); });
    grid.GetCell(1)->Toggle();
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_TRUE(m_sink.m_commands.empty());

    // Without one, a tap does nothing.
    grid.m_cellChosen.Clear();
    grid.GetCell(0)->Toggle();
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_TRUE(m_sink.m_commands.empty());
    EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, grid));
}

TEST_F(PhotoGrid, CheckModeOnlyTicksPicturesAndLeavingItClearsTheTicks)
{
    m_root.MakeHostFolder(std::string(photofolder::kCameraFolder) + "/sub");
    for (int i = 1; i <= 5; ++i) {
        Write(photofolder::NumberedName(i));
    }
    CPhotoGrid grid;
    SetupGrid(grid, CString(photofolder::kPhoneCameraFolder));
    grid.SetCheckMode(1);
    EXPECT_EQ(grid.GetCell(0)->m_checkMark, 0); // the folder has no check mark
    EXPECT_EQ(grid.GetCell(4)->m_checkMark, 1);
    // The folder is cell 0, so cell n holds picture n. Cell 4 is ticked before cell 2, yet the
    // ticked paths come back in grid order.
    grid.GetCell(4)->Toggle();
    grid.GetCell(2)->Toggle();
    grid.GetCell(1)->Toggle();
    grid.GetCell(1)->Toggle(); // ticked and unticked again
    // In check mode a tap only changes the tick and is not handed to the function.
    EXPECT_TRUE(m_clicks.empty());
    EXPECT_TRUE(m_sink.m_commands.empty());
    CSimpleArray<CString> ticked;
    grid.GetCheckedPaths(ticked);
    EXPECT_EQ(PathsOf(ticked),
              (std::vector<std::u16string>{Phone(u"\\P002.JPG").Str(), Phone(u"\\P004.JPG").Str()}));

    // A picture ticked before stays a plain picture once check mode is left: a tap opens it.
    grid.SetCheckMode(0);
    EXPECT_EQ(grid.GetCell(4)->m_checkMark, 0);
    // m_clicks was empty until now, so the single entry below comes from this tap.
    grid.GetCell(4)->Toggle();
    ASSERT_EQ(m_clicks.size(), 1u);
    EXPECT_EQ(m_clicks[0].clickedIndex, 4);
    EXPECT_TRUE(photofolder::WaitForThumbnails(m_driver, grid));
}

} // namespace
