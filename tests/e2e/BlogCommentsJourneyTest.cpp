// A post's comments through the whole program: minji logs in, goes from the news to her friend
// list and to junho's blog, from a menu to his post about an alley in Euljiro, on to its comments
// (seoyeon's and junho's reply), writes one in Korean, finds it under them, and goes back to the
// post and the list, and picks a folder of the list.
#include "e2e/JourneyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The news's friend tab (a picture: button 3 of the bar, control 11); the friend list's second row
// (junho) and its home button (a picture: control 6 of row 101).
constexpr char kTapFriendTabOfTheNews[] = "tap-id 11/3\n";
constexpr char kTapJunhosHome[] = "tap-id 101/6\n";
// The post's comment badge (control 7 of the post's panel 5 in its scroll view 4).
constexpr char kTapCommentBadge[] = "tap-id 4/5/7\n";
// The write button, the right button (a picture) of the title bar: its ids repeat in the rows, so
// it is tapped at its place on the screen. The writing form's done button (control 3 of the
// form's title bar).
constexpr char kTapWrite[] = "tap 425 87\n";
constexpr char kTapDone[] = "tap-id 3/3\n";
// The post list's folder box takes the pen from its x 134 on: its arrow (10 in the box 9).
constexpr char kTapFolderArrow[] = "tap-id 9/10\n";

class BlogCommentsJourney : public CJourneyFixture
{};

TEST_F(BlogCommentsJourney, AFriendsPostItsCommentsACommentWrittenAndBack)
{
    Run("blog-comments",
        LogIn("minji@orivo.test", "minji1234") + kTapFriendTabOfTheNews +
            "expect screen CIeumListScreen\nsettle\n" + kTapJunhosHome +
            "expect screen CBlogHomeScreen\nsettle\n" + kPicturesLoaded + "tap-text 일상 이야기\n" +
            "expect screen CBlogPostListScreen\nsettle\n" + "tap-text 간판도 없는 골목 안쪽의 노가리 집.\n" +
            "settle\n" + kPicturesLoaded + "expect screen CBlogPostScreen\nsettle\n" + kPicturesLoaded +
            kTapCommentBadge + "expect screen CBlogCommentsScreen\nsettle\n" +
            Shot("blog-comments-01-first-page") + kTapWrite + "expect screen CTextInputScreen\nsettle\n" +
            "type 다음엔 나도 같이 갈래!\n" + kTapDone + "expect screen CBlogCommentsScreen\nsettle\n" +
            Shot("blog-comments-02-written") + kTapBack + "settle\n" + kPicturesLoaded +
            "expect screen CBlogPostScreen\nsettle\n" + kPicturesLoaded + kTapBack +
            "expect screen CBlogPostListScreen\nsettle\n" + kTapFolderArrow +
            "expect screen CBlogFolderScreen\nsettle\n" + Shot("blog-comments-03-folders") +
            "tap-text 주말\n" + "expect screen CBlogPostListScreen\nsettle\ndone\n");

    const std::vector<std::string> calls = ServiceCalls();
    const auto first = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.find("/comment/list?pageno=1&perpage=9 200") != std::string::npos;
    });
    ASSERT_NE(first, calls.end()) << testing::PrintToString(calls);
    // "GET /blog.svc/ajunho/board/N": the post's path.
    const std::string post = first->substr(4, first->find("/comment/list") - 4);
    // The first page, the comment, the page again, the post again, the list again.
    const std::vector<std::string> expected{
        "GET " + post + "/comment/list?pageno=1&perpage=9 200",
        "POST " + post + "/comment 200",
        "GET " + post + "/comment/list?pageno=1&perpage=9 200",
    };
    ASSERT_GE(calls.end() - first, 5) << testing::PrintToString(calls);
    EXPECT_EQ(std::vector<std::string>(first, first + 3), expected);
    EXPECT_EQ(first[3].rfind("GET " + post, 0), 0U) << first[3];
    EXPECT_EQ(first[4].rfind("GET /blog.svc/ajunho/board/lmenu/3", 0), 0U) << first[4];
    // The folder selection, then the folder's first page.
    ASSERT_GE(calls.end() - first, 7) << testing::PrintToString(calls);
    EXPECT_EQ(first[5], "GET /blog.svc/ajunho/board/lmenu/3/smenu/list?pageno=&perpage= 200");
    EXPECT_EQ(first[6].rfind("GET /blog.svc/ajunho/board/lmenu/3/smenu/31?pageno=1", 0), 0U) << first[6];
}

} // namespace
