// Web picture grids over the pictures of a member's album as the local service lists them: loading
// frames first, pictures as they arrive, a second page, a second visit served from the URL cache,
// a picture host that is down or answers something that is not a picture, and a grid deleted
// while its pictures are still on the way.
#include "rows/RowsFixture.h"

#include "service/api/AlbumListRequest.h"
#include "ui/WebImageCell.h"
#include "ui/WebImageGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class WebPictureGridThreads : public CRowsFixture
{
protected:
    void SetUp() override
    {
        CRowsFixture::SetUp();
        CAlbumListRequest album;
        album.SetAuthToken(m_minji.GetString());
        album.SetOwnerId(u"minji");
        ASSERT_TRUE(Send(album));
        ASSERT_EQ(200, album.GetStatus());
        const CAlbumListResult& list = album.GetList();
        // The first nine pictures of the album's first page: a page and a half of the grid.
        for (int i = 0; i < list.photos.GetSize() && m_urls.GetSize() < 9; ++i) {
            m_urls.Add(list.photos[i].pph_thumbnail_url);
        }
        ASSERT_EQ(9, m_urls.GetSize());
    }

    CWebImageGrid* PutGrid(const CSimpleArray<CString>& urls)
    {
        auto* grid = new CWebImageGrid;
        m_page->m_controls.Append(grid);
        grid->Setup(30, 0, 100, 480, 260, urls.GetSize(), 3, 2, 140, 105, 0x0861DF, urls, 14);
        m_page->AddChild(grid);
        return grid;
    }
    static int CountDone(CWebImageGrid* grid, bool withPicture)
    {
        int count = 0;
        for (int k = 0; k < grid->GetCellCount(); ++k) {
            CWebImageCell* cell = grid->GetCell(k);
            if (cell->HasContent() != 0 && cell->GetLoadState() == WEB_IMAGE_DONE &&
                cell->HasImage() == withPicture) {
                ++count;
            }
        }
        return count;
    }
    static int CountWithContent(CWebImageGrid* grid)
    {
        int count = 0;
        for (int k = 0; k < grid->GetCellCount(); ++k) {
            count += grid->GetCell(k)->HasContent();
        }
        return count;
    }
    // Pictures (or placeholders) in every cell of the page that stands for an item.
    bool AwaitPage(CWebImageGrid* grid, bool withPicture)
    {
        return WaitFor([&] { return CountDone(grid, withPicture) == CountWithContent(grid); }, 1);
    }
    // Addresses on the picture host that no test has asked for before.
    static CSimpleArray<CString> OtherUrls(const char16_t* seed, int count)
    {
        CSimpleArray<CString> urls;
        for (int i = 0; i < count; ++i) {
            CString url;
            url.Format(u"http://pictures.orivo.test:8080/%s%d_140x105.jpg", seed, i);
            urls.Add(url);
        }
        return urls;
    }

    CSimpleArray<CString> m_urls;
};

TEST_F(WebPictureGridThreads, PicturesArriveOnTheirPagesAndASecondVisitComesFromTheCache)
{
    CWebImageGrid* grid = PutGrid(m_urls);
    std::vector<CWebImageGrid::CClickPosition> clicks;
    grid->m_cellChosen.Set(
        [&clicks](const CWebImageGrid::CClickPosition& position) { clicks.push_back(position); });
    ASSERT_EQ(2, grid->GetPageCount());
    m_driver.PumpUntilIdle();
    Screenshot("web-image-grid-loading");
    ASSERT_TRUE(AwaitPage(grid, true));
    Screenshot("web-image-grid-page-1");

    grid->ShowPage(1);
    EXPECT_EQ(3, CountWithContent(grid));
    ASSERT_TRUE(AwaitPage(grid, true));
    Screenshot("web-image-grid-page-2");

    // The pen on the second picture of the second page, once nothing is busy any more.
    ASSERT_TRUE(WaitFor([] { return GetBusyCount() == 0; }, 1));
    RECT cell{};
    grid->GetCell(1)->GetScreenRect(&cell);
    m_driver.Tap((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2 + 52);
    m_driver.PumpUntilIdle();
    ASSERT_EQ(1u, clicks.size());
    EXPECT_EQ(7, clicks[0].absoluteIndex);
    EXPECT_EQ(1, clicks[0].page);
    EXPECT_EQ(1, clicks[0].indexInPage);
    EXPECT_TRUE(m_page->m_commands.empty());

    // The same pictures again with the service gone: only the URL cache can answer them.
    ASSERT_TRUE(WaitForCacheWrites());
    m_page->RemoveChild(grid);
    StopServer();
    CWebImageGrid* again = PutGrid(m_urls);
    ASSERT_TRUE(AwaitPage(again, true));
    again->ShowPage(1);
    ASSERT_TRUE(AwaitPage(again, true));
}

TEST_F(WebPictureGridThreads, AHostThatIsDownOrAnswersNoPictureLeavesThePlaceholders)
{
    ASSERT_EQ(200, [&] {
        std::string text;
        return Admin(u"POST", u"__admin/fault", u"kind=refuse&status=200&path=garbage", text);
    }());
    CWebImageGrid* garbage = PutGrid(OtherUrls(u"garbage", 4));
    ASSERT_TRUE(AwaitPage(garbage, false));
    EXPECT_EQ(4, CountDone(garbage, false));
    Screenshot("web-image-grid-no-picture");
    m_page->RemoveChild(garbage);

    StopServer();
    CWebImageGrid* down = PutGrid(OtherUrls(u"down", 6));
    ASSERT_TRUE(AwaitPage(down, false));
    EXPECT_EQ(6, CountDone(down, false));
}

TEST_F(WebPictureGridThreads, AGridDeletedMidDownloadEndsItsDownloadsWithoutWaitingForTheAnswers)
{
    std::string text;
    // Far longer than any test runs: a release that waited for these answers would never end.
    ASSERT_EQ(200, Admin(u"POST", u"__admin/fault", u"kind=late&delay=600000&path=slow", text));
    CWebImageGrid* grid = PutGrid(OtherUrls(u"slow", 6));
    // Every cell's worker has started (each raises the busy count until it ends).
    ASSERT_TRUE(WaitUntil([] { return GetBusyCount() >= 6; }));
    m_page->RemoveChild(grid);
    EXPECT_EQ(0, grid->GetCellCount());
    // Each cancel waited for its worker's end, and each worker lowered the busy count as it ended.
    EXPECT_EQ(0, GetBusyCount());
    m_page->m_controls.DeleteAll();
    m_driver.AdvanceClock(1000);
    m_driver.PumpUntilIdle();
}

} // namespace
