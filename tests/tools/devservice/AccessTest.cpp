// Who may call: the login with the sample members' passwords, the key on every call but the
// login, the version check, packages and pictures, and the block that only the captcha lifts.
#include "DevServiceFixture.h"
#include "JpegSize.h"
#include "PictureMaker.h"

#include "service/api/CaptchaRequest.h"
#include "service/api/DownloadRequest.h"
#include "service/api/GuestbookListRequest.h"
#include "service/api/HomeMainRequest.h"
#include "service/api/IntroRequest.h"
#include "service/api/PhotoUploadRequest.h"
#include "support/Printers.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Widens each char on its own, which is right for ASCII only: a byte of a multi-byte UTF-8
// character would become a wrong code unit. Here it takes captcha codes and digits.
std::u16string Wide(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

// The base fixture starts a new server over a new data folder for each test, so a block, fault or
// captcha left by one test cannot reach the next.
class AccessThreads : public CDevServiceFixture
{
protected:
    // The key says who calls and the owner says whose page is asked for. They are separate so that
    // one member can ask for another's page.
    static CHomeMainRequest HomeOf(const CString& key, const WCHAR* owner)
    {
        CHomeMainRequest home;
        home.SetAuthToken(key.GetString());
        home.SetOwnerId(owner);
        return home;
    }
};

TEST_F(AccessThreads, LoginTakesTheSampleMembersAndTellsWhyItRefuses)
{
    // Three rules are in the rows: the id is matched without regard to case and may come without
    // its domain; an unknown id and a wrong password give the same reason; and BOMIL is told only
    // when the password is right, since the same id with a wrong one gets INVALID_ID_PW.
    const struct
    {
        const char16_t* id;
        const char16_t* password;
        int status;
        const char16_t* reason;
        const char16_t* member;
    } cases[] = {
        {u"minji@orivo.test", u"minji1234", 200, u"", u"minji"},
        {u"MINJI@orivo.test", u"minji1234", 200, u"", u"minji"},
        {u"junho", u"junho1234", 200, u"", u"junho"},
        {u"minji@orivo.test", u"minji12345", 401, u"INVALID_ID_PW", u""},
        {u"minji@orivo.test", u"", 401, u"INVALID_ID_PW", u""},
        {u"nobody@orivo.test", u"minji1234", 401, u"INVALID_ID_PW", u""},
        {u"bomil@orivo.test", u"bomil1234", 401, u"BOMIL", u""},
        {u"bomil@orivo.test", u"wrong", 401, u"INVALID_ID_PW", u""},
        // Markup in a password is escaped on the way and is simply a wrong password.
        {u"minji@orivo.test", u"<x>&", 401, u"INVALID_ID_PW", u""},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(ToUtf8(std::u16string(item.id) + u" / " + item.password));
        CLoginRequest login;
        login.SetCredentials(item.id, item.password);
        // Send tells only whether an answer was read, so it must succeed for the refused rows too;
        // the refusal itself shows in the status.
        ASSERT_TRUE(Send(login));
        EXPECT_EQ(item.status, login.GetStatus());
        EXPECT_EQ(CString(item.reason), login.GetReasonRecord().reason);
        EXPECT_EQ(CString(item.member), login.GetTokens().cmn_orivo);
        // Comparing the two conditions checks both directions: a key comes with 200, and none
        // comes with a refusal.
        EXPECT_EQ(item.status == 200, !login.GetTokens().auth_orivo.IsEmpty());
    }
}

TEST_F(AccessThreads, CallsWithoutAValidKeyAreRefused)
{
    const CString key = Login(u"minji@orivo.test", u"minji1234");
    const CString otherKey = Login(u"junho@orivo.test", u"junho1234");
    // The table below cuts the first character off this key, and substr(1) throws on an empty
    // string. A failed second login needs no check here, as its row expects 200 and would fail.
    ASSERT_FALSE(key.IsEmpty());
    // The upload request names this file by its device path, so it has to exist before that
    // request is sent.
    m_device.WriteHostFile("My Storage/a.jpg", devservice::MakePictureJpeg("key check", 32, 32));
    // Factories rather than finished requests: every key gets newly made objects, so no status or
    // error text of an earlier answer can be mistaken for the current one.
    const std::function<std::unique_ptr<CApiRequest>()> calls[] = {
        [] { return std::make_unique<CIntroRequest>(); },
        [] {
            auto home = std::make_unique<CHomeMainRequest>();
            home->SetOwnerId(u"minji");
            return home;
        },
        [] {
            auto list = std::make_unique<CGuestbookListRequest>();
            list->SetOwnerId(u"minji");
            list->SetYear(u"2024");
            return list;
        },
        [] {
            auto upload = std::make_unique<CPhotoUploadRequest>();
            upload->AddFile(u"\\My Storage\\a.jpg");
            return upload;
        },
    };
    // The third key drops the first character and appends an x, so "abcd" would become "bcdx": it
    // has a real key's length and nearly all its characters, yet must be refused like the made-up
    // one.
    const struct
    {
        const char* name;
        CString key;
        int status;
    } keys[] = {
        {"no key", CString(), 401},
        {"a made-up key", CString(u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"), 401},
        {"the key with one letter changed", CString(key.Str().substr(1) + u"x"), 401},
        {"a member's key", key, 200},
        {"another member's key", otherKey, 200}};
    for (const auto& item : keys) {
        SCOPED_TRACE(item.name);
        for (const auto& make : calls) {
            std::unique_ptr<CApiRequest> call = make();
            call->SetAuthToken(item.key.GetString());
            ASSERT_TRUE(Send(*call));
            EXPECT_EQ(item.status, call->GetStatus()) << call->GetRequestId();
            if (item.status == 401) {
                EXPECT_FALSE(call->GetErrorInfo().Description.IsEmpty());
            }
        }
    }
}

TEST_F(AccessThreads, PicturesNeedNoKey)
{
    // No key is set on this request, which is the point of the test. The address names port 8080
    // although the server took a free port; the host routes set by StartServer lead it there.
    CDownloadRequest picture;
    picture.SetUrl(u"http://pictures.orivo.test:8080/photo/minji/1_640x480.jpg");
    ASSERT_TRUE(Send(picture));
    EXPECT_EQ(200, picture.GetStatus());
    // The length is passed explicitly because JPEG data contains zero bytes, at which a string
    // built from the pointer alone would end.
    const std::string bytes(reinterpret_cast<const char*>(picture.GetDownload().GetData()),
                            static_cast<std::size_t>(picture.GetDownload().GetLength()));
    const JpegSize size = ReadJpegSize(bytes);
    EXPECT_EQ(640, size.width);
    EXPECT_EQ(480, size.height);
}

TEST_F(AccessThreads, ABlockedMemberIsReleasedOnlyByTheRightCaptchaAnswer)
{
    const CString key = Login(u"minji@orivo.test", u"minji1234");
    const CString otherKey = Login(u"junho@orivo.test", u"junho1234");
    std::string text;
    // The fault is taken by one matching call (count=1), but the block it sets belongs to the
    // member and lasts until a captcha answer lifts it.
    ASSERT_EQ(200, Admin(u"POST", u"__admin/fault", u"kind=block&member=minji&path=hmyd.svc/&count=1", text))
        << text;

    // The block answer: a code and the address of the captcha picture.
    CHomeMainRequest home = HomeOf(key, u"minji");
    ASSERT_TRUE(Send(home));
    EXPECT_EQ(403, home.GetStatus());
    // A copy, because the same request object is sent again further down and the first code and
    // picture address are still needed for comparison.
    const CApiErrorInfo block = home.GetErrorInfo();
    ASSERT_FALSE(block.Code.IsEmpty());
    ASSERT_FALSE(block.ImagePath.IsEmpty());
    EXPECT_FALSE(block.Description.IsEmpty());

    // Every other call of the member is blocked too, other members are not.
    CIntroRequest intro;
    // This call lies outside the fault's path, so its 403 can come only from the member's block.
    // The equal code shows that a further blocked call does not replace the captcha.
    intro.SetAuthToken(key.GetString());
    ASSERT_TRUE(Send(intro));
    EXPECT_EQ(403, intro.GetStatus());
    EXPECT_EQ(block.Code, intro.GetErrorInfo().Code);
    CHomeMainRequest other = HomeOf(otherKey, u"minji");
    // Junho asks for the blocked member's own page and gets it: the block is on the caller, not on
    // the page.
    ASSERT_TRUE(Send(other));
    EXPECT_EQ(200, other.GetStatus());

    // The captcha picture, fetched as the captcha screen fetches it.
    CDownloadRequest picture;
    // The blocked member's key goes along, and the picture must come all the same; otherwise the
    // member could never see the characters that lift the block.
    picture.SetAuthToken(key.GetString());
    picture.SetUrl(block.ImagePath.GetString());
    ASSERT_EQ(200, StatusOf(picture));
    const JpegSize size =
        ReadJpegSize(std::string(reinterpret_cast<const char*>(picture.GetDownload().GetData()),
                                 static_cast<std::size_t>(picture.GetDownload().GetLength())));
    EXPECT_EQ(150, size.width);
    EXPECT_EQ(52, size.height);

    std::string code;
    std::string digits;
    // The test cannot read the digits off the picture, so it asks the admin path. The code told
    // there must be the one in the block answer, or the digits would belong to another captcha.
    ASSERT_TRUE(GetCaptcha(u"minji", code, digits));
    EXPECT_EQ(block.Code, CString(Wide(code)));

    // The captcha call with the typed characters and a block code, as the captcha screen sends it.
    const auto answer = [&key](CCaptchaRequest& request, const std::string& typed, const CString& blockCode) {
        request.SetAuthToken(key.GetString());
        request.SetTypedText(CString(Wide(typed)).GetString());
        request.SetBlockCode(blockCode.GetString());
    };

    // A wrong answer: still blocked, with a new captcha.
    CCaptchaRequest wrong;
    // The guess must differ from the real digits: "00000" is sent unless that happens to be the
    // answer, and then "11111".
    answer(wrong, digits == "00000" ? "11111" : "00000", block.Code);
    ASSERT_TRUE(Send(wrong));
    EXPECT_EQ(403, wrong.GetStatus());
    EXPECT_NE(CString(u"1"), wrong.GetErrorInfo().ReturnType);
    const CApiErrorInfo again = wrong.GetErrorInfo();
    EXPECT_FALSE(again.Code.IsEmpty());
    EXPECT_NE(block.Code, again.Code);
    EXPECT_NE(block.ImagePath, again.ImagePath);
    ASSERT_TRUE(Send(home));
    EXPECT_EQ(403, home.GetStatus());

    // The old code with the old digits no longer counts; the new ones release.
    ASSERT_TRUE(GetCaptcha(u"minji", code, digits));
    CCaptchaRequest stale;
    // The call above has overwritten the digits with those of the new captcha, so only the block
    // code is out of date here and the 403 must be due to it.
    answer(stale, digits, block.Code);
    ASSERT_TRUE(Send(stale));
    EXPECT_EQ(403, stale.GetStatus());

    // Read once more, because a refused answer can bring a new captcha, as the wrong one did
    // above.
    ASSERT_TRUE(GetCaptcha(u"minji", code, digits));
    CCaptchaRequest right;
    answer(right, digits, CString(Wide(code)));
    ASSERT_TRUE(Send(right));
    // The release is told by 202 together with ReturnType "1" and no code; a code would mean
    // another captcha to answer.
    EXPECT_EQ(202, right.GetStatus());
    EXPECT_EQ(CString(u"1"), right.GetErrorInfo().ReturnType);
    EXPECT_TRUE(right.GetErrorInfo().Code.IsEmpty());

    ASSERT_TRUE(Send(home));
    EXPECT_EQ(200, home.GetStatus());
    // Once the member is released, the admin path has no captcha left to tell for them.
    EXPECT_NE(200, Admin(u"GET", u"__admin/captcha?member=minji", nullptr, text));

    // Told with 200, the release comes without the error document: no ReturnType.
    ASSERT_EQ(200, Admin(u"POST", u"__admin/captcha-release", u"status=200", text));
    // Blocks the member directly, without a fault waiting for a call, so the captcha can be read
    // at once.
    ASSERT_EQ(200, Admin(u"POST", u"__admin/block", u"member=minji", text));
    ASSERT_TRUE(GetCaptcha(u"minji", code, digits));
    CCaptchaRequest plain;
    answer(plain, digits, CString(Wide(code)));
    ASSERT_TRUE(Send(plain));
    EXPECT_EQ(200, plain.GetStatus());
    EXPECT_TRUE(plain.GetErrorInfo().ReturnType.IsEmpty());
    ASSERT_TRUE(Send(home));
    EXPECT_EQ(200, home.GetStatus());
}

TEST_F(AccessThreads, PasswordsAndKeysAreNeitherStoredNorLoggedAsTheyAre)
{
    // SetUp started a quiet server. It is replaced by a logging one over the same data folder, and
    // the capture starts first so that it holds everything the new server writes.
    StopServer();
    testing::internal::CaptureStderr();
    const bool started = StartServer(false, true);
    const CString key = Login(u"minji@orivo.test", u"minji1234");
    CLoginRequest wrong;
    wrong.SetCredentials(u"junho@orivo.test", u"guessed-secret-77");
    // Results are kept in variables until the capture has ended: an ASSERT failing in between
    // would leave the test with standard error still captured.
    const bool refused = Send(wrong) && wrong.GetStatus() == 401;
    CIntroRequest intro;
    intro.SetAuthToken(key.GetString());
    const bool answered = Send(intro) && intro.GetStatus() == 200;
    // Stopping before the capture is read means that no request is still being logged.
    StopServer();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(started && refused && answered && !key.IsEmpty());
    // The log does tell the requests.
    EXPECT_NE(std::string::npos, log.find("login.svc/orivo 401"));
    EXPECT_NE(std::string::npos, log.find("vidiziv.azi/intro 200"));

    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(m_dataFolder)) {
        std::ifstream in(file.path(), std::ios::binary);
        stored.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Likewise, finding no secret means something only if the data folder had content to search.
    ASSERT_FALSE(stored.empty());
    // Junho's real password is never sent in this test, so its check is about the sample data; the
    // guessed one checks that a refused login leaves no trace either.
    for (const std::string& secret : {std::string("minji1234"), std::string("junho1234"),
                                      std::string("guessed-secret-77"), ToUtf8(key.Str())}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(std::string::npos, log.find(secret));
        EXPECT_EQ(std::string::npos, stored.find(secret));
    }
}

} // namespace

namespace {

TEST_F(AccessThreads, IdleConnectionsDoNotHoldUpTheProgramsCalls)
{
    // Callers that connect and send nothing, more of them than the server has workers.
    std::vector<std::unique_ptr<CRawConnection>> idle;
    // The vector keeps all the connections open until the test body ends, so they are still idle
    // while the login waits for its turn.
    for (int i = 0; i < 100; ++i) {
        idle.push_back(std::make_unique<CRawConnection>(m_server->GetPort()));
        ASSERT_TRUE(idle.back()->IsConnected());
    }
    CLoginRequest login;
    login.SetCredentials(u"minji@orivo.test", u"minji1234");
    ASSERT_TRUE(Send(login, 30000)) << "no answer within a generous deadline";
    EXPECT_EQ(200, login.GetStatus());
}

std::string ReplacePort(std::string text, int port)
{
    const std::size_t at = text.find("{port}");
    return at == std::string::npos ? text : text.replace(at, 6, std::to_string(port));
}

TEST_F(AccessThreads, TheAdminPathAnswersNoRequestABrowserPageCouldMake)
{
    // Each refused row differs from the accepted first row in one header only, so a 403 points to
    // that header. The lookalike names require the whole host to be compared, not its beginning.
    const struct
    {
        const char* name;
        const char* host;        // nullptr: no Host header
        const char* origin;      // nullptr: no Origin header
        const char* contentType; // nullptr: no Content-Type header
        int status;
    } cases[] = {
        {"a test on this machine", "127.0.0.1:{port}", nullptr, nullptr, 200},
        {"localhost", "localhost:{port}", nullptr, nullptr, 200},
        {"localhost in capitals", "LOCALHOST:{port}", nullptr, nullptr, 200},
        {"another loopback address", "127.0.0.2:{port}", nullptr, nullptr, 200},
        {"IPv6 loopback", "[::1]:{port}", nullptr, nullptr, 200},
        {"a binary body", "127.0.0.1:{port}", nullptr, "application/octet-stream", 200},
        {"a JSON body", "127.0.0.1:{port}", nullptr, "application/json", 200},
        {"a loopback origin", "127.0.0.1:{port}", "http://127.0.0.1:{port}", nullptr, 200},
        {"a loopback origin on another port", "127.0.0.1:{port}", "http://localhost:3000", nullptr, 200},
        {"no Host", nullptr, nullptr, nullptr, 403},
        {"a Host without the port", "127.0.0.1", nullptr, nullptr, 403},
        {"a Host with another port", "127.0.0.1:1", nullptr, nullptr, 403},
        {"a name rebound to loopback", "attacker.example:{port}", nullptr, nullptr, 403},
        {"a name that starts like loopback", "127.0.0.1.attacker.example:{port}", nullptr, nullptr, 403},
        {"the service's host name", "api.orivo.test:{port}", nullptr, nullptr, 403},
        {"a page of another site", "127.0.0.1:{port}", "https://attacker.example", nullptr, 403},
        {"a site named like loopback", "127.0.0.1:{port}", "http://127.0.0.1.attacker.example", nullptr, 403},
        {"a sandboxed page", "127.0.0.1:{port}", "null", nullptr, 403},
        {"a form", "127.0.0.1:{port}", nullptr, "application/x-www-form-urlencoded", 403},
        {"a form with a charset", "127.0.0.1:{port}", nullptr,
         "Application/X-WWW-Form-Urlencoded; charset=UTF-8", 403},
        {"a multipart form", "127.0.0.1:{port}", nullptr, "multipart/form-data; boundary=x", 403},
        {"plain text", "127.0.0.1:{port}", nullptr, "text/plain;charset=UTF-8", 403},
        {"plain text with spaces", "127.0.0.1:{port}", nullptr, " text/plain ", 403},
    };
    const int port = m_server->GetPort();
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // One request that changes something and one that only reads: the same rule must hold for
        // both.
        for (const char* request : {"POST /__admin/version", "GET /__admin/status"}) {
            const bool multipart =
                item.contentType != nullptr && std::string(item.contentType).starts_with("multipart");
            std::string body;
            // Only the POST has a body, written in the form its Content-Type announces; the
            // multipart one uses the boundary x named in the table. The GET sends the same headers
            // with length 0.
            if (std::string(request).starts_with("POST")) {
                body =
                    multipart
                        ? "--x\r\nContent-Disposition: form-data; name=\"appid\"\r\n\r\nW61MO10\r\n--x--\r\n"
                        : "appid=W61MO10&version=9.9";
            }
            // The head is put together by hand so that a row can leave a header out altogether,
            // which is not the same as sending it empty.
            std::string head = std::string(request) + " HTTP/1.1\r\n";
            if (item.host != nullptr) {
                head += "Host: " + ReplacePort(item.host, port) + "\r\n";
            }
            if (item.origin != nullptr) {
                head += "Origin: " + ReplacePort(item.origin, port) + "\r\n";
            }
            if (item.contentType != nullptr) {
                head += std::string("Content-Type: ") + item.contentType + "\r\n";
            }
            CRawConnection connection(port);
            const std::string answer = connection.Exchange(
                head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
            EXPECT_EQ(item.status, GetRawStatus(answer)) << request << "\n" << answer;
        }
    }
}

} // namespace
