// A friend list of ten thousand rows, each with its friend's picture from the local service's
// picture host, under a limit of 256 descriptors: the pictures of the first rows arrive, the
// descriptors and threads the downloads hold stay those of a few downloads however many rows are
// shown, and the next page, once the rows are gone, gets its pictures too.
#include "rows/RowsFixture.h"

#include "shell/IeumListRow.h"
#include "ui/VerticalPanel.h"
#include "ui/WebImageCell.h"
#include "ui/WebImageGrid.h"

#include "support/DescriptorLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kRowCount = 10000;
constexpr rlim_t kDescriptorLimit = 256;
// What a few downloads may hold beyond what the process held before the rows: their request
// managers' cancel pipes, sockets at both ends (the service runs in this process) and the URL
// cache's file. A descriptor or a thread per row is far beyond it.
constexpr int kFewDescriptors = 64;
constexpr int kFewThreads = 16;

// The most descriptors and threads seen at any sample.
struct CPeak
{
    int descriptors = 0;
    int threads = 0;
    bool exhausted = false; // a count could not be taken: no descriptor was left for it

    void Sample()
    {
        const int open = CountOpenDescriptors();
        const int running = CountThreads();
        exhausted = exhausted || open < 0 || running < 0;
        descriptors = std::max(descriptors, open);
        threads = std::max(threads, running);
    }
};

class ManyPictureRowsThreads : public CRowsFixture
{
protected:
    void SetUp() override
    {
        CRowsFixture::SetUp();
        m_panel = m_page->Put(new CVerticalPanel);
        m_panel->Create(40, 0, 0, 480, 748);
    }
    void TearDown() override
    {
        DeleteRows();
        CRowsFixture::TearDown();
    }

    // Appends rows for friends whose pictures lie under the seed, sampling as they are made.
    void AddRows(const char16_t* seed, int count, CPeak& peak)
    {
        for (int i = 0; i < count; ++i) {
            CIeumListItem item;
            item.onedegree_id.Format(u"friend%d", i);
            item.onedegree_nm.Format(u"친구%d", i);
            item.onedegree_door_img.Format(u"http://pictures.orivo.test:8080/%s%d_107x92.jpg", seed, i);
            auto row = std::make_unique<CIeumListRow>();
            row->Setup(100 + i, item);
            m_panel->AppendChild(row.get());
            m_rows.push_back(std::move(row));
            if (i % 50 == 0) {
                peak.Sample();
            }
        }
    }
    // As the friend list does before it shows another page.
    void DeleteRows()
    {
        if (m_panel != nullptr) {
            m_panel->RemoveAllChildren();
        }
        m_rows.clear();
    }
    CWebImageCell* PictureOf(std::size_t row) const { return m_rows[row]->m_picture.GetCell(0); }
    // The first rows' pictures have arrived, sampling while waiting.
    bool AwaitPictures(std::size_t rows, CPeak& peak)
    {
        return WaitFor(
            [&] {
                peak.Sample();
                for (std::size_t i = 0; i < rows; ++i) {
                    if (PictureOf(i)->GetLoadState() != WEB_IMAGE_DONE || !PictureOf(i)->HasImage()) {
                        return false;
                    }
                }
                return true;
            },
            1);
    }

    CVerticalPanel* m_panel = nullptr; // owned by the page
    std::vector<std::unique_ptr<CIeumListRow>> m_rows;
};

TEST_F(ManyPictureRowsThreads, TenThousandRowsHoldTheDescriptorsAndThreadsOfAFewDownloads)
{
    CDescriptorLimit limit(kDescriptorLimit);
    ASSERT_TRUE(limit.IsSet());
    const int descriptorsBefore = CountOpenDescriptors();
    const int threadsBefore = CountThreads();
    ASSERT_GT(descriptorsBefore, 0);
    ASSERT_LT(descriptorsBefore + kFewDescriptors, static_cast<int>(kDescriptorLimit));

    CPeak peak;
    AddRows(u"many", kRowCount, peak);
    // The rows on the screen first.
    EXPECT_TRUE(AwaitPictures(6, peak));
    Screenshot("many-picture-rows");

    DeleteRows();
    peak.Sample();
    CPeak nextPage;
    AddRows(u"next", 10, nextPage);
    EXPECT_TRUE(AwaitPictures(10, nextPage));

    for (const CPeak& seen : {peak, nextPage}) {
        EXPECT_FALSE(seen.exhausted);
        EXPECT_LE(seen.descriptors - descriptorsBefore, kFewDescriptors);
        EXPECT_LE(seen.threads - threadsBefore, kFewThreads);
    }
}

} // namespace
