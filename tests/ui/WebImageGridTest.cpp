// Web picture cells and grids over a download of the test's own: pictures handed over from a
// worker thread to the UI thread, scaled once, failures showing the placeholder, a release that
// drops an answer not yet handed over, the grid's pages, clicks and marks, and the brushes made
// from a brush description.
#include "ui/harness/RowsPageTest.h"

#include "shell/ImageResourceStore.h"
#include "ui/BrushMaking.h"
#include "ui/Image.h"
#include "ui/ImageSource.h"
#include "ui/ImagingImage.h"
#include "ui/PictureDownload.h"
#include "ui/WebImageCell.h"
#include "ui/WebImageGrid.h"

#include "platform/TestDriver.h"

#include "support/Patience.h"
#include "support/TestPaths.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Resource number of the placeholder picture, shared by the cells, the grids and the test that
// reads the stored picture itself.
constexpr int kPlaceholder = 14;

// Downloads that complete when the test says so, on a thread of their own as the request
// manager's workers do, and never after a cancel.
class CFakeDownload : public IPictureDownload
{
public:
    CFakeDownload();
    ~CFakeDownload() override;

    bool SetCallback(IPictureSink* sink) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_sink = sink;
        return true;
    }
    bool SetRequestUrl(const CString& url) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_url = url;
        return true;
    }
    // Marks the download as in flight and counts the call; nothing completes until a test calls
    // Answer. A second Submit on the same object simply arms it again, which is how one fake
    // serves two URLs in turn.
    bool Submit(int showBusy) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_showBusy = showBusy;
        m_inFlight = true;
        ++m_submits;
        return true;
    }
    // Counts each call, including one made with nothing in flight, and returns whether a download
    // was really stopped. It waits on m_lock, so once it returns no OnResponse is still running on
    // the worker.
    bool Cancel() override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_cancels;
        const bool was = m_inFlight;
        m_inFlight = false;
        return was;
    }
    // Answers the download in flight from another thread; false when none was in flight.
    bool Answer(int status, const testpictures::Bytes& bytes)
    {
        bool answered = false;
        std::thread worker([&] {
            // Held through OnResponse, so Cancel and the answer cannot overlap. The mutex is not
            // recursive: a sink that called Submit or Cancel from inside OnResponse would deadlock
            // here.
            std::lock_guard<std::mutex> guard(m_lock);
            if (!m_inFlight || m_sink == nullptr) {
                return;
            }
            // Cleared before the sink is called, so one Submit gets one answer at most; a further
            // Answer returns false until the next Submit.
            m_inFlight = false;
            // An empty answer goes out as a null pointer with length 0, so the sink has to cope
            // with null bytes under whatever status comes with them.
            m_sink->OnResponse(status, bytes.empty() ? nullptr : bytes.data(),
                               static_cast<int>(bytes.size()));
            answered = true;
        });
        // Joining makes Answer synchronous for the test: OnResponse has run on a foreign thread by
        // the time it returns, and the captured locals are still alive while the worker uses them.
        // It also lets the tests read the counters without the lock.
        worker.join();
        return answered;
    }

    std::mutex m_lock;
    IPictureSink* m_sink = nullptr; // not owned
    CString m_url;
    bool m_inFlight = false;
    // Holds -1 until Submit has run, so a 0 or 1 seen by a test came from a real call.
    int m_showBusy = -1;
    int m_submits = 0;
    int m_cancels = 0;
};

// The constructor and destructor keep this list up to date, so its last entry belongs to the
// newest cell, and an empty list proves that the downloads were deleted.
std::vector<CFakeDownload*> g_downloads; // not owned: every fake alive, in order of making

CFakeDownload::CFakeDownload()
{
    g_downloads.push_back(this);
}

CFakeDownload::~CFakeDownload()
{
    std::erase(g_downloads, this);
}

std::unique_ptr<IPictureDownload> MakeFake()
{
    return std::make_unique<CFakeDownload>();
}

// A null image gives 0 x 0, so a missing picture shows up as a failed size comparison and not as a
// crash.
SIZE SizeOf(CImage* image)
{
    SIZE size{};
    if (image != nullptr) {
        image->GetSize(&size);
    }
    return size;
}

// Within a few steps on each channel, as JPEG keeps a solid colour.
bool IsNear(COLORREF expected, COLORREF actual)
{
    for (int shift = 0; shift < 24; shift += 8) {
        // Converted to int because COLORREF is unsigned: a difference below zero would wrap to a
        // huge value and fail the comparison for colours that are close.
        const int a = static_cast<int>((expected >> shift) & 0xFF);
        const int b = static_cast<int>((actual >> shift) & 0xFF);
        if (a - b > 8 || b - a > 8) {
            return false;
        }
    }
    return true;
}

// Fixture that makes cells use CFakeDownload. A test sets a URL, calls Answer to play the worker
// thread, then HandOver to let the UI thread take the result; anything checked between the last
// two sees the cell before it has changed.
class WebImageCellThreads : public CRowsPageTest
{
protected:
    void SetUp() override
    {
        // Installed before the base builds its page, so that whatever is made from then on gets a
        // fake.
        SetPictureDownloadFactory(MakeFake);
        CRowsPageTest::SetUp();
    }
    void TearDown() override
    {
        // The reverse order of SetUp: the base is torn down while the factory is still in place,
        // and the factory is cleared last.
        CRowsPageTest::TearDown();
        SetPictureDownloadFactory(nullptr);
    }

    // Puts a cell on the page ready for SetUrl. With thumbnail 0 the picture is stretched to the
    // cell's size; with 1 it keeps its shape and may be smaller than the cell. The pointer stays
    // usable after RemoveChild, which the release test relies on.
    CWebImageCell* PutCell(int id, int x, int y, int width, int height, int thumbnail = 0)
    {
        auto* cell = m_page->Put(new CWebImageCell);
        cell->Create(id, x, y, width, height);
        cell->Setup(width, height, kPlaceholder, 0x0861DF);
        cell->SetThumbnailMode(thumbnail);
        return cell;
    }
    // Lets the hand-over timers run.
    void HandOver()
    {
        // Moves the driver's clock by the cell's own delay, so the test doesn't wait in real time
        // and follows the constant if it changes.
        m_driver.AdvanceClock(CWebImageCell::kHandOverMilliseconds);
        m_driver.PumpUntilIdle();
    }
};

// A picture already small enough stays as it is: 100 x 80 is not enlarged. Scaled sides are cut to
// whole pixels: 138 x 200 is limited by its height and gives 138 * 103 / 200 = 71.07, so 71, while
// 1000 x 1 gives a height of 138 / 1000, so 0.
TEST(WebImageCellFit, ThumbnailsKeepTheirShapeWithin138By103)
{
    const struct
    {
        SIZE picture;
        SIZE shown;
    } cases[] = {
        {{276, 206}, {138, 103}}, {{100, 80}, {100, 80}},  {{300, 300}, {103, 103}},
        {{140, 139}, {138, 137}}, {{138, 200}, {71, 103}}, {{1000, 1}, {138, 0}},
    };
    for (const auto& item : cases) {
        const SIZE shown = CWebImageCell::FitThumbnail(item.picture);
        EXPECT_EQ(item.shown.cx, shown.cx) << item.picture.cx << "x" << item.picture.cy;
        EXPECT_EQ(item.shown.cy, shown.cy) << item.picture.cx << "x" << item.picture.cy;
    }
}

// Follows one picture through the whole path. The cell must keep its loading state after the
// worker has answered and change only when the UI thread runs the hand-over timer.
TEST_F(WebImageCellThreads, APictureArrivesOnAWorkerAndIsShownOnlyAfterTheHandOver)
{
    CWebImageCell* cell = PutCell(1, 10, 100, 140, 105);
    cell->SetUrl(u"http://pictures.orivo.test:8080/a_300x100.jpg");
    ASSERT_EQ(1u, g_downloads.size());
    CFakeDownload& download = *g_downloads[0];
    EXPECT_TRUE(download.m_url == u"http://pictures.orivo.test:8080/a_300x100.jpg");
    EXPECT_EQ(1, download.m_showBusy);
    EXPECT_EQ(WEB_IMAGE_LOADING, cell->GetLoadState());

    ASSERT_TRUE(
        download.Answer(200, testpictures::JpegOf(testpictures::MakeSolid(300, 100, testpictures::kRed))));
    // Answer has already returned, so the bytes are with the cell; the clock has not moved, so
    // neither the picture nor the state may have changed.
    EXPECT_FALSE(cell->HasImage());
    EXPECT_EQ(WEB_IMAGE_LOADING, cell->GetLoadState());

    HandOver();
    ASSERT_TRUE(cell->HasImage());
    EXPECT_EQ(WEB_IMAGE_DONE, cell->GetLoadState());
    const SIZE size = SizeOf(cell->GetImage());
    // A plain cell does not keep the picture's shape: 300 x 100 becomes exactly the cell's 140 x
    // 105.
    EXPECT_EQ(140, size.cx);
    EXPECT_EQ(105, size.cy);
    const std::vector<COLORREF> pixels = ScreenOf(cell);
    // With the pixels row by row, 140 x 105 gives index 7350, which is row 52, column 70: the
    // middle of the picture. The colour is compared loosely because it went through JPEG.
    EXPECT_TRUE(IsNear(RGB(255, 0, 0), pixels[pixels.size() / 2])) << std::hex << pixels[pixels.size() / 2];
}

// Takes sizes from the FitThumbnail cases through a real download and decode, so it also catches a
// cell that fails to use that calculation in thumbnail mode.
TEST_F(WebImageCellThreads, ThumbnailModeScalesOnceAndCentres)
{
    const struct
    {
        int width;
        int height;
        SIZE shown;
    } cases[] = {
        {276, 206, {138, 103}}, {100, 80, {100, 80}}, {300, 300, {103, 103}}, {140, 139, {138, 137}}};
    int id = 1;
    for (const auto& item : cases) {
        CWebImageCell* cell = PutCell(id, 0, 100 * id, 140, 105, 1);
        cell->SetUrl(u"http://pictures.orivo.test:8080/t.jpg");
        // Each cell has a download of its own, so the last in the list belongs to the cell just
        // made. The URL is the same in each round; the size comes from the bytes handed to Answer.
        CFakeDownload& download = *g_downloads.back();
        ASSERT_TRUE(download.Answer(
            200, testpictures::PngOf(testpictures::MakeSolid(item.width, item.height, testpictures::kBlue))));
        HandOver();
        const SIZE size = SizeOf(cell->GetImage());
        EXPECT_EQ(item.shown.cx, size.cx) << item.width << "x" << item.height;
        EXPECT_EQ(item.shown.cy, size.cy) << item.width << "x" << item.height;
        ++id;
    }
}

TEST_F(WebImageCellThreads, ABigPhotoIsHeldAtTheCellsSizeAndNotItsBytes)
{
    // A 4000 x 3000 photo, in a cell of the album's thumbnails and in a plain cell.
    const testpictures::Bytes photo =
        testpictures::JpegOf(testpictures::MakePicture(4000, 3000, [](int x, int y) {
            // The divisors keep both gradients inside a byte: 3999 / 16 and 2999 / 12 are both
            // 249, so no channel wraps round.
            return platform::MakeArgb(0xFF, static_cast<BYTE>(x / 16), static_cast<BYTE>(y / 12), 0x40);
        }));
    // In thumbnail mode the width sets the scale: 3000 * 138 / 4000 = 103.5, cut to 103. The plain
    // cell takes its own 140 x 105.
    const struct
    {
        int thumbnail;
        SIZE shown;
    } cases[] = {{1, {138, 103}}, {0, {140, 105}}};
    int id = 1;
    for (const auto& item : cases) {
        CWebImageCell* cell = PutCell(id, 0, 110 * id, 140, 105, item.thumbnail);
        ++id;
        cell->SetUrl(u"http://pictures.orivo.test:8080/big_4000x3000.jpg");
        ASSERT_TRUE(g_downloads.back()->Answer(200, photo));
        HandOver();
        ASSERT_TRUE(cell->HasImage());
        const SIZE size = SizeOf(cell->GetImage());
        EXPECT_EQ(item.shown.cx, size.cx) << item.thumbnail;
        EXPECT_EQ(item.shown.cy, size.cy) << item.thumbnail;
        // What the cell holds is the decoded picture of its size and nothing of the photo's
        // 4000 x 3000: no copy of the bytes for a later decode at full size.
        const auto* imaging = dynamic_cast<CImagingImage*>(cell->GetImage()->GetImpl());
        ASSERT_NE(nullptr, imaging);
        EXPECT_EQ(0, imaging->GetByteCount()) << item.thumbnail;
        EXPECT_EQ(nullptr, imaging->GetBytes()) << item.thumbnail;
        ImageInfo info{};
        ASSERT_EQ(S_OK, imaging->GetImage()->GetImageInfo(&info));
        // A picture still tied to its encoded source would report that source's format, here JPEG;
        // the memory format shows that it is a plain bitmap.
        EXPECT_TRUE(IsEqualGUID(ImageFormatMemoryBMP, info.RawDataFormat)) << item.thumbnail;
        EXPECT_EQ(static_cast<UINT>(item.shown.cx), info.Width) << item.thumbnail;
    }
}

// The reference cell is given an empty URL and so shows the placeholder without any answer. Each
// failing cell has the same size, so its pixels can be compared with the reference one for one.
TEST_F(WebImageCellThreads, FailedAnswersShowThePlaceholderAsAnEmptyUrlDoes)
{
    CWebImageCell* reference = PutCell(1, 10, 100, 140, 105);
    reference->SetUrl(CString());
    const struct
    {
        const char* title;
        int status;
        testpictures::Bytes bytes;
    } cases[] = {
        {"no answer", -1000, {}},
        {"no bytes", 404, {}},
        {"garbage", 200, {'<', 'x', 'm', 'l', '>', 0, 1, 2, 3}},
        {"a damaged jpeg", 200,
         [] {
             testpictures::Bytes jpeg =
                 testpictures::JpegOf(testpictures::MakeSolid(64, 64, testpictures::kGreen));
             // Cut to 40 bytes, the data still begins like a JPEG but holds no complete picture,
             // so the failure comes from decoding and not from an unknown format.
             jpeg.resize(40);
             return jpeg;
         }()},
    };
    m_driver.PumpUntilIdle();
    const std::vector<COLORREF> placeholder = ScreenOf(reference);
    // Guards the comparisons below: if the placeholder were not drawn, two blank white areas would
    // match and each case would pass for nothing.
    ASSERT_NE(RGB(255, 255, 255), placeholder[placeholder.size() / 2]) << "the placeholder is drawn";
    for (const auto& item : cases) {
        CWebImageCell* cell = PutCell(2, 10, 300, 140, 105);
        cell->SetUrl(u"http://pictures.orivo.test:8080/p.jpg");
        ASSERT_TRUE(g_downloads.back()->Answer(item.status, item.bytes)) << item.title;
        HandOver();
        EXPECT_FALSE(cell->HasImage()) << item.title;
        // A failure also ends the loading: the state is done although there is no picture, so a
        // cell does not stay in its loading state.
        EXPECT_EQ(WEB_IMAGE_DONE, cell->GetLoadState()) << item.title;
        EXPECT_EQ(placeholder, ScreenOf(cell)) << item.title;
        // Taken off so that the next case can use the same id and place without the previous cell
        // showing there.
        m_page->RemoveChild(cell);
    }
}

// The worker has delivered but the UI thread has not yet taken the picture. Releasing the cell in
// that gap must discard the waiting answer.
TEST_F(WebImageCellThreads, AReleasedCellDropsAnAnswerNotYetHandedOver)
{
    CWebImageCell* cell = PutCell(1, 10, 100, 140, 105);
    cell->SetUrl(u"http://pictures.orivo.test:8080/a.jpg");
    CFakeDownload& download = *g_downloads[0];
    ASSERT_TRUE(
        download.Answer(200, testpictures::JpegOf(testpictures::MakeSolid(50, 50, testpictures::kRed))));
    // Only the difference matters, since SetUrl may have called Cancel already. The release must
    // cancel even though the fake has nothing left in flight.
    const int cancels = download.m_cancels;
    m_page->RemoveChild(cell); // releases it
    EXPECT_EQ(cancels + 1, download.m_cancels);
    // Lets the time pass at which the picture would have been taken over. The cell object still
    // exists here, so it can be asked whether it stayed empty.
    HandOver();
    EXPECT_FALSE(cell->HasImage());
}

TEST_F(WebImageCellThreads, ANewUrlCancelsTheDownloadStillRunningAndIgnoresItsLateAnswer)
{
    CWebImageCell* cell = PutCell(1, 10, 100, 140, 105);
    cell->SetUrl(u"http://pictures.orivo.test:8080/first.jpg");
    CFakeDownload& download = *g_downloads[0];
    ASSERT_TRUE(
        download.Answer(200, testpictures::JpegOf(testpictures::MakeSolid(50, 50, testpictures::kRed))));
    // Set while the first picture is still waiting for its hand-over. The cell submits again on
    // the same download object, so the reference taken above stays valid.
    cell->SetUrl(u"http://pictures.orivo.test:8080/second.jpg");
    EXPECT_EQ(2, download.m_submits);
    EXPECT_TRUE(download.m_url == u"http://pictures.orivo.test:8080/second.jpg");
    // The second URL has had no answer yet. A picture appearing now could only be the first one,
    // and the state has to stay loading.
    HandOver();
    EXPECT_FALSE(cell->HasImage()) << "the first picture's answer came before the second URL";
    EXPECT_EQ(WEB_IMAGE_LOADING, cell->GetLoadState());
}

// This cell never goes onto the page, so the test owns it and deletes it directly, without a
// release first.
TEST_F(WebImageCellThreads, ADeletedCellDeletesItsDownload)
{
    auto* cell = new CWebImageCell;
    cell->Create(1, 0, 0, 140, 105);
    cell->Setup(140, 105, kPlaceholder, 0);
    cell->SetUrl(u"http://pictures.orivo.test:8080/a.jpg");
    ASSERT_EQ(1u, g_downloads.size());
    ASSERT_TRUE(
        g_downloads[0]->Answer(200, testpictures::JpegOf(testpictures::MakeSolid(9, 9, testpictures::kRed))));
    delete cell; // a hand-over still pending
    EXPECT_TRUE(g_downloads.empty());
    // Runs the clock past the hand-over time: a timer left behind would now reach the deleted
    // cell.
    HandOver();
}

// Cells fit the placeholder to their own size. They must do so on a picture of their own, because
// resizing the stored one would change it for its other users.
TEST_F(WebImageCellThreads, CellsOfOtherSizesLeaveTheSharedPlaceholderAlone)
{
    CImage* shared = GetSourceImage(kPlaceholder, 0);
    ASSERT_NE(nullptr, shared);
    const SIZE before = SizeOf(shared);
    CWebImageCell* small = PutCell(1, 0, 100, 60, 40);
    CWebImageCell* large = PutCell(2, 100, 100, 300, 200);
    EXPECT_EQ(before.cx, SizeOf(shared).cx);
    EXPECT_EQ(before.cy, SizeOf(shared).cy);
    EXPECT_EQ(60, SizeOf(small->GetPlaceholder()).cx);
    EXPECT_EQ(200, SizeOf(large->GetPlaceholder()).cy);
}

class WebImageGridTest : public WebImageCellThreads
{
protected:
    // Builds a grid of columns x rows cells per page over total items. The URLs are counted
    // separately so that a test can ask for more items than there are addresses.
    CWebImageGrid* PutGrid(int total, int columns, int rows, int urls)
    {
        CSimpleArray<CString> list;
        for (int i = 0; i < urls; ++i) {
            CString url;
            url.Format(u"http://pictures.orivo.test:8080/p%d_140x105.jpg", i);
            list.Add(url);
        }
        auto* grid = new CWebImageGrid;
        // The control list holds the grid apart from the page's child list, so the pointer can
        // still be read after RemoveChild.
        m_page->m_controls.Append(grid);
        // The grid measures 480 x 260 and its cells 140 x 105, the numbers behind the gaps checked
        // below.
        grid->Setup(30, 0, 80, 480, 260, total, columns, rows, 140, 105, 0x0861DF, list, kPlaceholder);
        m_page->AddChild(grid);
        return grid;
    }
};

TEST_F(WebImageGridTest, CellsArePlacedRowByRowWithEvenGaps)
{
    CWebImageGrid* grid = PutGrid(7, 3, 2, 7);
    ASSERT_EQ(6, grid->GetCellCount());
    // gaps (480 - 420) / 4 = 15 and (260 - 210) / 3 = 16
    const POINT expected[] = {{15, 16}, {170, 16}, {325, 16}, {15, 137}, {170, 137}, {325, 137}};
    // Ids start at 1 while indexes start at 0. Positions add one cell and one gap per step: 15 +
    // 140 + 15 = 170 across and 16 + 105 + 16 = 137 down.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(k + 1, grid->GetCell(k)->m_id);
        EXPECT_EQ(expected[k].x, grid->GetCell(k)->m_rect.left) << k;
        EXPECT_EQ(expected[k].y, grid->GetCell(k)->m_rect.top) << k;
    }
}

// With six cells per page the page count rounds up: 7 items need 2 pages, 6 need 1 and 0 need
// none.
TEST_F(WebImageGridTest, PagesShowTheirItemsAndCellsBeyondTheTotalStandForNothing)
{
    // The last row shows that content and download are separate things: page 1 of 12 items covers
    // items 6 to 11, so six cells have content, but with 8 URLs only items 6 and 7 have something
    // to load.
    const struct
    {
        int total;
        int urls;
        int pages;
        int page;
        int withContent;
        int downloads;
    } cases[] = {
        {7, 7, 2, 1, 1, 1},  // item 6 on the second page
        {0, 0, 0, 0, 0, 0},  // nothing shown
        {6, 6, 1, 0, 6, 6},  // one whole page
        {12, 8, 2, 1, 6, 2}, // a total beyond the URLs given
    };
    for (const auto& item : cases) {
        CWebImageGrid* grid = PutGrid(item.total, 3, 2, item.urls);
        EXPECT_EQ(item.pages, grid->GetPageCount()) << item.total;
        grid->ShowPage(item.page);
        int withContent = 0;
        int loading = 0;
        for (int k = 0; k < grid->GetCellCount(); ++k) {
            withContent += grid->GetCell(k)->HasContent();
            // No answer is given in this test, so each download that was started still counts as
            // loading.
            loading += grid->GetCell(k)->GetLoadState() == WEB_IMAGE_LOADING ? 1 : 0;
        }
        EXPECT_EQ(item.withContent, withContent) << item.total;
        EXPECT_EQ(item.downloads, loading) << item.total;
        m_page->RemoveChild(grid);
    }
}

TEST_F(WebImageGridTest, ClicksHandOverTheItemAndOnlyForCellsWithContent)
{
    std::vector<std::pair<CWebImageGrid*, CWebImageGrid::CClickPosition>> clicks;
    // Stores the grid with each position, as two grids share the page further down and a click
    // must be reported by the one it happened on.
    const auto noteClicks = [&clicks](CWebImageGrid* grid) {
        grid->m_cellChosen.Set([&clicks, grid](const CWebImageGrid::CClickPosition& position) {
            clicks.emplace_back(grid, position);
        });
    };
    CWebImageGrid* grid = PutGrid(7, 3, 2, 7);
    noteClicks(grid);
    grid->ShowPage(1);
    // Cell 1 on page 1 would be item 1 * 6 + 1 = 7, but the seven items end at index 6.
    grid->GetCell(1)->OnClick(); // no item behind it
    EXPECT_TRUE(clicks.empty());
    // Leaves the page and comes back, so the click below is checked against a page that was filled
    // more than once.
    grid->ShowPage(0);
    grid->ShowPage(1);
    grid->GetCell(0)->OnClick();
    ASSERT_EQ(1u, clicks.size());
    EXPECT_EQ(grid, clicks[0].first);
    EXPECT_EQ(6, clicks[0].second.absoluteIndex);
    EXPECT_EQ(1, clicks[0].second.page);
    EXPECT_EQ(0, clicks[0].second.indexInPage);

    // A second grid beside the first, each with its own function and current page. Here cell 1 of
    // page 1 does have an item: 1 * 6 + 1 = 7.
    CWebImageGrid* full = PutGrid(12, 3, 2, 12);
    noteClicks(full);
    full->ShowPage(1);
    full->GetCell(1)->OnClick();
    ASSERT_EQ(2u, clicks.size());
    EXPECT_EQ(full, clicks[1].first);
    EXPECT_EQ(7, clicks[1].second.absoluteIndex);
    EXPECT_EQ(1, clicks[1].second.indexInPage);
    // A grid's clicks reach the function alone; the page gets no command for them.
    EXPECT_TRUE(m_page->m_commands.empty());

    // Without a function, a click does nothing.
    full->m_cellChosen.Clear();
    full->GetCell(0)->OnClick();
    EXPECT_EQ(2u, clicks.size());
    EXPECT_TRUE(m_page->m_commands.empty());
}

// The empty cell is clicked first, so a click wrongly let through would stand before item 6 in the
// list.
TEST_F(WebImageGridTest, AClickGoesToTheCellCallbackAloneAndOnlyForCellsWithContent)
{
    CWebImageGrid* grid = PutGrid(7, 3, 2, 7);
    std::vector<int> chosen;
    grid->m_cellChosen.Set([&chosen](const CWebImageGrid::CClickPosition& position) {
        chosen.push_back(position.absoluteIndex);
    });
    grid->ShowPage(1);
    grid->GetCell(1)->OnClick(); // no item behind it
    grid->GetCell(0)->OnClick();
    EXPECT_EQ(chosen, std::vector<int>{6});
    EXPECT_TRUE(m_page->m_commands.empty());
}

// Covers the whole argument range of HighlightCell for six cells: 0 to 5 mark one cell, 6, the
// cell count, clears the marks, and values outside 0 to 6 change nothing.
TEST_F(WebImageGridTest, HighlightMarksOneCellAndTheCellCountClearsAll)
{
    CWebImageGrid* grid = PutGrid(6, 3, 2, 6);
    grid->HighlightCell(2);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(k == 2 ? 1 : 0, grid->GetCell(k)->IsSelected());
    }
    grid->HighlightCell(-1);
    grid->HighlightCell(7);
    EXPECT_EQ(1, grid->GetCell(2)->IsSelected());
    grid->HighlightCell(6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(0, grid->GetCell(k)->IsSelected());
    }
    // The second way to a mark: an index is stored and highlighting switched on. The result is
    // checked only after a repaint has been forced and pumped.
    grid->SetSelectedIndex(4);
    grid->SetHighlightSelection(1);
    m_page->Invalidate();
    m_driver.PumpUntilIdle();
    EXPECT_EQ(1, grid->GetCell(4)->IsSelected());
}

// The six downloads exist as soon as the grid is on the page, without a ShowPage call. Releasing
// the grid must delete its cells, and the fakes leave the list as their cells go.
TEST_F(WebImageGridTest, ReleasingTheGridCancelsEveryDownloadAndDeletesTheCells)
{
    CWebImageGrid* grid = PutGrid(6, 3, 2, 6);
    ASSERT_EQ(6u, g_downloads.size());
    m_page->RemoveChild(grid);
    EXPECT_EQ(0, grid->GetCellCount());
    EXPECT_TRUE(g_downloads.empty());
}

TEST(MakeBrushFromLogBrush, GivesABrushForTheThreeStylesItKnows)
{
    // A packed bitmap: the header with the pixels directly behind it. At 32 bits a pixel there is
    // no colour table and no row padding, so 8 x 8 pixels take 256 bytes.
    BYTE packed[sizeof(BITMAPINFOHEADER) + 8 * 8 * 4] = {};
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(packed);
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = 8;
    header->biHeight = 8;
    header->biPlanes = 1;
    header->biBitCount = 32;
    // For BS_DIBPATTERNPT the hatch field of LOGBRUSH carries the address of the packed bitmap, so
    // the buffer must live until the brush has been made.
    const ULONG_PTR bits = reinterpret_cast<ULONG_PTR>(packed);
    // The colour field changes its meaning with the style: a colour for BS_SOLID, but for
    // BS_DIBPATTERNPT the kind of colour table. The same bitmap gives a brush with DIB_RGB_COLORS
    // and none with DIB_PAL_COLORS.
    const struct
    {
        UINT style;
        COLORREF color;
        ULONG_PTR hatch;
        bool made;
    } cases[] = {
        {BS_SOLID, 0x123456, 0, true},
        {BS_NULL, 0, 0, true},
        {BS_DIBPATTERNPT, DIB_RGB_COLORS, bits, true},
        {BS_DIBPATTERNPT, DIB_PAL_COLORS, bits, false},
        {2, 0, 0, false},
        {7, 0, 0, false},
    };
    EXPECT_EQ(nullptr, MakeBrushFromLogBrush(nullptr));
    for (const auto& item : cases) {
        const LOGBRUSH description{item.style, item.color, item.hatch};
        const HBRUSH brush = MakeBrushFromLogBrush(&description);
        EXPECT_EQ(item.made, brush != nullptr) << item.style;
        // The null style hands out the system's shared stock brush and not a new one, so the
        // handles themselves can be compared.
        if (item.style == BS_NULL) {
            EXPECT_EQ(::GetStockObject(NULL_BRUSH), brush);
        }
        ::DeleteObject(brush);
    }
}

} // namespace
