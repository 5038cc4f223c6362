// Writing a touch diary through the whole program: minji goes from the news to her diary, asks for
// a touch diary, makes its page in the composer (a photo of the phone album as the page's
// background, two characters traced with the pen in the write mode and inserted) and registers
// it. The service stores the page as an uploaded picture and the entry naming it; her diary shows
// the entry with that picture. Then a typed entry whose photo she decorated with the pen.
#include "e2e/JourneyFixture.h"
#include "e2e/PhoneAlbumPictures.h"

#include "Database.h"

#include "imaging/ImageDecoder.h"
#include "imaging/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace journey;

constexpr char kTapHomeTabOfTheNews[] = "tap-id 11/2\n";
constexpr char kTapDiary[] = "tap-text 다이어리 (3/12)\n";
// The title bar's right button (the list's write, the composer's save, the form's register).
constexpr char kTapTitleRight[] = "tap 425 87\n";
// The composer's buttons on the screen: 배경 (background), the tab 펜 (write mode), the write
// mode's 입력 (insert).
constexpr char kTapBackground[] = "tap 67 688\n";
constexpr char kTapWriteMode[] = "tap 432 759\n";
constexpr char kTapInsert[] = "tap 404 348\n";
// The typed form: the text input's done button, the photo row's picture place and its 꾸미기.
constexpr char kTapDone[] = "tap-id 3/3\n";
constexpr char kTapPhotoRow[] = "tap-id 3/5\n";
constexpr char kTapDecorate[] = "tap-id 5/200\n";
constexpr char kTypedEntry[] = "노을이 고와서 사진에 줄을 그었다";

// Pen strokes on the write mode's board (screen points), pen down to pen up: 가 and 나.
struct SPoint
{
    int x;
    int y;
};
using Stroke = std::vector<SPoint>;
const std::vector<Stroke> kGa = {
    {{130, 432}, {170, 432}, {220, 434}, {214, 482}, {200, 532}, {178, 592}},
    {{262, 412}, {262, 472}, {262, 552}, {262, 632}},
    {{262, 517}, {290, 517}, {315, 517}},
};
const std::vector<Stroke> kNa = {
    {{140, 422}, {140, 502}, {140, 577}, {190, 577}, {240, 577}},
    {{275, 412}, {275, 502}, {275, 632}},
    {{275, 517}, {300, 517}, {325, 517}},
};

// The page the composer saves: 400 x 529, glyphs from (20, 46), 39 pixels high.
constexpr int kPageWidth = 400;
constexpr int kPageHeight = 529;
constexpr int kGlyphLeft = 20;
constexpr int kGlyphTop = 46;
constexpr int kGlyphHeight = 39;

class TouchDiaryJourney : public CJourneyFixture
{
protected:
    void CopySamplePicture(const std::string& name) { journey::CopySamplePicture(m_root, name); }
    // From the login to the diary's write form of the kind chosen in the write menu.
    static std::string OpenWriteForm(const std::string& kind)
    {
        return LogIn("minji@orivo.test", "minji1234") + kTapHomeTabOfTheNews +
               "expect screen CHomeScreen\nsettle\n" + kPicturesLoaded + kTapDiary +
               "settle\nexpect screen CDiaryListScreen\n" + kPicturesLoaded + kTapTitleRight +
               "settle\nexpect overlay yes\ntap-text " + kind + "\nexpect screen CDiaryWriteScreen\nsettle\n";
    }
    // The text of minji's newest entry and the name of the picture it ends with, which she uploaded
    // under the picture's file name alone; the service is stopped for the reading.
    void ReadNewestEntry(devservice::CDatabase& db, std::string& text, std::string& picture)
    {
        m_server->Stop();
        db.Open(m_folder.Path("service") + "/devservice.db");
        const std::string content =
            db.QueryRow("SELECT content FROM diary_entries WHERE owner = 'minji' ORDER BY diary_seq DESC")
                .Get("content");
        constexpr std::string_view kPicture = "{{{pic:upload/";
        const std::size_t at = content.find(kPicture);
        ASSERT_TRUE(at != std::string::npos && content.ends_with("}}}")) << content;
        text = content.substr(0, at);
        picture = content.substr(at + kPicture.size(), content.size() - at - kPicture.size() - 3);
        const devservice::CRow upload =
            db.QueryRow("SELECT member, filename FROM uploads WHERE name = ?", {picture});
        EXPECT_EQ(upload.Get("member"), "minji") << picture;
        EXPECT_TRUE(upload.Get("filename").ends_with(".jpg")) << upload.Get("filename");
        EXPECT_EQ(upload.Get("filename").find_first_of("\\/:"), std::string::npos) << upload.Get("filename");
    }
    // The character traced on the board and inserted into the page.
    static std::string Write(const std::vector<Stroke>& strokes)
    {
        std::string script;
        for (const Stroke& stroke : strokes) {
            for (std::size_t i = 0; i < stroke.size(); ++i) {
                const char* verb = i == 0 ? "press " : i + 1 == stroke.size() ? "release " : "move ";
                script += verb + std::to_string(stroke[i].x) + " " + std::to_string(stroke[i].y) + "\n";
            }
        }
        return script + "settle\n" + kTapInsert + "settle\n";
    }
    // The background picker's last button (a photo as the page), below its first screen: the
    // grid dragged up first, from a background of its fifth row (the press does not choose it).
    static std::string ChoosePhotoBackground()
    {
        std::string script =
            std::string(kTapBackground) + "expect screen CBackgroundPicker\nsettle\npress 184 717\n";
        for (int y = 700; y >= 400; y -= 60) {
            script += "move 184 " + std::to_string(y) + "\n";
        }
        return script +
               "release 184 400\nsettle\nexpect screen CBackgroundPicker\ntap-id 3/1\n"
               "expect screen CPhoneAlbumPicker\nsettle\n" +
               kPicturesLoaded;
    }
    // The list dragged up by 500 pixels, slowly enough not to fling.
    static std::string DragListUp()
    {
        std::string script = "press 240 680\n";
        for (int y = 655; y >= 180; y -= 25) {
            script += "move 240 " + std::to_string(y) + "\nadvance 40\n";
        }
        return script + "wait 100\nrelease 240 180\nsettle\n";
    }
    // The stored picture the upload named.
    platform::CPicture ReadUpload(devservice::CDatabase& db, const std::string& name)
    {
        const std::string bytes = db.QueryBytes("SELECT bytes FROM uploads WHERE name = ?", {name});
        platform::CPicture picture;
        EXPECT_TRUE(
            platform::DecodeImage(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size(), &picture))
            << name << " " << bytes.size() << " bytes";
        return picture;
    }
    // Pixels of the rectangle that pass the test.
    template <typename Test>
    static int CountPixels(const platform::CPicture& picture, int left, int top, int right, int bottom,
                           Test test)
    {
        int count = 0;
        for (int y = top; y < std::min(bottom, picture.GetHeight()); ++y) {
            for (int x = left; x < std::min(right, picture.GetWidth()); ++x) {
                const std::uint32_t pixel = picture.GetPixel(x, y);
                count += test(platform::ArgbRed(pixel), platform::ArgbGreen(pixel), platform::ArgbBlue(pixel))
                             ? 1
                             : 0;
            }
        }
        return count;
    }
    // The program fetched the stored picture.
    void ExpectDownloaded(const std::string& name) const
    {
        const std::vector<std::string> calls = Calls();
        EXPECT_NE(std::find_if(calls.begin(), calls.end(),
                               [&name](const std::string& call) {
                                   return call.starts_with("GET /upload/" + name) && call.ends_with(" 200");
                               }),
                  calls.end())
            << name << " " << testing::PrintToString(calls);
    }
    // A zigzag drawn with the pen across the upper part of the decorate screen's photo.
    static std::string DrawZigzag()
    {
        std::string script = "press 60 330\n";
        for (int x = 80; x < 420; x += 20) {
            script += "move " + std::to_string(x) + " " + std::to_string(x % 40 == 0 ? 370 : 330) + "\n";
        }
        return script + "release 420 330\nsettle\n";
    }
    static bool IsInk(int red, int green, int blue) { return red + green + blue < 200; }
    static bool IsSky(int red, int /*green*/, int blue) { return blue > red + 40; }
};

TEST_F(TouchDiaryJourney, AComposedPageWithAPhotoIsUploadedAndShownInTheDiary)
{
    CopySamplePicture("SAM_0001.JPG");
    const std::string listDump = m_folder.Path("list.json");
    Run("touch-diary",
        OpenWriteForm("터치 다이어리") + Shot("touch-diary-01-form") +
            "tap-id 3/12\nexpect screen CComposeViewScreen\nsettle\n" + ChoosePhotoBackground() +
            Shot("touch-diary-02-album") + "tap-id 2/1\nexpect screen CAttachPreviewScreen\nsettle\n" +
            kTapTitleRight + "expect screen CComposeViewScreen\nsettle\n" + kTapWriteMode +
            "expect screen CComposeWriteScreen\nsettle\n" + Write(kGa) + Write(kNa) +
            Shot("touch-diary-03-written") + kTapTitleRight + "expect screen CComposeViewScreen\nsettle\n" +
            Shot("touch-diary-04-page") + kTapTitleRight + "expect screen CDiaryWriteScreen\nsettle\n" +
            Shot("touch-diary-05-filled") + kTapTitleRight +
            "settle\nexpect notice 등록이 완료되었습니다.\n" + kTapNoticeOk +
            "settle\nexpect screen CDiaryListScreen\n" + kPicturesLoaded + "settle\n" +
            Shot("touch-diary-06-list") + "dump " + listDump + "\n" + DragListUp() + DragListUp() +
            Shot("touch-diary-07-entry") + "done\n");

    // One picture uploaded, then one entry posted.
    const std::vector<std::string> calls = Calls();
    const auto upload = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.find("upload_photo_tool_OvPhone.asp") != std::string::npos;
    });
    ASSERT_NE(upload, calls.end()) << testing::PrintToString(calls);
    EXPECT_TRUE(upload->ends_with(" 200")) << *upload;
    EXPECT_EQ(std::count_if(
                  calls.begin(), calls.end(),
                  [](const std::string& call) { return call.starts_with("POST /hmyd.svc/minji/mydiary/"); }),
              1)
        << testing::PrintToString(calls);

    // The entry holds nothing but the page's picture, which minji uploaded.
    devservice::CDatabase db;
    std::string text;
    std::string name;
    ReadNewestEntry(db, text, name);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(text, "");
    // The picture is the page: the photo in its middle, the written line in ink above it.
    const platform::CPicture page = ReadUpload(db, name);
    EXPECT_EQ(page.GetWidth(), kPageWidth);
    EXPECT_EQ(page.GetHeight(), kPageHeight);
    EXPECT_GT(CountPixels(page, kGlyphLeft, kGlyphTop, kPageWidth, kGlyphTop + kGlyphHeight, IsInk), 100);
    EXPECT_EQ(CountPixels(page, 0, kGlyphTop + kGlyphHeight + 8, kPageWidth, kPageHeight / 2 - 100, IsInk),
              0);
    EXPECT_GT(CountPixels(page, 0, kPageHeight / 4, kPageWidth, kPageHeight / 2, IsSky), kPageWidth * 20);
    EXPECT_EQ(CountPixels(page, 0, 0, kPageWidth, kGlyphTop, IsSky), 0);
    // The diary's first page shows the entry with that picture, downloaded after the post.
    const std::vector<std::string> controls = ReadDumpControls(listDump);
    EXPECT_TRUE(
        AnyHolds(controls, "CImageButton  " + std::to_string(kPageWidth) + "x" + std::to_string(kPageHeight)))
        << testing::PrintToString(controls);
    ExpectDownloaded(name);
}

// A typed entry with a photo of the phone album decorated with the pen: the stored picture is the
// photo with the line drawn over it, and the diary shows the entry with it.
TEST_F(TouchDiaryJourney, ATypedEntryWithADecoratedPhotoIsUploadedAndShownInTheDiary)
{
    CopySamplePicture("SAM_0001.JPG");
    const std::string listDump = m_folder.Path("list.json");
    Run("decorated-diary",
        OpenWriteForm("일반 다이어리") + "tap-text 터치하세요\nexpect screen CTextInputScreen\nsettle\n" +
            "type " + kTypedEntry + "\n" + kTapDone + "expect screen CDiaryWriteScreen\nsettle\n" +
            kTapPhotoRow + "settle\ntap-text 폰앨범\nexpect screen CPhotoPickerScreen\nsettle\n" +
            kPicturesLoaded + "tap-id 2/1\nexpect screen CPhotoPreviewScreen\nsettle\n" + kTapTitleRight +
            "expect screen CDiaryWriteScreen\nsettle\n" + Shot("decorated-diary-01-photo") + kTapDecorate +
            "expect screen CPhotoDecorateScreen\nsettle\n" + DrawZigzag() + Shot("decorated-diary-02-drawn") +
            kTapTitleRight + "expect screen CDiaryWriteScreen\nsettle\n" + Shot("decorated-diary-03-filled") +
            kTapTitleRight + "settle\nexpect notice 등록이 완료되었습니다.\n" + kTapNoticeOk +
            "settle\nexpect screen CDiaryListScreen\n" + kPicturesLoaded + "settle\n" + "dump " + listDump +
            "\n" + DragListUp() + DragListUp() + Shot("decorated-diary-04-entry") + "done\n");

    // The entry holds the text typed, then the picture minji uploaded.
    devservice::CDatabase db;
    std::string text;
    std::string name;
    ReadNewestEntry(db, text, name);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(text, kTypedEntry);
    // The picture is the decorated photo as the decorating screen saved it (the screen's width: the
    // diary uploads the attached file itself, unscaled), with the line drawn over its sky (which
    // holds no ink of its own).
    const platform::CPicture photo = ReadUpload(db, name);
    EXPECT_EQ(photo.GetWidth(), 480);
    EXPECT_GT(CountPixels(photo, 0, 0, photo.GetWidth(), photo.GetHeight() / 2, IsSky),
              photo.GetWidth() * photo.GetHeight() / 4);
    EXPECT_GT(CountPixels(photo, 0, 0, photo.GetWidth(), photo.GetHeight() / 2, IsInk), 300);
    // The diary shows the entry's text, and downloaded the picture after the post.
    const std::vector<std::string> controls = ReadDumpControls(listDump);
    EXPECT_TRUE(AnyHolds(controls, std::string(" ") + kTypedEntry + " ")) << testing::PrintToString(controls);
    ExpectDownloaded(name);
}

} // namespace
