// The whole program ended while the album list's pictures are never answered: minji logs in, goes
// to her album, and the program ends with every picture download of the list still waiting, by a
// failing script line (which ends the message loop alone) or by the script's close. The process
// ends on its own with the settings saved by the shutdown, and the sanitizer it was built with
// (AddressSanitizer in the dev build, ThreadSanitizer in the tsan build) reports nothing: no
// thread of the program outlives what it uses. Each ending is run a few times, since such a fault
// shows in some runs only.
#include "e2e/JourneyFixture.h"

#include "support/Patience.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using namespace journey;

constexpr char kTapOwnHomeTabOfTheNews[] = "tap-id 11/2\n";
// Every thumbnail of minji's album, held for longer than any run lasts.
constexpr char kHeldThumbnails[] = "kind=late&delay=600000&path=photo/minji/";
constexpr int kRunsOfEachEnding = 3;

struct SEnding
{
    const char* name;
    const char* lines; // the script's last lines
    int exitCode;
};

void PrintTo(const SEnding& ending, std::ostream* out)
{
    *out << ending.name;
}

const SEnding kEndings[] = {
    {"AFailingLine", "touch /no-such-folder/of-this-run/marker\n", 3},
    {"TheClose", "close\nwait 600000\n", 0},
};

class ExitWhilePicturesHangThreads : public CJourneyFixture,
                                     public testing::WithParamInterface<std::tuple<SEnding, int>>
{};

TEST_P(ExitWhilePicturesHangThreads, TheProgramEndsCleanlyWithItsDownloadsWaiting)
{
    const SEnding& ending = std::get<0>(GetParam());
    const std::string atHome = m_folder.Path("at-home");
    const std::string held = m_folder.Path("held");
    const std::string inAlbum = m_folder.Path("in-album");
    const std::string waiting = m_folder.Path("waiting");
    const std::string scriptPath = m_folder.Path("exit.script");
    std::ofstream(scriptPath, std::ios::binary)
        << LogIn("minji@orivo.test", "minji1234") << kTapOwnHomeTabOfTheNews
        << "expect screen CHomeScreen\nsettle\n"
        << kPicturesLoaded << "touch " << atHome << "\nwait-file " << held << "\n"
        << "tap-text 사진첩 (1/20)\nexpect screen CAlbumListScreen\n"
        << "touch " << inAlbum << "\nwait-file " << waiting << "\n"
        << ending.lines;
    CProgramRun run({ORIVO_PROGRAM, "--device-root", m_root, "--headless", "--script", scriptPath},
                    m_folder.Path("exit.out"));
    ASSERT_TRUE(run.IsStarted());
    ASSERT_TRUE(WaitForFile(atHome, std::chrono::seconds(120))) << run.ReadOutput();
    devservice::Fault fault;
    std::string error;
    ASSERT_TRUE(devservice::CFaultPlan::ReadFault(kHeldThumbnails, fault, error)) << error;
    m_server->GetFaults().Add(fault);
    std::ofstream(held, std::ios::binary).flush();
    ASSERT_TRUE(WaitForFile(inAlbum, std::chrono::seconds(120))) << run.ReadOutput();
    ASSERT_TRUE(WaitUntil([this] { return m_server->GetHeldAnswerCount() > 0; })) << run.ReadOutput();
    std::ofstream(waiting, std::ios::binary).flush();

    const auto exitCode = run.Wait(std::chrono::duration_cast<std::chrono::seconds>(kPatience));
    const std::string output = run.ReadOutput();
    ASSERT_TRUE(exitCode.has_value()) << "the program did not end\n" << output;
    EXPECT_EQ(*exitCode, ending.exitCode) << output;
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
    EXPECT_EQ(ReadSetting(u"RunMobileOrivo"), CString(u"False"));
}

INSTANTIATE_TEST_SUITE_P(Runs, ExitWhilePicturesHangThreads,
                         testing::Combine(testing::ValuesIn(kEndings), testing::Range(0, kRunsOfEachEnding)),
                         [](const testing::TestParamInfo<std::tuple<SEnding, int>>& row) {
                             return std::string(std::get<0>(row.param).name) + "_" +
                                    std::to_string(std::get<1>(row.param));
                         });

} // namespace
