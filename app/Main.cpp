// The desktop process of the program: reads its options, sets up the device (its root, SQLite by
// phone path, the display), optionally starts a script runner, and calls the program's entry
// with the phone's command line.
#include "app/LaunchTarget.h"
#include "app/ProgramOptions.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "app/WinMain.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/HomeOpenings.h"

#include "shell/ProgramFolder.h"

#include "platform/DebugOutput.h"
#include "platform/DeviceRoot.h"
#include "platform/Module.h"
#include "platform/SdlDisplay.h"
#include "platform/SqliteVfs.h"
#include "platform/TestDriver.h"
#include "platform/Window.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

constexpr int kUsageExitCode = 2;

// The first launch of the run is the album launch; a command line handed over later starts as
// any other does.
CPage* OpenAlbumLaunchOnce(int /*autoLogin*/, const CString& /*commandLine*/)
{
    SetLaunchScreenFactory(nullptr);
    return NewScreen(SAlbumLaunchOpening{});
}
// The title of the desktop window that shows the device.
constexpr const char* kWindowTitle = "홈뜰";

bool ReadScript(const std::string& path, std::vector<CScriptLine>& lines)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "MobileOrivo: cannot read the script %s\n", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    if (!ParseScript(text.str(), lines, error)) {
        std::fprintf(stderr, "MobileOrivo: %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    CProgramOptions options;
    std::string error;
    if (!ParseProgramOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "MobileOrivo: %s\n%s", error.c_str(), kProgramUsage);
        return kUsageExitCode;
    }
    std::vector<CScriptLine> script;
    if (!options.scriptPath.empty() && !ReadScript(options.scriptPath, script)) {
        return kUsageExitCode;
    }
    if (!options.deviceRoot.empty()) {
        platform::SetDeviceRoot(options.deviceRoot);
    }
    platform::SetDebugOutputToStandardError(options.debugToStandardError);
    platform::SetModulePath(kProgramModulePath);
    if (!platform::RegisterPhoneSqliteVfs()) {
        std::fprintf(stderr, "MobileOrivo: the phone's files cannot be reached through SQLite\n");
        return 1;
    }

    // A script drives the device: the clock is then the manual clock that its lines advance.
    std::unique_ptr<platform::CTestDriver> driver;
    std::unique_ptr<CScriptRunner> runner;
    if (!options.scriptPath.empty()) {
        driver = std::make_unique<platform::CTestDriver>();
        runner = std::make_unique<CScriptRunner>(std::move(script), *driver, !options.headless);
    }
    const bool sdlDisplay = !options.headless;
    if (sdlDisplay && !platform::StartSdlDisplay(kWindowTitle)) {
        return 1;
    }
    if (runner && !runner->Start()) {
        std::fprintf(stderr, "MobileOrivo: the script runner could not start\n");
        return 1;
    }

    if (options.albumLaunch) {
        SetLaunchScreenFactory(&OpenAlbumLaunchOnce);
    }
    std::u16string commandLine = options.commandLine;
    const int exitCode = WinMain(nullptr, nullptr, commandLine.data(), SW_SHOW);

    int processExitCode = exitCode;
    if (runner) {
        runner->OnProgramEnded();
        processExitCode = runner->GetExitCode(exitCode);
        runner.reset();
    }
    if (sdlDisplay) {
        platform::StopSdlDisplay();
    }
    return processExitCode;
}
