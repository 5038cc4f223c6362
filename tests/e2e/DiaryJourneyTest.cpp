// The diary through the whole program: minji logs in, goes from the news to her home page and
// her diary, looks at a picture full screen, opens an entry's comments, writes one in Korean and
// goes back through the diary to her home page; and deletions the service refuses, which are never
// told as done.
#include "e2e/JourneyFixture.h"
#include "e2e/JsonValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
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
// The same button in delete mode deletes what is ticked.
constexpr char kTapDelete[] = "tap 425 87\n";
// The screens' menu tab (button 4 of the tab bar, control 2) and the menu's first row (control 2
// of the popup): the comments' "  댓글 삭제", the own diary's "  다이어리 삭제".
constexpr char kTapMenuTab[] = "tap-id 2/4\n";
constexpr char kTapFirstMenuRow[] = "tap-id 2\n";
// In delete mode the first comment's check box (control 6 of the comment row 200); in the delete
// list the check boxes of the first two entries' headers, where they stand on the screen.
constexpr char kTickFirstComment[] = "tap-id 200/6\n";
constexpr char kTickFirstTwoEntries[] = "tap 439 226\ntap 439 386\n";
constexpr char kTapDone[] = "tap-id 3/3\n";

class DiaryJourney : public CJourneyFixture
{
protected:
    void AddFault(const std::string& form)
    {
        devservice::Fault fault;
        std::string error;
        ASSERT_TRUE(devservice::CFaultPlan::ReadFault(form, fault, error)) << error;
        m_server->GetFaults().Add(fault);
    }
    // The texts of the message boxes a dump of the script tells.
    static std::vector<std::string> ReadTextsShown(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        CJsonValue dump;
        std::string error;
        EXPECT_TRUE(ReadJson(text, dump, error)) << error;
        std::vector<std::string> texts;
        for (const CJsonValue& shown : dump["texts_shown"].items) {
            texts.push_back(shown.text);
        }
        return texts;
    }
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

// A deletion the service refuses, part way through a run or at its first item: the member is told
// the failure, never "삭제 되었습니다.", and stays on the screen, which shows what the service holds
// (the comment or the entry refused still there, the one deleted before gone).
struct SRefusedDeletion
{
    const char* name;
    const char* fault;
    std::string (*steps)(); // from minji's diary list to the question of the deletion
    const char* box;        // the failure's text
    const char* screen;     // the screen the member stays on
    const char* refused;    // a text the screen still shows
    const char* deleted;    // a text the screen no longer shows, or null
    int deletions;          // the deletions sent
};

class RefusedDeletionJourney : public DiaryJourney, public testing::WithParamInterface<SRefusedDeletion>
{};

TEST_P(RefusedDeletionJourney, IsNeverToldAsDone)
{
    const SRefusedDeletion& row = GetParam();
    AddFault(std::string(row.fault) + "&method=DELETE&path=hmyd.svc/minji/mydiary");
    const std::string refusedDump = m_folder.Path("refused.json");
    const std::string afterDump = m_folder.Path("after.json");
    Run(row.name, LogIn("minji@orivo.test", "minji1234") + kTapHomeTabOfTheNews +
                      "expect screen CHomeScreen\n"
                      "settle\n" +
                      kPicturesLoaded + kTapDiary +
                      "settle\n"
                      "expect screen CDiaryListScreen\n" +
                      kPicturesLoaded + row.steps() + "tap-text 예\nsettle\ndump " + refusedDump +
                      "\ntap-text 확인\nsettle\n" + kPicturesLoaded + "expect screen " + row.screen +
                      "\ndump " + afterDump + "\n" + Shot(std::string("diary-refused-") + row.name) +
                      "done\n");

    std::vector<std::string> shown = ReadTextsShown(refusedDump);
    const std::vector<std::string> after = ReadTextsShown(afterDump);
    shown.insert(shown.end(), after.begin(), after.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), row.box), shown.end()) << testing::PrintToString(shown);
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "삭제 되었습니다."), shown.end())
        << testing::PrintToString(shown);
    const std::vector<std::string> controls = ReadDumpControls(afterDump);
    EXPECT_TRUE(AnyHolds(controls, row.refused));
    if (row.deleted != nullptr) {
        EXPECT_FALSE(AnyHolds(controls, row.deleted));
    }
    const std::vector<std::string> calls = ServiceCalls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("DELETE ", 0) == 0; }),
              row.deletions)
        << testing::PrintToString(calls);
}

// From the diary list: the first entry's only comment, in the comments' delete mode; the own
// diary's delete list with its first two entries.
std::string DeleteTheComment()
{
    return std::string(kTapCommentCount) + "expect screen CDiaryItemScreen\nsettle\n" + kTapMenuTab +
           "settle\n" + kTapFirstMenuRow + "settle\n" + kTickFirstComment + kTapDelete + "settle\n";
}
std::string DeleteTwoEntries()
{
    return std::string(kTapMenuTab) + "settle\n" + kTapFirstMenuRow +
           "settle\nexpect screen CDiaryListScreen\n" + kPicturesLoaded + kTickFirstTwoEntries + kTapDelete +
           "settle\n";
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedDeletionJourney,
    testing::Values(
        SRefusedDeletion{"comment-described", "kind=refuse&status=500&description=지울 수 없습니다&count=1",
                         DeleteTheComment, "지울 수 없습니다", "CDiaryItemScreen", "우와 부럽다 ㅎㅎ",
                         nullptr, 1},
        SRefusedDeletion{"comment-missing", "kind=bare&status=404&count=1", DeleteTheComment,
                         "일시적으로 서비스 연결이 지연되고 있습니다. 잠시 후 다시 시도해 주세요.",
                         "CDiaryItemScreen", "우와 부럽다 ㅎㅎ", nullptr, 1},
        SRefusedDeletion{
            "entries-part-way", "kind=refuse&status=500&description=지울 수 없습니다&skip=1&count=1",
            DeleteTwoEntries, "일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.",
            "CDiaryListScreen", "오늘은 오랜만에 한강에 다녀왔다", "회사 일이 많아서", 2}),
    [](const testing::TestParamInfo<SRefusedDeletion>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
