// Writing a diary entry through the whole program: minji logs in, goes from the news to her home
// page and her diary, asks for a typed diary from the title bar, types the entry in Korean and
// registers it; the service stores it and her diary's first page shows it afterwards.
#include "e2e/JourneyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace journey;

// The news's home tab (button 2 of the bar, control 11); the home page's diary button.
constexpr char kTapHomeTabOfTheNews[] = "tap-id 11/2\n";
constexpr char kTapDiary[] = "tap-text 다이어리 (3/12)\n";
// The title bar's right button (the list's write button, the form's save button), on the screen.
constexpr char kTapTitleRight[] = "tap 425 87\n";
// The text input's done button.
constexpr char kTapDone[] = "tap-id 3/3\n";
constexpr char kEntry[] = "오늘은 한강에서 자전거를 탔다";

class DiaryWriteJourney : public CJourneyFixture
{};

TEST_F(DiaryWriteJourney, ATypedEntryIsRegisteredAndShownInTheDiary)
{
    const std::string listDump = m_folder.Path("list-after.json");
    Run("diary-write", LogIn("minji@orivo.test", "minji1234") + kTapHomeTabOfTheNews +
                           "expect screen CHomeScreen\nsettle\n" + kPicturesLoaded + kTapDiary +
                           "settle\nexpect screen CDiaryListScreen\n" + kPicturesLoaded + kTapTitleRight +
                           "settle\nexpect overlay yes\n"
                           "tap-text 일반 다이어리\n"
                           "expect screen CDiaryWriteScreen\nsettle\n" +
                           Shot("diary-write-01-form") + "tap-text 터치하세요\n" +
                           "expect screen CTextInputScreen\nsettle\n" + "type " + kEntry + "\n" + kTapDone +
                           "expect screen CDiaryWriteScreen\nsettle\n" + Shot("diary-write-02-typed") +
                           kTapTitleRight + "settle\n" + Shot("diary-write-03-registered") +
                           "expect notice 등록이 완료되었습니다.\n" + kTapNoticeOk +
                           "settle\nexpect screen CDiaryListScreen\n" + kPicturesLoaded +
                           Shot("diary-write-04-list") + "dump " + listDump + "\ndone\n");

    // The entry posted once, then the first page of the diary (of the entry's folder) fetched again.
    const std::vector<std::string> calls = ServiceCalls();
    const auto post = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.rfind("POST /hmyd.svc/minji/mydiary/folder/", 0) == 0;
    });
    ASSERT_NE(post, calls.end()) << testing::PrintToString(calls);
    EXPECT_NE(post->find(" 200"), std::string::npos) << *post;
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("POST /hmyd.svc/", 0) == 0; }),
              1)
        << testing::PrintToString(calls);
    EXPECT_NE(std::find_if(post, calls.end(),
                           [](const std::string& call) {
                               return call.rfind("GET /hmyd.svc/minji/mydiary", 0) == 0 &&
                                      call.find("page=1 200") != std::string::npos;
                           }),
              calls.end())
        << testing::PrintToString(calls);
    // The diary shows it.
    const std::vector<std::string> controls = ReadDumpControls(listDump);
    EXPECT_TRUE(AnyHolds(controls, std::string(" ") + kEntry + " ")) << testing::PrintToString(controls);
}

} // namespace
