// The slideshow through the whole program: minji opens her album's first photo, starts the
// slideshow from its tab, lets it run on to the next photo (two seconds after the first was
// shown), and picks the photo shown, which the photo item then shows.
#include "e2e/JourneyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The news's own-home tab (button 2 of the bar, control 11); the album's first thumbnail (on the
// screen, the status bar included); the photo item's slideshow tab (tab 2 of its bar, control 9);
// the slideshow's select button (101 of its bottom bar, control 4).
constexpr char kTapOwnHomeTabOfTheNews[] = "tap-id 11/2\n";
constexpr char kTapFirstThumbnail[] = "tap 85 260\n";
constexpr char kTapSlideshowTab[] = "tap-id 9/2\n";
constexpr char kTapSelect[] = "tap-id 4/101\n";

class SlideshowJourney : public CJourneyFixture
{};

TEST_F(SlideshowJourney, AnAlbumPhotoToTheSlideshowWhichRunsOnAndHandsItsPhotoBack)
{
    Run("slideshow", LogIn("minji@orivo.test", "minji1234") + kTapOwnHomeTabOfTheNews +
                         "expect screen CHomeScreen\nsettle\n" + kPicturesLoaded +
                         "tap-text 사진첩 (1/20)\n" + "expect screen CAlbumListScreen\nsettle\n" +
                         kPicturesLoaded + kTapFirstThumbnail + "expect screen CPhotoItemScreen\nsettle\n" +
                         kPicturesLoaded + kTapSlideshowTab + "settle\nexpect screen CSlideshowScreen\n" +
                         Shot("slideshow-01-first") +
                         "advance 2000\nsettle\nexpect screen CSlideshowScreen\n" +
                         Shot("slideshow-02-next") + kTapSelect + "settle\nexpect screen CPhotoItemScreen\n" +
                         kPicturesLoaded + Shot("slideshow-03-photo-item") + "done\n");

    // The photo item's first photo; the show's album pages, its first photo and the one after
    // it; the photo item again on the photo the show handed back.
    const std::vector<std::string> calls = ServiceCalls();
    const auto first = std::find(calls.begin(), calls.end(), "GET /hmyd.svc/minji/photo/item/15 200");
    ASSERT_NE(first, calls.end()) << testing::PrintToString(calls);
    EXPECT_EQ(std::vector<std::string>(first, calls.end()),
              (std::vector<std::string>{
                  "GET /hmyd.svc/minji/photo/item/15 200",
                  "GET /hmyd.svc/minji/photo?page=1 200",
                  "GET /hmyd.svc/minji/photo?page=1 200",
                  "GET /hmyd.svc/minji/photo?page=2 200",
                  "GET /hmyd.svc/minji/photo/folder/0/item/15 200",
                  "GET /hmyd.svc/minji/photo/folder/0/item/14 200",
                  "GET /hmyd.svc/minji/photo/item/14 200",
              }));
}

} // namespace
