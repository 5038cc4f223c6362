// The kit's typed results: a screen opens a child for a result of one type and names the function
// it goes to; the next argument the screen is given ends the wait, whatever it is. Standing
// functions take the results a screen can be shown again with, by type. A result is a plain struct
// that reaches the screen in the kit's holder (CResultArg).
#include "screens/common/kit/KitTest.h"

#include "screens/common/ScreenResults.h"

#include <gtest/gtest.h>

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
    CReceivingPage* OpenReceiver()
    {
        auto* page = new CReceivingPage("receiver", m_log);
        Manager().OpenScreen(page, nullptr);
        m_driver.PumpUntilIdle();
        return page;
    }
    CLoggedPage* NewChild() { return new CLoggedPage("child", m_log); }
    // The child on top goes back to the receiver with the argument, as a child hands its result.
    void GoBackWith(CNavArg* argument)
    {
        Manager().GoBack(0, argument);
        m_driver.PumpUntilIdle();
    }
    void OpenChildForText(CReceivingPage* receiver)
    {
        ASSERT_EQ(receiver->m_results.OpenForResult<STextResult>(
                      NewChild(), [this](const STextResult& result) { m_texts.push_back(result.text); }),
                  1);
        m_driver.PumpUntilIdle();
        ASSERT_NE(TopPage(), receiver) << "the child is open";
    }

    std::vector<std::string> m_texts;
};

TEST_F(ScreenResults, TheChildsResultReachesTheAwaitingFunctionOnce)
{
    CReceivingPage* receiver = OpenReceiver();
    OpenChildForText(receiver);
    EXPECT_TRUE(receiver->m_results.IsWaiting());
    CResultArg<STextResult> typed = Hold(STextResult{"안녕"});
    GoBackWith(&typed);
    ASSERT_EQ(TopPage(), receiver);
    EXPECT_EQ(m_texts, std::vector<std::string>{"안녕"});
    EXPECT_FALSE(receiver->m_results.IsWaiting());

    // The wait is over: the same type given again goes to no one.
    EXPECT_FALSE(receiver->m_results.Deliver(&typed));
    EXPECT_EQ(m_texts.size(), 1U);
}

TEST_F(ScreenResults, WhatEndsTheWaitWithoutTheAwaitedResult)
{
    struct SCase
    {
        const char* name;
        CNavArg* handedBack;
        int standingNumbers; // what the standing function for numbers took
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
        receiver->m_results.OnReturn<SNumberResult>([&numbers](const SNumberResult&) { ++numbers; });
        OpenChildForText(receiver);
        GoBackWith(row.handedBack);
        ASSERT_EQ(TopPage(), receiver);
        EXPECT_EQ(numbers, row.standingNumbers);
        EXPECT_FALSE(receiver->m_results.IsWaiting());
        // A text result that comes later is no child's answer.
        CResultArg<STextResult> late = Hold(STextResult{"늦은 답"});
        EXPECT_FALSE(receiver->m_results.Deliver(&late));
        EXPECT_TRUE(m_texts.empty());
    }
}

TEST_F(ScreenResults, StandingFunctionsTakeTheirTypeForAsLongAsTheScreenLives)
{
    CReceivingPage* receiver = OpenReceiver();
    std::vector<int> numbers;
    std::vector<std::string> texts;
    receiver->m_results.OnReturn<SNumberResult>(
        [&numbers](const SNumberResult& given) { numbers.push_back(given.number); });
    receiver->m_results.OnReturn<STextResult>(
        [&texts](const STextResult& given) { texts.push_back(given.text); });
    CResultArg<SNumberResult> two = Hold(SNumberResult{2});
    CResultArg<SNumberResult> three = Hold(SNumberResult{3});
    CResultArg<STextResult> word = Hold(STextResult{"사진"});
    EXPECT_TRUE(receiver->m_results.Deliver(&two));
    EXPECT_TRUE(receiver->m_results.Deliver(&word));
    EXPECT_TRUE(receiver->m_results.Deliver(&three));
    EXPECT_FALSE(receiver->m_results.Deliver(nullptr));
    EXPECT_EQ(numbers, (std::vector<int>{2, 3}));
    EXPECT_EQ(texts, std::vector<std::string>{"사진"});
}

TEST_F(ScreenResults, TheAwaitingFunctionMayWaitForTheNextChild)
{
    CReceivingPage* receiver = OpenReceiver();
    std::vector<int> steps;
    receiver->m_results.OpenForResult<SNumberResult>(
        NewChild(), [this, receiver, &steps](const SNumberResult& first) {
            steps.push_back(first.number);
            receiver->m_results.OpenForResult<SNumberResult>(
                NewChild(), [&steps](const SNumberResult& second) { steps.push_back(second.number); });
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
}

TEST_F(ScreenResults, ARefusedChildIsAwaitedByNoOne)
{
    CReceivingPage* receiver = OpenReceiver();
    EXPECT_EQ(receiver->m_results.OpenForResult<STextResult>(
                  nullptr, [this](const STextResult& result) { m_texts.push_back(result.text); }),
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
    receiver->m_results.OnReturn<SNumberResult>(
        [&numbers](const SNumberResult& given) { numbers.push_back(given.number); });
    CNavArg shellArgument;
    shellArgument.m_kind = 5;
    CResultArg<SNumberResult> five = Hold(SNumberResult{5});
    CResultArg<STextResult> text = Hold(STextResult{"다른 형"});
    EXPECT_FALSE(receiver->m_results.Deliver(&shellArgument));
    EXPECT_TRUE(receiver->m_results.Deliver(&five));
    EXPECT_FALSE(receiver->m_results.Deliver(&text)) << "no function takes a text";
    EXPECT_EQ(numbers, std::vector<int>{5});
}

} // namespace
