// A blog's failures through the whole program: minji goes from the news to her friend list and to
// junho's blog; a board the service answers with nothing is told by its notice over the blog home,
// which stays; a deletion of her comment the service refuses is told by its numbered notice,
// whose closing leaves junho's blog home as the only screen.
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
// The comments' menu tab (button 4 of their bar, control 5) and the menu's first row (control 2
// of the popup): the delete mode; the first comment's check box (control 6 of the comment row 200
// in the list 100); the delete button, the title bar's right button at its place on the screen.
constexpr char kTapMenuTab[] = "tap-id 5/4\n";
constexpr char kTapFirstMenuRow[] = "tap-id 2\n";
constexpr char kTickFirstComment[] = "tap-id 100/200/6\n";
constexpr char kTapDelete[] = "tap 425 87\n";
// The board's list drawn up by 200 pixels: its third post shows whole.
constexpr char kDragListUp[] = "press 240 600\nmove 240 550\nmove 240 500\nmove 240 450\nmove 240 400\n"
                               "release 240 400\nsettle\n";

class BlogFailuresJourney : public CJourneyFixture
{
protected:
    std::string ToJunhosBlog() const
    {
        return LogIn("minji@orivo.test", "minji1234") + kTapFriendTabOfTheNews +
               "expect screen CIeumListScreen\nsettle\n" + kTapJunhosHome +
               "expect screen CBlogHomeScreen\nsettle\n" + kPicturesLoaded;
    }
    void AddFault(const std::string& form)
    {
        devservice::Fault fault;
        std::string error;
        ASSERT_TRUE(devservice::CFaultPlan::ReadFault(form, fault, error)) << error;
        m_server->GetFaults().Add(fault);
    }
    // The texts of the message boxes a dump the script wrote names.
    static std::vector<std::string> ReadShownTexts(const std::string& path)
    {
        const CJsonValue dump = ReadDump(path);
        std::vector<std::string> texts;
        for (const CJsonValue& shown : dump["texts_shown"].items) {
            texts.push_back(shown.text);
        }
        return texts;
    }
};

// A board answered 204: the notice with the service's description, which describes nothing; the
// blog home stays under it and after it.
TEST_F(BlogFailuresJourney, ABoardAnsweredWithNothingIsToldOverTheBlogHome)
{
    AddFault("kind=nocontent&count=1&path=blog.svc/ajunho/board/lmenu/3");
    const std::string notice = m_folder.Path("empty-board.json");
    Run("blog-empty-board", ToJunhosBlog() + "tap-text 일상 이야기\nsettle\n" + "dump " + notice + "\n" +
                                Shot("blog-failures-01-empty-board") + "tap-text 확인\nsettle\n" +
                                "expect screen CBlogHomeScreen\ndone\n");
    EXPECT_EQ(ReadShownTexts(notice), std::vector<std::string>{""});
    const std::vector<std::string> calls = ServiceCalls();
    EXPECT_NE(
        std::find(calls.begin(), calls.end(), "GET /blog.svc/ajunho/board/lmenu/3?pageno=1&perpage= 204"),
        calls.end())
        << testing::PrintToString(calls);
}

// Minji's comment on junho's brunch post, ticked in the delete mode and refused by the service:
// the numbered notice, never "삭제 되었습니다."; closed, junho's blog home as the only screen. The
// comment is still there.
TEST_F(BlogFailuresJourney, ARefusedCommentDeletionEndsOnTheBlogHome)
{
    AddFault("kind=refuse&status=500&description=점검 중&count=1&method=DELETE&path=blog.svc/ajunho/board/");
    const std::string notice = m_folder.Path("refused-deletion.json");
    Run("blog-refused-deletion",
        ToJunhosBlog() + "tap-text 일상 이야기\nexpect screen CBlogPostListScreen\nsettle\n" + kDragListUp +
            // The brunch post's comment count.
            "tap-text 1\nexpect screen CBlogCommentsScreen\nsettle\n" + kTapMenuTab + "settle\n" +
            kTapFirstMenuRow + "settle\nexpect screen CBlogCommentsScreen\n" + kTickFirstComment +
            kTapDelete + "settle\ntap-text 예\nsettle\n" + "dump " + notice + "\n" +
            Shot("blog-failures-02-refused-deletion") + "tap-text 확인\nsettle\n" + kPicturesLoaded +
            "expect screen CBlogHomeScreen\nexpect history 0\n" + Shot("blog-failures-03-blog-home") +
            "done\n");
    EXPECT_EQ(ReadShownTexts(notice),
              (std::vector<std::string>{
                  "댓글 삭제시 댓글의 댓글도 같이 삭제됩니다. 정말 삭제하시겠습니까?",
                  "500 일시적으로 서비스를 이용하실 수 없습니다.\t잠시 후 다시 시도해 주십시오."}));
    const std::vector<std::string> calls = ServiceCalls();
    const auto deletion = std::find_if(calls.begin(), calls.end(),
                                       [](const std::string& call) { return call.rfind("DELETE ", 0) == 0; });
    ASSERT_NE(deletion, calls.end()) << testing::PrintToString(calls);
    EXPECT_EQ(deletion->substr(deletion->size() - 4), " 500");
    // One deletion, then the owner's blog home.
    ASSERT_NE(deletion + 1, calls.end());
    EXPECT_EQ(deletion[1], "GET /blog.svc/ajunho/main 200");
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("DELETE ", 0) == 0; }),
              1);
}

} // namespace
