// The device's programs: the message-box program answers through named events, MessageBoxW,
// and the launches tests read.
#include "TestWindow.h"

#include "platform/DeviceRoot.h"
#include "platform/Error.h"
#include "platform/File.h"
#include "platform/Messages.h"
#include "platform/Process.h"
#include "platform/Sync.h"
#include "platform/TestDriver.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

using platform::EMessageBoxAnswer;

namespace {

// The order is part of the tests: Answer() reports an index into this list, so 0 is the first
// button, 1 the second, 2 cancel and 3 timeout.
const char16_t* const kEventNames[] = {u"MobileOrivo/Button1", u"MobileOrivo/Button2", u"MobileOrivo/Cancel",
                                       u"MobileOrivo/Timeout"};

// What the program does: start the message-box program, then open the four answer events.
class CAskingProgram
{
public:
    // The argument is taken by value because CreateProcessW wants a writable command line. A
    // failed start does not throw; it shows in started.
    explicit CAskingProgram(std::u16string argument)
    {
        PROCESS_INFORMATION process{};
        started = CreateProcessW(u"\\Windows\\MsgBox.exe", argument.data(), nullptr, nullptr, FALSE, 0,
                                 nullptr, nullptr, nullptr, &process) != FALSE;
        if (started) {
            // Closing these handles gives up access to the program but does not end it.
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        }
        for (std::size_t i = 0; i < events.size(); ++i) {
            // The first FALSE makes the event reset itself, so one successful wait uses an answer
            // up. If an event of this name exists, it is opened with its present state, which is
            // how an answer given earlier is still found.
            events[i] = CreateEventW(nullptr, FALSE, FALSE, kEventNames[i]);
        }
    }

    ~CAskingProgram()
    {
        for (HANDLE event : events) {
            CloseHandle(event);
        }
    }

    // WAIT_OBJECT_0 + the index of the answer, or WAIT_TIMEOUT.
    DWORD Answer() { return WaitForMultipleObjects(4, events.data(), FALSE, 0); }

    bool started = false;
    // Filled in the order of kEventNames, which ties the index that a wait returns to an answer.
    std::array<HANDLE, 4> events{};
};

// GoogleTest builds a new fixture for each test, so each one begins with a newly constructed
// driver.
class DevicePrograms : public testing::Test
{
protected:
    platform::CTestDriver m_driver;
};

TEST_F(DevicePrograms, TheMessageBoxProgramShowsItsBoxAndSignalsTheChosenButton)
{
    // Underscores separate seven fields, but the text contains one too: cutting at each would give
    // eight parts. The kind and both buttons therefore have to be counted from the end, and "a_b"
    // must survive in the text.
    CAskingProgram program(u"1_MobileOrivo_홈뜰_메모리가 부족하여 a_b을(를) 종료합니다._0_확인_취소");
    ASSERT_TRUE(program.started);
    const auto box = m_driver.GetMessageBox();
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(CString(box->title), CString(u"홈뜰"));
    EXPECT_EQ(CString(box->text), CString(u"메모리가 부족하여 a_b을(를) 종료합니다."));
    EXPECT_EQ(box->kind, 0);
    EXPECT_EQ(CString(box->button1), CString(u"확인"));
    EXPECT_EQ(CString(box->button2), CString(u"취소"));
    // The wait has a timeout of zero, so it polls: the box is up and nobody has answered yet.
    EXPECT_EQ(program.Answer(), WAIT_TIMEOUT);

    // The device draws the box over the program, title bar first.
    EXPECT_EQ(m_driver.GetPixel(60, 260), RGB(40, 72, 120));

    EXPECT_TRUE(m_driver.AnswerMessageBox(EMessageBoxAnswer::Button2));
    EXPECT_EQ(program.Answer(), WAIT_OBJECT_0 + 1);
    EXPECT_FALSE(m_driver.GetMessageBox().has_value());
    // With no box up there is nothing to answer, and the driver says so.
    EXPECT_FALSE(m_driver.AnswerMessageBox(EMessageBoxAnswer::Button1));
    // The same pixel again, to see that the box is gone from the screen as well.
    EXPECT_NE(m_driver.GetPixel(60, 260), RGB(40, 72, 120));
}

TEST_F(DevicePrograms, TheBoxIsAnsweredWithThePen)
{
    CAskingProgram twoButtons(u"1_MobileOrivo_홈뜰_질문_0_확인_취소");
    m_driver.Tap(100, 508);
    // Reading the answer also resets the event, which the next program opens under the same name.
    EXPECT_EQ(twoButtons.Answer(), WAIT_OBJECT_0);

    // Kind 1 has one button: the second is "0".
    CAskingProgram oneButton(u"1_MobileOrivo_홈뜰_알림_1_확인_0");
    ASSERT_TRUE(m_driver.GetMessageBox().has_value());
    // The "0" in the last field means no button and must not turn into a label.
    EXPECT_TRUE(m_driver.GetMessageBox()->button2.empty());
    m_driver.Tap(100, 508); // where the first of two buttons would be: nothing there
    EXPECT_TRUE(m_driver.GetMessageBox().has_value());
    m_driver.Tap(240, 508);
    EXPECT_EQ(oneButton.Answer(), WAIT_OBJECT_0);
}

TEST_F(DevicePrograms, AnAnswerGivenBeforeTheProgramWaitsIsKept)
{
    // Set before the launch, so the box is answered as soon as it is asked for, before the program
    // has opened its events. The signal has to last until then.
    m_driver.AnswerNextMessageBox(EMessageBoxAnswer::Cancel);
    CAskingProgram program(u"1_MobileOrivo_홈뜰_질문_0_확인_취소");
    EXPECT_FALSE(m_driver.GetMessageBox().has_value());
    EXPECT_EQ(program.Answer(), WAIT_OBJECT_0 + 2);
    // The box was never seen waiting, but it is still recorded.
    EXPECT_EQ(m_driver.GetMessageBoxHistory().size(), 1u);
}

TEST_F(DevicePrograms, AnAnswerNobodyWaitedForDoesNotAnswerTheNextBox)
{
    {
        // A program that does not wait: the answer stays in the device's event.
        PROCESS_INFORMATION process{};
        std::u16string argument = u"1_MobileOrivo_홈뜰_먼저_0_확인_취소";
        ASSERT_TRUE(CreateProcessW(u"\\Windows\\MsgBox.exe", argument.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, nullptr, nullptr, &process));
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
        // No events were opened on this side, so nothing uses up the signal for the first button.
        m_driver.AnswerMessageBox(EMessageBoxAnswer::Button1);
    }
    CAskingProgram program(u"1_MobileOrivo_홈뜰_나중_0_확인_취소");
    // The new box has to discard the old signal. If it were kept, this would return WAIT_OBJECT_0
    // for a question nobody has answered.
    EXPECT_EQ(program.Answer(), WAIT_TIMEOUT);
    m_driver.AnswerMessageBox(EMessageBoxAnswer::Timeout);
    EXPECT_EQ(program.Answer(), WAIT_OBJECT_0 + 3);
}

TEST_F(DevicePrograms, MessageBoxIsRecordedAndAnsweredWithoutADisplay)
{
    EXPECT_EQ(MessageBoxW(nullptr, u"이미지 파일이 없습니다.", u"홈뜰", MB_OK), IDOK);
    // The answer has to be set first: MessageBoxW returns only once it has one, so this thread
    // could not give it afterwards.
    m_driver.AnswerNextMessageBox(EMessageBoxAnswer::Button2);
    EXPECT_EQ(MessageBoxW(nullptr, u"계속할까요?", u"질문", MB_YESNO), IDNO);
    const auto history = m_driver.GetMessageBoxHistory();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(CString(history[0].text), CString(u"이미지 파일이 없습니다."));
    EXPECT_EQ(CString(history[0].title), CString(u"홈뜰"));
    // A box raised through MessageBoxW is recorded without a program name.
    EXPECT_TRUE(history[0].program.empty());
    // The caller passed no labels; this one follows from MB_YESNO, whose second button is "no".
    EXPECT_EQ(CString(history[1].button2), CString(u"아니오"));
}

TEST_F(DevicePrograms, LaunchesAreRecordedAndEndAtOnceUnlessHeld)
{
    SHELLEXECUTEINFO composer{};
    composer.cbSize = sizeof composer;
    // Asks for a process handle in hProcess, which the caller then has to close.
    composer.fMask = SEE_MASK_NOCLOSEPROCESS;
    composer.lpVerb = u"open";
    composer.lpFile = u"MMSC.exe";
    composer.lpDirectory = u"\\Windows\\";
    composer.lpParameters = u"\"1\"\"01012345678\"";
    composer.nShow = 1;
    ASSERT_TRUE(ShellExecuteEx(&composer));
    // A zero timeout that still succeeds shows that the program had already ended.
    EXPECT_EQ(WaitForSingleObject(composer.hProcess, 0), WAIT_OBJECT_0);
    CloseHandle(composer.hProcess);

    // From here on launched programs keep running until EndLaunchedPrograms, so the same wait
    // first times out and then succeeds.
    m_driver.HoldLaunchedPrograms(true);
    SHELLEXECUTEINFO browser{};
    browser.cbSize = sizeof browser;
    browser.fMask = SEE_MASK_NOCLOSEPROCESS;
    browser.lpVerb = u"open";
    browser.lpFile = u"http://mail.example.test/rd/pims/write/?to=a%26b";
    browser.lpParameters = u"\\Windows\\OperaL.exe";
    browser.nShow = 5;
    ASSERT_TRUE(ShellExecuteEx(&browser));
    EXPECT_EQ(WaitForSingleObject(browser.hProcess, 0), WAIT_TIMEOUT);
    m_driver.EndLaunchedPrograms();
    EXPECT_EQ(WaitForSingleObject(browser.hProcess, 0), WAIT_OBJECT_0);
    CloseHandle(browser.hProcess);

    const auto launches = m_driver.GetLaunches();
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(CString(launches[0].how), CString(u"ShellExecuteEx"));
    // The record joins lpDirectory and lpFile; the second launch gave no directory, so its lpFile
    // is recorded as it stands, with the escaped character left undecoded.
    EXPECT_EQ(CString(launches[0].program), CString(u"\\Windows\\MMSC.exe"));
    EXPECT_EQ(CString(launches[0].parameters), CString(u"\"1\"\"01012345678\""));
    EXPECT_EQ(CString(launches[0].verb), CString(u"open"));
    EXPECT_EQ(launches[0].show, 1);
    EXPECT_EQ(CString(launches[1].program), CString(u"http://mail.example.test/rd/pims/write/?to=a%26b"));
    EXPECT_EQ(CString(launches[1].parameters), CString(u"\\Windows\\OperaL.exe"));
}

TEST_F(DevicePrograms, SiblingProgramsStartOnlyWhenInstalled)
{
    char pattern[] = "/tmp/orivo-device-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // The root applies beyond this test's own objects, so the old one is kept and put back before
    // the temporary folder is removed.
    const std::string previousRoot = platform::GetDeviceRoot();
    platform::SetDeviceRoot(pattern);
    // A device path is looked up below the root, with the backslashes as folder separators; the
    // folders created further down follow the same path.
    const WCHAR* sibling = u"\\My Storage\\Program Files\\Quenta\\SnapTool.exe";

    SHELLEXECUTEINFO launch{};
    launch.cbSize = sizeof launch;
    launch.lpVerb = u"open";
    launch.lpFile = sibling;
    launch.lpParameters = u"member01";
    EXPECT_FALSE(ShellExecuteEx(&launch));
    // Read right after the failure, before another call can replace the error. The failed launch
    // must not appear in the record either.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_TRUE(m_driver.GetLaunches().empty());

    std::filesystem::create_directories(std::string(pattern) + "/My Storage/Program Files/Quenta");
    // An empty file is enough: what decides is whether the path exists. The folders have to be
    // there first, because CreateFileW does not create them.
    HANDLE file =
        CreateFileW(sibling, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    EXPECT_TRUE(ShellExecuteEx(&launch));
    ASSERT_EQ(m_driver.GetLaunches().size(), 1u);
    EXPECT_EQ(CString(m_driver.GetLaunches()[0].parameters), CString(u"member01"));

    // Programs that are not there fail for CreateProcessW as well.
    std::u16string none = u"x";
    EXPECT_FALSE(CreateProcessW(u"\\Windows\\NoSuch.exe", none.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                nullptr, nullptr, nullptr));
    platform::SetDeviceRoot(previousRoot);
    std::filesystem::remove_all(pattern);
}

} // namespace
