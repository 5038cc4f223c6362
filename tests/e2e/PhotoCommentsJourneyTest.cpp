// The photo comments through the whole program: jiwoo logs in, opens the news of new comments,
// taps minji's comment on her studio photo, reads it under the photo, writes one in Korean, finds
// it under minji's, opens her own home page from its name and comes back to the comments and to the
// news.
#include "e2e/JourneyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The write button, the right button (a picture) of the title bar: its ids repeat in the rows, so
// it is tapped at its place on the screen. The writing form's done button (control 3 of the
// form's title bar).
constexpr char kTapWrite[] = "tap 425 87\n";
constexpr char kTapDone[] = "tap-id 3/3\n";
class PhotoCommentsJourney : public CJourneyFixture
{};

TEST_F(PhotoCommentsJourney, FromTheNewsAWrittenCommentShowsUnderThePhoto)
{
    Run("photo-comments",
        LogIn("jiwoo@orivo.test", "jiwoo1234") + "tap-text 반가운 댓글 등록\n" +
            "expect screen CNewCommentsScreen\nsettle\n" + kPicturesLoaded +
            "tap-text 작업실 분위기 최고!\n" + "expect screen CPhotoCommentsScreen\nsettle\n" +
            kPicturesLoaded + Shot("photo-comments-01-first-page") + kTapWrite +
            "expect screen CTextInputScreen\nsettle\n" + "type 전시 보러 와줘서 모두 고마워요!\n" +
            Shot("photo-comments-02-writing") + kTapDone + "expect screen CPhotoCommentsScreen\nsettle\n" +
            kPicturesLoaded + Shot("photo-comments-03-written") +
            "tap-text 전시 보러 와줘서 모두 고마워요!\n" + "expect screen CHomeScreen\nsettle\n" +
            kPicturesLoaded + kTapBack + "expect screen CPhotoCommentsScreen\nsettle\n" + kPicturesLoaded +
            kTapBack + "expect screen CNewCommentsScreen\nsettle\ndone\n");

    const std::vector<std::string> calls = ServiceCalls();
    const auto photo = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.rfind("GET /hmyd.svc/jiwoo/photo/folder/7/item/", 0) == 0;
    });
    ASSERT_NE(photo, calls.end());
    const std::string number =
        photo->substr(std::string("GET /hmyd.svc/jiwoo/photo/folder/7/item/").size(),
                      photo->find(' ', 4) - std::string("GET /hmyd.svc/jiwoo/photo/folder/7/item/").size());
    const std::string page = "GET /hmyd.svc/jiwoo/photo/" + number + "/reply?page=";
    // The photo, the page, the comment, the page again, the writer's main id; the photo again once
    // the member comes back from the home page.
    const std::vector<std::string> expected = {
        "GET /hmyd.svc/jiwoo/photo/folder/7/item/" + number + " 200",
        page + "1 200",
        "POST /hmyd.svc/jiwoo/photo/folder/7/item/" + number + "/reply 200",
        page + "1 200",
        "GET /vidiziv.azi/mainid/jiwoo 200",
    };
    EXPECT_EQ(std::vector<std::string>(photo, photo + static_cast<std::ptrdiff_t>(expected.size())),
              expected);
    EXPECT_NE(std::find(photo + static_cast<std::ptrdiff_t>(expected.size()), calls.end(),
                        "GET /hmyd.svc/jiwoo/photo/folder/7/item/" + number + " 200"),
              calls.end());
}

} // namespace
