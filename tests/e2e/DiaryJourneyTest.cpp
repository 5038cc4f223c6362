// The diary through the whole program: minji logs in, goes from the news to her home page and
// her diary, looks at a picture full screen, opens an entry's comments, writes one in Korean and
// goes back through the diary to her home page.
#include "e2e/JourneyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The news's home tab (a picture: button 2 of the bar, control 11); the home page's diary button
// (its caption: three new of twelve).
constexpr char kTapHomeTabOfTheNews[] = "tap-id 11/2\n";
constexpr char kTapDiary[] = "tap-text 다이어리 (3/12)\n";
// In the diary: the first entry's comment count (its only comment), the first picture (3) of an
// entry's content (6) in its row (7) under a date header (6); only the ones on the screen count.
constexpr char kTapCommentCount[] = "tap-text 1\n";
constexpr char kTapFirstPicture[] = "tap-id 6/7/6/3\n";
// The full-screen viewer's close button (1) in its top bar (3).
constexpr char kTapCloseViewer[] = "tap-id 3/1\n";
// The comment page's write button, the right button of its title bar; the input's done button.
constexpr char kTapWrite[] = "tap 425 87\n";
constexpr char kTapDone[] = "tap-id 3/3\n";

class DiaryJourney : public CJourneyFixture
{
protected:
    std::vector<std::string> ServiceCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& call : m_server->GetReceivedCalls()) {
            if (call.path.find("mydiary") != std::string::npos) {
                calls.push_back(call.method + " " + call.target + " " + std::to_string(call.status));
            }
        }
        return calls;
    }
};

TEST_F(DiaryJourney, TheOwnDiaryAPictureAndAnEntrysCommentsTakeAComment)
{
    Run("diary", LogIn("minji@orivo.test", "minji1234") + kTapHomeTabOfTheNews +
                     "expect screen CHomeScreen\n"
                     "settle\n" +
                     kPicturesLoaded + kTapDiary +
                     "settle\n"
                     "expect screen CDiaryListScreen\n" +
                     kPicturesLoaded + Shot("diary-01-list") + kTapFirstPicture +
                     "expect screen CPhotoViewerScreen\n"
                     "settle\n" +
                     kTapCloseViewer +
                     "settle\n"
                     "expect screen CDiaryListScreen\n" +
                     kPicturesLoaded + kTapCommentCount +
                     "expect screen CDiaryItemScreen\n"
                     "settle\n" +
                     Shot("diary-02-comments") + kTapWrite +
                     "expect screen CTextInputScreen\n"
                     "settle\n"
                     "type 떡볶이 나도 먹고 싶다!\n" +
                     kTapDone +
                     "expect screen CDiaryItemScreen\n"
                     "settle\n" +
                     Shot("diary-03-written") + "tap-text 떡볶이 나도 먹고 싶다!\n" + kTapBack +
                     "settle\n"
                     "expect screen CDiaryListScreen\n" +
                     kPicturesLoaded + kTapBack + "expect screen CHomeScreen\nsettle\ndone\n");

    const std::vector<std::string> calls = ServiceCalls();
    const auto write = std::find_if(calls.begin(), calls.end(),
                                    [](const std::string& call) { return call.rfind("POST ", 0) == 0; });
    ASSERT_NE(write, calls.end());
    EXPECT_NE(write->find("/reply 200"), std::string::npos) << *write;
    ASSERT_NE(write + 1, calls.end());
    EXPECT_NE((write + 1)->find("/reply?page=1 200"), std::string::npos) << *(write + 1);
    EXPECT_EQ(calls.front(), "GET /hmyd.svc/minji/mydiary/folder/list 200");
}

} // namespace
