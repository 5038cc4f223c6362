// MessageBoxW with an interactive display: the caller waits for the answer and its windows keep
// getting their messages meanwhile.
#include "TestWindow.h"

#include "device/SystemMessageBoxes.h"

#include "platform/Messages.h"
#include "platform/Process.h"
#include "platform/TestDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using windowtest::CMessageLog;
using windowtest::CTestWindow;

namespace {

TEST(MessageBoxThreads, TheCallerWaitsForTheAnswerAndKeepsItsWindowsGoing)
{
    platform::CTestDriver driver;
    CMessageLog log;
    CTestWindow window(log);
    auto& boxes = platform::CSystemMessageBoxes::GetInstance();
    boxes.SetInteractive(true);
    const HWND handle = window.Handle();

    std::thread person([&] {
        while (!driver.GetMessageBox()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        PostMessageW(handle, WM_USER + 40, 0, 0);
        // The answer comes once the window has had its message, from inside the box's wait.
        while (log.Count(WM_USER + 40) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        driver.AnswerMessageBox(platform::EMessageBoxAnswer::Button2);
    });
    const int answer = MessageBoxW(nullptr, u"저장할까요?", u"홈뜰", MB_OKCANCEL);
    person.join();
    boxes.SetInteractive(false);

    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(log.Count(WM_USER + 40), 1u);
    EXPECT_FALSE(driver.GetMessageBox().has_value());
}

} // namespace
