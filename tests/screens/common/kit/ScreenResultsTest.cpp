// The kit's typed results: a screen opens a child for a result of one type and names the function
// it goes to; the next argument the screen is given ends the wait, whatever it is. Standing
// functions take the arguments a screen can be shown again with, by type.
#include "screens/common/kit/KitTest.h"

#include "screens/common/ScreenResults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CTextResult : public CNavArg
{
public:
    explicit CTextResult(std::string text) : m_text(std::move(text)) {}
    std::string m_text;
};

class CNumberResult : public CNavArg
{
public:
    explicit CNumberResult(int number) : m_number(number) {}
    int m_number;
};

// A screen that hands what it is given to its results, as the program's screens do after their
// opening.
class CReceivingPage : public CLoggedPage
{
public:
    explicit CReceivingPage(std::vector<std::string>& log) : CLoggedPage("receiver", log) {}
    void OnArgs(CNavArg* argument) override
    {
        m_results.Deliver(argument);
        CLoggedPage::OnArgs(argument);
    }
    CScreenResults m_results;
};

class ScreenResults : public CKitTest
{
protected:
    CReceivingPage* OpenReceiver()
    {
        auto* page = new CReceivingPage(m_log);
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
        ASSERT_EQ(receiver->m_results.OpenForResult<CTextResult>(
                      NewChild(), [this](const CTextResult& result) { m_texts.push_back(result.m_text); }),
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
    CTextResult typed("안녕");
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
    CNumberResult number(7);
    const SCase cases[] = {
        {"left without a result", nullptr, 0},
        {"a result of another type", &number, 1},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        m_texts.clear();
        CReceivingPage* receiver = OpenReceiver();
        int numbers = 0;
        receiver->m_results.OnReturn<CNumberResult>([&numbers](const CNumberResult&) { ++numbers; });
        OpenChildForText(receiver);
        GoBackWith(row.handedBack);
        ASSERT_EQ(TopPage(), receiver);
        EXPECT_EQ(numbers, row.standingNumbers);
        EXPECT_FALSE(receiver->m_results.IsWaiting());
        // A text result that comes later is no child's answer.
        CTextResult late("늦은 답");
        EXPECT_FALSE(receiver->m_results.Deliver(&late));
        EXPECT_TRUE(m_texts.empty());
    }
}

TEST_F(ScreenResults, StandingFunctionsTakeTheirTypeForAsLongAsTheScreenLives)
{
    CReceivingPage* receiver = OpenReceiver();
    std::vector<int> numbers;
    std::vector<std::string> texts;
    receiver->m_results.OnReturn<CNumberResult>(
        [&numbers](const CNumberResult& given) { numbers.push_back(given.m_number); });
    receiver->m_results.OnReturn<CTextResult>(
        [&texts](const CTextResult& given) { texts.push_back(given.m_text); });
    CNumberResult two(2);
    CNumberResult three(3);
    CTextResult word("사진");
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
    receiver->m_results.OpenForResult<CNumberResult>(
        NewChild(), [this, receiver, &steps](const CNumberResult& first) {
            steps.push_back(first.m_number);
            receiver->m_results.OpenForResult<CNumberResult>(
                NewChild(), [&steps](const CNumberResult& second) { steps.push_back(second.m_number); });
        });
    m_driver.PumpUntilIdle();
    CNumberResult one(1);
    GoBackWith(&one);
    ASSERT_NE(TopPage(), receiver) << "the second child is open";
    EXPECT_TRUE(receiver->m_results.IsWaiting());
    CNumberResult two(2);
    GoBackWith(&two);
    ASSERT_EQ(TopPage(), receiver);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST_F(ScreenResults, ARefusedChildIsAwaitedByNoOne)
{
    CReceivingPage* receiver = OpenReceiver();
    EXPECT_EQ(receiver->m_results.OpenForResult<CTextResult>(
                  nullptr, [this](const CTextResult& result) { m_texts.push_back(result.m_text); }),
              0);
    EXPECT_FALSE(receiver->m_results.IsWaiting());
    m_driver.PumpUntilIdle();
    EXPECT_EQ(TopPage(), receiver);
}

} // namespace
