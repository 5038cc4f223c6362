// The whole program as a process: MobileOrivo started headless with a new device root and a
// script, another copy started beside it, and other programs handing it command lines.
#include "e2e/JourneyFixture.h"
#include "e2e/ProgramRun.h"

#include "shell/SettingsStore.h"

#include "platform/CodePage.h"
#include "platform/DebugOutput.h"
#include "platform/DeviceRoot.h"
#include "platform/Messages.h"
#include "platform/Window.h"

#include "support/Printers.h"
#include "support/TestPaths.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Starts the real program as a child process on a temporary device folder and judges it from
// outside by its exit code, settings file, debug output and screenshots. A script passed to the
// child checks the program from within, while the test waits for the process to end. Where the two
// must take turns, they use marker files: the script touches one and waits for another, and the
// test does the reverse. Tests that reach the running window from this process first point this
// process's device root at the child's folder, and that setting is cleared after each test.
constexpr const WCHAR* kProgramName = u"홈뜰";
// Begins with a slash because it is appended directly to m_root, which has none at its end.
constexpr char kProgramFolder[] = "/My Storage/Program Files/Quenta";
// The login form's background picture (image 801) low on the screen, below the guide picture.
constexpr COLORREF kLoginBackground = RGB(0xEA, 0xF2, 0xE5);

struct CPicture
{
    int width = 0;
    int height = 0;
    std::vector<png_byte> rgb; // three bytes a pixel, rows top-down

    // The caller must keep x and y inside the picture, as nothing here checks them. In a 480 by
    // 800 picture, pixel (240, 700) starts at byte (700 * 480 + 240) * 3 = 1008720.
    COLORREF GetPixel(int x, int y) const
    {
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3;
        return RGB(rgb[at], rgb[at + 1], rgb[at + 2]);
    }
};

// Decodes in libpng's two steps: the first reads the header, which gives the size for the buffer,
// and the second fills it. On false the picture may already carry a width and height, so its
// contents count only after true.
bool ReadPng(const std::string& path, CPicture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    // Must be set before PNG_IMAGE_SIZE, which works out the bytes from the format's channels: 480
    // * 800 * 3 = 1152000 for RGB. It also makes libpng convert other pixel layouts to the three
    // bytes that GetPixel expects.
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without padding, which GetPixel's offset relies on. This
    // call also releases what libpng allocated for the image, whether it succeeds or fails.
    return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

class WholeProgram : public testing::Test
{
protected:
    // Builds the least a device needs before a start: the program folder with the resource file in
    // it, under the name MobileOrivoIr.
    void SetUp() override
    {
        m_root = m_folder.Path("device");
        std::filesystem::create_directories(m_root + kProgramFolder);
        std::filesystem::copy_file(ORIVO_RESOURCE_FILE, m_root + kProgramFolder + "/MobileOrivoIr");
    }

    void TearDown() override
    {
        journey::ExpectEveryResultTaken(m_root);
        // FindRunningCopy changes this process's device root, so it is emptied here and the next
        // test does not inherit a path into this test's folder.
        platform::SetDeviceRoot(std::string());
    }

    std::string WriteScript(const std::string& name, const std::string& text)
    {
        const std::string path = m_folder.Path(name);
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // the script is complete on disk before the program is started. Binary mode keeps the line
        // ends as written.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The name also names the script and output files, so two runs in one test need different
    // names. An empty script passes no --script at all, and such a run must end by itself.
    std::unique_ptr<CProgramRun> Start(const std::string& name, const std::string& script,
                                       const std::vector<std::string>& commandLine = {}, bool headless = true,
                                       const std::vector<std::string>& environment = {})
    {
        std::vector<std::string> arguments{ORIVO_PROGRAM, "--device-root", m_root};
        if (headless) {
            arguments.push_back("--headless");
        }
        if (!script.empty()) {
            arguments.push_back("--script");
            arguments.push_back(WriteScript(name + ".script", script));
        }
        // The program's own options come first and "--" divides them from the command line under
        // test. The second copy, for example, gets --device-root, the root, --headless, "--" and
        // then ~~OVLINK|HY|second.
        if (!commandLine.empty()) {
            arguments.push_back("--");
            arguments.insert(arguments.end(), commandLine.begin(), commandLine.end());
        }
        auto run = std::make_unique<CProgramRun>(arguments, m_folder.Path(name + ".out"), environment);
        // An EXPECT, because googletest's ASSERT macros return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(run->IsStarted());
        return run;
    }

    // What the settings file holds now, read as the program reads it.
    CString ReadSetting(const WCHAR* key) { return journey::ReadDeviceSetting(m_root, key); }

    // The running copy's main window, seen from this process as another program sees it.
    HWND FindRunningCopy()
    {
        // Set before the lookup so that it is made against the device the child was started on.
        // The same name serves as both window class and title.
        platform::SetDeviceRoot(m_root);
        return FindWindowW(kProgramName, kProgramName);
    }

    bool ProgramFileExists(const std::string& name) const
    {
        return std::filesystem::exists(m_root + kProgramFolder + "/" + name);
    }

    std::string Marker(const std::string& name) const { return m_folder.Path(name); }

    CTemporaryFolder m_folder;
    std::string m_root;
};

TEST_F(WholeProgram, StartsOverTheWorkAreaAndEndsWithTheDoneButton)
{
    std::filesystem::create_directories(m_root + kProgramFolder);
    // Planted before the start, so that its absence after the run shows that the program removed
    // it.
    std::ofstream(m_root + kProgramFolder + "/HmydCache") << "an old cache";
    const std::string screenshot = Marker("start.png");
    // RunMobileOrivo is expected to be True while the program runs and is read again as False
    // after it has ended, so both sides of the flag are covered.
    auto run = Start("start", "expect window 0 52 480 800\n"
                              "expect foreground\n"
                              "expect setting RunMobileOrivo True\n"
                              "expect setting BillingPopupClose False\n"
                              "expect screen CLoginScreen\n"
                              "expect history 1\n"
                              "expect start-screen\n"
                              "expect busy 0\n"
                              "screenshot " +
                                  screenshot +
                                  "\n"
                                  "done\n");
    const auto exitCode = run->Wait(120s);
    ASSERT_TRUE(exitCode.has_value()) << run->ReadOutput();
    EXPECT_EQ(*exitCode, 0) << run->ReadOutput();
    EXPECT_FALSE(ProgramFileExists("HmydCache"));
    EXPECT_EQ(ReadSetting(u"RunMobileOrivo"), CString(u"False"));
    EXPECT_EQ(ReadSetting(u"BillingPopupClose"), CString(u"False"));
    // The device's debug output reaches its file, not the terminal.
    EXPECT_EQ(run->ReadOutput().find("WinMain::lpCmdLine"), std::string::npos) << run->ReadOutput();
    std::ifstream debugOutput(m_root + "/.device/" + platform::kDebugOutputFileName, std::ios::binary);
    const std::string debugText{std::istreambuf_iterator<char>(debugOutput), {}};
    // The newline straight after "= " shows that the command line was empty: the device root,
    // headless and script options are not passed on as part of it.
    EXPECT_NE(debugText.find("WinMain::lpCmdLine = \n"), std::string::npos) << debugText;

    CPicture picture;
    ASSERT_TRUE(ReadPng(screenshot, picture));
    EXPECT_EQ(picture.width, 480);
    EXPECT_EQ(picture.height, 800);
    // The login form's background picture under the guide, and the device's dark status bar above it.
    EXPECT_EQ(picture.GetPixel(240, 700), kLoginBackground);
    // Guards against a picture of one flat colour, which could satisfy the check above alone.
    EXPECT_NE(picture.GetPixel(240, 700), picture.GetPixel(100, 10));
}

TEST_F(WholeProgram, AWindowCloseFromAnotherProgramSavesTheSettingsAndEndsWithZero)
{
    // The script has no "done" line. Its long wait keeps the window there to be found, and the
    // ending is left to the WM_CLOSE.
    auto run = Start("close", "touch " + Marker("ready") + "\nwait 60000\n");
    ASSERT_TRUE(WaitForFile(Marker("ready"), 60s)) << run->ReadOutput();
    // Checked before the close, so that the False read at the end is a change made by this run and
    // not a value that was there all along.
    ASSERT_EQ(ReadSetting(u"RunMobileOrivo"), CString(u"True"));
    HWND running = FindRunningCopy();
    ASSERT_NE(running, nullptr);
    // PostMessageW only queues the message and returns, so the result is seen by waiting for the
    // process to end.
    EXPECT_TRUE(PostMessageW(running, WM_CLOSE, 0, 0));
    const auto exitCode = run->Wait(60s);
    ASSERT_TRUE(exitCode.has_value()) << run->ReadOutput();
    EXPECT_EQ(*exitCode, 0) << run->ReadOutput();
    EXPECT_EQ(ReadSetting(u"RunMobileOrivo"), CString(u"False"));
}

TEST_F(WholeProgram, AHeadlessRunMapsNeitherSdl2NorTheDisplayModule)
{
    // The script stops at wait-file to keep the process alive while its maps are read, since /proc
    // has no entry for it once it has ended and been reaped.
    auto run = Start("maps", "expect start-screen\ntouch " + Marker("ready") + "\nwait-file " +
                                 Marker("read") + "\ndone\n");
    ASSERT_TRUE(WaitForFile(Marker("ready"), 60s)) << run->ReadOutput();
    std::ifstream mapsFile("/proc/" + std::to_string(run->GetProcessId()) + "/maps");
    const std::string maps((std::istreambuf_iterator<char>(mapsFile)), std::istreambuf_iterator<char>());
    TouchFile(Marker("read"));
    // Without this check an unreadable or empty maps file would pass the two checks below, which
    // only ask that a name is absent.
    EXPECT_NE(maps.find("MobileOrivo"), std::string::npos) << "the maps were not read";
    EXPECT_EQ(maps.find("libSDL2"), std::string::npos);
    EXPECT_EQ(maps.find("platform_sdl"), std::string::npos);
    const auto exitCode = run->Wait(60s);
    ASSERT_TRUE(exitCode.has_value()) << run->ReadOutput();
    EXPECT_EQ(*exitCode, 0) << run->ReadOutput();
}

TEST_F(WholeProgram, ASecondCopyRaisesTheFirstAndEnds)
{
    // The first copy goes to the background and is held there until the second has ended, so
    // "expect foreground" can only pass if something raised it meanwhile. The history of 1 checks
    // that the second copy's command line added no screen.
    auto first = Start("first", "background\n"
                                "touch " +
                                    Marker("ready") +
                                    "\n"
                                    "wait-file " +
                                    Marker("second-ended") +
                                    "\n"
                                    "expect foreground\n"
                                    "expect setting RunMobileOrivo True\n"
                                    "expect screen CLoginScreen\n"
                                    "expect history 1\n"
                                    "done\n");
    ASSERT_TRUE(WaitForFile(Marker("ready"), 60s)) << first->ReadOutput();
    // Shares the first copy's device root and has no script, so nothing but the program itself can
    // make it end while the first is still running.
    auto second = Start("second", "", {"~~OVLINK|HY|second"});
    const auto secondExit = second->Wait(60s);
    ASSERT_TRUE(secondExit.has_value()) << second->ReadOutput();
    EXPECT_EQ(*secondExit, 0) << second->ReadOutput();
    TouchFile(Marker("second-ended"));
    const auto firstExit = first->Wait(60s);
    ASSERT_TRUE(firstExit.has_value()) << first->ReadOutput();
    EXPECT_EQ(*firstExit, 0) << first->ReadOutput();
}

// Another program hands the running copy command lines with WM_COPYDATA.
class WholeProgramHandOver : public WholeProgram
{
protected:
    // SendMessageW returns after the window has handled the message, so the local buffer lives
    // long enough. Both kinds of block carry the same dwData of 1, so only their bytes tell a deep
    // link from a notification line.
    LRESULT SendBlock(const std::vector<BYTE>& block)
    {
        HWND running = FindRunningCopy();
        EXPECT_NE(running, nullptr);
        // COPYDATASTRUCT takes a pointer to non-const data, so the caller's const block is copied.
        std::vector<BYTE> copy = block;
        COPYDATASTRUCT data{1, static_cast<DWORD>(copy.size()), copy.data()};
        return SendMessageW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }

    // Sends UTF-16 with its terminator. The 16 units of ~~OVLINK04aminji make (16 + 1) * 2 = 34
    // bytes, and the last two stay zero from the vector's fill.
    void SendDeepLink(const std::u16string& link)
    {
        std::vector<BYTE> block((link.size() + 1) * sizeof(char16_t), 0);
        std::memcpy(block.data(), link.data(), link.size() * sizeof(char16_t));
        SendBlock(block);
    }

    // Sends the line in the ANSI code page. The first conversion only measures the bytes, which
    // can outnumber the characters for Korean text. As the length is passed explicitly, no
    // terminator is counted or written.
    void SendNotification(const std::u16string& line)
    {
        const int length = WideCharToMultiByte(CP_ACP, 0, line.data(), static_cast<int>(line.size()), nullptr,
                                               0, nullptr, nullptr);
        std::vector<BYTE> block(static_cast<std::size_t>(length));
        WideCharToMultiByte(CP_ACP, 0, line.data(), static_cast<int>(line.size()),
                            reinterpret_cast<char*>(block.data()), length, nullptr, nullptr);
        SendBlock(block);
    }
};

TEST_F(WholeProgramHandOver, ADeepLinkAndANotificationLineOpenTheStartScreenWithThem)
{
    const std::string screenshot = Marker("handed.png");
    // Each hand-over sits between a ready marker and a sent marker, so the expectations after
    // wait-file run only once the block has been delivered.
    auto run = Start("handed", "touch " + Marker("ready-1") + "\nwait-file " + Marker("sent-1") +
                                   "\n"
                                   "expect command-line ~~OVLINK06aminji;7;홍길동\n"
                                   "expect start-screen ~~OVLINK06aminji;7;홍길동\n"
                                   "expect screen CLoginScreen\n"
                                   "expect history 3\n"
                                   "touch " +
                                   Marker("ready-2") + "\nwait-file " + Marker("sent-2") +
                                   "\n"
                                   "expect command-line HY|V|12|a;보낸이|12345678\n"
                                   "expect start-screen HY|V|12|a;보낸이|12345678\n"
                                   // The member is asked about the notification.
                                   "expect overlay yes\n"
                                   "screenshot " +
                                   screenshot + "\ndone\n");
    ASSERT_TRUE(WaitForFile(Marker("ready-1"), 60s)) << run->ReadOutput();
    SendDeepLink(u"~~OVLINK06aminji;7;홍길동");
    TouchFile(Marker("sent-1"));
    ASSERT_TRUE(WaitForFile(Marker("ready-2"), 60s)) << run->ReadOutput();
    // The sixteen characters 0123456789ABCDEF stand before the line itself: the script expects a
    // command line that begins at HY.
    SendNotification(u"0123456789ABCDEFHY|V|12|a;보낸이|12345678");
    TouchFile(Marker("sent-2"));
    const auto exitCode = run->Wait(60s);
    ASSERT_TRUE(exitCode.has_value()) << run->ReadOutput();
    EXPECT_EQ(*exitCode, 0) << run->ReadOutput();
    CPicture picture;
    // Shows only that the screenshot was written and decodes; no pixel is compared.
    EXPECT_TRUE(ReadPng(screenshot, picture));
}

TEST_F(WholeProgramHandOver, WhileBusyANotificationLineWaitsAndADeepLinkOpensAtOnce)
{
    // While busy, the notification line already shows as the command line, yet the history stays
    // at 1 and the start screen has no line. "expect busy 1" comes after the deep link's checks to
    // show that it opened before the busy state ended.
    auto run = Start("busy", "busy start\n"
                             "touch " +
                                 Marker("ready-1") + "\nwait-file " + Marker("sent-1") +
                                 "\n"
                                 "expect command-line BL|B|1;2;3;4|b;이름|87654321\n"
                                 "expect history 1\n"
                                 "expect start-screen\n"
                                 "touch " +
                                 Marker("ready-2") + "\nwait-file " + Marker("sent-2") +
                                 "\n"
                                 // The deep link opens now; the line put aside is asked about
                                 // over it once its transition is done.
                                 "expect command-line ~~OVLINK04aminji\n"
                                 "expect start-screen ~~OVLINK04aminji\n"
                                 "expect overlay yes\n"
                                 "expect busy 1\n"
                                 "busy stop\n"
                                 "done\n");
    ASSERT_TRUE(WaitForFile(Marker("ready-1"), 60s)) << run->ReadOutput();
    SendNotification(u"PPPPPPPPPPPPPPPPBL|B|1;2;3;4|b;이름|87654321");
    TouchFile(Marker("sent-1"));
    ASSERT_TRUE(WaitForFile(Marker("ready-2"), 60s)) << run->ReadOutput();
    SendDeepLink(u"~~OVLINK04aminji");
    TouchFile(Marker("sent-2"));
    const auto exitCode = run->Wait(60s);
    ASSERT_TRUE(exitCode.has_value()) << run->ReadOutput();
    EXPECT_EQ(*exitCode, 0) << run->ReadOutput();
}

TEST_F(WholeProgram, OpensItsDesktopWindowOnAVirtualDisplay)
{
    if (!CVirtualDisplay::IsInstalled()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    // Declared before the run, so it is destroyed after it and the X server outlasts the program
    // that draws on it.
    CVirtualDisplay display;
    ASSERT_FALSE(display.GetName().empty()) << "Xvfb did not start";
    const std::string screenshot = Marker("desktop.png");
    // The desktop libraries keep a few blocks to the end of the process; leaks are looked for in
    // the headless runs.
    auto run = Start("desktop", "wait 1500\nscreenshot " + screenshot + "\ndone\n", {}, false,
                     {"DISPLAY=" + display.GetName(), "ASAN_OPTIONS=detect_leaks=0"});
    const auto exitCode = run->Wait(120s);
    ASSERT_TRUE(exitCode.has_value()) << run->ReadOutput();
    EXPECT_EQ(*exitCode, 0) << run->ReadOutput();
    CPicture picture;
    ASSERT_TRUE(ReadPng(screenshot, picture)) << run->ReadOutput();
    EXPECT_EQ(picture.width, 480);
    EXPECT_EQ(picture.height, 800);
    // The same point and colour as in the headless start test, which holds both ways of running to
    // the same picture.
    EXPECT_EQ(picture.GetPixel(240, 700), kLoginBackground);
}

} // namespace
