// The diary write form against the local service: the form with today's date and the first
// folder, the checks before a submit, a typed entry posted and the diary list handed the folder,
// a photo taken with the camera (confirmed, or used once ten seconds passed) uploaded as it is
// before the entry, the folder row and the photo row, and the failures that leave the form as it was with
// nothing posted.
#include "screens/ContentScreenFixture.h"
#include "screens/ResultReceiverPage.h"
#include "screens/album/CameraConfirmScreen.h"
#include "screens/album/DiaryWriteScreen.h"
#include "screens/album/PhotoPickerResult.h"
#include "screens/common/ChosenPhoto.h"
#include "screens/common/ResultArg.h"
#include "screens/writing/compose/ComposeViewScreen.h"
#include "screens/writing/compose/TouchContentScreen.h"
#include "service/api/DiaryItemRequest.h"
#include "service/api/DiaryListRequest.h"
#include "service/api/DownloadRequest.h"
#include "shell/DateTimeText.h"
#include "shell/NavKinds.h"
#include "ui/CheckBoxRow.h"
#include "ui/EditFieldRow.h"
#include "ui/Image.h"
#include "ui/ImagePreviewRow.h"
#include "ui/PhotoAttachRow.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/harness/PhotoFolder.h"

#include "platform/Utf8.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class DiaryWrite : public CContentScreenFixture
{
protected:
    CDiaryWriteScreen* Open(EDiaryWriteMode mode = EDiaryWriteMode::Typed)
    {
        LogInAs(kMinji);
        m_opener = new CResultReceiverPage;
        m_opener->Keep<SDiaryWritten>();
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        m_callsBefore = ServiceCalls().size();
        EXPECT_TRUE(OpenAndSettle(new CDiaryWriteScreen({.ownerId = u"minji", .mode = mode}), nullptr));
        return Form();
    }
    CDiaryWriteScreen* Form() { return dynamic_cast<CDiaryWriteScreen*>(TopPage()); }
    template <typename TRow>
    TRow* FindRow(int id)
    {
        return dynamic_cast<TRow*>(FindWithin(TopPage(), [id](CControl* control) {
            return control->m_id == id && dynamic_cast<TRow*>(control) != nullptr;
        }));
    }
    std::u16string FieldText(int id)
    {
        auto* row = FindRow<CEditFieldRow>(id);
        return row != nullptr ? row->GetTextBox().GetText().Str() : u"(none)";
    }
    void TapSave()
    {
        Tap(&dynamic_cast<CTitleBar*>(FindById(CDiaryWriteScreen::ID_TITLE_BAR))->m_rightButton);
    }
    // Saves the form and gives the text of the box that tells how it went. The picture's upload and
    // the entry are two calls, so the end of the requests alone may come between them.
    std::u16string SaveAndWaitForBox()
    {
        TapSave();
        EXPECT_TRUE(WaitFor([this] { return !BoxText().empty(); }));
        return BoxText();
    }
    void TypeContent(const std::u16string& text)
    {
        CEditFieldRow* row = FindRow<CEditFieldRow>(CDiaryWriteScreen::ID_CONTENT_ROW);
        ASSERT_NE(row, nullptr);
        Tap(&row->GetTextBox());
        TypeAndSend(text);
        ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
    }
    // A picture taken with the camera: the photo popup, the camera, the confirmation.
    // The typed form with the text and a photo taken and used.
    void OpenWithTextAndPhoto(const std::u16string& text)
    {
        ASSERT_NE(Open(), nullptr);
        TypeContent(text);
        TakePhoto(640, 480);
        Tap(dynamic_cast<CTabBar*>(FindById(CCameraConfirmScreen::kTabBarId))
                ->GetTab(CCameraConfirmScreen::kUseTab));
        ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
    }
    void TakePhoto(int width, int height)
    {
        photofolder::WritePicture(m_root, std::string(photofolder::kCameraFolder) + "/shot.jpg", width,
                                  height, testpictures::kRed);
        m_driver.SetCameraPicture(std::u16string(photofolder::kPhoneCameraFolder) + u"\\shot.jpg");
        TapCamera();
        ASSERT_TRUE(WaitForScreen(u"CCameraConfirmScreen"));
    }
    // The photo area, then "사진찍기" in the photo popup.
    void TapCamera()
    {
        CControl* area = FindWithin(TopPage(), [](CControl* control) {
            return control->m_id == 1 && control->m_parent != nullptr &&
                   control->m_parent->m_id == CDiaryWriteScreen::ID_PHOTO_ROW;
        });
        ASSERT_NE(area, nullptr);
        Tap(area);
        Pump();
        ASSERT_NE(Box(), nullptr);
        Tap(FindByText(u"사진찍기"));
    }
    // The size of the picture of minji's entry in the folder that begins with the text, as the
    // service serves it.
    SIZE EntryPictureSize(const CString& folder, const char16_t* text)
    {
        CDiaryListRequest list;
        list.SetAuthToken(KeyOf(kMinji));
        list.SetOwnerId(u"minji");
        list.SetFolder(folder);
        if (!Exchange(list)) {
            return SIZE{};
        }
        CString number;
        for (int i = 0; i < list.GetList().entries.GetSize() && number.IsEmpty(); ++i) {
            if (list.GetList().entries[i].diary_message.Find(text) == 0) {
                number = list.GetList().entries[i].diary_seq;
            }
        }
        CDiaryItemRequest item;
        item.SetAuthToken(KeyOf(kMinji));
        item.SetOwnerId(u"minji");
        item.SetFolderNo(folder);
        item.SetItemNo(number);
        if (!Exchange(item)) {
            return SIZE{};
        }
        const CString& message = item.GetEntry().diary_message;
        const int start = message.Find(u"{{{");
        const int end = message.Find(u"}}}");
        if (start < 0 || end < start) {
            return SIZE{};
        }
        CDownloadRequest download;
        download.SetUrl(message.Mid(start + 3, end - start - 3));
        if (!Exchange(download) || download.GetStatus() != 200) {
            return SIZE{};
        }
        CImage picture(download.GetDownload().GetData(), download.GetDownload().GetLength());
        SIZE size{};
        picture.GetSize(&size);
        return size;
    }
    std::vector<std::string> FormCalls() const { return CallsSince(m_callsBefore); }
    std::size_t TemporaryCopies()
    {
        const std::filesystem::path folder = m_root.HostPath("Windows/Temporary Internet Files/OvData");
        std::size_t count = 0;
        if (std::filesystem::exists(folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                count += entry.path().filename().string().rfind("ovTemp", 0) == 0 ? 1 : 0;
            }
        }
        return count;
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
    std::size_t m_callsBefore = 0;
    CResultArg<SPhotoPicked> m_picked; // what a test hands back as the phone album's pick
};

TEST(DiaryWriteFolders, TheFolderShowsItsScope)
{
    EXPECT_EQ(CDiaryWriteScreen::LabelFolder(u"일기", 0), CString(u"일기 (비공개)"));
    EXPECT_EQ(CDiaryWriteScreen::LabelFolder(u"일기", 1), CString(u"일기 (전체공개)"));
    EXPECT_EQ(CDiaryWriteScreen::LabelFolder(u"일기", 4), CString(u"일기 (이음공개)"));
    EXPECT_EQ(CDiaryWriteScreen::LabelFolder(u"일기", 2), CString(u"일기 "));
}

TEST_F(DiaryWrite, TheFormShowsTodayAndTheFirstFolder)
{
    CDiaryWriteScreen* form = Open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FormCalls(), Lines{"GET /hmyd.svc/minji/mydiary/folder/list"});
    CString today;
    FormatCurrentTime(today, kDateTimeWithWeekday);
    EXPECT_EQ(FieldText(CDiaryWriteScreen::ID_DATE_ROW), today.Str());
    EXPECT_EQ(FieldText(CDiaryWriteScreen::ID_CONTENT_ROW), u"터치하세요");
    EXPECT_FALSE(form->GetFolderNo().IsEmpty());
    EXPECT_EQ(FieldText(CDiaryWriteScreen::ID_FOLDER_ROW), form->GetFolderName().Str());
    EXPECT_NE(form->GetFolderName().Find(u"("), -1);
    EXPECT_NE(FindRow<CCheckBoxRow>(CDiaryWriteScreen::ID_PRIVATE_ROW), nullptr);
    Shoot("diary-write-form");
}

TEST_F(DiaryWrite, ATypedEntryIsPostedAndTheListIsHandedItsFolder)
{
    CDiaryWriteScreen* form = Open();
    ASSERT_NE(form, nullptr);
    // Nothing written yet: said, nothing sent.
    TapSave();
    Pump();
    EXPECT_EQ(BoxText(), u"내용을 입력하세요.");
    Tap(FindByText(u"확인"));
    Pump();
    TypeContent(u"오늘은 <봄> & 꽃구경");
    form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetContent(), CString(u"오늘은 <봄> & 꽃구경"));
    const CString folder = form->GetFolderNo();
    const std::size_t before = ServiceCalls().size();
    EXPECT_EQ(SaveAndWaitForBox(), u"등록이 완료되었습니다.");
    EXPECT_EQ(CallsSince(before),
              Lines{"POST /hmyd.svc/minji/mydiary/folder/" + platform::utf8::FromWideLossy(folder.Str())});
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitFor([this] { return TopPage() == m_opener && Manager().IsIdle(); }));
    ASSERT_NE(m_opener->GetLast()->argumentClass, nullptr);
    EXPECT_TRUE(CResultReceiverPage::Carries<SDiaryWritten>(*m_opener->GetLast()->argumentClass));
    const auto* back = m_opener->GetKept<SDiaryWritten>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->folderNo, folder);
    EXPECT_EQ(back->ownerId, CString(u"minji"));
}

TEST_F(DiaryWrite, APhotoTakenIsUploadedAsItIsBeforeTheEntry)
{
    ASSERT_NE(Open(), nullptr);
    TypeContent(u"사진 일기");
    TakePhoto(800, 600);
    auto* confirm = dynamic_cast<CCameraConfirmScreen*>(TopPage());
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->IsWaitingToAccept());
    Shoot("diary-write-camera-confirm");
    Tap(dynamic_cast<CTabBar*>(FindById(CCameraConfirmScreen::kTabBarId))
            ->GetTab(CCameraConfirmScreen::kUseTab));
    ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
    CDiaryWriteScreen* form = Form();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetAttached().GetSize(), 1);
    // The camera keeps its picture in its folder.
    EXPECT_EQ(form->GetAttached()[0].Find(photofolder::kPhoneCameraFolder), 0);
    const std::size_t before = ReceivedCallRecords().size();
    EXPECT_EQ(SaveAndWaitForBox(), u"등록이 완료되었습니다.");
    // The upload, then the entry; no copy was made.
    const auto calls = ReceivedCallRecords();
    ASSERT_GE(calls.size(), before + 2);
    EXPECT_EQ(calls[before].path, "/common/E2/Mobile/upload_photo_tool_OvPhone.asp");
    EXPECT_EQ(calls[before + 1].method, "POST");
    EXPECT_NE(calls[before + 1].path.find("/mydiary/folder/"), std::string::npos);
    EXPECT_EQ(TemporaryCopies(), 0U);
    // The entry shows the picture at its own size.
    const SIZE size = EntryPictureSize(form->GetFolderNo(), u"사진 일기");
    EXPECT_EQ(size.cx, 800);
    EXPECT_EQ(size.cy, 600);
}

TEST_F(DiaryWrite, TheCameraConfirmationUsesThePictureAfterTenSeconds)
{
    ASSERT_NE(Open(), nullptr);
    TakePhoto(300, 200);
    AdvanceClock(CCameraConfirmScreen::kAcceptMilliseconds + 100);
    ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Form()->GetAttached().GetSize(), 1);
}

// The camera closed without a picture: on a device without photos (the device's own answer),
// then by the member.
TEST_F(DiaryWrite, TheCameraLeftAloneIsTold)
{
    ASSERT_NE(Open(), nullptr);
    for (const bool memberCancels : {false, true}) {
        SCOPED_TRACE(memberCancels ? "the member cancels" : "nothing to take");
        if (memberCancels) {
            m_driver.SetCameraPicture(std::nullopt);
        }
        TapCamera();
        Pump();
        EXPECT_EQ(BoxText(), u"카메라가 종료 되었습니다.");
        Tap(FindByText(u"확인"));
        Pump();
        ASSERT_NE(Form(), nullptr);
        EXPECT_EQ(Form()->GetAttached().GetSize(), 0);
    }
}

// Without a test's choice the device's own camera answers: the camera folder's first photo,
// saved there under the program's time name.
TEST_F(DiaryWrite, TheDevicesCameraTakesTheFolderPhoto)
{
    ASSERT_NE(Open(), nullptr);
    photofolder::WritePicture(m_root, std::string(photofolder::kCameraFolder) + "/SAM_0001.JPG", 320, 240);
    TapCamera();
    ASSERT_TRUE(WaitForScreen(u"CCameraConfirmScreen"));
    auto* confirm = dynamic_cast<CCameraConfirmScreen*>(TopPage());
    ASSERT_NE(confirm, nullptr);
    const std::u16string taken = confirm->GetPicturePath().Str();
    const std::u16string folder = std::u16string(photofolder::kPhoneCameraFolder) + u"\\";
    ASSERT_EQ(taken.size(), folder.size() + 18) << platform::utf8::FromWideLossy(taken);
    EXPECT_EQ(taken.substr(0, folder.size()), folder);
    EXPECT_TRUE(std::all_of(taken.begin() + static_cast<std::ptrdiff_t>(folder.size()), taken.end() - 4,
                            [](char16_t c) { return c >= u'0' && c <= u'9'; }));
    EXPECT_EQ(taken.substr(taken.size() - 4), u".jpg");
    const std::string hostName = std::string(photofolder::kCameraFolder) + "/" +
                                 platform::utf8::FromWideLossy(taken.substr(folder.size()));
    EXPECT_EQ(m_root.ReadHostFile(hostName),
              m_root.ReadHostFile(std::string(photofolder::kCameraFolder) + "/SAM_0001.JPG"));
    Shoot("diary-write-device-camera");
    Tap(dynamic_cast<CTabBar*>(FindById(CCameraConfirmScreen::kTabBarId))
            ->GetTab(CCameraConfirmScreen::kUseTab));
    ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Form()->GetAttached().GetSize(), 1);
}

TEST_F(DiaryWrite, TheOpenScopeFollowsThePrivateBoxAndTheFolder)
{
    CDiaryWriteScreen* form = Open();
    ASSERT_NE(form, nullptr);
    const int folderScope = form->GetOpenScope();
    EXPECT_TRUE(folderScope == 1 || folderScope == 4);
    auto* row = FindRow<CCheckBoxRow>(CDiaryWriteScreen::ID_PRIVATE_ROW);
    ASSERT_NE(row, nullptr);
    Tap(&row->GetCheckBox());
    EXPECT_EQ(form->GetOpenScope(), 0);
    Tap(&row->GetCheckBox());
    EXPECT_EQ(form->GetOpenScope(), folderScope);
}

// A failed upload or entry: "등록이 실패하였습니다.", the form as it was, no entry after a failed
// upload, the copy gone.
TEST_F(DiaryWrite, AFailedUploadOrEntryKeepsTheForm)
{
    OpenWithTextAndPhoto(u"다시 보낼 일기");
    ASSERT_FALSE(HasFatalFailure());
    const CString folder = Form()->GetFolderNo();
    const std::string post = "hmyd.svc/minji/mydiary/folder/" + platform::utf8::FromWideLossy(folder.Str());
    const std::string upload = "common/E2/Mobile/upload_photo_tool_OvPhone.asp";
    std::vector<std::string> faults = {
        "kind=refuse&status=500&count=1&path=" + upload,
        "kind=bare&status=200&count=1&path=" + upload,
        "kind=cut&count=1&path=" + upload,
        "kind=refuse&status=500&count=1&path=" + post,
    };
    const char* names[] = {"upload-500", "upload-empty", "upload-cut", "post-500"};
    for (std::size_t i = 0; i < faults.size(); ++i) {
        SCOPED_TRACE(names[i]);
        std::size_t posts = 0;
        for (const std::string& call : ServiceCalls()) {
            posts += call == "POST /" + post ? 1 : 0;
        }
        ExpectFailure({names[i], faults[i].c_str(), u"등록이 실패하였습니다."}, [this] { TapSave(); });
        ASSERT_FALSE(HasFatalFailure());
        CDiaryWriteScreen* form = Form();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetContent(), CString(u"다시 보낼 일기"));
        EXPECT_EQ(form->GetAttached().GetSize(), 1);
        EXPECT_EQ(TemporaryCopies(), 0U);
        std::size_t after = 0;
        for (const std::string& call : ServiceCalls()) {
            after += call == "POST /" + post ? 1 : 0;
        }
        EXPECT_EQ(after, posts + (i == 3 ? 1U : 0U));
    }
    EXPECT_EQ(SaveAndWaitForBox(), u"등록이 완료되었습니다.");
}

// The service blocks the member at the upload or at the entry: the blocked screen opens over the
// form, nothing stays pending, nothing more is posted; back from it the form keeps its text and
// photo, and once the member is let in again the same form goes through.
TEST_F(DiaryWrite, ABlockedMemberFindsTheFormAsItWasBehindTheBlockedScreen)
{
    OpenWithTextAndPhoto(u"막혀도 남는 일기");
    ASSERT_FALSE(HasFatalFailure());
    const CString folder = Form()->GetFolderNo();
    const std::string post = "hmyd.svc/minji/mydiary/folder/" + platform::utf8::FromWideLossy(folder.Str());
    const std::string uploadBlocked =
        "kind=block&count=1&path=common/E2/Mobile/upload_photo_tool_OvPhone.asp";
    const std::string postBlocked = "kind=block&count=1&path=" + post;
    const SFailureRow rows[] = {
        {"upload-blocked", uploadBlocked.c_str(), nullptr},
        {"post-blocked", postBlocked.c_str(), nullptr},
    };
    const auto countPosts = [&] {
        std::size_t posts = 0;
        for (const std::string& call : ServiceCalls()) {
            posts += call == "POST /" + post ? 1 : 0;
        }
        return posts;
    };
    for (const SFailureRow& failure : rows) {
        SCOPED_TRACE(failure.name);
        const std::size_t posts = countPosts();
        ExpectFailure(failure, [this] { TapSave(); });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(Manager().IsIdle());
        const bool uploadFailed = std::string(failure.name).rfind("upload", 0) == 0;
        EXPECT_EQ(countPosts(), posts + (uploadFailed ? 0U : 1U));
        ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
        CDiaryWriteScreen* form = Form();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetContent(), CString(u"막혀도 남는 일기"));
        EXPECT_EQ(form->GetAttached().GetSize(), 1);
        EXPECT_EQ(TemporaryCopies(), 0U);
    }
    EXPECT_EQ(SaveAndWaitForBox(), u"등록이 완료되었습니다.");
}

TEST_F(DiaryWrite, FoldersThatDoNotArriveAskToCheckTheLogin)
{
    LogInAs(kMinji);
    m_opener = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(m_opener, nullptr));
    ExpectFailure({"folders-500", "kind=refuse&status=500&count=1&path=hmyd.svc/minji/mydiary/folder/list",
                   u"로그인을 확인하세요."},
                  [this] { Manager().OpenScreen(new CDiaryWriteScreen({.ownerId = u"minji"}), nullptr); });
}

} // namespace

namespace {

// The touch diary: submitted only once a page is drawn; the page the composer made is uploaded and
// posted as the entry's picture with no text; it goes with the form.
TEST_F(DiaryWrite, AHandwrittenPageIsUploadedAsTheEntry)
{
    CDiaryWriteScreen* form = Open(EDiaryWriteMode::Handwriting);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FieldText(CDiaryWriteScreen::ID_CONTENT_ROW),
              u"터치하시면 손글씨 작성 보드로 이동합니다.작성된 내용은 이미지로 저장됩니다.");
    EXPECT_EQ(FindRow<CPhotoAttachRow>(CDiaryWriteScreen::ID_PHOTO_ROW), nullptr);
    TapSave();
    Pump();
    EXPECT_EQ(BoxText(), u"내용을 입력하세요.");
    Tap(FindByText(u"확인"));
    Pump();
    Tap(&FindRow<CEditFieldRow>(CDiaryWriteScreen::ID_CONTENT_ROW)->GetTextBox());
    ASSERT_TRUE(WaitForScreen(u"CComposeViewScreen"));
    CControl* bar = FindById(CComposeViewScreen::kTitleBarId);
    ASSERT_NE(dynamic_cast<CTitleBar*>(bar), nullptr);
    Tap(&static_cast<CTitleBar*>(bar)->m_rightButton);
    ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
    form = Form();
    ASSERT_NE(form, nullptr);
    const CString page = form->GetHandwritingPath();
    ASSERT_FALSE(page.IsEmpty());
    CImagePreviewRow* preview = FindRow<CImagePreviewRow>(CDiaryWriteScreen::ID_CONTENT_ROW);
    ASSERT_NE(preview, nullptr);
    Shoot("diary-write-handwritten");
    // The page shown opens the touch content screen on it; back from there the form keeps it.
    Tap(&preview->GetPictureButton());
    ASSERT_TRUE(WaitForScreen(u"CTouchContentScreen"));
    bar = FindById(CTouchContentScreen::kTitleBarId);
    ASSERT_NE(dynamic_cast<CTitleBar*>(bar), nullptr);
    Tap(&static_cast<CTitleBar*>(bar)->m_leftButton);
    ASSERT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
    form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetHandwritingPath(), page);
    std::string host = platform::utf8::FromWideLossy(page.Str().substr(1));
    std::replace(host.begin(), host.end(), '\\', '/');
    EXPECT_TRUE(std::filesystem::exists(m_root.HostPath(host)));
    const std::size_t before = ReceivedCallRecords().size();
    EXPECT_EQ(SaveAndWaitForBox(), u"등록이 완료되었습니다.");
    const auto calls = ReceivedCallRecords();
    ASSERT_GE(calls.size(), before + 2);
    EXPECT_EQ(calls[before].path, "/common/E2/Mobile/upload_photo_tool_OvPhone.asp");
    EXPECT_NE(calls[before + 1].path.find("/mydiary/folder/"), std::string::npos);
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitFor([this] { return TopPage() == m_opener && Manager().IsIdle(); }));
    // The form is gone, and the page it made with it.
    EXPECT_FALSE(std::filesystem::exists(m_root.HostPath(host)));
}

// One tap on the folder row opens the folder screen.
TEST_F(DiaryWrite, TheFolderRowOpensTheFoldersAtTheFirstTap)
{
    ASSERT_NE(Open(), nullptr);
    auto* row = FindRow<CEditFieldRow>(CDiaryWriteScreen::ID_FOLDER_ROW);
    ASSERT_NE(row, nullptr);
    Tap(&row->GetTextBox());
    ASSERT_TRUE(WaitForRequests());
    EXPECT_TRUE(WaitForScreen(u"CDiaryFolderScreen"));
}

// The photo tapped offers another in its place; its remove mark takes it away, and the rows under
// the photo row move up to its new foot, the rows above untouched.
TEST_F(DiaryWrite, ThePhotoTappedOffersAnotherAndItsRemovalMovesTheRowsUp)
{
    OpenWithTextAndPhoto(u"사진 바꾸기");
    ASSERT_FALSE(HasFatalFailure());
    CDiaryWriteScreen* form = Form();
    ASSERT_NE(form, nullptr);
    auto* photoRow = FindRow<CPhotoAttachRow>(CDiaryWriteScreen::ID_PHOTO_ROW);
    ASSERT_NE(photoRow, nullptr);
    CControl* thumbnail = FindById(1, photoRow);
    ASSERT_NE(thumbnail, nullptr);
    Tap(thumbnail);
    Pump();
    ASSERT_NE(Box(), nullptr);
    EXPECT_NE(FindByText(u"사진찍기"), nullptr);
    Tap(FindByText(u"취소"));
    Pump();
    ASSERT_EQ(Form(), form);

    CControl* dateRow = FindRow<CEditFieldRow>(CDiaryWriteScreen::ID_DATE_ROW);
    ASSERT_NE(dateRow, nullptr);
    CControl* remove = FindById(100, photoRow);
    ASSERT_NE(remove, nullptr);
    Tap(remove);
    Pump();
    EXPECT_EQ(form->GetAttached().GetSize(), 0);
    EXPECT_EQ(FindRow<CEditFieldRow>(CDiaryWriteScreen::ID_DATE_ROW), dateRow);
    ASSERT_EQ(FindRow<CPhotoAttachRow>(CDiaryWriteScreen::ID_PHOTO_ROW), photoRow);
    auto* privateRow = FindRow<CCheckBoxRow>(CDiaryWriteScreen::ID_PRIVATE_ROW);
    ASSERT_NE(privateRow, nullptr);
    EXPECT_EQ(privateRow->m_rect.top, photoRow->m_rect.bottom);
}

// A photo that holds no picture the device decodes is refused where it is chosen, with the box
// that says so: the form keeps its content and no photo, and the entry goes without an upload.
class DiaryWriteBroken : public DiaryWrite, public testing::WithParamInterface<photofolder::EBrokenPicture>
{
protected:
    std::u16string WriteBroken()
    {
        photofolder::WriteBrokenPicture(m_root, std::string(photofolder::kCameraFolder) + "/broken.jpg",
                                        GetParam());
        return std::u16string(photofolder::kPhoneCameraFolder) + u"\\broken.jpg";
    }
    // The refusal over the form, closed; then the entry saved, with no upload.
    void ExpectRefusedAndSavedWithoutIt()
    {
        ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        EXPECT_EQ(BoxText(), kPhotoRefusedText);
        Shoot("diary-write-photo-refused");
        Tap(FindByText(u"확인"));
        Pump();
        CDiaryWriteScreen* form = Form();
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(Manager().IsIdle());
        EXPECT_EQ(form->GetAttached().GetSize(), 0);
        EXPECT_EQ(form->GetContent(), CString(u"사진 없는 일기"));
        const std::size_t before = ReceivedCallRecords().size();
        EXPECT_EQ(SaveAndWaitForBox(), u"등록이 완료되었습니다.");
        const auto calls = ReceivedCallRecords();
        ASSERT_EQ(calls.size(), before + 1);
        EXPECT_NE(calls[before].path.find("/mydiary/folder/"), std::string::npos);
    }
};

TEST_P(DiaryWriteBroken, FromThePhoneAlbum)
{
    ASSERT_NE(Open(), nullptr);
    TypeContent(u"사진 없는 일기");
    const std::u16string broken = WriteBroken();
    CControl* area = FindWithin(TopPage(), [](CControl* control) {
        return control->m_id == 1 && control->m_parent != nullptr &&
               control->m_parent->m_id == CDiaryWriteScreen::ID_PHOTO_ROW;
    });
    ASSERT_NE(area, nullptr);
    Tap(area);
    Pump();
    Tap(FindByText(u"폰앨범"));
    ASSERT_TRUE(WaitForScreen(u"CPhotoPickerScreen"));
    m_picked.m_result = SPhotoPicked{.ownerId = u"minji", .photoPath = broken.c_str()};
    Manager().GoBack(0, &m_picked);
    ExpectRefusedAndSavedWithoutIt();
}

TEST_P(DiaryWriteBroken, FromTheCamera)
{
    ASSERT_NE(Open(), nullptr);
    TypeContent(u"사진 없는 일기");
    m_driver.SetCameraPicture(WriteBroken());
    TapCamera();
    ASSERT_TRUE(WaitForScreen(u"CCameraConfirmScreen"));
    Tap(dynamic_cast<CTabBar*>(FindById(CCameraConfirmScreen::kTabBarId))
            ->GetTab(CCameraConfirmScreen::kUseTab));
    ExpectRefusedAndSavedWithoutIt();
}

// Cut short or removed after it was chosen, the photo is refused at 등록 through the forms' one
// check: the box says so (not a failure of a call never made), no call reaches the service, and
// the form keeps its text and photo.
class DiaryWriteSpoilt : public DiaryWrite, public testing::WithParamInterface<photofolder::ESpoiltPhoto>
{};

TEST_P(DiaryWriteSpoilt, SavingRefusesItWithoutACall)
{
    OpenWithTextAndPhoto(u"사진이 망가진 일기");
    ASSERT_FALSE(HasFatalFailure());
    CDiaryWriteScreen* form = Form();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetAttached().GetSize(), 1);
    const CString photo = form->GetAttached()[0];
    ASSERT_TRUE(photofolder::SpoilPhoto(photo.Str(), GetParam()));
    const std::size_t calls = ReceivedCallRecords().size();
    EXPECT_EQ(SaveAndWaitForBox(), kPhotoRefusedText);
    Tap(FindByText(u"확인"));
    Pump();
    EXPECT_EQ(ReceivedCallRecords().size(), calls);
    ASSERT_EQ(Form(), form);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(form->GetContent(), CString(u"사진이 망가진 일기"));
    ASSERT_EQ(form->GetAttached().GetSize(), 1);
    EXPECT_EQ(form->GetAttached()[0], photo);
}

INSTANTIATE_TEST_SUITE_P(Files, DiaryWriteSpoilt, testing::ValuesIn(photofolder::kSpoiltPhotos),
                         [](const testing::TestParamInfo<photofolder::ESpoiltPhoto>& row) {
                             std::string name = photofolder::NameOf(row.param);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(Files, DiaryWriteBroken, testing::ValuesIn(photofolder::kBrokenPictures),
                         [](const testing::TestParamInfo<photofolder::EBrokenPicture>& row) {
                             std::string name = photofolder::NameOf(row.param);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
