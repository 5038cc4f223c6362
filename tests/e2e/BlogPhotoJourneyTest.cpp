// A blog's photos through the whole program: minji, logged in automatically, follows a link to
// seoyeon's photo blog, opens "사진만보기", touches the last thumbnail of the first page, steps on
// to the first photo of the second page and goes back to the list, which shows that page.
#include "e2e/JourneyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The grid (control 18) of the thumbnail screen: its fifteenth cell. The viewer's bars (controls 1
// and 2): the back button (2) of the top one, next (102) on the bottom one.
constexpr char kTapLastThumbnail[] = "tap-id 18/15\n";
constexpr char kTapNextPhoto[] = "tap-id 2/102\n";
constexpr char kTapViewerBack[] = "tap-id 1/2\n";

class BlogPhotoJourney : public CJourneyFixture
{};

TEST_F(BlogPhotoJourney, ThePhotoListToAPhotoOnToTheNextPageAndBackToThatPage)
{
    Run("login", std::string("expect screen CLoginScreen\n") + kTapIdField + "type minji@orivo.test\n" +
                     kTapPasswordField + "type minji1234\n" + kTapAutoLogin + kTapLogin +
                     "expect screen CDataChargePopup\n" + kTickNoticeBox + kTapNoticeOk +
                     "expect screen CNotificationScreen\n" + "done\n");
    Run("photos",
        std::string("expect screen CBlogHomeScreen\nsettle\n") + kPicturesLoaded + "tap-text 사진만보기\n" +
            "settle\nexpect screen CBlogThumbnailScreen\n" + kPicturesLoaded + Shot("blog-photos-01-page-1") +
            kTapLastThumbnail + "settle\nexpect screen CBlogPhotoViewerScreen\n" +
            Shot("blog-photos-02-photo-15") + kTapNextPhoto + "settle\n" +
            "expect screen CBlogPhotoViewerScreen\n" + Shot("blog-photos-03-page-2-photo-1") +
            kTapViewerBack + "settle\nexpect screen CBlogThumbnailScreen\n" + kPicturesLoaded +
            Shot("blog-photos-04-page-2") + "done\n",
        "~~OVLINK04aseoyeon2");

    std::vector<std::string> pages;
    for (const std::string& call : ServiceCalls()) {
        if (call.find("/board/thumbnail") != std::string::npos) {
            pages.push_back(call);
        }
    }
    EXPECT_EQ(pages, (std::vector<std::string>{
                         "GET /blog.svc/aseoyeon2/board/thumbnail?lmenuno=2&pageno=1&perpage=15&showall= 200",
                         "GET /blog.svc/aseoyeon2/board/thumbnail?lmenuno=2&pageno=1&perpage=15&showall= 200",
                         "GET /blog.svc/aseoyeon2/board/thumbnail?lmenuno=2&pageno=2&perpage=15&showall= 200",
                         "GET /blog.svc/aseoyeon2/board/thumbnail?lmenuno=2&pageno=2&perpage=15&showall= 200",
                     }))
        << testing::PrintToString(ServiceCalls());
}

} // namespace
