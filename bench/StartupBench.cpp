// Start-up to the first screen against a process that does the least work that screen needs.
//
// Ours: MobileOrivo, headless, on a fresh device root holding only its image resource file, with
// a script that waits until the first screen is up and then closes the window (the close runs the
// program's shutdown, which is timed as well). The peer (bench_startup_peer): the same font
// opened and the first screen's glyphs rendered, the same 13 PNG pictures and 1 JPEG picture
// decoded (their bytes taken out of the resource file into one file before timing), a surface
// of the screen's size filled. An empty program started the same way shows the floor of any
// process. All are timed from the fork to the end of the process. Prints the ratios of medians.
#include "ChildProcess.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace {

// The pictures of the resource file that the first screen decodes: 13 PNG pictures and the JPEG
// picture 801.
constexpr int kFirstScreenPictures[] = {532, 178, 813, 831, 812, 833, 815, 818, 834, 817, 799, 802, 803, 801};
constexpr const char* kFontPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// Writes the first screen's pictures, each a 4-byte length and its bytes, into one file.
bool WritePicturePack(const std::string& path)
{
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(ORIVO_RESOURCE_FILE, &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    bool written = sqlite3_prepare_v2(database, "select IMAGE from RES where _ROWID_=?", -1, &statement,
                                      nullptr) == SQLITE_OK;
    std::ofstream pack(path, std::ios::binary);
    for (int id : kFirstScreenPictures) {
        if (!written) {
            break;
        }
        sqlite3_bind_int(statement, 1, id);
        written = sqlite3_step(statement) == SQLITE_ROW;
        if (written) {
            const auto length = static_cast<std::uint32_t>(sqlite3_column_bytes(statement, 0));
            pack.write(reinterpret_cast<const char*>(&length), sizeof length);
            pack.write(static_cast<const char*>(sqlite3_column_blob(statement, 0)), length);
        }
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return written && static_cast<bool>(pack);
}

// A fresh device root with the resource file and a script, removed afterwards.
class CStartupFolder
{
public:
    CStartupFolder()
    {
        m_path = child_process::MakeTemporaryFolder("orivo-startup");
        const std::string programFolder = m_path + "/device/My Storage/Program Files/Quenta";
        std::filesystem::create_directories(programFolder);
        std::filesystem::copy_file(ORIVO_RESOURCE_FILE, programFolder + "/MobileOrivoIr");
        // A fresh device opens the login form first.
        std::ofstream(Script()) << "expect screen CLoginScreen\nclose\n";
    }
    ~CStartupFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    CStartupFolder(const CStartupFolder&) = delete;
    CStartupFolder& operator=(const CStartupFolder&) = delete;

    std::string DeviceRoot() const { return m_path + "/device"; }
    std::string Script() const { return m_path + "/first-screen.script"; }
    std::string PicturePack() const { return m_path + "/pictures"; }
    // Back to a fresh device: only the program folder with its resource file.
    void ForgetRun() const
    {
        const std::string device = DeviceRoot();
        for (const auto& entry : std::filesystem::directory_iterator(device)) {
            if (entry.path().filename() != "My Storage") {
                std::filesystem::remove_all(entry.path());
            }
        }
        const std::string programFolder = device + "/My Storage/Program Files/Quenta";
        for (const auto& entry : std::filesystem::directory_iterator(programFolder)) {
            if (entry.path().filename() != "MobileOrivoIr") {
                std::filesystem::remove_all(entry.path());
            }
        }
    }

private:
    std::string m_path;
};

// Runs the program to its end; its exit code, or -1 when it could not run.
int RunProcess(const std::vector<std::string>& arguments)
{
    const pid_t process = child_process::Spawn(arguments);
    int status = 0;
    if (process < 0 || waitpid(process, &status, 0) != process || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

void StartupToFirstScreen(benchmark::State& state)
{
    CStartupFolder folder;
    const std::vector<std::string> arguments{ORIVO_PROGRAM,       "--headless", "--device-root",
                                             folder.DeviceRoot(), "--script",   folder.Script()};
    for (auto _ : state) {
        state.PauseTiming();
        folder.ForgetRun();
        state.ResumeTiming();
        if (RunProcess(arguments) != 0) {
            state.SkipWithError("the program did not reach its first screen");
            return;
        }
    }
}

void LeastWorkPeer(benchmark::State& state)
{
    CStartupFolder folder;
    if (!WritePicturePack(folder.PicturePack())) {
        state.SkipWithError("the pictures cannot be read from the resource file");
        return;
    }
    const std::vector<std::string> arguments{ORIVO_STARTUP_PEER, kFontPath, folder.PicturePack()};
    for (auto _ : state) {
        if (RunProcess(arguments) != 0) {
            state.SkipWithError("the peer did not decode the pictures");
            return;
        }
    }
}

void EmptyProcess(benchmark::State& state)
{
    const std::vector<std::string> arguments{ORIVO_EMPTY_PROCESS};
    for (auto _ : state) {
        if (RunProcess(arguments) != 0) {
            state.SkipWithError("the empty process did not run");
            return;
        }
    }
}

BENCHMARK(StartupToFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(LeastWorkPeer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(EmptyProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv, [](const CRatioReporter& reporter) {
        reporter.PrintRatio("start-up to the first screen / the least-work peer", "StartupToFirstScreen",
                            "LeastWorkPeer");
        reporter.PrintRatio("start-up to the first screen / a process that starts and exits",
                            "StartupToFirstScreen", "EmptyProcess");
    });
}
