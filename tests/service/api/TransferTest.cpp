// Picture downloads, the install package and the upload answers.
#include "AnswerMessage.h"
#include "CallWireFixture.h"
#include "platform/File.h"
#include "platform/SimpleArray.h"
#include "service/api/BlogImageUploadRequest.h"
#include "service/api/DownloadRequest.h"
#include "service/api/PhotoUploadRequest.h"
#include "support/Patience.h"
#include "support/Printers.h"
#include "support/TemporaryDeviceRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Copies by length, so zero bytes inside a picture survive the comparison. An empty result is
// answered without touching GetData(), which is null after Clear() and must not reach the
// std::string constructor.
std::string Kept(const CDownloadResult& result)
{
    return result.GetLength() == 0 ? std::string()
                                   : std::string(reinterpret_cast<const char*>(result.GetData()),
                                                 static_cast<std::size_t>(result.GetLength()));
}

// SetBytes looks for the start of a picture near the front of the body and drops what precedes it,
// but a body that opens as a PNG or BMP is kept whole. The rows give the body and the bytes
// expected to be left, and the loop runs each on a fresh result, so no row depends on another.
TEST(DownloadResult, KeepsThePictureBytes)
{
    // The s suffix matters: it builds the string with its full literal length, while a plain char
    // pointer would end at the first zero byte. This body also has a 'G' as its fourth byte, and
    // the last row shows that a 'G' counts as a marker, so without the PNG case the first three
    // bytes would be lost.
    const std::string png = "\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR"s;
    // These 14 bytes hold neither 0xFF nor 'G'. Treated like the short body without a marker, the
    // picture would come out empty, so the row shows that "BM" is recognised on its own.
    const std::string bmp = "BM\x36\x10\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00"s;
    const struct
    {
        const char* name;
        std::string body;
        std::string kept;
    } cases[] = {
        {"JPEG unchanged", "\xFF\xD8\xFF\xE0JFIF"s, "\xFF\xD8\xFF\xE0JFIF"s},
        {"GIF unchanged", "GIF89a\x01\x00"s, "GIF89a\x01\x00"s},
        {"PNG whole", png, png},
        {"BMP whole", bmp, bmp},
        {"three bytes before the JPEG marker dropped", "abc\xFF\xD8" + std::string(15, 'x'),
         "\xFF\xD8" + std::string(15, 'x')},
        {"no marker among the first 15: 15 dropped", std::string(15, 'a') + "\xFF\xD8rest", "\xFF\xD8rest"},
        {"a marker after the first 15 does not count", std::string(16, 'a') + "\xFF", "a\xFF"},
        {"short body without a marker keeps nothing", "abcdefghij", ""},
        {"short body with a marker",
         "ab"
         "G1",
         "G1"},
    };
    // Two rows traced: "abc" plus a marker and 15 'x' is 20 bytes, of which 17 stay. Sixteen 'a'
    // and one 0xFF are 17 bytes with no marker in the first 15, so exactly 15 go and "a\xFF"
    // stays.
    for (const auto& item : cases) {
        CDownloadResult result;
        result.SetBytes(reinterpret_cast<const BYTE*>(item.body.data()), static_cast<int>(item.body.size()));
        EXPECT_EQ(item.kept, Kept(result)) << item.name;
    }
    CDownloadResult result;
    result.SetBytes(reinterpret_cast<const BYTE*>("\xFF\xD8"), 2);
    // A null source empties the result even though a length of 4 is given; the two bytes set
    // before must not remain.
    result.SetBytes(nullptr, 4);
    EXPECT_EQ(0, result.GetLength());
    result.SetBytes(reinterpret_cast<const BYTE*>("\xFF\xD8"), 2);
    result.Clear();
    EXPECT_EQ(nullptr, result.GetData());
}

TEST(DownloadRequest, SplitsUrlsAfterSevenCharacters)
{
    const struct
    {
        const char16_t* url;
        const char16_t* host;
        const char16_t* path;
    } cases[] = {
        {u"http://pics.example.test/a/b.jpg?x=1", u"pics.example.test", u"a/b.jpg?x=1"},
        {u"http://pics.example.test:8080/p.jpg", u"pics.example.test:8080", u"p.jpg"},
        // Only seven characters go, whatever they are.
        {u"https://pics.example.test/p.jpg", u"", u"pics.example.test/p.jpg"},
        {u"abcdefgh://host/p", u"h:", u"/host/p"},
        {u"http://hostonly", u"", u""},
        {u"", u"", u""},
    };
    for (const auto& item : cases) {
        // Both outputs start with old text, so the rows that expect empty strings prove that
        // SplitUrl overwrites them even when it finds nothing.
        CString host = u"stale";
        CString path = u"stale";
        CDownloadRequest::SplitUrl(CString(item.url), host, path);
        EXPECT_EQ(CString(item.host), host) << ToUtf8(item.url);
        EXPECT_EQ(CString(item.path), path) << ToUtf8(item.url);
    }
}

// One request serves all rows, so their order matters: the two unknown ids come after W61ST10 and
// therefore still show SnapTool.CAB. The lower-case row shows that ids are compared with case.
// SetAppId returns true for an unknown id as well, so its result does not tell whether the package
// changed.
TEST(DownloadRequest, InstallPackagesByApplicationId)
{
    const struct
    {
        const char16_t* appId;
        const char16_t* path;
    } cases[] = {
        {u"W61PC10", u"down/PiloContact.CAB"},
        {u"W61MO10", u"down/MobileOrivo.CAB"},
        {u"W61TP10", u"down/TunePlayer.cab"},
        {u"W61ST10", u"down/SnapTool.CAB"},
        // Any other id leaves the package as it was.
        {u"W61XX99", u"down/SnapTool.CAB"},
        {u"w61pc10", u"down/SnapTool.CAB"},
    };
    CDownloadRequest request;
    for (const auto& item : cases) {
        EXPECT_TRUE(request.SetAppId(CString(item.appId)));
        CHttpRequest message;
        ASSERT_TRUE(request.Build(&message));
        EXPECT_EQ(CDownloadRequest::kIdPackage, request.GetRequestId());
        EXPECT_EQ(1, request.GetImageFlag());
        EXPECT_EQ(CString(item.path), message.GetPathAndQuery()) << ToUtf8(item.appId);
    }
    EXPECT_FALSE(request.Build(nullptr));
}

// OnResponse returns 1 for any answer it was given, 404 included, and 0 only for a null one.
// Whether the download worked has to be read from GetStatus().
TEST(DownloadRequest, PictureAnswers)
{
    CDownloadRequest request;
    ASSERT_TRUE(request.SetUrl(u"http://pics.example.test/a.png"));
    const std::string png = "\x89PNG\r\n\x1A\n\x00\x00\x00\rIHDR"s;
    CHttpResponse ok = Answer(200, png);
    EXPECT_EQ(1, request.OnResponse(&ok));
    EXPECT_EQ(200, request.GetStatus());
    EXPECT_EQ(png, Kept(request.GetDownload()));

    // Each answer replaces the bytes of the one before.
    CHttpResponse missing = ParseAnswer("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot found");
    EXPECT_EQ(1, request.OnResponse(&missing));
    EXPECT_EQ(404, request.GetStatus());
    EXPECT_EQ(0, request.GetDownload().GetLength());

    EXPECT_EQ(0, request.OnResponse(nullptr));
    EXPECT_EQ(request.GetResult(), request.GetResultAtParam5());
}

// Runs package answers against a temporary device root. GoogleTest builds a new fixture object for
// each test, so a package saved in one test is not there in the next.
class PackageDownload : public ::testing::Test
{
protected:
    // The package folder as seen from the host root, with a trailing slash so that a file name can
    // be appended directly. It has to name the same place as CDownloadRequest::kPackageFolder, or
    // the read-backs would look elsewhere.
    static constexpr const char* kFolder = "My Storage/Program Files/Quenta/Upgrade/";

    // Feeds a raw HTTP answer to the request and returns the status it ends with. OnResponse is
    // expected to return 1 even when the package could not be saved, so a failed save shows only
    // as kStatusNotSaved in the returned status.
    int Save(CDownloadRequest& request, const std::string& raw)
    {
        CHttpResponse response = ParseAnswer(raw);
        EXPECT_EQ(1, request.OnResponse(&response));
        return request.GetStatus();
    }

    CTemporaryDeviceRoot m_root;
};

TEST_F(PackageDownload, SavedWholeIntoTheUpgradeFolder)
{
    // The zero bytes after "MSCF" and the control bytes at the end would be cut off or changed by
    // any handling of the body as text.
    const std::string cab = "MSCF\x00\x00\x00\x00 package bytes \x01\x02"s;
    CDownloadRequest request;
    request.SetAppId(CString(u"W61TP10"));
    EXPECT_EQ(200, Save(request, AnswerText(200, cab)));
    EXPECT_EQ(cab, m_root.ReadHostFile(std::string(kFolder) + "TunePlayer.cab"));
    EXPECT_TRUE(request.IsPackageSaved());
    // Nothing is kept as picture bytes.
    EXPECT_EQ(0, request.GetDownload().GetLength());

    // A second download replaces it; the folder may exist already.
    const std::string newer = "MSCF newer";
    EXPECT_EQ(200, Save(request, AnswerText(200, newer)));
    EXPECT_EQ(newer, m_root.ReadHostFile(std::string(kFolder) + "TunePlayer.cab"));
}

TEST_F(PackageDownload, OnlyPlainNamesInsideTheFolder)
{
    // Covers both kinds of slash, a leading separator, a subfolder, a drive prefix, the bare
    // parent folder, a wildcard and trailing line-break characters.
    const char16_t* names[] = {u"..\\..\\Windows\\evil.CAB",
                               u"../evil.CAB",
                               u"\\evil.CAB",
                               u"a/evil.CAB",
                               u"C:evil.CAB",
                               u"..",
                               u"evil?.CAB",
                               u"evil.CAB\r\n"};
    for (const char16_t* name : names) {
        CDownloadRequest request;
        // The program names a package only through SetAppId's table of known ids; a hostile name
        // is put at the package's place to check the saving guard all the same.
        ASSERT_TRUE(request.SetParam2(name));
        EXPECT_EQ(CDownloadRequest::kStatusNotSaved, Save(request, AnswerText(200, "MSCF bytes")))
            << ToUtf8(name);
    }
    // The status alone would not show a file written to a wrong place, so the disk is checked too.
    // For example, "../evil.CAB" would land in Quenta, and "a/evil.CAB" would need a folder "a"
    // inside Upgrade.
    EXPECT_FALSE(m_root.HostFileExists("evil.CAB"));
    EXPECT_FALSE(m_root.HostFileExists("Windows/evil.CAB"));
    EXPECT_FALSE(m_root.HostFileExists("My Storage/Program Files/Quenta/evil.CAB"));
    EXPECT_FALSE(m_root.HostFileExists("My Storage/Program Files/Quenta/Upgrade/a"));
}

TEST_F(PackageDownload, KeptOnlyWhenTheWholeLengthArrived)
{
    // The first, complete answer puts a package in place, so that the cut-off one has something it
    // could damage.
    CDownloadRequest request;
    request.SetAppId(CString(u"W61MO10"));
    EXPECT_EQ(200, Save(request, AnswerText(200, "MSCF complete")));
    // 100 bytes announced, 20 arrived: the earlier package stays, the status tells.
    EXPECT_EQ(CDownloadRequest::kStatusNotSaved,
              Save(request, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nMSCF only a part.."));
    EXPECT_EQ("MSCF complete", m_root.ReadHostFile(std::string(kFolder) + "MobileOrivo.CAB"));
}

TEST_F(PackageDownload, AFailedWriteIsAFailure)
{
    CDownloadRequest request;
    request.SetAppId(CString(u"W61ST10"));
    EXPECT_EQ(200, Save(request, AnswerText(200, "MSCF first")));
    const CString path = CString(CDownloadRequest::kPackageFolder) + u"SnapTool.CAB";
    // The read-only attribute is what makes the second save fail. It is asserted because without
    // it the save would simply succeed and the checks below would mean nothing.
    ASSERT_TRUE(SetFileAttributesW(path.GetString(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(CDownloadRequest::kStatusNotSaved, Save(request, AnswerText(200, "MSCF second")));
    EXPECT_EQ("MSCF first", m_root.ReadHostFile(std::string(kFolder) + "SnapTool.CAB"));
}

TEST_F(PackageDownload, AWriteThatCannotStartLeavesTheEarlierPackageInPlace)
{
    CDownloadRequest request;
    request.SetAppId(CString(u"W61MO10"));
    EXPECT_EQ(200, Save(request, AnswerText(200, "MSCF first")));
    // The new bytes cannot be written beside the package: the earlier one, writable as it is,
    // stays as it was.
    m_root.MakeHostFolder(std::string(kFolder) + "MobileOrivo.CAB.new");
    EXPECT_EQ(CDownloadRequest::kStatusNotSaved, Save(request, AnswerText(200, "MSCF second")));
    EXPECT_EQ("MSCF first", m_root.ReadHostFile(std::string(kFolder) + "MobileOrivo.CAB"));
}

TEST_F(PackageDownload, NothingSavedForOtherAnswers)
{
    CDownloadRequest request;
    request.SetAppId(CString(u"W61PC10"));
    // A server error keeps its own status, 500, and is not turned into kStatusNotSaved. The empty
    // 200 answer keeps 200, so after a package download the status must be read together with
    // IsPackageSaved().
    EXPECT_EQ(500, Save(request, "HTTP/1.1 500 X\r\nContent-Length: 10\r\n\r\nMSCF error"));
    EXPECT_EQ(200, Save(request, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"));
    // An empty answer is no package.
    EXPECT_FALSE(request.IsPackageSaved());
    EXPECT_FALSE(m_root.HostFileExists(std::string(kFolder) + "PiloContact.CAB"));
}

// Adds nothing to the base; it only gives these tests their own suite name. The answers come from
// the script or answer set on m_server, whatever host the URL names.
class DownloadWire : public callwire::CallWire
{};

// A megabyte that arrives in pieces with pauses between them is kept whole.
TEST_F(DownloadWire, AMegabyteInPieces)
{
    // Starting with the JPEG marker keeps SetBytes from dropping anything at the front, so the
    // sizes must match exactly.
    std::string picture = "\xFF\xD8\xFF\xE0";
    for (int i = 0; picture.size() < (1u << 20); ++i) {
        // Steps of 31 run through all 256 byte values before repeating. A piece of 100000 bytes is
        // no multiple of 256, so a lost or swapped piece shifts the pattern and shows in the
        // comparison.
        picture.push_back(static_cast<char>(i * 31 + 7));
    }
    std::vector<ServerStep> script = {ServerStep::Bytes(
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(picture.size()) + "\r\n\r\n")};
    const std::size_t piece = 100000;
    // 1048576 bytes make ten full pieces and a last one of 48576, which substr cuts by itself.
    for (std::size_t start = 0; start < picture.size(); start += piece) {
        script.push_back(ServerStep::Bytes(picture.substr(start, piece)));
        script.push_back(ServerStep::Wait(5));
    }
    m_server.SetScript(script);

    CDownloadRequest request;
    request.SetAuthToken(u"KEY-9");
    ASSERT_TRUE(request.SetUrl(u"http://pics.example.test:8080/big.jpg"));
    CHttpRequest message;
    ASSERT_TRUE(request.Build(&message));
    // SplitUrl leaves ":8080" on the host; by the time the message is built, the port has been
    // taken out of it.
    EXPECT_EQ(8080, message.GetPort());
    CHttpClient client;
    CHttpResponse response;
    ASSERT_TRUE(client.OpenSocket());
    ASSERT_TRUE(client.Execute(message, response, kPatienceMilliseconds));
    client.CloseSocket();
    EXPECT_EQ(1, request.OnResponse(&response));
    EXPECT_EQ(200, request.GetStatus());
    ASSERT_EQ(static_cast<int>(picture.size()), request.GetDownload().GetLength());
    // Compared inside EXPECT_TRUE so that a mismatch does not print two megabyte-long strings, as
    // EXPECT_EQ would.
    EXPECT_TRUE(Kept(request.GetDownload()) == picture);
}

// A small BMP: its size field holds zero bytes right after "BM"; every byte arrives.
TEST_F(DownloadWire, ASmallBmpWhole)
{
    std::string bmp = "BM\x3A\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00"s;
    // 0x3A is 58, the value in the size field: 14 header bytes and 44 of filler. The filler is
    // neither 0xFF nor 'G', so no marker can be found in it.
    bmp.resize(0x3A, '\x7F');
    m_server.SetAnswer(AnswerText(200, bmp));
    CDownloadRequest request;
    ASSERT_TRUE(request.SetUrl(u"http://cdn.other.test/small.bmp"));
    CHttpRequest message;
    ASSERT_TRUE(request.Build(&message));
    CHttpClient client;
    CHttpResponse response;
    ASSERT_TRUE(client.OpenSocket());
    ASSERT_TRUE(client.Execute(message, response, kPatienceMilliseconds));
    client.CloseSocket();
    EXPECT_EQ(1, request.OnResponse(&response));
    EXPECT_EQ(bmp, Kept(request.GetDownload()));
}

// Repeats one path, since the tests that use it depend only on how many files there are. They
// never build the upload, so the file need not exist.
CSimpleArray<CString> Paths(int count)
{
    CSimpleArray<CString> paths;
    for (int i = 0; i < count; ++i) {
        paths.Add(CString(u"\\My Storage\\p.jpg"));
    }
    return paths;
}

TEST(PhotoUploadAnswer, ReadFromTheDeclarationOnInTheAnsiPage)
{
    CPhotoUploadRequest request;
    // The refused null must not leave an entry behind: the file count is still 1 after the first
    // answer, which also shows that a 200 answer keeps the list.
    ASSERT_TRUE(request.AddFile(u"\\My Storage\\p.jpg"));
    EXPECT_FALSE(request.AddFile(nullptr));
    // "사진" in the ANSI code page.
    CHttpResponse ok =
        Answer(200, "<?xml version=\"1.0\" encoding=\"euc-kr\"?><data><attach><attachnm>\xBB\xE7\xC1\xF8"
                    ".jpg</attachnm><attachsize>77</attachsize></attach></data>");
    EXPECT_EQ(1, request.OnResponse(&ok));
    ASSERT_EQ(1, request.GetUpload().attachments.GetSize());
    EXPECT_EQ(CString(u"사진.jpg"), request.GetUpload().attachments[0].attachnm);
    EXPECT_EQ(77, request.GetUpload().attachments[0].attachsize);
    EXPECT_EQ(1, request.GetFiles().GetSize());

    // Without a declaration, or with "?>" at the very start, nothing is read.
    for (const char* body : {"<data><attach><attachnm>x</attachnm></attach></data>",
                             "?><data><attach><attachnm>x</attachnm></attach></data>"}) {
        CHttpResponse plain = Answer(200, body);
        EXPECT_EQ(1, request.OnResponse(&plain));
        EXPECT_EQ(0, request.GetUpload().attachments.GetSize()) << body;
    }

    // Any other status empties the file list.
    CHttpResponse failed = ParseAnswer("HTTP/1.1 500 X\r\nContent-Length: 4\r\n\r\nfail");
    // Still 1, as the answer was handled; the failure is in the status. Since the file list is
    // emptied, the files must be added again before another attempt with this request.
    EXPECT_EQ(1, request.OnResponse(&failed));
    EXPECT_EQ(500, request.GetStatus());
    EXPECT_EQ(0, request.GetFiles().GetSize());
    EXPECT_EQ(request.GetResult(), request.GetResultAtParam4());
}

// The number of files added decides which answer format is read and where the result is handed
// out: two files use the several-files result at parameter 8, one file uses the one-file result at
// parameter 4.
TEST(BlogImageUploadAnswer, OneFileAndSeveralFiles)
{
    const std::string several =
        "<?xml version=\"1.0\"?><response><auth>ok</auth><attach_size1>5</attach_size1>"
        "<attach_nm1>a.jpg</attach_nm1></response>";
    const std::string one = "<?xml version=\"1.0\"?><result><errcode>0</errcode><formdata><attachname>b.jpg"
                            "</attachname></formdata></result>";

    CBlogImageUploadRequest request;
    request.AddFiles(Paths(2));
    EXPECT_EQ(request.GetResultAtParam8(), request.GetResult());
    CHttpResponse severalAnswer = Answer(200, several);
    EXPECT_EQ(1, request.OnResponse(&severalAnswer));
    // The numbered tags attach_size1 and attach_nm1 end up in one record, not two. The size is
    // kept as text here, unlike attachsize in the photo upload answer.
    ASSERT_EQ(1, request.GetSeveralFilesResult().attachments.GetSize());
    EXPECT_EQ(CString(u"a.jpg"), request.GetSeveralFilesResult().attachments[0].name);
    EXPECT_EQ(CString(u"5"), request.GetSeveralFilesResult().attachments[0].size);
    // The result of the other format stays empty, so a caller reading the wrong one sees no data.
    EXPECT_EQ(CString(), request.GetOneFileResult().attachname);

    // The next answer, whatever it holds, shows nothing of this one.
    CHttpResponse undeclared = Answer(200, "<response><auth>x</auth></response>");
    EXPECT_EQ(1, request.OnResponse(&undeclared));
    EXPECT_EQ(CString(), request.GetSeveralFilesResult().auth);
    EXPECT_EQ(0, request.GetSeveralFilesResult().attachments.GetSize());

    CBlogImageUploadRequest single;
    single.AddFiles(Paths(1));
    EXPECT_EQ(single.GetResultAtParam4(), single.GetResult());
    CHttpResponse oneAnswer = Answer(200, one);
    EXPECT_EQ(1, single.OnResponse(&oneAnswer));
    EXPECT_EQ(CString(u"b.jpg"), single.GetOneFileResult().attachname);
    EXPECT_EQ(CString(u"0"), single.GetOneFileResult().errcode);

    // A refusal empties both the file list and the result that the successful answer just filled.
    CHttpResponse refused = ParseAnswer("HTTP/1.1 403 X\r\nContent-Length: 4\r\n\r\nnope");
    EXPECT_EQ(1, single.OnResponse(&refused));
    EXPECT_EQ(0, single.GetFiles().GetSize());
    EXPECT_EQ(CString(), single.GetOneFileResult().attachname);
    EXPECT_EQ(0, single.OnResponse(nullptr));
}

} // namespace
