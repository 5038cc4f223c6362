#include "app/WinMain.h"

#include "app/LaunchTarget.h"
#include "app/MainWindowHandler.h"
#include "app/MemoryHungryApps.h"
#include "app/ProgramCommandLine.h"
#include "app/ShellSingletons.h"

#include "screens/ProgramScreens.h"

#include "shell/Application.h"
#include "shell/CacheQueue.h"
#include "shell/ImageResourceStore.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"
#include "shell/ShellHost.h"

#include "platform/CString.h"
#include "platform/DebugOutput.h"
#include "platform/Process.h"
#include "platform/Window.h"

#include <cstdint>

namespace {

constexpr const WCHAR* kProgramName = u"홈뜰";
constexpr const WCHAR* kRunKey = kSettingRunMobileOrivo;
constexpr const WCHAR* kUrlCacheFileName = u"\\HmydCache";
constexpr int kResourcePathSize = 260;

void WriteDebugLine(const WCHAR* format, const WCHAR* text)
{
    CString line;
    line.Format(format, text ? text : u"");
    OutputDebugStringW(line);
}

// A command line of the notification application must hold a whole notification; a deep link
// ("~...") is looked at by the start screen.
bool AcceptCommandLine(LPWSTR commandLine)
{
    if (!commandLine || commandLine[0] == 0) {
        return true;
    }
    GetProgramCommandLine() = commandLine;
    if (commandLine[0] == u'~') {
        return true;
    }
    if (!CheckNotificationLine(CString(commandLine))) {
        WriteDebugLine(u"알리미에러!! = %s\n", commandLine);
        return false;
    }
    return true;
}

bool OpenImageResourceStore()
{
    char path[kResourcePathSize] = {};
    CImageResourceStore* store = CImageResourceStore::GetInstance();
    return store && GetResourceDbPath(path, kResourcePathSize, kResourceMobileOrivo) && store->Open(path);
}

void RecordProgramRunning()
{
    CSettingsStore::GetInstanceAndSetRunning(kRunKey);
}

// Every run starts without a URL cache file.
void ResetUrlCache()
{
    if (CCacheQueue* queue = CCacheQueue::GetInstance()) {
        queue->SetFileName(kUrlCacheFileName);
        queue->Reset();
    }
}

// Deletes the shell's singletons, and so ends their threads, however WinMain returns: the window's
// destruction has deleted them already, but a return before the window leaves those the checks
// made.
class CShellShutdown
{
public:
    CShellShutdown() = default;
    ~CShellShutdown() { DeleteShellSingletons(); }
    CShellShutdown(const CShellShutdown&) = delete;
    CShellShutdown& operator=(const CShellShutdown&) = delete;
};

} // namespace

int WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand)
{
    const CShellShutdown shutdown;
    InstallShellHost();
    InstallScreenFactories();
    if (!CloseMemoryHungryApps()) {
        return 0;
    }
    WriteDebugLine(u"WinMain::lpCmdLine = %s\n\n", commandLine);
    if (!AcceptCommandLine(commandLine)) {
        return 0;
    }
    HWND runningCopy = FindWindowW(kProgramName, kProgramName);
    // The image file is checked first, so that a second copy without it also says so.
    if (!OpenImageResourceStore()) {
        MessageBoxW(nullptr, u"이미지 파일이 없습니다.", kProgramName, MB_OK);
        return 0;
    }
    if (runningCopy) {
        SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(runningCopy) | 1));
        return 0;
    }
    RecordProgramRunning();
    ResetUrlCache();
    CApplication* application = CApplication::GetInstance();
    application->SetMessageHook(&HandleMainWindowMessage);
    return application->Run(instance, previous, commandLine, showCommand, kProgramName, nullptr);
}
