// The whole program run from a fresh device against the local service, for the journeys of
// tests/e2e: a device root of its own with the image resource file and a host map that leads to a
// tools/devservice started in the test's process, scripts run to their end, and what the program
// left behind (settings, the service's calls) read afterwards.
#pragma once

#include "e2e/JsonValue.h"
#include "e2e/ProgramRun.h"

#include "shell/SettingsStore.h"

#include "platform/DeviceContacts.h"
#include "platform/DeviceRoot.h"
#include "platform/Utf8.h"

#include "support/LocalServiceHosts.h"
#include "support/TestPaths.h"

#include "ServiceServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace journey {

inline constexpr char kProgramFolder[] = "/My Storage/Program Files/Quenta";

// The login form. Its two fields show the same hint, and its automatic-login box and its login
// button are pictures without a text: each is tapped by its id (CLoginScreen's kIdFieldId,
// kPasswordFieldId, kAutoLoginBoxId and kLoginButtonId).
inline constexpr char kTapIdField[] = "tap-id 7\n";
inline constexpr char kTapPasswordField[] = "tap-id 8\n";
inline constexpr char kTapAutoLogin[] = "tap-id 9\n";
inline constexpr char kTapLogin[] = "tap-id 3\n";
// The data-charge notice's OK, and its box "이 창을 다시 보지않음" (a picture beside the text).
inline constexpr char kTapNoticeOk[] = "tap-text 확인\n";
inline constexpr char kTickNoticeBox[] = "tap-id 3\n";
// The title bar's back button (a picture): the bar is control 1 of its screen, the button its 2.
inline constexpr char kTapBack[] = "tap-id 1/2\n";
// A page's pictures downloaded (settle waits for the downloads, also those still looking their
// picture up, which show no busy state yet) and handed over (their timers run on the device's
// clock): the pen is let through again.
inline constexpr char kPicturesLoaded[] = "settle\nadvance 500\nexpect busy 0\n";
// The form filled with the id and password and sent, the data-charge notice's box ticked (it never
// comes back) and confirmed: the member lands on the news, loaded and at rest.
inline std::string LogIn(const std::string& id, const std::string& password)
{
    return std::string("expect screen CLoginScreen\n") + kTapIdField + "type " + id + "\n" +
           kTapPasswordField + "type " + password + "\n" + kTapLogin + "expect screen CDataChargePopup\n" +
           kTickNoticeBox + kTapNoticeOk + "expect screen CNotificationScreen\nsettle\n";
}

// What the settings file under the device root holds now, read as the program reads it.
inline CString ReadDeviceSetting(const std::string& root, const WCHAR* key)
{
    platform::SetDeviceRoot(root);
    CSettingsStore::DeleteInstance();
    const CString value = CSettingsStore::GetInstance()->GetValue(key);
    CSettingsStore::DeleteInstance();
    return value;
}

// What the program wrote on the device's debug output under the root.
inline std::string ReadDebugOutput(const std::string& root)
{
    std::ifstream file(root + "/.device/debug-output.log", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A result no screen took is written on the device's debug output
// (screens/common/ScreenResults.h): a run fails on it.
inline void ExpectEveryResultTaken(const std::string& root)
{
    const std::string output = ReadDebugOutput(root);
    EXPECT_EQ(output.find("result not taken:"), std::string::npos) << output;
}

} // namespace journey

class CJourneyFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        m_root = m_folder.Path("device");
        std::filesystem::create_directories(m_root + journey::kProgramFolder);
        std::filesystem::copy_file(ORIVO_RESOURCE_FILE, m_root + journey::kProgramFolder + "/MobileOrivoIr");
        devservice::ServiceOptions options;
        options.port = 0;
        options.dataFolder = m_folder.Path("service");
        options.today = "2024-03-15";
        options.log = false;
        std::filesystem::create_directories(options.dataFolder);
        m_server = std::make_unique<devservice::CServiceServer>(options);
        std::string error;
        ASSERT_TRUE(m_server->Start(error)) << error;
        // The device's own folder below the root holds its configuration (platform/DeviceConfig.h).
        std::filesystem::create_directories(m_root + "/.device");
        std::ofstream(m_root + "/.device/device.conf") << DescribeLocalServiceHostMap(m_server->GetPort());
        std::filesystem::create_directories(ShotFolder());
    }

    // Every run of the test, in Run or not, wrote its results' fates on the same debug output.
    void TearDown() override
    {
        ExpectEveryResultTaken();
        m_server->Stop();
        platform::SetDeviceRoot(std::string());
    }

    static std::string ShotFolder() { return std::string(kOrivoScreenshotDir) + "/e2e"; }
    static std::string Shot(const std::string& name)
    {
        return "screenshot " + ShotFolder() + "/" + name + ".png\n";
    }

    // Runs the program with the script (and the phone's command line, when given) to its end; its
    // exit code must be 0.
    void Run(const std::string& name, const std::string& script,
             const std::string& commandLine = std::string())
    {
        const std::string scriptPath = m_folder.Path(name + ".script");
        std::ofstream(scriptPath, std::ios::binary) << script;
        std::vector<std::string> arguments{ORIVO_PROGRAM, "--device-root", m_root,
                                           "--headless",  "--script",      scriptPath};
        if (!commandLine.empty()) {
            arguments.push_back(commandLine);
        }
        CProgramRun run(arguments, m_folder.Path(name + ".out"));
        ASSERT_TRUE(run.IsStarted());
        const auto exitCode = run.Wait(std::chrono::seconds(180));
        ASSERT_TRUE(exitCode.has_value()) << run.ReadOutput();
        EXPECT_EQ(*exitCode, 0) << run.ReadOutput();
    }

    void ExpectEveryResultTaken() const { journey::ExpectEveryResultTaken(m_root); }

    CString ReadSetting(const WCHAR* key) { return journey::ReadDeviceSetting(m_root, key); }

    // The phone's contacts store holds one contact, written with the texts in property order; its
    // last property is the SIM flag, 0 (the phone's own store).
    void ExpectOneContactWritten(const std::vector<std::string>& texts)
    {
        platform::SetDeviceRoot(m_root);
        const std::vector<platform::CContactWrite> writes = platform::GetContactWrites();
        ASSERT_EQ(writes.size(), 1u);
        std::vector<std::string> written;
        for (const platform::CContactProperty& property : writes[0].properties) {
            written.push_back(platform::utf8::FromWideLossy(property.text));
        }
        EXPECT_EQ(written, texts);
        EXPECT_EQ(writes[0].properties.back().number, 0u);
        EXPECT_EQ(platform::GetContactIds(), (std::vector<CEOID>{writes[0].oid}));
    }

    // The service's calls with their queries and statuses, without the logins and the pictures.
    std::vector<std::string> ServiceCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& call : m_server->GetReceivedCalls()) {
            if (call.path.find(".jpg") == std::string::npos &&
                call.path.find("login.svc") == std::string::npos) {
                calls.push_back(call.method + " " + call.target + " " + std::to_string(call.status));
            }
        }
        return calls;
    }

    std::vector<std::string> Calls() const
    {
        std::vector<std::string> calls;
        for (const auto& call : m_server->GetReceivedCalls()) {
            calls.push_back(call.method + " " + call.path + " " + std::to_string(call.status));
        }
        return calls;
    }

    // A dump the script wrote, read.
    static CJsonValue ReadDump(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        CJsonValue dump;
        std::string error;
        EXPECT_TRUE(ReadJson(text.str(), dump, error)) << error;
        return dump;
    }
    // Every control of a dump the script wrote: "class text WIDTHxHEIGHT".
    static std::vector<std::string> ReadDumpControls(const std::string& path)
    {
        const CJsonValue dump = ReadDump(path);
        std::vector<std::string> controls;
        for (const CJsonValue& control : dump["controls"].items) {
            const CJsonValue& rect = control["rect"];
            const bool sized = rect.items.size() == 4;
            controls.push_back(control["class"].text + " " + control["text"].text + " " +
                               std::to_string(sized ? rect.items[2].AsInt() - rect.items[0].AsInt() : 0) +
                               "x" +
                               std::to_string(sized ? rect.items[3].AsInt() - rect.items[1].AsInt() : 0));
        }
        return controls;
    }
    // Whether one of the controls holds the part.
    static bool AnyHolds(const std::vector<std::string>& controls, const std::string& part)
    {
        return std::any_of(controls.begin(), controls.end(), [&part](const std::string& control) {
            return control.find(part) != std::string::npos;
        });
    }

    CTemporaryFolder m_folder;
    std::string m_root;
    std::unique_ptr<devservice::CServiceServer> m_server;
};
