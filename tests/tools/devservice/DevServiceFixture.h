// A fixture that runs the local stand-in of the service on a free loopback port, over a data
// folder of its own with the sample data of a fixed day, and points the program's hosts at it.
// Requests go out through the program's own request classes and HTTP client.
#pragma once

#include "RawHttp.h"
#include "ServiceServer.h"

#include "platform/HostRoutes.h"
#include "platform/Winsock.h"
#include "service/api/ApiRequest.h"
#include "service/api/LoginRequest.h"
#include "service/http/HttpClient.h"
#include "service/http/ServiceHosts.h"
#include "support/LocalServiceHosts.h"
#include "support/Patience.h"
#include "support/Printers.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The day the fixture's sample data and clock stand at.
inline constexpr char kFixtureDay[] = "2024-03-15";

// A number as the text a request takes.
inline CString Number(int value)
{
    CString text;
    text.Format(u"%d", value);
    return text;
}

class CDevServiceFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WSADATA data;
        ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
        const char* temporary = std::getenv("TMPDIR");
        std::string pattern = std::string(temporary != nullptr && *temporary != 0 ? temporary : "/tmp") +
                              "/devservice-test-XXXXXX";
        ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
        m_dataFolder = pattern;
        ASSERT_TRUE(StartServer());
    }

    void TearDown() override
    {
        StopServer();
        platform::ClearHostRoutes();
        ResetServiceHostSettings();
        WSACleanup();
        std::error_code error;
        std::filesystem::remove_all(m_dataFolder, error);
    }

    // Starts a server over the fixture's data folder and routes the program's hosts to it; with
    // `log`, the server writes its line per request on the standard error.
    bool StartServer(bool reset = false, bool log = false)
    {
        devservice::ServiceOptions options = GetOptions();
        options.reset = reset;
        options.log = log;
        m_server = std::make_unique<devservice::CServiceServer>(options);
        std::string error;
        if (!m_server->Start(error)) {
            ADD_FAILURE() << error;
            return false;
        }
        return RouteLocalServiceHosts(m_server->GetPort());
    }

    // The options of a quiet server on a free port over the fixture's data folder and day.
    devservice::ServiceOptions GetOptions() const
    {
        devservice::ServiceOptions options;
        options.port = 0;
        options.dataFolder = m_dataFolder;
        options.today = kFixtureDay;
        options.log = false;
        return options;
    }

    void StopServer()
    {
        if (m_server) {
            m_server->Stop();
            m_server.reset();
        }
    }

    // One exchange through the program's client; false when no answer was read.
    static bool Send(CApiRequest& request, int milliseconds = kPatienceMilliseconds)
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
        const bool done = client.Execute(message, response, milliseconds);
        client.CloseSocket();
        if (!done) {
            return false;
        }
        return request.OnResponse(&response) == 1;
    }

    // The status of one exchange through the program's client; 0 when no answer was read.
    static int StatusOf(CApiRequest& request) { return Send(request) ? request.GetStatus() : 0; }

    // The key of a member's login; empty when the login fails.
    static CString Login(const WCHAR* id, const WCHAR* password)
    {
        CLoginRequest login;
        login.SetCredentials(id, password);
        if (!Send(login) || login.GetStatus() != 200) {
            return CString();
        }
        return login.GetTokens().auth_orivo;
    }

    // A request of the admin path as a test on this machine sends it; the answer's status and
    // text.
    int Admin(const char16_t* method, const char16_t* path, const char16_t* form, std::string& text) const
    {
        const std::string body = form != nullptr ? ToUtf8(form) : std::string();
        CRawConnection connection(m_server->GetPort());
        const std::string answer =
            connection.Exchange(ToUtf8(method) + " /" + ToUtf8(path) +
                                    " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(m_server->GetPort()) +
                                    "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
                                static_cast<int>(kPatience.count() / 1000));
        text = GetRawBody(answer);
        return GetRawStatus(answer);
    }

    // The digits and code of the member's captcha, as the admin path tells them.
    bool GetCaptcha(const char16_t* member, std::string& code, std::string& digits) const
    {
        std::string text;
        if (Admin(u"GET", (std::u16string(u"__admin/captcha?member=") + member).c_str(), nullptr, text) !=
            200) {
            return false;
        }
        const std::size_t space = text.find(' ');
        code = text.substr(0, space);
        digits = text.substr(space + 1, text.find('\n') - space - 1);
        return !code.empty() && !digits.empty();
    }

    CTemporaryDeviceRoot m_device;
    std::string m_dataFolder;
    std::unique_ptr<devservice::CServiceServer> m_server;
};

// The fixture with two sample members logged in.
class CTwoMembersFixture : public CDevServiceFixture
{
protected:
    void SetUp() override
    {
        CDevServiceFixture::SetUp();
        m_minji = Login(u"minji@orivo.test", u"minji1234");
        m_junho = Login(u"junho@orivo.test", u"junho1234");
        ASSERT_FALSE(m_minji.IsEmpty() || m_junho.IsEmpty());
    }

    CString m_minji;
    CString m_junho;
};
