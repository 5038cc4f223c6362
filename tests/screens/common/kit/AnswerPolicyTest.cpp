// The kit's answer tables on their own: how an answer's status is classed, which row of a table
// applies to it, which row covers a refused submit, the text a box row shows, and the tables
// derived for openings that must show their screen.
#include "screens/common/AnswerPolicy.h"

#include "service/api/MainIdRequest.h"

#include "platform/CString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives a request the status and description of an answer without any network or screen, and
// returns the same object so it can be passed straight to the function under test.
CMainIdRequest& Answered(CMainIdRequest& request, int status, const char16_t* description = u"")
{
    request.SetStatus(status);
    request.GetErrorInfo().Description = description;
    return request;
}

struct SStatusCase
{
    int status;
    unsigned bit;
};

// Named statuses get a bit each. The rest share ANSWER_OTHER, among them 302 and 404 as well as
// negative values such as -999, so a table can cover them all with one row.
TEST(AnswerPolicy, ClassesEachNamedStatusByItsBitAndEveryOtherAsOther)
{
    constexpr SStatusCase kCases[] = {
        {200, ANSWER_200},    {204, ANSWER_204},     {306, ANSWER_306},   {400, ANSWER_400},
        {401, ANSWER_401},    {403, ANSWER_403},     {409, ANSWER_409},   {410, ANSWER_410},
        {500, ANSWER_500},    {503, ANSWER_503},     {302, ANSWER_OTHER}, {404, ANSWER_OTHER},
        {-999, ANSWER_OTHER}, {-1000, ANSWER_OTHER},
    };
    for (const SStatusCase& row : kCases) {
        CMainIdRequest request;
        EXPECT_EQ(ClassifyAnswer(Answered(request, row.status)), row.bit) << row.status;
    }
    // ANSWER_FAILED leaves out 200, and a refused submit is none of the statuses ANSWER_ANY covers.
    EXPECT_EQ(ANSWER_FAILED & ANSWER_200, 0U);
    // Without this separation a catch-all row would also claim submits that were never sent.
    EXPECT_EQ(ANSWER_ANY & ANSWER_REFUSED, 0U);
}

// The 503 rows go from narrow to wide: a given prefix, then an empty prefix, which accepts any
// description that is not empty. A row with no prefix at all ignores the description, so
// ANSWER_SERVICE catches the 503 that has none.
constexpr SAnswerRow kRows[] = {
    {.statuses = ANSWER_200, .step = EAnswerStep::Content},
    {.statuses = ANSWER_503, .step = EAnswerStep::Box, .text = u"점검", .descriptionPrefix = u"점검"},
    {.statuses = ANSWER_503, .step = EAnswerStep::Closed, .descriptionPrefix = u""},
    {.statuses = ANSWER_SERVICE, .step = EAnswerStep::Box},
    {.statuses = ANSWER_204 | ANSWER_OTHER, .step = EAnswerStep::Empty},
};

// Shares its name with a struct in the screen tests; the unnamed namespaces keep the two apart.
struct SRowCase
{
    const char* name;
    int status;
    const char16_t* description;
    int row; // index in kRows, -1 for none
};

class AnswerRowChoice : public testing::TestWithParam<SRowCase>
{};

TEST_P(AnswerRowChoice, IsTheFirstRowCoveringTheStatusAndTheDescription)
{
    const SRowCase& row = GetParam();
    CMainIdRequest request;
    // The result points into the table itself, so comparing addresses proves which row was chosen
    // even where two rows have equal contents.
    const SAnswerRow* found = FindAnswerRow(Answered(request, row.status, row.description), kRows);
    EXPECT_EQ(found, row.row >= 0 ? &kRows[row.row] : nullptr);
}

// The four 503 and 409 cases trace the order: 점검 중입니다 starts with 점검 and stops at row 1, 닫힘 falls
// to row 2, and an empty description reaches row 3, where 409 lands directly. A 401 is in neither
// ANSWER_SERVICE nor ANSWER_OTHER, so it finds no row.
constexpr SRowCase kRowCases[] = {
    {"Content", 200, u"", 0},
    {"DescriptionWithThePrefix", 503, u"점검 중입니다", 1},
    {"AnyOtherDescription", 503, u"닫힘", 2},
    {"NoDescriptionPassesTheRowsThatAskForOne", 503, u"", 3},
    {"ServiceRefusal", 409, u"", 3},
    {"SeveralStatusesInARow", -999, u"", 4},
    {"NoRowCovers", 401, u"", -1},
};

INSTANTIATE_TEST_SUITE_P(Rows, AnswerRowChoice, testing::ValuesIn(kRowCases),
                         [](const testing::TestParamInfo<SRowCase>& info) { return info.param.name; });

// Used as a row's condition through a plain function pointer, which lets the row stay constexpr.
// It can therefore look at nothing but the request.
bool IsLocked(const CApiRequest& request)
{
    return request.GetErrorInfo().Code == CString(u"LOCK");
}

TEST(AnswerPolicy, ARowWithAConditionAppliesOnlyWhenItHolds)
{
    // The conditional row has to come first. Placed after the plain 403 row it would never be
    // reached, since that row accepts every 403.
    constexpr SAnswerRow kConditional[] = {
        {.statuses = ANSWER_403, .step = EAnswerStep::Quiet, .when = &IsLocked},
        {.statuses = ANSWER_403, .step = EAnswerStep::Box},
    };
    CMainIdRequest request;
    Answered(request, 403);
    EXPECT_EQ(FindAnswerRow(request, kConditional), &kConditional[1]);
    request.GetErrorInfo().Code = u"LOCK";
    EXPECT_EQ(FindAnswerRow(request, kConditional), &kConditional[0]);
}

TEST(AnswerPolicy, OnlyARowNamingTheRefusalCoversARefusedSubmit)
{
    // ANSWER_ANY covers every answer but not a refusal, so this table yields null and the caller
    // has to supply its own notice.
    constexpr SAnswerRow kWithout[] = {{.statuses = ANSWER_ANY, .step = EAnswerStep::Box}};
    constexpr SAnswerRow kWith[] = {
        {.statuses = ANSWER_ANY, .step = EAnswerStep::Box},
        {.statuses = ANSWER_REFUSED, .step = EAnswerStep::Quiet},
    };
    EXPECT_EQ(FindRefusalRow(kWithout), nullptr);
    EXPECT_EQ(FindRefusalRow(kWith), &kWith[1]);
}

struct STextCase
{
    const char* name;
    SAnswerRow row;
    int status;
    const char16_t* description;
    const char16_t* text;
};

class AnswerBoxText : public testing::TestWithParam<STextCase>
{};

TEST_P(AnswerBoxText, FollowsTheRowsChoice)
{
    const STextCase& row = GetParam();
    CMainIdRequest request;
    // Wrapping the expected text in CString compares the characters; two bare pointers would
    // compare addresses.
    EXPECT_EQ(ChooseBoxText(row.row, Answered(request, row.status, row.description)), CString(row.text));
}

// The rows leave statuses unset because the text is chosen after a row has been found. By default
// the description wins, then the row's text, then the generic one. RowText and RowTextWithStatus
// both pass over the description 설명, and the latter ends in [503], taken from the request.
const STextCase kTextCases[] = {
    {"TheServicesDescriptionFirst", {.step = EAnswerStep::Box, .text = u"행"}, 500, u"설명", u"설명"},
    {"TheRowsTextWithoutADescription", {.step = EAnswerStep::Box, .text = u"행"}, 500, u"", u"행"},
    {"TheGenericTextWithoutEither", {.step = EAnswerStep::Box}, 500, u"", kServiceUnavailableText},
    {"TheRowsTextWhateverTheServiceSaid",
     {.step = EAnswerStep::Box, .text = u"행", .textChoice = EBoxText::RowText},
     500,
     u"설명",
     u"행"},
    {"TheStatusInTheRowsText",
     {.step = EAnswerStep::Box,
      .text = kServiceUnavailableStatusLastText,
      .textChoice = EBoxText::RowTextWithStatus},
     503,
     u"설명",
     u"일시적으로 서비스를 이용하실 수 없습니다.잠시 후 다시 시도해 주십시오.[503]"},
};

INSTANTIATE_TEST_SUITE_P(Texts, AnswerBoxText, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<STextCase>& info) { return info.param.name; });

// WithOpeningShown returns a changed copy of the table. Cancelling would delete the screen that
// has to be shown, so pending becomes Complete in each row and CancelThenOpen becomes
// CompleteThenOpen. CancelThenReplace is kept, as are the statuses and steps.
TEST(AnswerPolicy, AnOpeningShownWhateverTheAnswerCompletesItsTransitionFirst)
{
    constexpr SAnswerRow kOpening[] = {
        {.statuses = ANSWER_200, .step = EAnswerStep::Content},
        {.statuses = ANSWER_FAILED, .step = EAnswerStep::Box, .block = EBlockNotice::CancelThenOpen},
        {.statuses = ANSWER_503, .step = EAnswerStep::Quiet, .block = EBlockNotice::CancelThenReplace},
    };
    constexpr auto kShown = WithOpeningShown(kOpening);
    for (const SAnswerRow& row : kShown) {
        EXPECT_EQ(row.pending, EPending::Complete);
    }
    EXPECT_EQ(kShown[1].block, EBlockNotice::CompleteThenOpen);
    EXPECT_EQ(kShown[2].block, EBlockNotice::CancelThenReplace);
    EXPECT_EQ(kShown[1].statuses, kOpening[1].statuses);
    EXPECT_EQ(kShown[2].step, kOpening[2].step);
}

// These three steps hand the answer to the screen and leave the transition for it to complete.
// Quiet and Box are settled without calling its handler.
TEST(AnswerPolicy, TheContentStepsAreThoseThatBuildTheScreen)
{
    EXPECT_TRUE(IsContentStep(EAnswerStep::Content));
    EXPECT_TRUE(IsContentStep(EAnswerStep::Empty));
    EXPECT_TRUE(IsContentStep(EAnswerStep::Closed));
    EXPECT_FALSE(IsContentStep(EAnswerStep::Quiet));
    EXPECT_FALSE(IsContentStep(EAnswerStep::Box));
}

} // namespace
