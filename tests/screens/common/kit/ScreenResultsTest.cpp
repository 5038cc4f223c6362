// The kit's typed results: a screen opens a child by its opening, which names the results the child
// hands back, and names the function each goes to (or takes one as the child left without a
// choice). The wait lasts for as long as the child may hand something back: until the screen is
// shown again, so that a child kept on top after its answer was refused reaches the function again
// with its next answer. A receiver's functions take, by type, what children hand to the screen
// registered under its id. A result is a plain struct that reaches the screen in the kit's holder
// (CResultArg); one no function takes is written on the debug output and dropped, and the screen is
// shown again as left without a result.
#include "screens/common/kit/KitTest.h"

#include "screens/common/ScreenResults.h"

#include "platform/DebugOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct STextResult
{
    std::string text;
};

struct SNumberResult
{
    int number = 0;
};

// The child left without a choice, as a screen's back button says it.
struct SLeftResult
{
    int depth = 0;
};

// The stand-in children's openings, each naming what its child hands back; nobody registers the
// refused one.
struct STextOpening
{
    using TResults = SResultList<STextResult>;
};
struct SNumberOpening
{
    using TResults = SResultList<SNumberResult>;
};
struct STextOrLeftOpening
{
    using TResults = SResultList<STextResult, SLeftResult>;
};
struct SRefusedOpening
{
    using TResults = SResultList<STextResult>;
};
// A receiver of numbers, registered under its id.
struct SNumberReceiver
{
    static constexpr int kId = 7;

    using TResults = SResultList<SNumberResult>;
};

// A result as the navigation manager carries it.
template <class TResult>
CResultArg<TResult> Hold(TResult result)
{
    CResultArg<TResult> held;
    held.m_result = std::move(result);
    return held;
}

class ScreenResults : public CKitTest
{
protected:
    ScreenResults()
    {
        RegisterScreen<STextOpening>([](STextOpening) -> CPage* { return new CLoggedPage("child", m_log); });
        RegisterScreen<SNumberOpening>(
            [](SNumberOpening) -> CPage* { return new CLoggedPage("child", m_log); });
        RegisterScreen<STextOrLeftOpening>(
            [](STextOrLeftOpening) -> CPage* { return new CLoggedPage("child", m_log); });
    }
    // Hands the argument to the receiver's results as its OnArgs does; true when a function took it.
    static bool Hand(CReceivingPage* receiver, CNavArg* argument)
    {
        return receiver->m_results.Deliver(argument);
    }
    CReceivingPage* OpenReceiver()
    {
        auto* page = new CReceivingPage("receiver", m_log);
        Manager().OpenScreen(page, nullptr);
        m_driver.PumpUntilIdle();
        return page;
    }
    // The child on top goes back to the receiver with the argument, as a child hands its result.
    void GoBackWith(CNavArg* argument)
    {
        Manager().GoBack(0, argument);
        m_driver.PumpUntilIdle();
    }
    // A function took the text: the change back to the receiver completes, as a screen's does.
    void Took(const std::string& text)
    {
        m_texts.push_back(text);
        Manager().CompleteTransition();
    }
    // The child goes back with a result taken as leaving without a choice: the receiver is on top,
    // shown again once as given nothing, and waits no more.
    void ExpectLeftWithoutChoice(CReceivingPage* receiver)
    {
        CResultArg<SLeftResult> left = Hold(SLeftResult{});
        left.m_kind = 15;
        m_log.clear();
        GoBackWith(&left);
        ASSERT_EQ(TopPage(), receiver);
        EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "receiver.args -"), 1)
            << "shown again as if the child went back with nothing";
        EXPECT_TRUE(m_texts.empty());
        EXPECT_FALSE(receiver->m_results.IsWaiting());
    }
    void OpenChildForText(CReceivingPage* receiver)
    {
        ASSERT_EQ(receiver->m_results.OpenForResult(STextOpening{},
                                                    [this](const STextResult& result) { Took(result.text); }),
                  1);
        m_driver.PumpUntilIdle();
        ASSERT_NE(TopPage(), receiver) << "the child is open";
    }

    std::vector<std::string> m_texts;
};

TEST_F(ScreenResults, TheChildsResultReachesTheAwaitingFunctionUntilTheScreenIsShownAgain)
{
    CReceivingPage* receiver = OpenReceiver();
    OpenChildForText(receiver);
    EXPECT_TRUE(receiver->m_results.IsWaiting());
    CResultArg<STextResult> typed = Hold(STextResult{"안녕"});
    GoBackWith(&typed);
    ASSERT_EQ(TopPage(), receiver);
    EXPECT_EQ(m_texts, std::vector<std::string>{"안녕"});
    EXPECT_FALSE(receiver->m_results.IsWaiting()) << "shown again, the wait is over";

    // The same type given again goes to no one.
    EXPECT_FALSE(Hand(receiver, &typed));
    EXPECT_EQ(m_texts.size(), 1U);
}

// The function refuses what the child handed back (the service refused the text): the change back
// is cancelled and the child stays on top. What it hands back next reaches the function again,
// every time, until the screen is shown again.
TEST_F(ScreenResults, AChildKeptOnTopAfterARefusalReachesTheFunctionAgain)
{
    CReceivingPage* receiver = OpenReceiver();
    int refusals = 2;
    ASSERT_EQ(receiver->m_results.OpenForResult(STextOpening{},
                                                [this, &refusals](const STextResult& result) {
                                                    m_texts.push_back(result.text);
                                                    if (refusals-- > 0) {
                                                        Manager().CancelTransition();
                                                    } else {
                                                        Manager().CompleteTransition();
                                                    }
                                                }),
              1);
    m_driver.PumpUntilIdle();
    CPage* child = TopPage();
    ASSERT_NE(child, receiver);
    CResultArg<STextResult> first = Hold(STextResult{"댓글"});
    GoBackWith(&first);
    ASSERT_EQ(TopPage(), child) << "refused: the child stays";
    EXPECT_TRUE(receiver->m_results.IsWaiting());
    GoBackWith(&first);
    ASSERT_EQ(TopPage(), child) << "refused again";
    CResultArg<STextResult> last = Hold(STextResult{"댓글!"});
    GoBackWith(&last);
    ASSERT_EQ(TopPage(), receiver);
    EXPECT_EQ(m_texts, (std::vector<std::string>{"댓글", "댓글", "댓글!"}));
    EXPECT_FALSE(receiver->m_results.IsWaiting());
}

TEST_F(ScreenResults, WhatEndsTheWaitWithoutTheAwaitedResult)
{
    struct SCase
    {
        const char* name;
        CNavArg* handedBack;
        int receivedNumbers; // what the receiver's function for numbers took
    };
    CResultArg<SNumberResult> number = Hold(SNumberResult{7});
    const SCase cases[] = {
        {"left without a result", nullptr, 0},
        {"a result of another type", &number, 1},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        m_texts.clear();
        CReceivingPage* receiver = OpenReceiver();
        int numbers = 0;
        receiver->m_results.TakeAsReceiver<SNumberReceiver>([this, &numbers](const SNumberResult&) {
            ++numbers;
            Manager().CompleteTransition();
        });
        OpenChildForText(receiver);
        GoBackWith(row.handedBack);
        ASSERT_EQ(TopPage(), receiver);
        EXPECT_EQ(numbers, row.receivedNumbers);
        EXPECT_FALSE(receiver->m_results.IsWaiting());
        // A text result that comes later is no child's answer.
        CResultArg<STextResult> late = Hold(STextResult{"늦은 답"});
        EXPECT_FALSE(Hand(receiver, &late));
        EXPECT_TRUE(m_texts.empty());
    }
}

// A receiver of numbers and texts.
struct SWordAndNumberReceiver
{
    static constexpr int kId = 8;

    using TResults = SResultList<SNumberResult, STextResult>;
};

TEST_F(ScreenResults, AReceiversFunctionsTakeTheirTypeForAsLongAsTheScreenLives)
{
    CReceivingPage* receiver = OpenReceiver();
    std::vector<int> numbers;
    std::vector<std::string> texts;
    receiver->m_results.TakeAsReceiver<SWordAndNumberReceiver>(
        [&numbers](const SNumberResult& given) { numbers.push_back(given.number); },
        [&texts](const STextResult& given) { texts.push_back(given.text); });
    CResultArg<SNumberResult> two = Hold(SNumberResult{2});
    CResultArg<SNumberResult> three = Hold(SNumberResult{3});
    CResultArg<STextResult> word = Hold(STextResult{"사진"});
    EXPECT_TRUE(Hand(receiver, &two));
    EXPECT_TRUE(Hand(receiver, &word));
    EXPECT_TRUE(Hand(receiver, &three));
    EXPECT_FALSE(Hand(receiver, nullptr));
    EXPECT_EQ(numbers, (std::vector<int>{2, 3}));
    EXPECT_EQ(texts, std::vector<std::string>{"사진"});
}

// The function opens the next child while it takes the first one's result: the change back to the
// screen completes, and the wait that the function armed is the next child's.
TEST_F(ScreenResults, TheAwaitingFunctionMayWaitForTheNextChild)
{
    CReceivingPage* receiver = OpenReceiver();
    std::vector<int> steps;
    receiver->m_results.OpenForResult(SNumberOpening{}, [this, receiver, &steps](const SNumberResult& first) {
        steps.push_back(first.number);
        receiver->m_results.OpenForResult(SNumberOpening{}, [this, &steps](const SNumberResult& second) {
            steps.push_back(second.number);
            Manager().CompleteTransition();
        });
        Manager().CompleteTransition();
    });
    m_driver.PumpUntilIdle();
    CResultArg<SNumberResult> one = Hold(SNumberResult{1});
    GoBackWith(&one);
    ASSERT_NE(TopPage(), receiver) << "the second child is open";
    EXPECT_TRUE(receiver->m_results.IsWaiting());
    CResultArg<SNumberResult> two = Hold(SNumberResult{2});
    GoBackWith(&two);
    ASSERT_EQ(TopPage(), receiver);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    EXPECT_FALSE(receiver->m_results.IsWaiting());
}

TEST_F(ScreenResults, ARefusedChildIsAwaitedByNoOne)
{
    CReceivingPage* receiver = OpenReceiver();
    EXPECT_EQ(receiver->m_results.OpenForResult(SRefusedOpening{},
                                                [this](const STextResult& result) { Took(result.text); }),
              0);
    EXPECT_FALSE(receiver->m_results.IsWaiting());
    m_driver.PumpUntilIdle();
    EXPECT_EQ(TopPage(), receiver);
}

// Only the holder of a result's own type reaches its function: a holder of another type and a
// navigation argument of the shell's (however it is filled) go to none.
TEST_F(ScreenResults, AResultIsTakenOnlyInAHolderOfItsType)
{
    CReceivingPage* receiver = OpenReceiver();
    std::vector<int> numbers;
    receiver->m_results.TakeAsReceiver<SNumberReceiver>(
        [&numbers](const SNumberResult& given) { numbers.push_back(given.number); });
    CNavArg shellArgument;
    shellArgument.m_kind = 5;
    CResultArg<SNumberResult> five = Hold(SNumberResult{5});
    CResultArg<STextResult> text = Hold(STextResult{"다른 형"});
    EXPECT_FALSE(Hand(receiver, &shellArgument));
    EXPECT_TRUE(Hand(receiver, &five));
    EXPECT_FALSE(Hand(receiver, &text)) << "no function takes a text";
    EXPECT_EQ(numbers, std::vector<int>{5});
}

// The child's back button hands back a result the opener takes as leaving without a choice: no
// function runs, and the opener goes on as given nothing (shown again as it was); a text still
// reaches its function.
TEST_F(ScreenResults, AResultTakenAsLeftWithoutAChoiceShowsTheOpenerAsGivenNothing)
{
    CReceivingPage* receiver = OpenReceiver();
    auto open = [this, receiver] {
        ASSERT_EQ(receiver->m_results.OpenForResult(
                      STextOrLeftOpening{}, [this](const STextResult& result) { Took(result.text); },
                      LeftWithoutChoice<SLeftResult>()),
                  1);
        m_driver.PumpUntilIdle();
        ASSERT_NE(TopPage(), receiver);
    };
    open();
    ExpectLeftWithoutChoice(receiver);

    open();
    CResultArg<STextResult> text = Hold(STextResult{"폴더"});
    GoBackWith(&text);
    ASSERT_EQ(TopPage(), receiver);
    EXPECT_EQ(m_texts, std::vector<std::string>{"폴더"});
}

// The form on top gives its place to the next screen, whose results the screen then takes (a text
// taken gives way to the list it was written to).
TEST_F(ScreenResults, AChildInTheFormsPlaceIsAwaitedAsOpeningForItIs)
{
    CReceivingPage* receiver = OpenReceiver();
    OpenChildForText(receiver);
    CPage* form = TopPage();
    std::vector<int> numbers;
    ASSERT_EQ(receiver->m_results.ReplaceChildForResult(SNumberOpening{},
                                                        [this, &numbers](const SNumberResult& given) {
                                                            numbers.push_back(given.number);
                                                            Manager().CompleteTransition();
                                                        }),
              1);
    m_driver.PumpUntilIdle();
    ASSERT_NE(TopPage(), receiver);
    ASSERT_NE(TopPage(), form) << "the form gave its place";
    CResultArg<SNumberResult> four = Hold(SNumberResult{4});
    GoBackWith(&four);
    ASSERT_EQ(TopPage(), receiver);
    EXPECT_EQ(numbers, std::vector<int>{4});
    EXPECT_TRUE(m_texts.empty());
}

// A result the child hands past this screen is named as such; should it come here all the same,
// no function takes it.
TEST_F(ScreenResults, AResultHandedPastTheScreenIsNoneOfItsFunctions)
{
    std::u16string debugOutput;
    platform::SetDebugOutputHook([&debugOutput](std::u16string_view text) { debugOutput += text; });
    CReceivingPage* receiver = OpenReceiver();
    ASSERT_EQ(receiver->m_results.OpenForResult(
                  STextOrLeftOpening{}, [this](const STextResult& result) { Took(result.text); },
                  HandedPast<SLeftResult>()),
              1);
    m_driver.PumpUntilIdle();
    CResultArg<SLeftResult> left = Hold(SLeftResult{});
    GoBackWith(&left);
    platform::SetDebugOutputHook(nullptr);
    EXPECT_EQ(TopPage(), receiver);
    EXPECT_TRUE(m_texts.empty());
    EXPECT_NE(debugOutput.find(u"result not taken: "), std::u16string::npos);
}

// A result no function takes ends its change all the same: the screen is shown again as given
// nothing, and the debug output names the result, on which the program's tests fail.
TEST_F(ScreenResults, AResultNoFunctionTakesIsWrittenOutAndTheOpenerShownAgain)
{
    std::u16string debugOutput;
    platform::SetDebugOutputHook([&debugOutput](std::u16string_view text) { debugOutput += text; });
    CReceivingPage* receiver = OpenReceiver();
    receiver->m_results.TakeAsReceiver<SNumberReceiver>([](const SNumberResult&) {});
    auto* child = new CLoggedPage("child", m_log);
    Manager().OpenScreen(child, nullptr);
    m_driver.PumpUntilIdle();
    CResultArg<STextResult> untaken = Hold(STextResult{"아무도"});
    untaken.m_kind = 15;
    m_log.clear();
    GoBackWith(&untaken);
    platform::SetDebugOutputHook(nullptr);
    EXPECT_EQ(TopPage(), receiver);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "receiver.args -"), 1);
    EXPECT_EQ(debugOutput.find(u"result not taken: "), 0U);
    EXPECT_NE(debugOutput.find(u"STextResult\n"), std::u16string::npos)
        << std::string(debugOutput.begin(), debugOutput.end());

    // An argument of the shell's is no result: it is left to the screen.
    CNavArg shellArgument;
    CNavArg* given = &shellArgument;
    EXPECT_FALSE(receiver->m_results.Deliver(given));
    EXPECT_EQ(given, &shellArgument);
}

} // namespace
