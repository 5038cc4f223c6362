// The program's device against tools/devservice run as a process of its own: a temporary device
// root holding the image resource file, the service's hosts routed to the process, and a member
// logged in with the key stored as the program stores it. Also the exchange of one call through
// the program's client and the search of a screen's controls, which the benchmarks of screens
// share.
#pragma once

#include "ui/harness/UiTestWindow.h"

#include "service/api/RequestManager.h"
#include "shell/ImageResourceStore.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"
#include "shell/ShellHost.h"
#include "ui/Container.h"
#include "ui/ScreenHost.h"
#include "ui/ScrollView.h"

#include "service/api/ApiRequest.h"
#include "service/api/LoginRequest.h"
#include "service/http/HttpClient.h"

#include "platform/Module.h"
#include "platform/SqliteVfs.h"
#include "platform/TestDriver.h"
#include "platform/Winsock.h"

#include "support/LocalServiceHosts.h"
#include "support/TemporaryDeviceRoot.h"

#include "ServiceProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// One exchange of the call through the program's client, a new connection; false when no answer
// was read.
inline bool ExchangeCall(CApiRequest& request)
{
    CHttpRequest message;
    if (!request.Build(&message)) {
        return false;
    }
    CHttpClient client;
    CHttpResponse response;
    if (!client.OpenSocket()) {
        return false;
    }
    const bool done = client.Execute(message, response, 20000);
    client.CloseSocket();
    return done && request.OnResponse(&response) == 1;
}

// The first control within the control that matches, also inside scroll views' contents.
inline CControl* FindControlWithin(CControl* control, const std::function<bool(CControl*)>& match)
{
    if (control == nullptr) {
        return nullptr;
    }
    if (match(control)) {
        return control;
    }
    if (auto* view = dynamic_cast<CScrollView*>(control); view != nullptr && view->m_content != nullptr) {
        if (CControl* found = FindControlWithin(view->m_content, match)) {
            return found;
        }
    }
    if (auto* container = dynamic_cast<CContainer*>(control)) {
        const CControlPointerList& children = container->GetChildren();
        for (POSITION at = children.GetHeadPosition(); at != nullptr;) {
            if (CControl* found = FindControlWithin(children.GetNext(at), match)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Runs the program until done() holds (true) or a minute of real time has passed (false), its
// clock kept in step with real time, so that its timers and bounded waits (a connection, a
// time-out of the program's threads) last what they would on the phone. With jumps given, the
// clock is the bench's besides: when the UI thread has nothing to do but wait for a timer of at
// most 100 ms (the longest period of the program's hand-overs from its threads), the clock jumps
// on by 100 ms so that the timer runs at once, and the jump is counted; what the run takes is then
// the program's own work and its threads' latency, with none of its timers' waiting. It yields
// between turns instead of sleeping, so that what it measures is the program's own waiting and not
// the waiter's.
template <typename Done>
bool RunProgramOnClock(platform::CTestDriver& driver, Done done, long long* jumps)
{
    using Clock = std::chrono::steady_clock;
    constexpr DWORD kTimerStep = 100;
    const auto giveUp = Clock::now() + std::chrono::minutes(1);
    auto advanced = Clock::now();
    for (;;) {
        const auto now = Clock::now();
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - advanced);
        if (elapsed.count() > 0) {
            driver.AdvanceClock(static_cast<DWORD>(elapsed.count()));
            advanced += elapsed;
        }
        const int dispatched = driver.PumpUntilIdle();
        if (done()) {
            return true;
        }
        if (now >= giveUp) {
            return false;
        }
        if (jumps != nullptr && dispatched == 0 && driver.HasShortTimer(kTimerStep)) {
            driver.AdvanceClock(kTimerStep);
            ++*jumps;
        } else if (jumps == nullptr || dispatched == 0) {
            // On the bench's clock a turn that dispatched goes on at once.
            std::this_thread::yield();
        }
    }
}

template <typename Done>
bool RunProgramUntil(platform::CTestDriver& driver, Done done)
{
    return RunProgramOnClock(driver, done, nullptr);
}

class CServiceDevice
{
public:
    // Changes the service's database (its path given) after the sample data is written and before
    // the service answers.
    using Preparation = std::function<void(const std::string& databasePath)>;

    CServiceDevice(const char16_t* email, const char16_t* password, const char16_t* memberId,
                   const Preparation& prepare = Preparation())
    {
        m_root.MakeHostFolder(kProgramFolder);
        // The database library opens phone paths below the device once it is registered, so the
        // resource file is put there and opened by its phone path.
        std::filesystem::copy_file(ORIVO_RESOURCE_FILE,
                                   m_root.HostPath(std::string(kProgramFolder) + "/MobileOrivoIr"));
        platform::SetModulePath(kProgramModulePath);
        platform::RegisterPhoneSqliteVfs();
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        const std::string folder = m_root.HostPath("devservice");
        std::filesystem::create_directories(folder);
        if (prepare) {
            // The sample data first, then the changes, then the service that answers.
            std::make_unique<CServiceProcess>(folder).reset();
            prepare(folder + "/devservice.db");
        }
        m_service = std::make_unique<CServiceProcess>(folder);
        RouteLocalServiceHosts(m_service->GetPort());
        CLoginRequest login;
        login.SetCredentials(email, password);
        if (ExchangeCall(login) && login.GetStatus() == 200) {
            m_key = login.GetTokens().auth_orivo;
        }
        CSettingsStore* settings = CSettingsStore::GetInstance();
        settings->SetValue(u"AuthorityKeyOrivo", m_key);
        settings->SetValue(u"TidOrivoMe", memberId);
    }

    bool IsLoggedIn() const { return !m_key.IsEmpty(); }
    const CString& GetKey() const { return m_key; }
    int GetPort() const { return m_service->GetPort(); }
    // The resident size of the service's process in megabytes, or -1.
    double GetServiceResidentMegabytes() const { return m_service->GetResidentMegabytes(); }

    // The program's pictures, as the shell opens them at its start.
    static bool OpenImageResources()
    {
        return CImageResourceStore::GetInstance()->Open("\\My Storage\\Program Files\\Quenta\\MobileOrivoIr");
    }

private:
    static constexpr char kProgramFolder[] = "My Storage/Program Files/Quenta";

    CTemporaryDeviceRoot m_root;
    std::unique_ptr<CServiceProcess> m_service;
    CString m_key;
};

// The program's shell on the headless display and the manual clock, with its pictures: the test
// driver, a window and its screen manager. At the end the calls still running are cancelled, the
// screens shut down and the pictures closed.
class CProgramWindow
{
public:
    ~CProgramWindow()
    {
        CRequestManager::GetInstance()->Cancel();
        m_window.Manager().Shutdown();
    }

    bool HasPictures() const { return m_pictures.IsOpen(); }
    platform::CTestDriver& Driver() { return m_driver; }
    CScreenManager& Manager() { return m_window.Manager(); }
    HWND Handle() const { return m_window.Handle(); }

private:
    // The shell's host and its pictures, first in and last out.
    class CShellPictures
    {
    public:
        CShellPictures()
        {
            InstallShellHost();
            m_open = CServiceDevice::OpenImageResources();
        }
        ~CShellPictures() { CImageResourceStore::DeleteInstance(); }
        CShellPictures(const CShellPictures&) = delete;
        CShellPictures& operator=(const CShellPictures&) = delete;
        bool IsOpen() const { return m_open; }

    private:
        bool m_open = false;
    };

    CShellPictures m_pictures;
    platform::CTestDriver m_driver;
    CUiTestWindow m_window;
};

// False, the run stopped with the reason, when the service did not come up or the program's
// pictures cannot be opened.
inline bool IsProgramReady(benchmark::State& state, bool serviceReady, const CProgramWindow& program)
{
    if (!serviceReady) {
        state.SkipWithError("the service did not come up");
    } else if (!program.HasPictures()) {
        state.SkipWithError("the image resource file cannot be opened");
    }
    return serviceReady && program.HasPictures();
}
