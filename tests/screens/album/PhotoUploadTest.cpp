// The photo upload form against the local service: opened with a picture of the phone's camera
// folder, its form as control rows, the upload of a picture wider than 400 pixels scaled to 400
// (from a temporary copy that goes afterwards) and of a narrower one sent as it is, the title
// arriving as typed whatever markup it holds, the privacy values, and every failure of the three
// calls leaving the form as it was with nothing posted.
#include "screens/ContentScreenFixture.h"
#include "screens/ResultReceiverPage.h"
#include "screens/album/AlbumFolderScreen.h"
#include "screens/album/PhotoItemScreen.h"
#include "screens/album/PhotoPickerResult.h"
#include "screens/album/PhotoPickerScreen.h"
#include "screens/album/PhotoPreviewScreen.h"
#include "screens/album/PhotoUploadScreen.h"
#include "screens/common/ChosenPhoto.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ResultArg.h"
#include "screens/writing/compose/PhotoDecorateScreen.h"
#include "service/api/DownloadRequest.h"
#include "service/api/PhotoItemRequest.h"
#include "shell/BoardItemArg.h"
#include "shell/NavKinds.h"
#include "shell/TempImageFile.h"
#include "ui/CheckBoxRow.h"
#include "ui/EditFieldRow.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/PhotoAttachRow.h"
#include "ui/ScreenHost.h"
#include "ui/TitleBar.h"
#include "ui/harness/PhotoFolder.h"

#include "platform/File.h"
#include "platform/Utf8.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr const char16_t* kFailure =
    u" 일시적으로 서비스를 이용하실 수 없습니다. 잠시 후 다시 시도해 주십시오.";

class PhotoUpload : public CContentScreenFixture
{
protected:
    // A picture of the size written into the camera folder; its phone path.
    std::u16string WritePicture(const std::string& name, int width, int height)
    {
        photofolder::WritePicture(m_root, std::string(photofolder::kCameraFolder) + "/" + name, width, height,
                                  testpictures::kRed);
        return std::u16string(photofolder::kPhoneCameraFolder) + u"\\" + platform::utf8::ToWideLossy(name);
    }
    // The upload form for minji opened with the picture, as the phone album's preview opens it.
    CPhotoUploadScreen* Open(const std::u16string& path)
    {
        LogInAs(kMinji);
        m_opener = new CResultReceiverPage;
        EXPECT_TRUE(OpenAndSettle(m_opener, nullptr));
        EXPECT_TRUE(
            OpenAndSettle(new CPhotoUploadScreen({.ownerId = u"minji", .photoPath = path.c_str()}), nullptr));
        return dynamic_cast<CPhotoUploadScreen*>(TopPage());
    }
    // The form's row of the class with the id (the ids repeat inside the rows and bars).
    template <typename TRow>
    TRow* FindRow(int id)
    {
        return dynamic_cast<TRow*>(FindWithin(TopPage(), [id](CControl* control) {
            return control->m_id == id && dynamic_cast<TRow*>(control) != nullptr;
        }));
    }
    // The photo row's button with the id (a thumbnail's remove mark, its decorate button), or null.
    CControl* PhotoRowButton(int id)
    {
        auto* row = FindRow<CPhotoAttachRow>(CPhotoUploadScreen::ID_PHOTO_ROW);
        if (row == nullptr) {
            return nullptr;
        }
        return FindWithin(row, [id](CControl* control) {
            return control->m_id == id && dynamic_cast<CImageButton*>(control) != nullptr;
        });
    }
    std::u16string FieldText(int id)
    {
        auto* row = FindRow<CEditFieldRow>(id);
        return row != nullptr ? row->GetTextBox().GetText().Str() : u"(none)";
    }
    void TapSave()
    {
        Tap(&dynamic_cast<CTitleBar*>(FindById(CPhotoUploadScreen::ID_TITLE_BAR))->m_rightButton);
    }
    // The photo item the upload led to: its argument, or null.
    // What the photo item that shows the uploaded photo was opened with, or null when none shows.
    const CBoardItemArg* UploadedItem()
    {
        if (!WaitForScreen(u"CPhotoItemScreen")) {
            return nullptr;
        }
        const auto* item = dynamic_cast<CPhotoItemScreen*>(TopPage());
        if (item == nullptr) {
            return nullptr;
        }
        m_uploaded.Clear();
        m_uploaded.m_kind = item->GetOpeningKind();
        m_uploaded.m_folderNo = item->GetFolderNo();
        m_uploaded.m_itemNo = item->GetItemNo();
        return &m_uploaded;
    }
    // The stored photo's title and its picture's size, as the service serves them.
    bool ReadStoredPhoto(const CBoardItemArg& item, CString& title, SIZE& size)
    {
        CPhotoItemRequest photo;
        photo.SetAuthToken(KeyOf(kMinji));
        photo.SetOwnerId(u"minji");
        photo.SetFolderNo(item.m_folderNo);
        photo.SetItemNo(item.m_itemNo);
        if (!Exchange(photo) || photo.GetStatus() != 200) {
            return false;
        }
        title = photo.GetPhoto().bo_title;
        CDownloadRequest download;
        download.SetUrl(photo.GetPhoto().img_url);
        if (!Exchange(download) || download.GetStatus() != 200) {
            return false;
        }
        CImage picture(download.GetDownload().GetData(), download.GetDownload().GetLength());
        picture.GetSize(&size);
        return true;
    }
    std::filesystem::path TemporaryFolder()
    {
        return m_root.HostPath("Windows/Temporary Internet Files/OvData");
    }
    // The temporary copies left in the temporary folder.
    std::size_t TemporaryCopies()
    {
        const std::filesystem::path folder = TemporaryFolder();
        std::size_t count = 0;
        if (std::filesystem::exists(folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                count += entry.path().filename().string().rfind("ovTemp", 0) == 0 ? 1 : 0;
            }
        }
        return count;
    }
    std::size_t CountCalls(const std::string& prefix) const
    {
        std::size_t count = 0;
        for (const std::string& call : ServiceCalls()) {
            count += call.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    CResultReceiverPage* m_opener = nullptr; // not owned: the navigation manager's
    CBoardItemArg m_argument;
    CResultArg<SPhotoPicked> m_picked; // what a test hands back as the phone album's pick

    CBoardItemArg m_uploaded;
};

TEST(PhotoUploadSizes, PicturesWiderThan400AreScaledTo400)
{
    struct SCase
    {
        SIZE picture;
        SIZE uploaded;
    };
    const SCase cases[] = {
        {{400, 300}, {400, 300}}, {{401, 300}, {400, 299}},   {{800, 601}, {400, 300}},
        {{120, 900}, {120, 900}}, {{4000, 3000}, {400, 300}}, {{1000, 1}, {400, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.picture.cx) + "x" + std::to_string(c.picture.cy));
        const SIZE uploaded = CPhotoUploadScreen::GetUploadSize(c.picture);
        EXPECT_EQ(uploaded.cx, c.uploaded.cx);
        EXPECT_EQ(uploaded.cy, c.uploaded.cy);
    }
}

TEST(PhotoUploadSizes, TheTitleIsTheFilesBaseName)
{
    EXPECT_EQ(CPhotoUploadScreen::GetBaseName(u"\\My Storage\\DCIM\\100SSCAM\\바다.jpg"), CString(u"바다"));
    EXPECT_EQ(CPhotoUploadScreen::GetBaseName(u"\\My Storage\\a.b.c.JPG"), CString(u"a.b.c"));
    EXPECT_EQ(CPhotoUploadScreen::GetBaseName(u"\\My Storage\\noext"), CString(u"noext"));
    EXPECT_EQ(CPhotoUploadScreen::GetBaseName(u"plain.png"), CString(u"plain"));
}

TEST_F(PhotoUpload, TheFormShowsThePhotoItsNameAndTheFirstFolder)
{
    CPhotoUploadScreen* screen = Open(WritePicture("바다 풍경.jpg", 800, 601));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ServiceCalls(), Lines{"GET /hmyd.svc/minji/photo/folder/list"});
    EXPECT_EQ(FieldText(CPhotoUploadScreen::ID_TITLE_ROW), u"바다 풍경");
    EXPECT_EQ(FieldText(CPhotoUploadScreen::ID_FOLDER_ROW), u"제주 여행");
    EXPECT_EQ(screen->GetFolderNo(), CString(u"1"));
    EXPECT_EQ(screen->GetPrivacy(), CString(u"4"));
    const Lines head = {
        "CTitleBar 1 (0,0,480,72) \"\" #0",          "  CImageButton 2 (14,9,95,61) \"\" #181",
        "  CImageButton 3 (385,9,466,61) \"\" #196", "  CLabel 4 (100,17,380,52) \"사진올리기\" #0",
        "CScrollView 6 (0,72,480,748) \"\" #0",
    };
    const Lines tree = DumpTree(TopPage());
    EXPECT_EQ(
        Lines(tree.begin(), tree.begin() + static_cast<std::ptrdiff_t>(std::min(head.size(), tree.size()))),
        head);
    Shoot("photo-upload-form");
}

TEST_F(PhotoUpload, AWidePictureIsUploadedAt400PixelsAndTheCopyGoes)
{
    ASSERT_NE(Open(WritePicture("wide.jpg", 800, 601)), nullptr);
    TapSave();
    const CBoardItemArg* item = UploadedItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_kind, NavKind(EAlbumListKind::FromUpload));
    EXPECT_EQ(item->m_folderNo, CString(u"1"));
    EXPECT_FALSE(item->m_itemNo.IsEmpty());
    CString title;
    SIZE size{};
    ASSERT_TRUE(ReadStoredPhoto(*item, title, size));
    EXPECT_EQ(title, CString(u"wide"));
    EXPECT_EQ(size.cx, 400);
    EXPECT_EQ(size.cy, 300);
    // The scaled copy was made in the temporary folder, and is gone.
    EXPECT_TRUE(std::filesystem::exists(TemporaryFolder()));
    EXPECT_EQ(TemporaryCopies(), 0U);
    // The upload went to the upload host, then the entry.
    EXPECT_EQ(CountCalls("POST /hmyd.svc/minji/photo/folder/1"), 1U);
}

TEST_F(PhotoUpload, ANarrowPictureIsUploadedAsItIs)
{
    ASSERT_NE(Open(WritePicture("narrow.jpg", 400, 300)), nullptr);
    TapSave();
    const CBoardItemArg* item = UploadedItem();
    ASSERT_NE(item, nullptr);
    CString title;
    SIZE size{};
    ASSERT_TRUE(ReadStoredPhoto(*item, title, size));
    EXPECT_EQ(size.cx, 400);
    EXPECT_EQ(size.cy, 300);
    EXPECT_EQ(TemporaryCopies(), 0U);
}

TEST_F(PhotoUpload, TheTitleArrivesAsTypedWithItsMarkup)
{
    CPhotoUploadScreen* screen = Open(WritePicture("markup.jpg", 200, 100));
    ASSERT_NE(screen, nullptr);
    CEditFieldRow* titleRow = FindRow<CEditFieldRow>(CPhotoUploadScreen::ID_TITLE_ROW);
    ASSERT_NE(titleRow, nullptr);
    Tap(&titleRow->GetTextBox());
    ASSERT_TRUE(WaitForScreen(u"CLineInputScreen"));
    // The form starts with the current title: cleared by as many backspaces.
    for (int i = 0; i < 6; ++i) {
        m_driver.PressKey(VK_BACK);
    }
    const std::u16string typed = u"<b>&</b></title><bopen>0</bopen>";
    Type(typed);
    TapAt(kDoneX, kDoneY);
    ASSERT_TRUE(WaitForScreen(u"CPhotoUploadScreen"));
    screen = dynamic_cast<CPhotoUploadScreen*>(TopPage());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetTitleText().Str(), typed);
    TapSave();
    const CBoardItemArg* item = UploadedItem();
    ASSERT_NE(item, nullptr);
    CString title;
    SIZE size{};
    ASSERT_TRUE(ReadStoredPhoto(*item, title, size));
    EXPECT_EQ(title.Str(), typed);
}

TEST_F(PhotoUpload, ThePrivateBoxChoosesThePrivacySent)
{
    CPhotoUploadScreen* screen = Open(WritePicture("private.jpg", 200, 100));
    ASSERT_NE(screen, nullptr);
    auto* row = FindRow<CCheckBoxRow>(CPhotoUploadScreen::ID_PRIVATE_ROW);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(screen->GetPrivacy(), CString(u"4"));
    Tap(&row->GetCheckBox());
    EXPECT_TRUE(row->IsChecked());
    EXPECT_EQ(screen->GetPrivacy(), CString(u"0"));
    Tap(&row->GetCheckBox());
    EXPECT_FALSE(row->IsChecked());
    // minji's first folder is open to all (board_bopen 1).
    EXPECT_EQ(screen->GetPrivacy(), CString(u"1"));
}

// Each failure of the upload and the post: the status named, the form as it was (photo and
// title), no entry posted, the copy gone, the next try sent again.
TEST_F(PhotoUpload, AFailedUploadOrPostKeepsTheFormForAnotherTry)
{
    CPhotoUploadScreen* screen = Open(WritePicture("retry.jpg", 640, 480));
    ASSERT_NE(screen, nullptr);
    const std::string upload = "common/E2/Mobile/upload_photo_tool_OvPhone.asp";
    const std::string post = "hmyd.svc/minji/photo/folder/1";
    std::vector<std::string> faults;
    const auto row = [&faults](const char* name, const std::string& fault, const char16_t* text) {
        faults.push_back(fault + "&count=1");
        return SFailureRow{name, faults.back().c_str(), text};
    };
    faults.reserve(16);
    const std::u16string refused500 = u"500" + std::u16string(kFailure);
    const std::u16string refused400 = u"400" + std::u16string(kFailure);
    const std::u16string noAnswer = u"-1000" + std::u16string(kFailure);
    const SFailureRow rows[] = {
        row("upload-500", "kind=refuse&status=500&path=" + upload, refused500.c_str()),
        row("upload-cut", "kind=cut&path=" + upload, noAnswer.c_str()),
        row("upload-empty", "kind=bare&status=200&path=" + upload, kServiceUnavailableSpacedText),
        row("post-400", "kind=refuse&status=400&path=" + post, refused400.c_str()),
        row("post-malformed", "kind=malformed&path=" + post, kServiceUnavailableText),
    };
    for (const SFailureRow& failure : rows) {
        SCOPED_TRACE(failure.name);
        const std::size_t posts = CountCalls("POST /" + post);
        ExpectFailure(failure, [this] { TapSave(); });
        ASSERT_FALSE(HasFatalFailure());
        screen = dynamic_cast<CPhotoUploadScreen*>(TopPage());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetTitleText(), CString(u"retry"));
        EXPECT_FALSE(screen->GetPhotoPath().IsEmpty());
        EXPECT_EQ(TemporaryCopies(), 0U);
        // The entry was posted only when the upload had stored the picture.
        const bool upload_failed = std::string(failure.name).rfind("upload", 0) == 0;
        EXPECT_EQ(CountCalls("POST /" + post), posts + (upload_failed ? 0U : 1U));
    }
    // The next try goes through.
    TapSave();
    ASSERT_NE(UploadedItem(), nullptr);
}

// The service blocks the member at the upload or at the post: the blocked screen opens over the
// form, nothing stays pending, nothing more is posted; back from it the form is as it was, and once
// the member is let in again the same form goes through.
TEST_F(PhotoUpload, ABlockedMemberFindsTheFormAsItWasBehindTheBlockedScreen)
{
    CPhotoUploadScreen* screen = Open(WritePicture("blocked.jpg", 640, 480));
    ASSERT_NE(screen, nullptr);
    const std::string upload = "common/E2/Mobile/upload_photo_tool_OvPhone.asp";
    const std::string post = "hmyd.svc/minji/photo/folder/1";
    const std::string uploadBlocked = "kind=block&count=1&path=" + upload;
    const std::string postBlocked = "kind=block&count=1&path=" + post;
    const SFailureRow rows[] = {
        {"upload-blocked", uploadBlocked.c_str(), nullptr},
        {"post-blocked", postBlocked.c_str(), nullptr},
    };
    for (const SFailureRow& failure : rows) {
        SCOPED_TRACE(failure.name);
        const std::size_t posts = CountCalls("POST /" + post);
        ExpectFailure(failure, [this] { TapSave(); });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(Manager().IsIdle());
        const bool uploadFailed = std::string(failure.name).rfind("upload", 0) == 0;
        EXPECT_EQ(CountCalls("POST /" + post), posts + (uploadFailed ? 0U : 1U));
        ASSERT_FALSE(AskAdmin("POST", "release", "member=minji").empty());
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
        ASSERT_TRUE(WaitForScreen(u"CPhotoUploadScreen"));
        screen = dynamic_cast<CPhotoUploadScreen*>(TopPage());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetTitleText(), CString(u"blocked"));
        EXPECT_FALSE(screen->GetPhotoPath().IsEmpty());
        EXPECT_EQ(TemporaryCopies(), 0U);
    }
    TapSave();
    ASSERT_NE(UploadedItem(), nullptr);
}

} // namespace

namespace {

// The photo decorated: the decorated picture becomes the photo (the title stays), is uploaded,
// and goes with the form.
TEST_F(PhotoUpload, ADecoratedPhotoIsUploadedAndItsPictureGoesWithTheForm)
{
    ASSERT_NE(Open(WritePicture("decorate.jpg", 300, 200)), nullptr);
    auto* row = FindRow<CPhotoAttachRow>(CPhotoUploadScreen::ID_PHOTO_ROW);
    ASSERT_NE(row, nullptr);
    CControl* decorate = FindWithin(row, [](CControl* control) {
        return control->m_id == CPhotoAttachRow::kActionBase &&
               dynamic_cast<CImageButton*>(control) != nullptr;
    });
    ASSERT_NE(decorate, nullptr);
    Tap(decorate);
    ASSERT_TRUE(WaitForScreen(u"CPhotoDecorateScreen"));
    auto* decorating = dynamic_cast<CPhotoDecorateScreen*>(TopPage());
    ASSERT_NE(decorating, nullptr);
    ASSERT_NE(decorating->GetTitleBar(), nullptr);
    Tap(&decorating->GetTitleBar()->m_rightButton);
    ASSERT_TRUE(WaitForScreen(u"CPhotoUploadScreen"));
    auto* screen = dynamic_cast<CPhotoUploadScreen*>(TopPage());
    ASSERT_NE(screen, nullptr);
    const std::u16string decorated = screen->GetPhotoPath().Str();
    EXPECT_NE(decorated.find(u"OvData"), std::u16string::npos) << platform::utf8::FromWideLossy(decorated);
    EXPECT_EQ(screen->GetTitleText(), CString(u"decorate"));
    std::string host = platform::utf8::FromWideLossy(decorated.substr(1));
    std::replace(host.begin(), host.end(), '\\', '/');
    EXPECT_TRUE(std::filesystem::exists(m_root.HostPath(host)));
    TapSave();
    ASSERT_NE(UploadedItem(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(m_root.HostPath(host)));
}

} // namespace

namespace {

// The photo removed, then the popup: the camera cancelled is told and changes nothing; a picture
// taken opens a new form with it in this one's place.
TEST_F(PhotoUpload, ThePhotoRemovedThePopupOffersTheCamera)
{
    ASSERT_NE(Open(WritePicture("first.jpg", 300, 200)), nullptr);
    const int below = Manager().GetHistoryCount();
    auto* row = FindRow<CPhotoAttachRow>(CPhotoUploadScreen::ID_PHOTO_ROW);
    ASSERT_NE(row, nullptr);
    CControl* mark = FindWithin(row, [](CControl* control) {
        return control->m_id == CPhotoAttachRow::kRemoveMarkBase &&
               dynamic_cast<CImageButton*>(control) != nullptr;
    });
    ASSERT_NE(mark, nullptr);
    Tap(mark);
    EXPECT_EQ(
        BoxText(),
        u"첨부 사진을 삭제하시겠습니까? (삭제 후 사진 첨부 영역을 터치하면 다른 사진 첨부가 가능합니다.)");
    Tap(FindByText(u"예"));
    Pump();
    auto* screen = dynamic_cast<CPhotoUploadScreen*>(TopPage());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->GetPhotoPath().IsEmpty());
    EXPECT_TRUE(screen->GetTitleText().IsEmpty());
    // Saving without a photo sends nothing and offers the photo choice.
    const std::size_t calls = ReceivedCalls().size();
    TapSave();
    Pump();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetTitle(), CString(u"사진선택"));
    EXPECT_EQ(ReceivedCalls().size(), calls);
    Shoot("photo-upload-popup");
    // The camera cancelled.
    m_driver.SetCameraPicture(std::nullopt);
    Tap(FindByText(u"사진찍기"));
    Pump();
    EXPECT_EQ(BoxText(), u"카메라가 종료 되었습니다.");
    EXPECT_EQ(Box()->GetTitle(), CString(u"사진촬영"));
    Tap(FindByText(u"확인"));
    Pump();
    ASSERT_EQ(TopPage(), screen);
    // A picture taken: a new form with it, in this one's place.
    const std::u16string taken = WritePicture("taken.jpg", 640, 480);
    m_driver.SetCameraPicture(taken);
    TapSave();
    Pump();
    Tap(FindByText(u"사진찍기"));
    ASSERT_TRUE(WaitForRequests());
    ASSERT_TRUE(WaitForScreen(u"CPhotoUploadScreen"));
    auto* next = dynamic_cast<CPhotoUploadScreen*>(TopPage());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, screen);
    EXPECT_FALSE(next->GetPhotoPath().IsEmpty());
    EXPECT_EQ(next->GetFolderNo(), CString(u"1"));
    EXPECT_EQ(Manager().GetHistoryCount(), below);
}

// The cancel question: No keeps the form; Yes leaves it (to the registered album list, or the
// screen below without one).
TEST_F(PhotoUpload, CancellingAsksFirst)
{
    ASSERT_NE(Open(WritePicture("cancel.jpg", 300, 200)), nullptr);
    CPage* form = TopPage();
    Tap(&dynamic_cast<CTitleBar*>(FindById(CPhotoUploadScreen::ID_TITLE_BAR))->m_leftButton);
    EXPECT_EQ(BoxText(), u"사진 올리기를 취소하시겠습니까? 작성 중이던 게시물을 잃게 됩니다.");
    Tap(FindByText(u"아니오"));
    Pump();
    EXPECT_EQ(TopPage(), form);
    Tap(&dynamic_cast<CTitleBar*>(FindById(CPhotoUploadScreen::ID_TITLE_BAR))->m_leftButton);
    Tap(FindByText(u"예"));
    ASSERT_TRUE(WaitFor([this] { return TopPage() == m_opener && Manager().IsIdle(); }));
}

// An argument of a kind the form does not take, handed back from a screen above it: the form is
// shown again as it was, and nothing stays pending.
TEST_F(PhotoUpload, AnArgumentOfAnUnlistedKindShowsTheFormAgain)
{
    CPhotoUploadScreen* screen = Open(WritePicture("unlisted.jpg", 200, 100));
    ASSERT_NE(screen, nullptr);
    auto* above = new CResultReceiverPage;
    ASSERT_TRUE(OpenAndSettle(above, nullptr));
    m_argument.Clear();
    m_argument.m_kind = NAVKIND_BY_ID;
    m_argument.m_ownerId = u"minji";
    Manager().GoBack(0, &m_argument);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle(); }));
    EXPECT_EQ(TopPage(), screen);
    EXPECT_EQ(screen->GetTitleText(), CString(u"unlisted"));
    EXPECT_FALSE(GetScreenHost()->IsBusy());
    EXPECT_EQ(Manager().GetPendingScreen(), nullptr);
}

} // namespace

namespace {

// The photo row's thumbnail tapped: the photo popup offers another photo in its place.
TEST_F(PhotoUpload, TheAttachedPhotoTappedOffersAnother)
{
    ASSERT_NE(Open(WritePicture("tapped.jpg", 300, 200)), nullptr);
    CControl* thumbnail = PhotoRowButton(1);
    ASSERT_NE(thumbnail, nullptr);
    Tap(thumbnail);
    Pump();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetTitle(), CString(u"사진선택"));
    EXPECT_NE(FindByText(u"폰앨범"), nullptr);
    EXPECT_NE(FindByText(u"사진찍기"), nullptr);
    Shoot("photo-upload-photo-tapped");
    Tap(FindByText(u"취소"));
    Pump();
    auto* screen = dynamic_cast<CPhotoUploadScreen*>(TopPage());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetTitleText(), CString(u"tapped"));
}

class PhotoUploadPicked : public PhotoUpload
{
protected:
    // The photo popup's phone album, then the picture tapped in the picker and confirmed in its
    // preview.
    void PickInThePhoneAlbum(const std::u16string& picture)
    {
        Tap(PhotoRowButton(1));
        Pump();
        ASSERT_NE(Box(), nullptr);
        Tap(FindByText(u"폰앨범"));
        ASSERT_TRUE(WaitForScreen(u"CPhotoPickerScreen"));
        auto* picker = dynamic_cast<CPhotoPickerScreen*>(TopPage());
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(photofolder::WaitForThumbnails(m_driver, picker->GetGrid()));
        CThumbnailCell* cell = nullptr;
        for (int i = 0; i < picker->GetGrid().GetCellCount(); ++i) {
            if (picker->GetGrid().GetCell(i)->GetPath().Str() == picture) {
                cell = picker->GetGrid().GetCell(i);
            }
        }
        ASSERT_NE(cell, nullptr);
        Tap(cell);
        ASSERT_TRUE(WaitForScreen(u"CPhotoPreviewScreen"));
        Tap(&dynamic_cast<CTitleBar*>(FindById(CPhotoPreviewScreen::kTitleBarId))->m_rightButton);
        ASSERT_TRUE(WaitForScreen(u"CPhotoUploadScreen"));
    }
};

// A photo picked in the form's own phone album takes the place of the photo and names the title;
// the folder the member chose on the form stays (the folder list is not asked for again, whose
// default folder would take its place).
TEST_F(PhotoUploadPicked, APhotoFromTheFormsPickerKeepsTheFolderChosen)
{
    ASSERT_NE(Open(WritePicture("first.jpg", 300, 200)), nullptr);
    const std::u16string second = WritePicture("second.jpg", 640, 480);
    auto* folderRow = FindRow<CEditFieldRow>(CPhotoUploadScreen::ID_FOLDER_ROW);
    ASSERT_NE(folderRow, nullptr);
    Tap(&folderRow->GetTextBox());
    ASSERT_TRUE(WaitForScreen(u"CAlbumFolderScreen"));
    CResultArg<SAlbumFolderChosen> chosen;
    chosen.m_result = {.folderNo = u"2", .folderName = u"일상"};
    Manager().GoBack(0, &chosen);
    ASSERT_TRUE(WaitForScreen(u"CPhotoUploadScreen"));
    EXPECT_EQ(FieldText(CPhotoUploadScreen::ID_FOLDER_ROW), u"일상");
    const std::size_t folderLists = CountCalls("GET /hmyd.svc/minji/photo/folder/list");

    PickInThePhoneAlbum(second);
    ASSERT_FALSE(HasFatalFailure());
    auto* screen = dynamic_cast<CPhotoUploadScreen*>(TopPage());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetPhotoPath().Str(), second);
    EXPECT_EQ(screen->GetTitleText(), CString(u"second"));
    EXPECT_EQ(screen->GetFolderNo(), CString(u"2"));
    EXPECT_EQ(FieldText(CPhotoUploadScreen::ID_FOLDER_ROW), u"일상");
    EXPECT_EQ(CountCalls("GET /hmyd.svc/minji/photo/folder/list"), folderLists);
    TapSave();
    const CBoardItemArg* item = UploadedItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_folderNo, CString(u"2"));
}

// The folder screen's back button shows the form again as it was (its owner, folder and photo
// kept), the form takes the pen, and a folder chosen after that reaches it: the folder screen
// never stays on top.
TEST_F(PhotoUploadPicked, BackFromTheFolderScreenShowsTheFormAsItWas)
{
    CPhotoUploadScreen* form = Open(WritePicture("back.jpg", 300, 200));
    ASSERT_NE(form, nullptr);
    auto openFolders = [this] {
        auto* folderRow = FindRow<CEditFieldRow>(CPhotoUploadScreen::ID_FOLDER_ROW);
        ASSERT_NE(folderRow, nullptr);
        Tap(&folderRow->GetTextBox());
        ASSERT_TRUE(WaitForScreen(u"CAlbumFolderScreen"));
    };
    openFolders();
    ASSERT_FALSE(HasFatalFailure());
    Tap(&dynamic_cast<CTitleBar*>(FindById(CAlbumFolderScreen::kTitleBarId))->m_leftButton);
    ASSERT_TRUE(WaitForScreen(u"CPhotoUploadScreen"));
    EXPECT_EQ(TopPage(), form);
    EXPECT_EQ(form->GetOwnerId(), CString(u"minji"));
    EXPECT_EQ(form->GetFolderNo(), CString(u"1"));
    EXPECT_EQ(FieldText(CPhotoUploadScreen::ID_FOLDER_ROW), u"제주 여행");
    EXPECT_EQ(FieldText(CPhotoUploadScreen::ID_TITLE_ROW), u"back");

    // The form takes the pen: its folder row opens the folder screen again, whose rows answer.
    openFolders();
    ASSERT_FALSE(HasFatalFailure());
    Tap(FindWithin(TopPage(), [](CControl* control) { return GetControlText(control) == u"일상"; }));
    ASSERT_TRUE(WaitForScreen(u"CPhotoUploadScreen"));
    EXPECT_EQ(TopPage(), form);
    EXPECT_EQ(FieldText(CPhotoUploadScreen::ID_FOLDER_ROW), u"일상");
}

// A photo that holds no picture the device decodes is refused where it is chosen, with the box
// that says so: the form keeps the photo and title it had, nothing is sent, and the form goes on.
class PhotoUploadBroken : public PhotoUploadPicked,
                          public testing::WithParamInterface<photofolder::EBrokenPicture>
{
protected:
    // The broken file in the camera folder; its phone path.
    std::u16string WriteBroken(const std::string& name)
    {
        photofolder::WriteBrokenPicture(m_root, std::string(photofolder::kCameraFolder) + "/" + name,
                                        GetParam());
        return std::u16string(photofolder::kPhoneCameraFolder) + u"\\" + platform::utf8::ToWideLossy(name);
    }
    // The refusal shown and closed, the form on top again.
    void CloseRefusal(CPage* form)
    {
        ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        EXPECT_EQ(BoxText(), kPhotoRefusedText);
        EXPECT_EQ(Box()->GetTitle(), CString(u"알림"));
        Tap(FindByText(u"확인"));
        Pump();
        EXPECT_EQ(TopPage(), form);
        EXPECT_TRUE(Manager().IsIdle());
    }
    std::size_t Uploads() const { return CountCalls("POST /common/E2/Mobile/upload_photo_tool_OvPhone.asp"); }
};

// Opened with it, as the album list's camera opens the form: the form without a photo.
TEST_P(PhotoUploadBroken, OpenedWithItTheFormHasNoPhoto)
{
    // The refusal over the form, once its folders came.
    EXPECT_EQ(Open(WriteBroken("broken.jpg")), nullptr);
    ASSERT_NE(Box(), nullptr);
    Shoot("photo-upload-photo-refused");
    ASSERT_EQ(Manager().GetShownCount(), 2);
    auto* screen = dynamic_cast<CPhotoUploadScreen*>(Manager().GetShownAt(0));
    ASSERT_NE(screen, nullptr);
    CloseRefusal(screen);
    EXPECT_TRUE(screen->GetPhotoPath().IsEmpty());
    EXPECT_TRUE(screen->GetTitleText().IsEmpty());
    EXPECT_EQ(FieldText(CPhotoUploadScreen::ID_FOLDER_ROW), u"제주 여행");
    EXPECT_EQ(Uploads(), 0U);
}

// Handed back by the form's own phone album: the photo before stays.
TEST_P(PhotoUploadBroken, FromThePhoneAlbumThePhotoBeforeStays)
{
    const std::u16string broken = WriteBroken("broken.jpg");
    const std::u16string good = WritePicture("good.jpg", 300, 200);
    CPhotoUploadScreen* screen = Open(good);
    ASSERT_NE(screen, nullptr);
    Tap(PhotoRowButton(1));
    Pump();
    Tap(FindByText(u"폰앨범"));
    ASSERT_TRUE(WaitForScreen(u"CPhotoPickerScreen"));
    m_picked.m_result = SPhotoPicked{.ownerId = u"minji", .photoPath = broken.c_str()};
    Manager().GoBack(0, &m_picked);
    CloseRefusal(screen);
    EXPECT_EQ(screen->GetPhotoPath().Str(), good);
    EXPECT_EQ(screen->GetTitleText(), CString(u"good"));
    TapSave();
    ASSERT_NE(UploadedItem(), nullptr);
}

// Taken with the camera: the same form stays, with its photo and title.
TEST_P(PhotoUploadBroken, FromTheCameraTheFormStays)
{
    const std::u16string good = WritePicture("good.jpg", 300, 200);
    CPhotoUploadScreen* screen = Open(good);
    ASSERT_NE(screen, nullptr);
    m_driver.SetCameraPicture(WriteBroken("taken.jpg"));
    Tap(PhotoRowButton(1));
    Pump();
    Tap(FindByText(u"사진찍기"));
    Pump();
    CloseRefusal(screen);
    EXPECT_EQ(screen->GetPhotoPath().Str(), good);
    EXPECT_EQ(screen->GetTitleText(), CString(u"good"));
}

// Spoilt after it was chosen: saving tells the same and sends nothing (no service failure is told
// for a call never made); another photo then goes through.
TEST_P(PhotoUploadBroken, SpoiltAfterItWasChosenNothingIsSent)
{
    const std::u16string first = WritePicture("first.jpg", 640, 480);
    CPhotoUploadScreen* screen = Open(first);
    ASSERT_NE(screen, nullptr);
    WriteBroken("first.jpg");
    const std::size_t calls = ReceivedCalls().size();
    TapSave();
    CloseRefusal(screen);
    EXPECT_EQ(ReceivedCalls().size(), calls);
    EXPECT_EQ(TemporaryCopies(), 0U);
    PickInThePhoneAlbum(WritePicture("second.jpg", 640, 480));
    ASSERT_FALSE(HasFatalFailure());
    TapSave();
    ASSERT_NE(UploadedItem(), nullptr);
}

// Cut short or removed after it was chosen, the photo is refused at 등록 through the forms' one
// check: the box says so, no call reaches the service, and the form keeps its photo and title.
class PhotoUploadSpoilt : public PhotoUpload, public testing::WithParamInterface<photofolder::ESpoiltPhoto>
{};

TEST_P(PhotoUploadSpoilt, SavingRefusesItWithoutACall)
{
    const std::u16string photo = WritePicture("chosen.jpg", 640, 480);
    CPhotoUploadScreen* screen = Open(photo);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(photofolder::SpoilPhoto(photo, GetParam()));
    const std::size_t calls = ReceivedCalls().size();
    TapSave();
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), kPhotoRefusedText);
    Tap(FindByText(u"확인"));
    Pump();
    EXPECT_EQ(ReceivedCalls().size(), calls);
    ASSERT_EQ(TopPage(), screen);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(screen->GetPhotoPath().Str(), photo);
    EXPECT_EQ(screen->GetTitleText(), CString(u"chosen"));
    EXPECT_EQ(TemporaryCopies(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Files, PhotoUploadSpoilt, testing::ValuesIn(photofolder::kSpoiltPhotos),
                         [](const testing::TestParamInfo<photofolder::ESpoiltPhoto>& row) {
                             std::string name = photofolder::NameOf(row.param);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(Files, PhotoUploadBroken, testing::ValuesIn(photofolder::kBrokenPictures),
                         [](const testing::TestParamInfo<photofolder::EBrokenPicture>& row) {
                             std::string name = photofolder::NameOf(row.param);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
