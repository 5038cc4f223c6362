// The album through the whole program: minji logs in, goes from the news to her own home page and
// its album, opens the album's first photo from its thumbnails, steps to the next photo, goes back to
// the album, chooses the folder "일상" and goes back to her home page.
#include "e2e/JourneyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The news's own-home tab (button 2 of the bar, control 11).
constexpr char kTapOwnHomeTabOfTheNews[] = "tap-id 11/2\n";
// On the screen, the status bar included: the album's first thumbnail, its folder field, the
// photo's next-photo tab.
constexpr char kTapFirstThumbnail[] = "tap 85 260\n";
constexpr char kTapFolderField[] = "tap 300 161\n";
constexpr char kTapNextPhoto[] = "tap 424 760\n";

class AlbumJourney : public CJourneyFixture
{};

TEST_F(AlbumJourney, HerAlbumAPhotoItsNeighbourAndAFolder)
{
    Run("album", LogIn("minji@orivo.test", "minji1234") + kTapOwnHomeTabOfTheNews +
                     "expect screen CHomeScreen\nsettle\n" + kPicturesLoaded + "tap-text 사진첩 (1/20)\n" +
                     "expect screen CAlbumListScreen\nsettle\n" + kPicturesLoaded + Shot("album-01-list") +
                     kTapFirstThumbnail + "expect screen CPhotoItemScreen\nsettle\n" + kPicturesLoaded +
                     Shot("album-02-photo") + kTapNextPhoto + "settle\n" + kPicturesLoaded +
                     "expect screen CPhotoItemScreen\n" + Shot("album-03-next") + kTapBack +
                     "expect screen CAlbumListScreen\nsettle\n" + kPicturesLoaded + kTapFolderField +
                     "expect screen CAlbumFolderScreen\nsettle\n" + Shot("album-04-folders") +
                     "tap-text 일상\n" + "expect screen CAlbumListScreen\nsettle\n" + kPicturesLoaded +
                     Shot("album-05-folder") + kTapBack + "expect screen CHomeScreen\nsettle\ndone\n");

    const std::vector<std::string> calls = ServiceCalls();
    const auto album = std::find(calls.begin(), calls.end(), "GET /hmyd.svc/minji/photo/folder/list 200");
    ASSERT_NE(album, calls.end());
    std::vector<std::string> walk(album, calls.end());
    ASSERT_EQ(walk.size(), 9U) << testing::PrintToString(walk);
    // The folders and the first page; the album's first photo, then the one after it in place; the
    // album again on its page; the folders and the chosen folder's page; the home page again.
    EXPECT_EQ(walk[1], "GET /hmyd.svc/minji/photo?page=1 200");
    EXPECT_EQ(walk[2].rfind("GET /hmyd.svc/minji/photo/item/", 0), 0U) << walk[2];
    EXPECT_EQ(walk[3].rfind("GET /hmyd.svc/minji/photo/item/", 0), 0U) << walk[3];
    EXPECT_NE(walk[2], walk[3]);
    EXPECT_EQ(walk[4], "GET /hmyd.svc/minji/photo/folder/list 200");
    EXPECT_EQ(walk[5], "GET /hmyd.svc/minji/photo?page=1 200");
    EXPECT_EQ(walk[6], "GET /hmyd.svc/minji/photo/folder/list 200");
    EXPECT_EQ(walk[7], "GET /hmyd.svc/minji/photo/folder/2?page=1 200");
    EXPECT_EQ(walk[8], "GET /hmyd.svc/minji/main 200");
}

} // namespace
