/*
 * Checks that the device configuration decides which hosts count as the service's and where
 * connections to them go. The fixture writes a configuration file into a temporary device root and
 * reloads it after clearing earlier routes and overrides. One test then sends a call through a
 * real socket to a local scripted server, and the other asks the host functions directly.
 */
#include "platform/DeviceConfig.h"
#include "platform/HostRoutes.h"
#include "platform/Winsock.h"
#include "service/api/MainIdRequest.h"
#include "service/http/HttpClient.h"
#include "service/http/ServiceHosts.h"
#include "support/Patience.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The service client's hosts and the routes of its connections both come from the device
// configuration: a device whose host map points the service host at a local server talks to it.
class DeviceHosts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WSADATA data;
        // Each successful start has to be matched by a WSACleanup, which TearDown does.
        ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
        // Routes and host settings outlive a single test, so leftovers go before the new file is
        // loaded.
        platform::ClearHostRoutes();
        ResetServiceHostSettings();
        m_device.WriteHostFile(".device/device.conf", "service_host = api.device.test\n"
                                                      "photo_upload_host = photo.device.test\n"
                                                      "picture_host = pics.device.test:8080\n"
                                                      "picture_address = 192.0.2.99\n"
                                                      "host_map = api.device.test -> 127.0.0.1:" +
                                                          std::to_string(m_server.GetPort()) + "\n");
        // Comes after the file is written, so that the loaded configuration is the one above.
        platform::ReloadDeviceConfig();
        // The zero length lets the client see the end of the answer without waiting for the
        // connection to close.
        m_server.SetAnswer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    }

    void TearDown() override
    {
        ResetServiceHostSettings();
        platform::ReloadDeviceConfig();
        WSACleanup();
    }

    CTemporaryDeviceRoot m_device;
    // Constructed before SetUp runs, so its port is already there to be written into the host map.
    CScriptedServer m_server;
};

TEST_F(DeviceHosts, ACallForTheServiceHostReachesWhereTheDeviceMapsIt)
{
    CMainIdRequest call;
    call.SetAuthToken(u"KEY-3");
    CHttpRequest message;
    ASSERT_TRUE(call.Build(&message));
    // The message keeps the configured name; just the connection is led to 127.0.0.1.
    EXPECT_EQ(CString(u"api.device.test"), message.GetHost());

    CHttpClient client;
    CHttpResponse response;
    ASSERT_TRUE(client.OpenSocket());
    ASSERT_TRUE(client.Execute(message, response, kPatienceMilliseconds));
    client.CloseSocket();
    // Waits for the exchange to finish before the recorded request is read.
    ASSERT_TRUE(m_server.WaitForFinished(1));
    // Compared as one text, so the order and spelling of the headers count too.
    EXPECT_EQ("GET /vidiziv.azi/mainid HTTP/1.1\r\n"
              "Host: api.device.test\r\n"
              "Content-Type: TEXT/XML\r\n"
              "AUTH-ORIVO: KEY-3\r\n"
              "User-Agent: windowsmobile||homyard||480x800\r\n"
              "\r\n",
              m_server.GetRequest(0));
    EXPECT_EQ(1, call.OnResponse(&response));
    EXPECT_EQ(200, call.GetStatus());
}

TEST_F(DeviceHosts, TheServiceHostsAreTheDevicesUnlessSetForATest)
{
    EXPECT_EQ(CString(u"api.device.test"), GetServiceHost());
    EXPECT_TRUE(IsServiceHost(u"photo.device.test"));
    // Host names match without regard to case, and the port 8080 in the file is not part of the
    // name.
    EXPECT_TRUE(IsServiceHost(u"PICS.device.test"));
    EXPECT_TRUE(IsServiceHost(u"192.0.2.99"));
    // Names the file leaves out keep their defaults; replaced ones are no longer the service's.
    EXPECT_TRUE(IsServiceHost(u"blog-upload.orivo.test"));
    EXPECT_FALSE(IsServiceHost(u"api.orivo.test"));
    EXPECT_FALSE(IsServiceHost(u"192.0.2.80"));

    ServiceHostSettings hosts;
    // Sets just one field, yet the device's photo host stops counting below: settings given here
    // replace the configured ones as a whole instead of being merged with them.
    hosts.serviceHost = u"svc.example.test";
    SetServiceHostSettings(hosts);
    EXPECT_EQ(CString(u"svc.example.test"), GetServiceHost());
    EXPECT_FALSE(IsServiceHost(u"photo.device.test"));
    ResetServiceHostSettings();
    EXPECT_EQ(CString(u"api.device.test"), GetServiceHost());
}

} // namespace
