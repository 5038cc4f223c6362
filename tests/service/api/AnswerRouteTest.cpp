// The login and upload answers go from the body's bytes straight into the parser. The records
// they give must be those of reading the whole body as wide text first: each answer below is
// read both ways and the records are compared field by field.
#include "AnswerMessage.h"

#include "platform/CodePage.h"
#include "service/api/ApiRequest.h"
#include "service/api/BlogImageUploadRequest.h"
#include "service/api/LoginRequest.h"
#include "service/api/PhotoUploadRequest.h"
#include "service/xml/AnswerRecordDump.h"
#include "service/xml/BlogImageResultParser.h"
#include "service/xml/BlogImageUploadParser.h"
#include "service/xml/LoginParser.h"
#include "service/xml/PhotoUploadParser.h"
#include "support/FieldDump.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Makes texts long enough to show a cut: 900 times the four-character name is 3600 characters.
std::u16string Repeat(const std::u16string& text, int count)
{
    std::u16string out;
    for (int i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

// Gives the bytes of the text in the system's ANSI code page. The length is passed explicitly, so
// no terminator is counted in the result.
std::string ToAnsi(const std::u16string& text)
{
    // Two bytes are reserved for each UTF-16 unit; the one added keeps the buffer from being empty
    // for an empty text, since a size of zero would ask for the needed length instead of
    // converting.
    std::string out(text.size() * 2 + 1, '\0');
    const int written = WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()),
                                            out.data(), static_cast<int>(out.size()), nullptr, nullptr);
    // The conversion returns 0 on failure and for an empty text, and both give an empty string
    // here.
    out.resize(static_cast<std::size_t>(written > 0 ? written : 0));
    return out;
}

// The wide route: the whole body as wide text, then into the parser's ANSI buffer.
template <typename Parser, typename Record>
Record ReadWholeUtf8Body(const CHttpResponse& response)
{
    Record record;
    const CString text = GetAnswerText(response);
    // With no text the parser is not run, and the record stays as constructed; the "no body" row
    // is compared against that.
    if (!text.IsEmpty()) {
        Parser parser;
        parser.SetText(text.GetString());
        parser.SetResult(&record);
        parser.Parse();
    }
    return record;
}

// The ANSI counterpart for the upload answers: the body is widened with its byte length, and
// parsing starts at the end of the XML declaration.
template <typename Parser, typename Record>
Record ReadWholeAnsiBody(const CHttpResponse& response)
{
    Record record;
    const CString text =
        AnsiToString(reinterpret_cast<const char*>(response.GetBodyData()), response.GetBodyLength());
    const int end = text.Find(u"?>");
    // Find gives -1 without a declaration and 0 when the body opens with its end mark; both leave
    // the record as constructed. With the declaration of UploadCases the mark is at 37, and the
    // parser gets the text from "?>" on, the mark included.
    if (end >= 1) {
        Parser parser;
        parser.SetText(text.Mid(end).GetString());
        parser.SetResult(&record);
        parser.Parse();
    }
    return record;
}

// One body to be read both ways. It holds raw bytes, so it may contain a zero byte or text in the
// ANSI code page.
struct SAnswerCase
{
    const char* name;
    std::string body;
};

// The login test also picks rows 0 and 2 by index, so new rows belong at the end.
std::vector<SAnswerCase> LoginCases()
{
    const std::string longName = ToUtf8(Repeat(u"홈뜰이음", 900));
    // The zero byte row passes its length, 56, because a plain literal would end at the zero. The
    // malformed row holds a byte that UTF-8 never uses and a lead byte without its continuation,
    // then a character that takes two UTF-16 units.
    return {
        {"korean", "<loginstat><userid>member01</userid><cmn>77</cmn><name>" + ToUtf8(u"김민수 님") +
                       "</name></loginstat>"},
        {"empty fields", "<loginstat><userid></userid><cmn></cmn><name/></loginstat>"},
        {"long field", "<loginstat><userid>m</userid><name>" + longName + "</name></loginstat>"},
        {"no body", ""},
        {"zero byte ends the text",
         std::string("<loginstat><userid>a</userid>\0<name>b</name></loginstat>", 56)},
        {"malformed and astral",
         "<loginstat><name>\xFF\xC3(" + ToUtf8(u"\U0001F600") + "</name></loginstat>"},
        {"entities", "<loginstat><name>&lt;&amp;&gt;" + ToUtf8(u"한") + "</name></loginstat>"},
    };
}

TEST(AnswerRoute, LoginRecordsAreThoseOfTheWideRoute)
{
    for (const SAnswerCase& row : LoginCases()) {
        CHttpResponse response = Answer(200, row.body);
        CLoginRequest request;
        // OnResponse must return 1 for the empty body too: the answer itself is complete.
        ASSERT_EQ(1, request.OnResponse(&response)) << row.name;
        // The same response object is read a second time here, so the request must leave its body
        // unchanged.
        const auto expected = ReadWholeUtf8Body<CLoginParser, CLoginResult>(response);
        EXPECT_EQ(DumpRecord(expected).GetFields(), DumpRecord(request.GetLogin()).GetFields()) << row.name;
    }
    // The Korean and long rows really fill the record: the comparison is not between empties.
    CHttpResponse korean = Answer(200, LoginCases()[0].body);
    // One request takes both answers in turn, so the second name must also replace the first.
    CLoginRequest request;
    request.OnResponse(&korean);
    EXPECT_EQ(CString(u"김민수 님"), request.GetLogin().name);
    CHttpResponse longAnswer = Answer(200, LoginCases()[2].body);
    request.OnResponse(&longAnswer);
    EXPECT_EQ(CString(Repeat(u"홈뜰이음", 900)), request.GetLogin().name);
}

// The tag names are parameters so that the same rows serve both upload answers, which differ in
// their element names. Row 2, the long field, is picked by index in the photo test.
std::vector<SAnswerCase> UploadCases(const char* entry, const char* nameTag, const char* sizeTag)
{
    // The wide route reads nothing without this, so the rows that leave it out check that the
    // request gives an empty record as well.
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"euc-kr\"?>";
    const auto item = [&](const std::string& name, const std::string& size) {
        return std::string("<") + entry + "><" + nameTag + ">" + name + "</" + nameTag + "><" + sizeTag +
               ">" + size + "</" + sizeTag + "></" + entry + ">";
    };
    return {
        {"korean", declaration + "<data>" + item(ToAnsi(u"사진 한 장.jpg"), "77") + "</data>"},
        {"empty fields", declaration + "<data>" + item("", "") + "</data>"},
        {"long field",
         declaration + "<data>" + item(ToAnsi(Repeat(u"가나다", 1500)) + ".jpg", "5") + "</data>"},
        {"no declaration", "<data>" + item("x.jpg", "1") + "</data>"},
        {"declaration end first", "?><data>" + item("x.jpg", "1") + "</data>"},
        {"zero byte ends the text",
         declaration + std::string("<data>\0", 7) + item("y.jpg", "2") + "</data>"},
        {"no body", ""},
    };
}

TEST(AnswerRoute, PhotoUploadRecordsAreThoseOfTheWideRoute)
{
    for (const SAnswerCase& row : UploadCases("attach", "attachnm", "attachsize")) {
        CHttpResponse response = Answer(200, row.body);
        CPhotoUploadRequest request;
        ASSERT_EQ(1, request.OnResponse(&response)) << row.name;
        const auto expected = ReadWholeAnsiBody<CPhotoUploadParser, CPhotoUploadResult>(response);
        EXPECT_EQ(DumpRecord(expected).GetFields(), DumpRecord(request.GetUpload()).GetFields()) << row.name;
    }
    // Two empty records would compare equal above, so the long row is checked against the expected
    // text: 4500 characters and ".jpg".
    CHttpResponse longAnswer = Answer(200, UploadCases("attach", "attachnm", "attachsize")[2].body);
    CPhotoUploadRequest request;
    request.OnResponse(&longAnswer);
    // Stops the test before the index below would reach into an empty list.
    ASSERT_EQ(1, request.GetUpload().attachments.GetSize());
    EXPECT_EQ(CString(Repeat(u"가나다", 1500) + u".jpg"), request.GetUpload().attachments[0].attachnm);
}

TEST(AnswerRoute, BlogImageUploadRecordsAreThoseOfTheWideRoute)
{
    for (const SAnswerCase& row : UploadCases("formdata", "attachname", "attachsize")) {
        // The wrapper puts 28 characters before each row. The "declaration end first" row
        // therefore has its mark at 28 here, not at 0, and is parsed, while in the photo test it
        // is not.
        CHttpResponse response = Answer(200, "<result><errcode>0</errcode>" + row.body + "</result>");
        CBlogImageUploadRequest single;
        ASSERT_EQ(1, single.OnResponse(&response)) << row.name;
        const auto expected = ReadWholeAnsiBody<CBlogImageResultParser, CBlogImageResult>(response);
        EXPECT_EQ(DumpRecord(expected).GetFields(), DumpRecord(single.GetOneFileResult()).GetFields())
            << row.name;
    }
    // The second attachment has an empty size and a name of 2100 characters.
    const std::string several = "<?xml version=\"1.0\"?><response><auth>" + ToAnsi(u"인증") +
                                "</auth><attach_size1>5</attach_size1><attach_nm1>" + ToAnsi(u"그림.jpg") +
                                "</attach_nm1><attach_size2></attach_size2><attach_nm2>" +
                                ToAnsi(Repeat(u"긴이름", 700)) + "</attach_nm2></response>";
    CHttpResponse response = Answer(200, several);
    CBlogImageUploadRequest request;
    CSimpleArray<CString> paths;
    paths.Add(CString(u"\\My Storage\\a.jpg"));
    paths.Add(CString(u"\\My Storage\\b.jpg"));
    // Two files are added before the answer is read, and the result is taken from
    // GetSeveralFilesResult; the requests above had no files and were read through
    // GetOneFileResult.
    request.AddFiles(paths);
    ASSERT_EQ(1, request.OnResponse(&response));
    const auto expected = ReadWholeAnsiBody<CBlogImageUploadParser, CBlogImageUploadResult>(response);
    EXPECT_EQ(DumpRecord(expected).GetFields(), DumpRecord(request.GetSeveralFilesResult()).GetFields());
    // An attachment with an empty size still counts, so there are two.
    ASSERT_EQ(2, request.GetSeveralFilesResult().attachments.GetSize());
    EXPECT_EQ(CString(u"그림.jpg"), request.GetSeveralFilesResult().attachments[0].name);
    EXPECT_EQ(CString(Repeat(u"긴이름", 700)), request.GetSeveralFilesResult().attachments[1].name);
}

} // namespace
