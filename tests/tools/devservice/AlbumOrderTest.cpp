// The album's order as the pages and one photo's neighbours tell it: fifteen photos a page, newest
// first; a photo's next number names the photo after it on the pages, its previous number the one
// before it, 0 at either end; within a folder when the path names one, the whole album when it
// names none or folder 0.
#include "DevServiceFixture.h"

#include "service/api/AlbumListRequest.h"
#include "service/api/PhotoItemRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class AlbumOrderThreads : public CTwoMembersFixture
{
protected:
    // The numbers of the album's (or the folder's) photos, page after page, as junho reads them.
    std::vector<CString> ListAlbum(const WCHAR* folder, int& pages)
    {
        std::vector<CString> numbers;
        pages = 0;
        for (int page = 1; page <= 10; ++page) {
            CAlbumListRequest list;
            list.SetAuthToken(m_junho.GetString());
            list.SetOwnerId(u"minji");
            list.SetFolderNo(folder);
            list.SetPage(Number(page).GetString());
            EXPECT_TRUE(Send(list));
            EXPECT_EQ(200, list.GetStatus());
            const CAlbumListResult& result = list.GetList();
            pages = result.tot_page;
            EXPECT_EQ(page, result.p_page);
            EXPECT_EQ(result.p_bo_num, result.photos.GetSize());
            EXPECT_EQ(page < pages ? 15 : result.tot_num - 15 * (pages - 1), result.p_bo_num) << page;
            for (int i = 0; i < result.photos.GetSize(); ++i) {
                numbers.push_back(result.photos[i].pph_no);
            }
            if (page >= pages) {
                break;
            }
        }
        return numbers;
    }

    // The photo's previous and next numbers through the one-photo call with the folder.
    int AskNeighbours(const WCHAR* folder, const CString& item, CString& previous, CString& next)
    {
        CPhotoItemRequest photo;
        photo.SetAuthToken(m_junho.GetString());
        photo.SetOwnerId(u"minji");
        photo.SetFolderNo(folder);
        photo.SetItemNo(item.GetString());
        const int status = StatusOf(photo);
        previous = Number(photo.GetPhoto().bo_p_no);
        next = Number(photo.GetPhoto().bo_n_no);
        return status;
    }

    // Each photo's neighbours are the photos before and after it in the listed order.
    void ExpectNeighboursInOrder(const WCHAR* folder, const std::vector<CString>& numbers)
    {
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            SCOPED_TRACE(i);
            CString previous;
            CString next;
            ASSERT_EQ(200, AskNeighbours(folder, numbers[i], previous, next));
            EXPECT_EQ(i == 0 ? CString(u"0") : numbers[i - 1], previous);
            EXPECT_EQ(i + 1 == numbers.size() ? CString(u"0") : numbers[i + 1], next);
        }
    }
};

TEST_F(AlbumOrderThreads, TheWholeAlbumRunsFromTheFirstPagesFirstPhotoToTheLastPagesLast)
{
    int pages = 0;
    const std::vector<CString> album = ListAlbum(u"", pages);
    ASSERT_EQ(20U, album.size());
    EXPECT_EQ(2, pages);
    {
        SCOPED_TRACE("no folder");
        ExpectNeighboursInOrder(u"", album);
    }
    {
        SCOPED_TRACE("folder 0");
        ExpectNeighboursInOrder(u"0", album);
    }
}

TEST_F(AlbumOrderThreads, AFoldersPhotosAreNeighboursOnlyOfEachOther)
{
    int pages = 0;
    const std::vector<CString> folder = ListAlbum(u"3", pages);
    ASSERT_EQ(5U, folder.size());
    EXPECT_EQ(1, pages);
    ExpectNeighboursInOrder(u"3", folder);

    // The same photo through the whole album has the whole album's neighbours.
    const std::vector<CString> album = ListAlbum(u"", pages);
    std::size_t place = 0;
    while (place < album.size() && album[place] != folder.front()) {
        ++place;
    }
    ASSERT_LT(place, album.size());
    CString previous;
    CString next;
    ASSERT_EQ(200, AskNeighbours(u"", folder.front(), previous, next));
    EXPECT_EQ(place == 0 ? CString(u"0") : album[place - 1], previous);
    EXPECT_EQ(place + 1 == album.size() ? CString(u"0") : album[place + 1], next);

    // A photo of another folder is not in this one.
    std::size_t other = 0;
    while (other < album.size() && std::find(folder.begin(), folder.end(), album[other]) != folder.end()) {
        ++other;
    }
    ASSERT_LT(other, album.size());
    EXPECT_EQ(404, AskNeighbours(u"3", album[other], previous, next));
}

} // namespace
