// The blog write form against the local service (sora's blog): where it opens (the first board
// menu, the menu of a number, none), the menu and folder chosen again, the checks before a
// registering, the title's limit counted in characters, a post with and without photos (taken
// with the camera, one decorated, one picked in the phone album) read back from the service, and
// the private option.
#include "BlogWriteFixture.h"
#include "screens/album/PhotoPickerResult.h"
#include "screens/common/ResultArg.h"

#include "screens/album/PhotoPickerScreen.h"
#include "screens/blog/BlogWritePickerPage.h"
#include "screens/common/ChosenPhoto.h"
#include "screens/writing/compose/PhotoDecorateScreen.h"
#include "shell/NavKinds.h"
#include "ui/CheckBoxRow.h"
#include "ui/Image.h"
#include "ui/ImageButton.h"
#include "ui/ImagingImage.h"
#include "ui/ThumbnailCell.h"
#include "ui/VerticalPanel.h"

#include "service/api/DownloadRequest.h"

#include "platform/Utf8.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class BlogWrite : public CBlogWriteFixture
{
protected:
    CResultArg<SPhotoPicked> m_picked; // what a test hands back as the phone album's pick

    Lines Fields()
    {
        Lines fields;
        for (int id : {CBlogWriteScreen::ID_MENU_FIELD, CBlogWriteScreen::ID_FOLDER_FIELD,
                       CBlogWriteScreen::ID_TITLE_FIELD, CBlogWriteScreen::ID_CONTENT_FIELD}) {
            fields.push_back(platform::utf8::FromWideLossy(FieldText(id)));
        }
        return fields;
    }
    CImageButton* PhotoPart(int id)
    {
        return dynamic_cast<CImageButton*>(FindWithin(TopPage(), [id](CControl* control) {
            return control->m_id == id && dynamic_cast<CImageButton*>(control) != nullptr;
        }));
    }
    void TapMenuRow(int row)
    {
        CControl* button = FindWithin(TopPage(), [row](CControl* control) {
            return control->m_id == kPickerFirstRowId + row &&
                   dynamic_cast<CImageButton*>(control) != nullptr;
        });
        ASSERT_NE(button, nullptr);
        TapInScrollView(dynamic_cast<CScrollView*>(FindById(kPickerScrollViewId)), button);
        ASSERT_TRUE(WaitForRequests());
    }
    // The post the form handed back, read from the service; the sizes of its pictures, in order.
    void ExpectPost(const char16_t* title, const char16_t* content, const char16_t* open, int pictures,
                    std::vector<SIZE>* sizes = nullptr)
    {
        ASSERT_EQ(TopPage(), m_opener);
        const SBlogPostWritten* written = HandedBack();
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->blogId, CString(u"asora"));
        CBlogPostRequest post;
        ASSERT_TRUE(ReadPost(written->blogId, written->postNo, post));
        EXPECT_EQ(post.GetPost().title, CString(title));
        EXPECT_EQ(post.GetPost().open, CString(open));
        const std::u16string body = post.GetPost().content.Str();
        EXPECT_EQ(body.find(content), 0U) << platform::utf8::FromWideLossy(body);
        int found = 0;
        for (std::size_t at = body.find(u"{{{"); at != std::u16string::npos; at = body.find(u"{{{", at + 1)) {
            ++found;
            const std::size_t end = body.find(u"}}}", at);
            if (sizes != nullptr && end != std::u16string::npos) {
                CDownloadRequest download;
                download.SetUrl(CString(body.substr(at + 3, end - at - 3)));
                SIZE size{};
                if (Exchange(download) && download.GetStatus() == 200) {
                    CImage picture(download.GetDownload().GetData(), download.GetDownload().GetLength());
                    picture.GetSize(&size);
                }
                sizes->push_back(size);
            }
        }
        EXPECT_EQ(found, pictures);
    }
};

// Where the form opens: without a number on the first board menu and its first folder the picker
// would offer (not the folder named like the guestbook); with a number on that menu; with a number
// the blog does not have, on no menu, and the member picks one.
TEST_F(BlogWrite, TheFormOpensOnItsMenuAndItsFirstFolder)
{
    const struct
    {
        const char16_t* menuNo;
        Lines fields;
        Lines calls;
    } cases[] = {
        {u"",
         {"일상", "주말 산책", "작성해주세요.", "작성해주세요"},
         {"GET /blog.svc/asora/board/lmenu/list",
          "GET /blog.svc/asora/board/lmenu/1/smenu/list?pageno=&perpage="}},
        {u"4",
         {"여행", "바다 여행", "작성해주세요.", "작성해주세요"},
         {"GET /blog.svc/asora/board/lmenu/list",
          "GET /blog.svc/asora/board/lmenu/4/smenu/list?pageno=&perpage="}},
        {u"9",
         {"작성해주세요.", "작성해주세요.", "작성해주세요.", "작성해주세요"},
         {"GET /blog.svc/asora/board/lmenu/list"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(platform::utf8::FromWideLossy(c.menuNo));
        ASSERT_NE(Open(u"asora", c.menuNo), nullptr);
        EXPECT_EQ(Fields(), c.fields);
        EXPECT_EQ(FormCalls(), c.calls);
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
    // Without a menu the folder field asks for one first.
    ASSERT_NE(Open(u"asora", u"9"), nullptr);
    TapField(CBlogWriteScreen::ID_FOLDER_FIELD);
    EXPECT_EQ(BoxText(), u"메뉴를 선택하세요.");
}

// The form's control tree, empty and filled with a photo.
TEST_F(BlogWrite, TheFormsRowsAsTheDraftFillsThem)
{
    ASSERT_NE(Open(), nullptr);
    CControl* panel = FindWithin(TopPage(), [](CControl* c) {
        return c->m_id == CBlogWriteScreen::ID_PANEL && dynamic_cast<CVerticalPanel*>(c) != nullptr;
    });
    ASSERT_NE(panel, nullptr);
    // Empty: the hints, the photo button's "add" picture, no delete or decorate button shown.
    EXPECT_EQ(DumpTree(panel), (Lines{
                                   "CContainer auto (0,1,480,71) \"\" #0",
                                   "  CLabel auto (22,25,127,51) \"메뉴\" #0",
                                   "  CTextButton 12 (135,10,465,60) \"일상\" #254",
                                   "  CImageButton 12 (436,32,457,53) \"\" #230",
                                   "CContainer auto (0,72,480,142) \"\" #0",
                                   "  CLabel auto (22,25,127,51) \"폴더\" #0",
                                   "  CTextButton 13 (135,10,465,60) \"주말 산책\" #254",
                                   "  CImageButton 13 (436,32,457,53) \"\" #230",
                                   "CContainer auto (0,143,480,213) \"\" #0",
                                   "  CLabel auto (22,25,127,51) \"제목\" #0",
                                   "  CTextButton 14 (135,10,465,60) \"작성해주세요.\" #254",
                                   "CContainer auto (0,214,480,284) \"\" #0",
                                   "  CLabel auto (22,25,127,51) \"내용\" #0",
                                   "  CTextBox 15 (135,10,465,60) \"\" #0",
                                   "CContainer auto (0,285,480,498) \"\" #0",
                                   "  CLabel auto (22,25,127,51) \"사진첨부\" #0",
                                   "  CImageButton 16 (135,10,393,203) \"\" #1005",
                                   "  CImageButton 17 (347,153,390,196) \"\" #1008",
                                   "  CImageButton 18 (398,153,477,203) \"\" #1006",
                                   "CContainer auto (14,499,494,580) \"\" #0",
                                   "  CCheckBoxRow 19 (0,0,480,81) \"\" #0",
                                   "    CImageCheckBox 1 (13,14,58,59) \"\" #2",
                                   "    CLabel auto (71,25,221,51) \"비공개\" #0",
                               }));
    EXPECT_EQ(FindWithin(panel, [](CControl* c) { return c->m_id == CBlogWriteScreen::ID_PHOTO_DELETE; })
                  ->m_visible,
              0);
    Shoot("blog-write-empty");
    FillTexts(u"제목", u"바닷가를 따라 한참 걸었다. 파도 소리가 좋아서 해가 질 때까지 모래 위에 앉아 있었다. "
                       u"다음에 또 오고 싶다.");
    TakePhoto("one.jpg", testpictures::kRed);
    panel = FindWithin(TopPage(), [](CControl* c) {
        return c->m_id == CBlogWriteScreen::ID_PANEL && dynamic_cast<CVerticalPanel*>(c) != nullptr;
    });
    // Filled: the content box grown to its lines and the rows below moved down, the photo shown
    // (a picture of the form's own) with its buttons.
    EXPECT_EQ(DumpTree(panel), (Lines{
                                   "CContainer auto (0,1,480,71) \"\" #0",
                                   "  CLabel auto (22,25,127,51) \"메뉴\" #0",
                                   "  CTextButton 12 (135,10,465,60) \"일상\" #254",
                                   "  CImageButton 12 (436,32,457,53) \"\" #230",
                                   "CContainer auto (0,72,480,142) \"\" #0",
                                   "  CLabel auto (22,25,127,51) \"폴더\" #0",
                                   "  CTextButton 13 (135,10,465,60) \"주말 산책\" #254",
                                   "  CImageButton 13 (436,32,457,53) \"\" #230",
                                   "CContainer auto (0,143,480,213) \"\" #0",
                                   "  CLabel auto (22,25,127,51) \"제목\" #0",
                                   "  CTextButton 14 (135,10,465,60) \"제목\" #254",
                                   "CContainer auto (0,214,480,374) \"\" #0",
                                   "  CLabel auto (22,25,127,51) \"내용\" #0",
                                   "  CTextBox 15 (135,10,465,150) \"\" #0",
                                   "CContainer auto (0,375,480,588) \"\" #0",
                                   "  CLabel auto (22,25,127,51) \"사진첨부\" #0",
                                   "  CImageButton 16 (135,10,393,203) \"\" #0",
                                   "  CImageButton 17 (347,153,390,196) \"\" #1008",
                                   "  CImageButton 18 (398,153,477,203) \"\" #1006",
                                   "CContainer auto (14,589,494,670) \"\" #0",
                                   "  CCheckBoxRow 19 (0,0,480,81) \"\" #0",
                                   "    CImageCheckBox 1 (13,14,58,59) \"\" #2",
                                   "    CLabel auto (71,25,221,51) \"비공개\" #0",
                               }));
    EXPECT_EQ(FindWithin(panel, [](CControl* c) { return c->m_id == CBlogWriteScreen::ID_PHOTO_DELETE; })
                  ->m_visible,
              1);
    Shoot("blog-write-filled");
}

// Another menu: the folder is emptied at once and the new menu's first folder chosen once the
// picker hands the menu back; the folder picker then lists that menu's folders.
TEST_F(BlogWrite, AnotherMenuBringsItsFirstFolder)
{
    ASSERT_NE(Open(), nullptr);
    const std::size_t before = WriteCalls().size();
    TapField(CBlogWriteScreen::ID_MENU_FIELD);
    ASSERT_TRUE(WaitForScreen(u"CBlogMenuPickerScreen"));
    TapMenuRow(1);
    ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
    EXPECT_EQ(Fields(), (Lines{"여행", "바다 여행", "작성해주세요.", "작성해주세요"}));
    EXPECT_EQ(FormCalls(before),
              (Lines{"GET /blog.svc/asora/board/lmenu/list", "GET /blog.svc/asora/board/lmenu/list",
                     "GET /blog.svc/asora/board/lmenu/4/smenu/list?pageno=&perpage="}));
    TapField(CBlogWriteScreen::ID_FOLDER_FIELD);
    ASSERT_TRUE(WaitForScreen(u"CBlogFolderPickerScreen"));
    Tap(&dynamic_cast<CTitleBar*>(FindById(kPickerTitleBarId))->m_leftButton);
    ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
    EXPECT_EQ(Fields(), (Lines{"여행", "바다 여행", "작성해주세요.", "작성해주세요"}));
}

// The checks before a registering, in order; nothing is sent while one fails.
TEST_F(BlogWrite, RegisteringChecksTheFormFirst)
{
    ASSERT_NE(Open(u"asora", u"9"), nullptr);
    const std::size_t before = WriteCalls().size();
    TapSave();
    EXPECT_EQ(BoxText(), u"메뉴를 선택하세요.");
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForRequests());
    ASSERT_NE(Open(), nullptr);
    TapSave();
    EXPECT_EQ(BoxText(), u"제목을 입력하세요.");
    Tap(FindByText(u"확인"));
    Pump();
    TypeField(CBlogWriteScreen::ID_TITLE_FIELD, u"제목만");
    TapSave();
    EXPECT_EQ(BoxText(), u"내용을 입력하세요.");
    Tap(FindByText(u"확인"));
    Pump();
    EXPECT_EQ(FormCalls(before).size(), 2U);
}

// The title's limit counts characters: a pair of surrogates is one; 101 keeps the text input open.
TEST_F(BlogWrite, TheTitleTakesAtMostAHundredCharacters)
{
    const std::u16string pair = u"\U0001F30A";
    std::u16string hundredPairs;
    for (int i = 0; i < 100; ++i) {
        hundredPairs += pair;
    }
    const struct
    {
        std::u16string text;
        int characters;
    } counts[] = {
        {u"", 0}, {u"가나다", 3}, {pair, 1}, {u"a" + pair + u"b", 3}, {hundredPairs, 100}, {u"\xD83C", 1},
    };
    for (const auto& c : counts) {
        EXPECT_EQ(CBlogWriteScreen::CountCharacters(CString(c.text.c_str())), c.characters);
    }
    ASSERT_NE(Open(), nullptr);
    TypeField(CBlogWriteScreen::ID_TITLE_FIELD, hundredPairs);
    EXPECT_EQ(Form()->GetDraft().title.Str(), hundredPairs);
    TapField(CBlogWriteScreen::ID_TITLE_FIELD);
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    Type(pair);
    TapAt(kDoneX, kDoneY);
    ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }));
    EXPECT_EQ(BoxText(), u"제목이 100자를 넘었습니다.");
    Tap(FindByText(u"확인"));
    ASSERT_TRUE(WaitForScreen(u"CTextInputScreen"));
    // Left without a text: the title stays as it was.
    Manager().GoBack(0, nullptr);
    ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
    EXPECT_EQ(Form()->GetDraft().title.Str(), hundredPairs);
}

// A post without photos goes at once; private and public as the box says.
TEST_F(BlogWrite, APostWithoutPhotosIsWrittenAtOnce)
{
    for (const bool tick : {false, true}) {
        SCOPED_TRACE(tick);
        ASSERT_NE(Open(), nullptr);
        FillTexts(u"바다 보러 간 날", u"파도가 높았다. <b>&</b> 그래도 좋았다.");
        if (tick) {
            auto* row = dynamic_cast<CCheckBoxRow*>(FindWithin(
                TopPage(), [](CControl* c) { return c->m_id == CBlogWriteScreen::ID_PRIVATE_ROW; }));
            ASSERT_NE(row, nullptr);
            Tap(&row->GetCheckBox());
            Pump();
            EXPECT_TRUE(Form()->IsPrivate());
        }
        const std::size_t before = WriteCalls().size();
        TapSave();
        EXPECT_EQ(FormCalls(before), (Lines{"POST /blog.svc/asora/board"}));
        ExpectPost(u"바다 보러 간 날", u"파도가 높았다. <b>&</b> 그래도 좋았다.", tick ? u"0" : u"1", 0);
        Manager().GoBack(0, nullptr);
        ASSERT_TRUE(WaitForRequests());
    }
}

// One photo goes up by itself (call 173), as the camera stored it, then the post naming it.
TEST_F(BlogWrite, OnePhotoIsUploadedByItselfAsItIsStored)
{
    ASSERT_NE(Open(), nullptr);
    TakePhoto("wide.jpg", testpictures::kRed, 800, 600);
    FillTexts(u"사진 한 장", u"넓은 사진");
    const std::size_t before = WriteCalls().size();
    TapSave();
    EXPECT_EQ(FormCalls(before),
              (Lines{"POST /upload_mo.xfs?ftype=image&id=asora", "POST /blog.svc/asora/board"}));
    std::vector<SIZE> sizes;
    ExpectPost(u"사진 한 장", u"넓은 사진", u"1", 1, &sizes);
    ASSERT_EQ(sizes.size(), 1U);
    EXPECT_EQ(sizes[0].cx, 800);
    EXPECT_EQ(sizes[0].cy, 600);
}

// Three photos taken with the camera, the last one decorated: all three uploaded in one call
// (174) as they are stored, then the post naming the three in the order they were attached.
TEST_F(BlogWrite, PhotosAreUploadedInOneCallBeforeThePost)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(PhotoPart(CBlogWriteScreen::ID_PHOTO_DELETE)->m_visible, 0);
    TakePhoto("one.jpg", testpictures::kRed);
    TakePhoto("two.jpg", testpictures::kBlue, 300, 200);
    TakePhoto("three.jpg", testpictures::kGreen);
    ASSERT_EQ(Form()->GetPhotos().size(), 3U);
    EXPECT_EQ(PhotoPart(CBlogWriteScreen::ID_PHOTO_DELETE)->m_visible, 1);
    // Under the photo's right end (135, 10, 258 x 193): the delete button at 347 and the decorate
    // button at 398, 79 wide, 3 pixels short of the row's right edge; both 50 above the photo's
    // bottom.
    const RECT photo = PhotoPart(CBlogWriteScreen::ID_PHOTO_BUTTON)->m_rect;
    EXPECT_EQ(TextOf(photo), "(135,10,393,203)");
    EXPECT_EQ(TextOf(PhotoPart(CBlogWriteScreen::ID_PHOTO_DELETE)->m_rect), "(347,153,390,196)");
    EXPECT_EQ(TextOf(PhotoPart(CBlogWriteScreen::ID_PHOTO_DECORATE)->m_rect), "(398,153,477,203)");
    EXPECT_EQ(PhotoPart(CBlogWriteScreen::ID_PHOTO_DECORATE)->m_parent->GetWidth(), 480);
    // The last photo at the form's size, decoded so, with nothing of its file kept.
    CImage* shown = PhotoPart(CBlogWriteScreen::ID_PHOTO_BUTTON)->m_normalImage;
    ASSERT_NE(shown, nullptr);
    SIZE shownSize{};
    shown->GetSize(&shownSize);
    EXPECT_EQ(shownSize.cx, CBlogWriteScreen::kPhotoWidth);
    EXPECT_EQ(shownSize.cy, CBlogWriteScreen::kPhotoHeight);
    const auto* imaging = dynamic_cast<CImagingImage*>(shown->GetImpl());
    ASSERT_NE(imaging, nullptr);
    EXPECT_EQ(imaging->GetByteCount(), 0);
    Shoot("blog-write-photo");
    const std::vector<CString> attached = {Form()->GetPhotos()[0].path, Form()->GetPhotos()[1].path,
                                           Form()->GetPhotos()[2].path};
    TapField(CBlogWriteScreen::ID_PHOTO_DECORATE);
    ASSERT_TRUE(WaitForScreen(u"CPhotoDecorateScreen"));
    auto* decorating = dynamic_cast<CPhotoDecorateScreen*>(TopPage());
    ASSERT_NE(decorating, nullptr);
    // The decorator draws over the photo the form shows, the last one; its picture takes that
    // photo's place alone, the two before it stay.
    EXPECT_EQ(decorating->GetPhotoPath(), attached[2]);
    Tap(&decorating->GetTitleBar()->m_rightButton);
    ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
    ASSERT_EQ(Form()->GetPhotos().size(), 3U);
    EXPECT_EQ(Form()->GetPhotos()[0].path, attached[0]);
    EXPECT_EQ(Form()->GetPhotos()[1].path, attached[1]);
    EXPECT_NE(Form()->GetPhotos()[2].path, attached[2]);
    EXPECT_NE(Form()->GetPhotos()[2].path.Str().find(u"OvData"), std::u16string::npos);
    FillTexts(u"사진 세 장", u"바다와 하늘");
    const std::size_t before = WriteCalls().size();
    TapSave();
    EXPECT_EQ(FormCalls(before), (Lines{"POST /upload.xfs?id=asora&category=ovwidget&ftype=image",
                                        "POST /blog.svc/asora/board"}));
    std::vector<SIZE> sizes;
    ExpectPost(u"사진 세 장", u"바다와 하늘", u"1", 3, &sizes);
    ASSERT_EQ(sizes.size(), 3U);
    EXPECT_EQ(sizes[0].cx, 640);
    EXPECT_EQ(sizes[0].cy, 480);
    EXPECT_EQ(sizes[1].cx, 300);
    EXPECT_EQ(sizes[1].cy, 200);
}

TEST_F(BlogWrite, TheDeleteButtonEmptiesThePhotos)
{
    ASSERT_NE(Open(), nullptr);
    TakePhoto("one.jpg", testpictures::kRed);
    TakePhoto("two.jpg", testpictures::kBlue);
    TapField(CBlogWriteScreen::ID_PHOTO_DELETE);
    EXPECT_TRUE(Form()->GetPhotos().empty());
    EXPECT_EQ(PhotoPart(CBlogWriteScreen::ID_PHOTO_DELETE)->m_visible, 0);
    FillTexts(u"사진 없이", u"지웠다");
    const std::size_t before = WriteCalls().size();
    TapSave();
    EXPECT_EQ(FormCalls(before), (Lines{"POST /blog.svc/asora/board"}));
    ExpectPost(u"사진 없이", u"지웠다", u"1", 0);
}

// A photo picked in the phone album is attached; leaving the album without one empties the photos.
TEST_F(BlogWrite, ThePhoneAlbumAddsAPhotoOrLeavesNone)
{
    photofolder::WritePicture(m_root, std::string(photofolder::kCameraFolder) + "/album.jpg", 320, 240);
    ASSERT_NE(Open(), nullptr);
    TakePhoto("one.jpg", testpictures::kRed);
    for (const bool pick : {true, false}) {
        TapField(CBlogWriteScreen::ID_PHOTO_BUTTON);
        Tap(FindByText(u"폰앨범"));
        ASSERT_TRUE(WaitForScreen(u"CPhotoPickerScreen"));
        auto* picker = dynamic_cast<CPhotoPickerScreen*>(TopPage());
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(photofolder::WaitForThumbnails(m_driver, picker->GetGrid()));
        if (pick) {
            CThumbnailCell* cell = nullptr;
            for (int i = 0; i < picker->GetGrid().GetCellCount(); ++i) {
                if (picker->GetGrid().GetCell(i)->GetPath().Str().find(u"album.jpg") !=
                    std::u16string::npos) {
                    cell = picker->GetGrid().GetCell(i);
                }
            }
            ASSERT_NE(cell, nullptr);
            Tap(cell);
            ASSERT_TRUE(WaitForScreen(u"CPhotoPreviewScreen"));
            Tap(&dynamic_cast<CTitleBar*>(FindById(1))->m_rightButton);
            ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
            ASSERT_EQ(Form()->GetPhotos().size(), 2U);
            EXPECT_NE(Form()->GetPhotos()[1].path.Str().find(u"album.jpg"), std::u16string::npos);
        } else {
            Tap(&dynamic_cast<CTitleBar*>(FindById(1))->m_leftButton);
            ASSERT_TRUE(WaitForScreen(u"CBlogWriteScreen"));
            EXPECT_TRUE(Form()->GetPhotos().empty());
        }
    }
}

// A photo that holds no picture the device decodes is refused where it is chosen, with the box
// that says so (never dropped without a word): the photos before stay, and registering uploads
// them alone.
class BlogWriteBroken : public BlogWrite, public testing::WithParamInterface<photofolder::EBrokenPicture>
{
protected:
    std::u16string WriteBroken()
    {
        photofolder::WriteBrokenPicture(m_root, std::string(photofolder::kCameraFolder) + "/broken.jpg",
                                        GetParam());
        return std::u16string(photofolder::kPhoneCameraFolder) + u"\\broken.jpg";
    }
    void ExpectRefusedAndRegisteredWithoutIt()
    {
        ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
        EXPECT_EQ(BoxText(), kPhotoRefusedText);
        Shoot("blog-write-photo-refused");
        Tap(FindByText(u"확인"));
        Pump();
        ASSERT_NE(Form(), nullptr);
        EXPECT_TRUE(Manager().IsIdle());
        ASSERT_EQ(Form()->GetPhotos().size(), 1U);
        EXPECT_EQ(Form()->GetPhotos()[0].path, m_good);
        EXPECT_EQ(PhotoPart(CBlogWriteScreen::ID_PHOTO_DELETE)->m_visible, 1);
        FillTexts(u"사진 한 장만", u"한 장은 못 읽었다");
        const std::size_t before = WriteCalls().size();
        TapSave();
        EXPECT_EQ(FormCalls(before),
                  (Lines{"POST /upload_mo.xfs?ftype=image&id=asora", "POST /blog.svc/asora/board"}));
        ExpectPost(u"사진 한 장만", u"한 장은 못 읽었다", u"1", 1);
    }

    CString m_good; // the photo attached before
};

TEST_P(BlogWriteBroken, FromThePhoneAlbum)
{
    ASSERT_NE(Open(), nullptr);
    TakePhoto("good.jpg", testpictures::kRed);
    m_good = Form()->GetPhotos().at(0).path;
    const std::u16string broken = WriteBroken();
    TapField(CBlogWriteScreen::ID_PHOTO_BUTTON);
    Tap(FindByText(u"폰앨범"));
    ASSERT_TRUE(WaitForScreen(u"CPhotoPickerScreen"));
    m_picked.m_result = SPhotoPicked{.ownerId = u"asora", .photoPath = broken.c_str()};
    Manager().GoBack(0, &m_picked);
    ExpectRefusedAndRegisteredWithoutIt();
}

TEST_P(BlogWriteBroken, FromTheCamera)
{
    ASSERT_NE(Open(), nullptr);
    TakePhoto("good.jpg", testpictures::kRed);
    m_good = Form()->GetPhotos().at(0).path;
    m_driver.SetCameraPicture(WriteBroken());
    // The camera names each picture it saves after the time.
    AdvanceClock(1000);
    TapField(CBlogWriteScreen::ID_PHOTO_BUTTON);
    Tap(FindByText(u"사진찍기"));
    Pump();
    ExpectRefusedAndRegisteredWithoutIt();
}

// Cut short or removed after it was taken, a photo is refused at 등록 through the forms' one
// check, whichever of the photos it is: the box says so, no call reaches the service (no upload
// answered with a failure), and the form keeps its texts and photos.
class BlogWriteSpoilt : public BlogWrite, public testing::WithParamInterface<photofolder::ESpoiltPhoto>
{};

TEST_P(BlogWriteSpoilt, RegisteringRefusesItWithoutACall)
{
    ASSERT_NE(Open(), nullptr);
    TakePhoto("one.jpg", testpictures::kRed);
    TakePhoto("two.jpg", testpictures::kBlue);
    FillTexts(u"사진 두 장", u"한 장이 망가졌다");
    ASSERT_EQ(Form()->GetPhotos().size(), 2U);
    const CString first = Form()->GetPhotos()[0].path;
    const CString second = Form()->GetPhotos()[1].path;
    ASSERT_TRUE(photofolder::SpoilPhoto(first.Str(), GetParam()));
    const std::size_t calls = ReceivedCallRecords().size();
    TapSave();
    ASSERT_TRUE(WaitFor([this] { return Box() != nullptr; }));
    EXPECT_EQ(BoxText(), kPhotoRefusedText);
    Tap(FindByText(u"확인"));
    Pump();
    ASSERT_NE(Form(), nullptr);
    EXPECT_TRUE(Manager().IsIdle());
    EXPECT_EQ(ReceivedCallRecords().size(), calls);
    EXPECT_EQ(FieldText(CBlogWriteScreen::ID_TITLE_FIELD), u"사진 두 장");
    EXPECT_EQ(FieldText(CBlogWriteScreen::ID_CONTENT_FIELD), u"한 장이 망가졌다");
    ASSERT_EQ(Form()->GetPhotos().size(), 2U);
    EXPECT_EQ(Form()->GetPhotos()[0].path, first);
    EXPECT_EQ(Form()->GetPhotos()[1].path, second);
    EXPECT_EQ(HandedBack(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, BlogWriteSpoilt, testing::ValuesIn(photofolder::kSpoiltPhotos),
                         [](const testing::TestParamInfo<photofolder::ESpoiltPhoto>& row) {
                             std::string name = photofolder::NameOf(row.param);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(Files, BlogWriteBroken, testing::ValuesIn(photofolder::kBrokenPictures),
                         [](const testing::TestParamInfo<photofolder::EBrokenPicture>& row) {
                             std::string name = photofolder::NameOf(row.param);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
