#include "platform/DeviceConfig.h"
#include "platform/HostRoutes.h"
#include "platform/Winsock.h"
#include "support/ScriptedServer.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Connections by name follow the host map of the device configuration, unless a route set in
// the network layer overrides it.
class DeviceHostMap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WSADATA data;
        ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
        platform::ClearHostRoutes();
        m_first.SetAnswer("first");
        m_second.SetAnswer("second");
    }

    void TearDown() override
    {
        platform::ClearHostRoutes();
        platform::ReloadDeviceConfig();
        WSACleanup();
    }

    void WriteDeviceConfig(const std::string& lines)
    {
        m_device.WriteHostFile(".device/device.conf", lines);
        platform::ReloadDeviceConfig();
    }

    static std::string Target(const CScriptedServer& server)
    {
        return "127.0.0.1:" + std::to_string(server.GetPort());
    }

    // Resolves the name, connects on the port and reads the answer; empty when any step fails.
    static std::string Fetch(const char* name, int port)
    {
        const hostent* entry = gethostbyname(name);
        if (entry == nullptr) {
            return "(unresolved)";
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        std::memcpy(&address.sin_addr, entry->h_addr_list[0], sizeof(address.sin_addr));
        address.sin_port = htons(static_cast<u_short>(port));
        const SOCKET socket = ::socket(AF_INET, SOCK_STREAM, 0);
        std::string answer;
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
            send(socket, "\r\n\r\n", 4, 0) == 4) {
            char chunk[64];
            int received = 0;
            while ((received = recv(socket, chunk, sizeof(chunk), 0)) > 0) {
                answer.append(chunk, static_cast<std::size_t>(received));
            }
        } else {
            answer = "(refused)";
        }
        closesocket(socket);
        return answer;
    }

    CTemporaryDeviceRoot m_device;
    CScriptedServer m_first;
    CScriptedServer m_second;
};

TEST_F(DeviceHostMap, NamesLeadWhereTheConfigurationSays)
{
    WriteDeviceConfig("host_map = svc.device.test -> " + Target(m_first) +
                      "\nhost_map = pics.device.test:8080 -> " + Target(m_second) +
                      "\nhost_map = named.device.test -> localhost:80\n");
    struct Case
    {
        const char* name;
        int port;
        std::string answer;
    };
    const Case cases[] = {
        {"svc.device.test", 80, "first"},
        {"SVC.Device.Test", 443, "first"},
        {"pics.device.test", 8080, "second"},
        // A name mapped for one port only reaches nothing on another.
        {"pics.device.test", 80, "(refused)"},
        // A target that is not a numeric address is no route.
        {"named.device.test", 80, "(unresolved)"},
        // The default map is replaced by the file's.
        {"api.orivo.test", 80, "(unresolved)"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(item.answer, Fetch(item.name, item.port)) << item.name << ":" << item.port;
    }
}

TEST_F(DeviceHostMap, RoutesSetInTheNetworkLayerOverrideTheDevice)
{
    WriteDeviceConfig("host_map = svc.device.test -> " + Target(m_first) + "\n");
    EXPECT_EQ("first", Fetch("svc.device.test", 80));
    ASSERT_TRUE(platform::SetHostRoute("svc.device.test", Target(m_second)));
    EXPECT_EQ("second", Fetch("svc.device.test", 80));
    platform::ClearHostRoutes();
    EXPECT_EQ("first", Fetch("svc.device.test", 80));
}

TEST_F(DeviceHostMap, AChangedConfigurationIsTakenWhenReadAgain)
{
    WriteDeviceConfig("host_map = svc.device.test -> " + Target(m_first) + "\n");
    EXPECT_EQ("first", Fetch("svc.device.test", 80));
    m_device.WriteHostFile(".device/device.conf", "host_map = svc.device.test -> " + Target(m_second) + "\n");
    // Read once per device root: the change waits for the next reading.
    EXPECT_EQ("first", Fetch("svc.device.test", 80));
    platform::ReloadDeviceConfig();
    EXPECT_EQ("second", Fetch("svc.device.test", 80));
}

TEST_F(DeviceHostMap, WithoutAFileTheDefaultMapRoutesTheServiceHosts)
{
    platform::ReloadDeviceConfig();
    for (const char* name :
         {"api.orivo.test", "photo-upload.orivo.test", "blog-upload.orivo.test", "pictures.orivo.test"}) {
        const hostent* entry = gethostbyname(name);
        ASSERT_NE(nullptr, entry) << name;
        // Routed names resolve to addresses of their own, in 198.18.0.0/15.
        const auto* bytes = reinterpret_cast<const unsigned char*>(entry->h_addr_list[0]);
        EXPECT_EQ(198, bytes[0]) << name;
        EXPECT_EQ(18, bytes[1] & 0xFE) << name;
    }
    EXPECT_TRUE(m_device.HostFileExists(".device/device.conf"));
    EXPECT_EQ("(unresolved)", Fetch("elsewhere.device.test", 80));
}

} // namespace
