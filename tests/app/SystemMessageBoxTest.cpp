/*
 * Checks ShowSystemMessageBox against a test driver that plays the device: it supplies the answers
 * and keeps the program launches and boxes for inspection. When the last argument is 1 the call
 * blocks until the box is answered, so the tests queue an answer beforehand or give it from a
 * second thread. When it is 0 the call returns at once and the box stays open for a later answer.
 */
#include "app/SystemMessageBox.h"

#include "platform/TestDriver.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using platform::EMessageBoxAnswer;

struct AnswerRow
{
    EMessageBoxAnswer answer;
    int result;
};

class SystemMessageBoxAnswer : public testing::TestWithParam<AnswerRow>
{
protected:
    platform::CTestDriver m_driver;
};

TEST_P(SystemMessageBoxAnswer, OnlyTheFirstButtonCountsAsYes)
{
    // Must come before the call, which would otherwise wait with nobody to answer.
    m_driver.AnswerNextMessageBox(GetParam().answer);
    EXPECT_EQ(ShowSystemMessageBox(u"홈뜰", u"질문", 0, 1), GetParam().result);
}

// Cancel and Timeout give 2 just as the second button does, so a caller that tests for 1 treats
// them all as a refusal.
INSTANTIATE_TEST_SUITE_P(Answers, SystemMessageBoxAnswer,
                         testing::Values(AnswerRow{EMessageBoxAnswer::Button1, 1},
                                         AnswerRow{EMessageBoxAnswer::Button2, 2},
                                         AnswerRow{EMessageBoxAnswer::Cancel, 2},
                                         AnswerRow{EMessageBoxAnswer::Timeout, 2}));

TEST(SystemMessageBox, StartsTheDeviceProgramWithTitleTextKindAndButtons)
{
    platform::CTestDriver driver;
    driver.AnswerNextMessageBox(EMessageBoxAnswer::Button1);
    ASSERT_EQ(ShowSystemMessageBox(u"홈뜰", u"메모리가 부족합니다", 0, 1), 1);
    // A queued answer serves one box, so the second call needs its own.
    driver.AnswerNextMessageBox(EMessageBoxAnswer::Button1);
    ASSERT_EQ(ShowSystemMessageBox(u"알림", u"끝", 3, 1), 1);

    const std::vector<platform::CProgramLaunch> launches = driver.GetLaunches();
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].program, u"\\Windows\\MsgBox.exe");
    EXPECT_EQ(launches[0].parameters, u"1_MobileOrivo_홈뜰_메모리가 부족합니다_0_확인_취소");
    // Any other kind shows one button: the second is "0".
    EXPECT_EQ(launches[1].parameters, u"1_MobileOrivo_알림_끝_3_확인_0");

    const std::vector<platform::CDeviceMessageBox> boxes = driver.GetMessageBoxHistory();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].program, u"MobileOrivo");
    EXPECT_EQ(boxes[0].button1, u"확인");
    EXPECT_EQ(boxes[0].button2, u"취소");
    // The "0" in the launch parameters reaches the box as an empty caption, meaning no second
    // button.
    EXPECT_EQ(boxes[1].button2, u"");
}

TEST(SystemMessageBox, WithoutWaitingShowsTheBoxAndAnswersTwoAtOnce)
{
    platform::CTestDriver driver;
    // The 2 comes back before any answer exists; the Button1 given below can no longer change it.
    EXPECT_EQ(ShowSystemMessageBox(u"홈뜰", u"알림", 1, 0), 2);
    const auto shown = driver.GetMessageBox();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, u"알림");
    EXPECT_TRUE(driver.AnswerMessageBox(EMessageBoxAnswer::Button1));
}

TEST(SystemMessageBoxThreads, WaitsUntilTheMemberAnswers)
{
    platform::CTestDriver driver;
    // The thread has to start before the blocking call, and it polls because the box appears only
    // once that call is under way.
    std::thread member([&] {
        while (!driver.GetMessageBox()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        driver.AnswerMessageBox(EMessageBoxAnswer::Button1);
    });
    EXPECT_EQ(ShowSystemMessageBox(u"홈뜰", u"질문", 0, 1), 1);
    // The thread holds the driver by reference, so it must finish before the driver is destroyed.
    member.join();
}

TEST(SystemMessageBox, AnEarlierAnswerDoesNotAnswerTheNextBox)
{
    platform::CTestDriver driver;
    // A box shown without waiting is answered later; that answer belongs to it alone.
    ShowSystemMessageBox(u"홈뜰", u"첫째", 0, 0);
    ASSERT_TRUE(driver.AnswerMessageBox(EMessageBoxAnswer::Button1));
    driver.AnswerNextMessageBox(EMessageBoxAnswer::Button2);
    // Had the first box's Button1 been kept for this one, the result would be 1.
    EXPECT_EQ(ShowSystemMessageBox(u"홈뜰", u"둘째", 0, 1), 2);
}

} // namespace
