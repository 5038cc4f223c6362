// The loopback fixture of the call tables: every host a call may name is routed to one
// scripted server, which answers 200 with an empty body and keeps the exact request bytes.
// The tables of the calls are spread over their families' test files; together they name every
// call id the program uses (CallWireTest checks the union).
#pragma once

#include "platform/HostRoutes.h"
#include "platform/Winsock.h"
#include "service/api/ApiRequest.h"
#include "service/http/HttpClient.h"
#include "service/http/ServiceHosts.h"
#include "support/Patience.h"
#include "support/ScriptedServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace callwire {

inline const std::string kAgent = "User-Agent: windowsmobile||homyard||480x800\r\n";
inline const std::string kType = "Content-Type: TEXT/XML\r\n";
inline const std::string kAuth = "AUTH-ORIVO: KEY-9\r\n";
inline const std::string kCharset = "CHARSET: UTF-8\r\n";
inline const char* const kServiceHost = "svc.example.test";
inline const char* const kPhotoUploadHost = "photo.example.test";
inline const char* const kBlogUploadHost = "blog.example.test";
// The picture host as the picture URLs write it, and the address it is reached at.
inline const char* const kPictureHost = "pics.example.test:8080";
inline const char* const kPictureAddress = "10.1.2.3";
// A host that is not the service's.
inline const char* const kForeignHost = "cdn.other.test";

// The request line and the Host header.
inline std::string Line(const std::string& method, const std::string& path,
                        const std::string& host = kServiceHost)
{
    return method + " /" + path + " HTTP/1.1\r\nHost: " + host + "\r\n";
}

inline std::string Length(const std::string& body)
{
    return "Content-Length: " + std::to_string(body.size()) + "\r\n";
}

// The head of each header order after the request line, up to the end of the head.
inline std::string OrderA()
{
    return kType + kAuth + kAgent + "\r\n";
}
inline std::string OrderB()
{
    return kCharset + kType + kAuth + kAgent + "\r\n";
}
inline std::string OrderD(const std::string& body)
{
    return kCharset + kType + Length(body) + kAuth + kAgent + "\r\n";
}
inline std::string OrderF()
{
    return kType + kAgent + kAuth + "\r\n";
}
inline std::string OrderG()
{
    return kCharset + kType + kAgent + kAuth + "\r\n";
}
inline std::string OrderH(const std::string& body)
{
    return kCharset + Length(body) + kType + kAgent + kAuth + "\r\n";
}

inline std::string CData(const std::string& text)
{
    return "<![CDATA[" + text + "]]>";
}

struct WireRow
{
    const char* name;
    std::function<std::unique_ptr<CApiRequest>()> make;
    int id;
    std::string wire;
};

// A request of type T with the key "KEY-9", filled by the given function.
template <typename T>
std::function<std::unique_ptr<CApiRequest>()> Make(std::function<void(T&)> fill)
{
    return [fill] {
        auto request = std::make_unique<T>();
        request->SetAuthToken(u"KEY-9");
        fill(*request);
        return std::unique_ptr<CApiRequest>(std::move(request));
    };
}

// The tables: the home page, member, update and transfer calls; the uploads (their files must
// exist when a row is sent); the blog calls.
std::vector<WireRow> GetServiceWireRows();
std::vector<WireRow> GetUploadWireRows();
std::vector<WireRow> GetBlogWireRows();

class CallWire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WSADATA data;
        ASSERT_EQ(0, WSAStartup(MAKEWORD(2, 2), &data));
        const std::string target = "127.0.0.1:" + std::to_string(m_server.GetPort());
        for (const char* host : {kServiceHost, kPhotoUploadHost, kBlogUploadHost, kForeignHost}) {
            ASSERT_TRUE(platform::SetHostRoute(host, target));
        }
        ASSERT_TRUE(platform::SetHostRoute(std::string(kPictureAddress) + ":8080", target));
        ServiceHostSettings hosts;
        hosts.serviceHost = CString(kServiceHost);
        hosts.photoUploadHost = CString(kPhotoUploadHost);
        hosts.blogUploadHost = CString(kBlogUploadHost);
        hosts.pictureHost = CString(kPictureHost);
        hosts.pictureAddress = CString(kPictureAddress);
        SetServiceHostSettings(hosts);
        m_server.SetAnswer("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    }

    void TearDown() override
    {
        platform::ClearHostRoutes();
        ResetServiceHostSettings();
        WSACleanup();
    }

    // Builds, sends and answers every row; each must go out exactly as the row says, with its id.
    void CheckRows(const std::vector<WireRow>& rows)
    {
        for (const WireRow& row : rows) {
            std::unique_ptr<CApiRequest> request = row.make();
            CHttpRequest message;
            ASSERT_TRUE(request->Build(&message)) << row.name;
            EXPECT_EQ(row.id, request->GetRequestId()) << row.name;

            CHttpClient client;
            CHttpResponse response;
            ASSERT_TRUE(client.OpenSocket());
            EXPECT_TRUE(client.Execute(message, response, kPatienceMilliseconds)) << row.name;
            client.CloseSocket();
            ASSERT_TRUE(m_server.WaitForFinished(++m_exchanges)) << row.name;
            EXPECT_EQ(row.wire, m_server.GetRequest(m_exchanges - 1)) << row.name;
            EXPECT_EQ(1, request->OnResponse(&response)) << row.name;
            EXPECT_EQ(200, request->GetStatus()) << row.name;
        }
    }

    CScriptedServer m_server;
    int m_exchanges = 0;
};

} // namespace callwire
