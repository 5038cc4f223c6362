// The stand-in's state and its edges: what is written survives a restart, a reset brings the
// sample data back, every answer tells its length, each host answers its own paths, and the
// device's host map leads to where the stand-in listens.
#include "DevServiceFixture.h"
#include "PictureMaker.h"
#include "ServiceOptions.h"

#include "platform/DeviceConfig.h"
#include "platform/WideString.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/GuestbookWriteRequest.h"
#include "service/api/HomeMainRequest.h"
#include "service/api/MemberMainIdRequest.h"
#include "service/api/PhotoUploadRequest.h"
#include "support/Printers.h"

namespace {

class StateThreads : public CDevServiceFixture
{
protected:
    // The base set-up runs first, since the login needs a server that answers. An empty key ends
    // the set-up as a fatal failure, so the test body does not run with calls that would merely
    // come back as 401.
    void SetUp() override
    {
        CDevServiceFixture::SetUp();
        m_key = Login(u"minji@orivo.test", u"minji1234");
        ASSERT_FALSE(m_key.IsEmpty());
    }

    // The check sits in a void helper because a gtest ASSERT returns from the function it stands
    // in. A refused write therefore marks the test failed but leaves only this helper, and the
    // caller goes on.
    void WriteEntry(const WCHAR* text)
    {
        CGuestbookWriteRequest write;
        write.SetAuthToken(m_key.GetString());
        write.SetOwnerId(u"minji");
        write.SetYear(u"2024");
        write.SetText(text);
        ASSERT_EQ(200, StatusOf(write));
    }

    // The newest entry's text of minji's guestbook of 2024, or the status when it is not 200.
    CString NewestEntry()
    {
        // Failures come back as text, so one comparison serves both outcomes: a test expects
        // either an entry's words or, say, "status 401" for a key the server no longer knows.
        CGuestbookListRequest list;
        list.SetAuthToken(m_key.GetString());
        list.SetOwnerId(u"minji");
        list.SetYear(u"2024");
        if (!Send(list)) {
            return CString(u"no answer");
        }
        // The size check also guards entries[0]. A 204 gives "status 204", and a 200 with an empty
        // list gives "status 200" instead of reading past the end.
        if (list.GetStatus() != 200 || list.GetList().entries.GetSize() == 0) {
            CString status;
            status.Format(u"status %d", list.GetStatus());
            return status;
        }
        return list.GetList().entries[0].content;
    }

    // A request by hand to a host (on the port the program uses for it); the answer.
    bool Ask(const WCHAR* host, const WCHAR* path, const CString& key, CHttpResponse& response) const
    {
        const std::u16string name = host;
        // The picture host is known both by name and by its numeric address, and both use port
        // 8080. The loopback address goes straight to the server's actual port, the remaining
        // hosts to 80.
        const bool picture = name == u"192.0.2.80" || name == u"pictures.orivo.test";
        CHttpRequest message;
        message.SetHost(host);
        message.SetPort(name == u"127.0.0.1" ? m_server->GetPort() : picture ? 8080 : 80);
        message.SetPath(path);
        message.SetAuthHeader(key.GetString());
        CHttpClient client;
        if (!client.OpenSocket()) {
            return false;
        }
        // The answer lands in the caller's object, so its status, headers and body can still be
        // read after the socket is closed. The close follows a failed call as well.
        const bool done = client.Execute(message, response, kPatienceMilliseconds);
        client.CloseSocket();
        return done;
    }

    // Key of the member logged in by SetUp. It holds across a plain restart but not across a start
    // that wipes the state, after which a test must store a new one here.
    CString m_key;
};

// Three steps in order: a plain restart keeps text and key, a start with true drops both, and the
// admin reset drops a text while the server keeps running.
TEST_F(StateThreads, WritesAndKeysSurviveARestartAndAResetBringsTheSampleDataBack)
{
    WriteEntry(u"다시 켜도 남아 있을 글");
    StopServer();
    // No new login follows, on purpose: the next read sends the old key, so it succeeds only if
    // the key was kept along with the entry.
    ASSERT_TRUE(StartServer());
    EXPECT_EQ(CString(u"다시 켜도 남아 있을 글"), NewestEntry());

    StopServer();
    ASSERT_TRUE(StartServer(true));
    // The keys went with the old state.
    EXPECT_EQ(CString(u"status 401"), NewestEntry());
    // With a fresh key the newest entry is the sample one again, which shows that the text written
    // before the restart is gone too.
    m_key = Login(u"minji@orivo.test", u"minji1234");
    EXPECT_EQ(CString(u"비 오는 날이라 그런지 네 생각이 나서 들렀어."), NewestEntry());

    // Gives the reset something to remove; without this write the sample entry would be the newest
    // anyway and the last check would prove nothing.
    WriteEntry(u"곧 지워질 글");
    std::string text;
    ASSERT_EQ(200, Admin(u"POST", u"__admin/reset", nullptr, text));
    m_key = Login(u"minji@orivo.test", u"minji1234");
    EXPECT_EQ(CString(u"비 오는 날이라 그런지 네 생각이 나서 들렀어."), NewestEntry());
}

TEST_F(StateThreads, EveryAnswerTellsItsLength)
{
    // One row for each kind of outcome. Ask sets no method, so the login path is asked with the
    // message's default one and gets 405. The picture row sends no key and still expects 200.
    const struct
    {
        const char* name;
        const char16_t* host;
        const char16_t* path;
        bool withKey;
        int status;
    } cases[] = {
        {"an answer with data", u"api.orivo.test", u"vidiziv.azi/mainid", true, 200},
        {"nothing to show", u"api.orivo.test", u"hmyd.svc/minji/visitbook/year/1999", true, 204},
        {"no key", u"api.orivo.test", u"vidiziv.azi/mainid", false, 401},
        {"no such member", u"api.orivo.test", u"hmyd.svc/nobody/main", true, 404},
        {"no such call", u"api.orivo.test", u"hmyd.svc/minji/nothing", true, 404},
        {"another method", u"api.orivo.test", u"login.svc/orivo", false, 405},
        {"a picture", u"192.0.2.80", u"no_img.jpg", false, 200},
        {"a closed diary", u"api.orivo.test", u"hmyd.svc/seoyeon/mydiary/folder/list", true, 503},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        CHttpResponse response;
        ASSERT_TRUE(Ask(item.host, item.path, item.withKey ? m_key : CString(), response));
        EXPECT_EQ(item.status, response.GetStatusCode());
        const WCHAR* length = response.GetHeader(u"CONTENT-LENGTH");
        // Fatal, because the next line parses the header's text and must not be handed a null
        // pointer.
        ASSERT_NE(nullptr, length);
        // A body length below zero counts as 0, so an answer without a body must still carry a
        // length that reads as 0.
        EXPECT_EQ(response.GetBodyLength() > 0 ? response.GetBodyLength() : 0, _wtol(length));
        // Holds in both directions: the 204 has no body, and the other rows, refusals included,
        // must have one.
        EXPECT_EQ(item.status == 204, response.GetBodyLength() <= 0);
    }
}

TEST_F(StateThreads, EachHostAnswersItsOwnPathsAndValuesStayInTheirSegment)
{
    // The same path is asked of several hosts, so a status changes with the host alone: the member
    // lookup is 200 on the service host and 404 on the picture and upload hosts. In the last row
    // "%68" decodes to "h", making "junho", hence 200. "%2F" decodes to "/" only inside one value,
    // which then names no member, hence 404.
    const struct
    {
        const char16_t* host;
        const char16_t* path;
        int status;
    } cases[] = {
        {u"api.orivo.test", u"vidiziv.azi/mainid/junho", 200},
        {u"192.0.2.80", u"vidiziv.azi/mainid/junho", 404},
        {u"pictures.orivo.test", u"vidiziv.azi/mainid/junho", 404},
        {u"photo-upload.orivo.test", u"vidiziv.azi/mainid/junho", 404},
        {u"api.orivo.test", u"door/minji_210x180.jpg", 404},
        {u"192.0.2.80", u"door/minji_210x180.jpg", 200},
        {u"192.0.2.80", u"door/minji_4000x10.jpg", 404},
        {u"192.0.2.80", u"door/minji.jpg", 404},
        // A host the stand-in does not know (a browser) reaches every path; the program's
        // client gives it no key.
        {u"127.0.0.1", u"vidiziv.azi/mainid/junho", 401},
        {u"127.0.0.1", u"down/MobileOrivo.CAB", 200},
        {u"127.0.0.1", u"door/minji_210x180.jpg", 200},
        // An encoded "/" stays inside its segment.
        {u"api.orivo.test", u"vidiziv.azi/mainid/junho%2F..%2F..%2Fintro", 404},
        {u"api.orivo.test", u"vidiziv.azi/mainid/jun%68o", 200},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(ToUtf8(std::u16string(item.host) + u"/" + item.path));
        CHttpResponse response;
        // The key is handed over for each host alike, so the 401 expected from the loopback
        // address does not come from a key left out here.
        ASSERT_TRUE(Ask(item.host, item.path, m_key, response));
        EXPECT_EQ(item.status, response.GetStatusCode());
    }
}

TEST_F(StateThreads, UploadsOtherThanPicturesAreRefused)
{
    // The first file has a picture's name but plain text inside, so its 400 shows that the content
    // decides and not the extension. The third path in the table is never written to the device.
    m_device.WriteHostFile("My Storage/notes.jpg", "these are notes, not a picture");
    m_device.WriteHostFile("My Storage/real.jpg", devservice::MakePictureJpeg("real", 16, 16));
    const struct
    {
        const char16_t* path;
        int status;
        int attachments;
    } cases[] = {{u"\\My Storage\\notes.jpg", 400, 0},
                 {u"\\My Storage\\real.jpg", 200, 1},
                 {u"\\My Storage\\none.jpg", 400, 0}};
    for (const auto& item : cases) {
        SCOPED_TRACE(ToUtf8(item.path));
        CPhotoUploadRequest upload;
        upload.SetAuthToken(m_key.GetString());
        upload.AddFile(item.path);
        // Sending must succeed in each case, the missing file too: the refusal has to arrive as
        // status 400 with no attachments, not as a call that failed.
        ASSERT_TRUE(Send(upload));
        EXPECT_EQ(item.status, upload.GetStatus());
        EXPECT_EQ(item.attachments, upload.GetUpload().attachments.GetSize());
    }
}

TEST_F(StateThreads, TheDevicesHostMapLeadsToTheStandInsDefaultPort)
{
    const platform::CDeviceConfig config;
    const devservice::HostNames names;
    EXPECT_EQ(ToUtf8(config.GetServiceHost().Str()), names.service);
    EXPECT_EQ(ToUtf8(config.GetPhotoUploadHost().Str()), names.photoUpload);
    EXPECT_EQ(ToUtf8(config.GetBlogUploadHost().Str()), names.blogUpload);
    EXPECT_EQ(ToUtf8(config.GetPictureHost().Str()), names.picture);
    EXPECT_EQ(ToUtf8(config.GetPictureAddress().Str()), names.pictureAddress);
    const struct
    {
        std::string host;
        std::uint16_t port;
    } reached[] = {{names.service, 80},
                   {names.photoUpload, 80},
                   {names.blogUpload, 80},
                   {"pictures.orivo.test", 8080},
                   {names.pictureAddress, 8080}};
    for (const auto& item : reached) {
        SCOPED_TRACE(item.host);
        const std::optional<platform::HostAddress> target = config.MapHost(item.host, item.port);
        ASSERT_TRUE(target.has_value());
        EXPECT_EQ("127.0.0.1", target->host);
        EXPECT_EQ(devservice::kDefaultPort, target->port);
    }
}

// The record of answered calls is kept for tests only; a service that runs for long keeps none.
TEST_F(StateThreads, AnsweredCallsAreRecordedOnlyWhenAskedFor)
{
    EXPECT_EQ(CString(u"비 오는 날이라 그런지 네 생각이 나서 들렀어."), NewestEntry());
    const auto recorded = m_server->GetReceivedCalls();
    // The login made by SetUp is the first record and the read above the second, hence index 1
    // below.
    ASSERT_EQ(2u, recorded.size());
    EXPECT_EQ("/hmyd.svc/minji/visitbook/year/2024", recorded[1].path);
    EXPECT_TRUE(recorded[1].keyed);

    StopServer();
    devservice::ServiceOptions options = GetOptions();
    options.recordCalls = false;
    // The server is built by hand so that the changed options take effect.
    m_server = std::make_unique<devservice::CServiceServer>(options);
    std::string error;
    ASSERT_TRUE(m_server->Start(error)) << error;
    // The service hosts must lead to the new server's port before the next request goes out. That
    // request still uses the key from SetUp.
    ASSERT_TRUE(RouteLocalServiceHosts(m_server->GetPort()));
    EXPECT_EQ(CString(u"비 오는 날이라 그런지 네 생각이 나서 들렀어."), NewestEntry());
    EXPECT_TRUE(m_server->GetReceivedCalls().empty());
}

TEST_F(StateThreads, StopsEvenRightAfterItStarted)
{
    StopServer();
    const devservice::ServiceOptions options = GetOptions();
    // A stop that comes before the listener has begun to accept must not be lost.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        devservice::CServiceServer server(options);
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        // Nothing runs between start and stop, so the stop comes as early as it can. Whether it
        // beats the listener is a matter of timing, which is why one round would prove little.
        server.Stop();
    }
}

} // namespace
