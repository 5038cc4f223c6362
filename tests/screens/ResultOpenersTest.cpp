// Every screen opened for its result, left without a choice: for each opener and child, the child
// is opened from its opener as the member opens it, left with its title bar's back button (cancel
// on the input screens), and the opener is on top again, at rest, and takes the pen: the same
// control opens the child once more, which is left again. A child that stayed on top, a change left
// pending or a result no screen took (the fixture fails on its debug line) fails its row.
#include "screens/ScreenTest.h"

#include "screens/ResultReceiverPage.h"

#include "screens/album/AlbumListScreen.h"
#include "screens/album/AlbumOpenings.h"
#include "screens/album/DiaryListScreen.h"
#include "screens/album/DiaryWriteScreen.h"
#include "screens/album/PhotoCommentsScreen.h"
#include "screens/album/PhotoItemScreen.h"
#include "screens/album/PhotoUploadScreen.h"
#include "screens/album/SlideshowBottomBar.h"
#include "screens/album/SlideshowScreen.h"
#include "screens/blog/BlogCommentsScreen.h"
#include "screens/blog/BlogHomeScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogPhotoViewerScreen.h"
#include "screens/blog/BlogPostListScreen.h"
#include "screens/blog/BlogPostScreen.h"
#include "screens/blog/BlogProfileScreen.h"
#include "screens/blog/BlogThumbnailScreen.h"
#include "screens/blog/BlogWriteScreen.h"
#include "screens/common/IeumUpdatesOpening.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/ScreenFactory.h"
#include "screens/home/news/GuestbookNewsScreen.h"
#include "screens/home/news/IeumUpdatesScreen.h"
#include "screens/home/page/HomeScreen.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/ComposeViewScreen.h"
#include "screens/writing/compose/PhotoDecorateScreen.h"
#include "screens/writing/forms/AddressPickerScreen.h"
#include "screens/writing/forms/TextInputScreen.h"
#include "screens/writing/pickers/BackgroundPicker.h"
#include "shell/ContactManager.h"
#include "ui/BlogMenuButton.h"
#include "ui/BlogPostTextRow.h"
#include "ui/DiaryTextRow.h"
#include "ui/EditFieldRow.h"
#include "ui/GuestbookEntryRow.h"
#include "ui/IeumUpdateRow.h"
#include "ui/ImageButton.h"
#include "ui/ImagePreviewRow.h"
#include "ui/PopupMenu.h"
#include "ui/PopupPage.h"
#include "ui/ScrollView.h"
#include "ui/StickerGrid.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/ViewerBar.h"
#include "ui/WebImageCell.h"
#include "ui/WebImageGrid.h"
#include "ui/harness/PhotoFolder.h"

#include "service/api/RequestManager.h"

#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class ResultOpeners : public CScreenTest
{
protected:
    // One opener and one child: how the opener is opened (settled on top), how the member opens
    // the child from it, and the child's class.
    struct SRow
    {
        const char* name;
        std::function<CPage*()> openOpener;
        std::function<void()> openChild;
        const char16_t* childClass;
        // What the opener shows on its own once the child left, closed as the member closes it;
        // none when empty.
        std::function<void()> closeFollowUp = {};
        // How the child is left when it has no back button; empty: its title bar's left button.
        std::function<void()> leave = {};
    };

    CPage* OpenOver(const SMember& member, CPage* opener)
    {
        LogInAs(member);
        EXPECT_TRUE(OpenAndSettle(opener, nullptr));
        return TopPage();
    }
    CPage* OpenPhotoUpload()
    {
        photofolder::WritePicture(m_root, std::string(photofolder::kCameraFolder) + "/opener.jpg", 300, 200,
                                  testpictures::kRed);
        return OpenOver(kMinji,
                        NewScreen(SPhotoUploadOpening{
                            .ownerId = u"minji",
                            .photoPath = std::u16string(photofolder::kPhoneCameraFolder) + u"\\opener.jpg"}));
    }
    CPage* OpenDiaryWrite(EDiaryWriteMode mode)
    {
        return OpenOver(kMinji, NewUnawaitedScreen(SDiaryWriteOpening{.ownerId = u"minji", .mode = mode}));
    }
    CPage* OpenBlogWrite()
    {
        return OpenOver(kSora, NewUnawaitedScreen(SBlogWriteOpening{.ownerId = u"asora"}));
    }
    CPage* OpenComposeView() { return OpenOver(kMinji, NewUnawaitedScreen(SComposeViewOpening{})); }
    // The lists open over a page of the test's own, as another screen opens them.
    CPage* OpenUnder(const SMember& member, CPage* opener)
    {
        LogInAs(member);
        EXPECT_TRUE(OpenAndSettle(new CResultReceiverPage, nullptr));
        EXPECT_TRUE(OpenAndSettle(opener, nullptr));
        EXPECT_TRUE(WaitForPictures());
        return TopPage();
    }
    CPage* OpenAlbumList(const char16_t* ownerId, const char16_t* folderNo = u"",
                         const SMember& member = kMinji)
    {
        return OpenUnder(member, NewScreen(SAlbumListOpening{.kind = EAlbumListKind::FromContent,
                                                             .ownerId = ownerId,
                                                             .ownerName = u"주인",
                                                             .folderNo = folderNo}));
    }
    CPage* OpenDiaryList(const char16_t* ownerId)
    {
        return OpenUnder(kMinji, NewScreen(SDiaryListOpening{.kind = EDiaryListKind::ById,
                                                             .mode = EDiaryListMode::List,
                                                             .ownerId = ownerId,
                                                             .ownerName = u"주인"}));
    }
    CPage* OpenGuestbook(const char16_t* ownerId)
    {
        return OpenUnder(kMinji,
                         NewScreen(SGuestbookOpening{
                             .kind = EGuestbookKind::Visit, .ownerId = ownerId, .ownerName = u"주인"}));
    }
    CPage* OpenBlogGuestbook()
    {
        return OpenUnder(kMinji,
                         NewScreen(SBlogGuestbookOpening{
                             .ownerId = u"aseoyeon", .ownerName = u"박서연", .ownerHomeId = u"seoyeon"}));
    }
    CPage* OpenBlogPostList(const char16_t* blogId, const char16_t* menuNo)
    {
        return OpenUnder(kMinji, NewScreen(SBlogPostListOpening{.blogId = blogId,
                                                                .menuNo = menuNo,
                                                                .menuName = u"메뉴",
                                                                .ownerName = u"주인",
                                                                .ownerHomeId = u"owner-home"}));
    }
    CPage* OpenBlogThumbnails()
    {
        return OpenUnder(kMinji,
                         NewUnawaitedScreen(SBlogThumbnailOpening{
                             .blogId = u"aseoyeon2", .ownerName = u"박서연", .ownerHomeId = u"seoyeon"}));
    }
    CPage* OpenJunhosBlogHome()
    {
        return OpenUnder(kMinji,
                         NewScreen(SBlogHomeOpening{.kind = EBlogHomeKind::Blog, .ownerId = u"ajunho"}));
    }
    // Taps the blog home's control of the id that is a TButton (a row's labels carry its id too).
    template <class TButton>
    void TapBlogHomeButton(int id)
    {
        TapShown(FindWithin(TopPage(), [id](CControl* control) {
            return control->m_id == id && dynamic_cast<TButton*>(control) != nullptr;
        }));
        ASSERT_TRUE(WaitForRequests());
    }
    // 박서연's post without comments, opened from its list as the member taps its title.
    CPage* OpenBlogPost()
    {
        OpenBlogPostList(u"aseoyeon", u"5");
        CControl* row = FindAnywhere(CBlogPostTextRow::kId);
        EXPECT_NE(row, nullptr);
        if (row == nullptr) {
            return nullptr;
        }
        TapShown(FindWithin(
            row, [](CControl* control) { return control->m_id == CBlogPostTextRow::kTitleButtonId; }));
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitForScreen(u"CBlogPostScreen"));
        EXPECT_TRUE(WaitForPictures());
        return TopPage();
    }
    // An entry of 정지우's diary with comments, opened from her diary list as the member taps its
    // count.
    CPage* OpenDiaryItem()
    {
        OpenDiaryList(u"jiwoo");
        auto* row = dynamic_cast<CDiaryTextRow*>(FindWithin(TopPage(), [](CControl* control) {
            auto* entry = dynamic_cast<CDiaryTextRow*>(control);
            return entry != nullptr && entry->m_commentCount > 0;
        }));
        EXPECT_NE(row, nullptr) << "no entry with comments";
        if (row == nullptr) {
            return nullptr;
        }
        TapShown(row->m_created.FindById(CDiaryTextRow::kCountId));
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitForScreen(u"CDiaryItemScreen"));
        EXPECT_TRUE(WaitForPictures());
        return TopPage();
    }
    // A photo of 정지우's album, opened from her album as the member taps it: folder 5's first has
    // no comments, every photo of folder 7 ("전시회") has some.
    CPage* OpenPhotoItem(const char16_t* folderNo = u"5")
    {
        OpenAlbumList(u"jiwoo", folderNo, kJiwoo);
        TapFirstPhoto();
        EXPECT_TRUE(WaitForScreen(u"CPhotoItemScreen"));
        EXPECT_TRUE(WaitForPictures());
        return TopPage();
    }
    void TapFirstPhoto()
    {
        // Shown again, the list brings its thumbnails in again and holds the pen meanwhile.
        ASSERT_TRUE(WaitForPictures());
        auto* grid = dynamic_cast<CWebImageGrid*>(FindAnywhere(CAlbumListScreen::ID_GRID));
        ASSERT_NE(grid, nullptr);
        TapShown(grid->GetCell(1));
        ASSERT_TRUE(WaitForRequests());
    }
    // The comments of a commented photo, opened from the photo's badge.
    CPage* OpenPhotoComments()
    {
        OpenPhotoItem(u"7");
        TapShown(FindAnywhere(CPhotoItemScreen::ID_BADGE));
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitForScreen(u"CPhotoCommentsScreen"));
        EXPECT_TRUE(WaitForPictures());
        return TopPage();
    }
    // The friends' updates of minji, on the first friend with a photo among them: another friend
    // chosen in the grid takes the screen's place.
    CPage* OpenUpdatesWithAPhoto()
    {
        OpenUnder(kMinji, NewScreen(SIeumUpdatesOpening{}));
        auto* grid = dynamic_cast<CWebImageGrid*>(FindAnywhere(CIeumUpdatesScreen::ID_GRID));
        EXPECT_NE(grid, nullptr);
        for (int cell = 1; grid != nullptr && FindPhotoUpdate() == nullptr && cell < grid->GetCellCount();
             ++cell) {
            CPage* shown = TopPage();
            Tap(reinterpret_cast<CControl*>(grid->GetCell(cell)));
            EXPECT_TRUE(WaitFor([this, shown] { return Manager().IsIdle() && TopPage() != shown; }));
            EXPECT_TRUE(WaitForPictures());
            grid = dynamic_cast<CWebImageGrid*>(FindAnywhere(CIeumUpdatesScreen::ID_GRID));
        }
        EXPECT_NE(FindPhotoUpdate(), nullptr) << "no friend with a photo among the updates";
        return TopPage();
    }
    CControl* FindPhotoUpdate()
    {
        return FindWithin(TopPage(), [](CControl* control) {
            auto* update = dynamic_cast<CIeumUpdateRow*>(control);
            return update != nullptr && update->m_kind == CIeumUpdatesScreen::UPDATE_PHOTO;
        });
    }
    // Another screen of the opener's class on top, settled.
    void ExpectAnotherOnTop(const CPage* opener, const char16_t* className)
    {
        ASSERT_TRUE(WaitFor([this, opener, className] {
            return Manager().IsIdle() && TopPage() != opener && IsScreenOfClass(TopPage(), className);
        })) << "on top: "
            << TopPageName();
    }

    CPage* OpenPhotoDecorate()
    {
        photofolder::WritePicture(m_root, std::string(photofolder::kCameraFolder) + "/decorate.jpg", 300, 200,
                                  testpictures::kRed);
        return OpenOver(
            kMinji, NewUnawaitedScreen(SPhotoDecorateOpening{
                        .photo = &m_decoratedPhoto,
                        .photoPath = std::u16string(photofolder::kPhoneCameraFolder) + u"\\decorate.jpg"}));
    }
    // The touch diary with a page written: the composer's done button hands it back to the form.
    CPage* OpenDiaryWithPage()
    {
        CPage* form = OpenDiaryWrite(EDiaryWriteMode::Handwriting);
        TapControl(CDiaryWriteScreen::ID_CONTENT_ROW);
        EXPECT_TRUE(WaitForScreen(u"CComposeViewScreen"));
        TapTitleRight();
        EXPECT_TRUE(WaitForScreen(u"CDiaryWriteScreen"));
        return form;
    }
    // The text input with its frequent-address option, over a page of the test's own.
    CPage* OpenAddressInput()
    {
        auto* receiver = new CResultReceiverPage;
        EXPECT_TRUE(OpenAndSettle(receiver, nullptr));
        auto* input = dynamic_cast<CTextInputScreen*>(NewUnawaitedScreen(STextInputOpening{
            .handBack = EHandBack::ToOpener, .title = u"메일 주소", .language = EInputLanguage::English}));
        EXPECT_NE(input, nullptr);
        if (input == nullptr) {
            return nullptr;
        }
        input->SetAddressOption(1);
        EXPECT_TRUE(OpenAndSettle(input, nullptr));
        return TopPage();
    }
    CPage* OpenAddressPicker()
    {
        OpenAddressInput();
        TapControl(CInputFormScreen::kAddressButtonId);
        EXPECT_TRUE(WaitForScreen(u"CAddressPickerScreen"));
        return TopPage();
    }
    void TearDown() override
    {
        CContactManager::GetInstance()->CloseStores();
        CScreenTest::TearDown();
    }
    // The photo forms show the source box again when the member left the phone album: its cancel.
    void CancelSourceBox()
    {
        ASSERT_TRUE(WaitFor([this] { return Manager().IsIdle() && Box() != nullptr; }))
            << "on top: " << TopPageName();
        EXPECT_NE(FindByText(u"폰앨범"), nullptr);
        Tap(FindByText(u"취소"));
        Pump();
    }
    // The photo row's add button, then the source box's phone album.
    void OpenPhoneAlbumFrom(int photoRowId)
    {
        CControl* add = FindWithin(TopPage(), [photoRowId](CControl* control) {
            return control->m_id == 1 && control->m_parent != nullptr &&
                   control->m_parent->m_id == photoRowId;
        });
        ASSERT_NE(add, nullptr);
        Tap(add);
        Pump();
        ASSERT_NE(Box(), nullptr);
        Tap(FindByText(u"폰앨범"));
        Pump();
    }
    // The control with the id on the top page, also inside scroll views and row lists.
    CControl* FindAnywhere(int id)
    {
        return FindWithin(TopPage(), [id](CControl* control) { return control->m_id == id; });
    }
    // The control tapped as the member taps it: scrolled into view first when it lies in a
    // scroll view.
    void TapShown(CControl* control)
    {
        ASSERT_NE(control, nullptr);
        for (CControl* at = control->m_parent; at != nullptr; at = at->m_parent) {
            if (auto* view = dynamic_cast<CScrollView*>(at)) {
                TapInScrollView(view, control);
                Pump();
                return;
            }
        }
        Tap(control);
        Pump();
    }
    void TapTitleRight()
    {
        auto* bar = dynamic_cast<CTitleBar*>(FindWithin(
            TopPage(), [](CControl* control) { return dynamic_cast<CTitleBar*>(control) != nullptr; }));
        ASSERT_NE(bar, nullptr);
        Tap(&bar->m_rightButton);
        Pump();
    }

    // The control with the id on the top page, outside its title bar (the text box of an edit
    // field row), tapped.
    void TapControl(int id)
    {
        CControl* control = FindWithin(TopPage(), [id](CControl* candidate) {
            return candidate->m_id == id && dynamic_cast<CTitleBar*>(candidate->m_parent) == nullptr;
        });
        ASSERT_NE(control, nullptr) << "no control " << id;
        if (auto* row = dynamic_cast<CEditFieldRow*>(control)) {
            control = &row->GetTextBox();
        }
        Tap(control);
        Pump();
    }
    void TapTab(int tabBarId, int tab)
    {
        auto* tabs = dynamic_cast<CTabBar*>(FindById(tabBarId));
        ASSERT_NE(tabs, nullptr);
        Tap(tabs->GetTab(tab));
        Pump();
    }
    // The child's title bar's left button: back, or cancel.
    void LeaveWithoutChoice()
    {
        auto* bar = dynamic_cast<CTitleBar*>(FindWithin(
            TopPage(), [](CControl* control) { return dynamic_cast<CTitleBar*>(control) != nullptr; }));
        ASSERT_NE(bar, nullptr) << "the child has no title bar";
        Tap(&bar->m_leftButton);
        ASSERT_TRUE(WaitForRequests());
        Pump();
    }
    void ExpectOpenerBack(CPage* opener)
    {
        ASSERT_TRUE(WaitFor([this, opener] { return Manager().IsIdle() && TopPage() == opener; }))
            << "on top: " << TopPageName();
        EXPECT_EQ(opener->m_inputBlocked, 0);
    }

    // Moves the clock on, but while a call runs (its time limit is the device's), until nothing is
    // pending and the condition holds.
    void RunClockUntil(const std::function<bool()>& condition)
    {
        ASSERT_TRUE(WaitFor([this, &condition] {
            if (!CRequestManager::GetInstance()->IsBusy()) {
                AdvanceClock(50);
            }
            return Manager().IsIdle() && condition();
        })) << "on top: "
            << TopPageName();
    }
    // The part of the first post row within the control tapped (the post's title, its badge), and
    // the screen it opens, settled on top.
    CPage* TapPostRow(CControl* within, int part, const char16_t* screenClass)
    {
        CControl* row = FindWithin(
            within, [](CControl* control) { return dynamic_cast<CBlogPostTextRow*>(control) != nullptr; });
        EXPECT_NE(row, nullptr) << "no post row";
        if (row == nullptr) {
            return nullptr;
        }
        TapShown(FindWithin(row, [part](CControl* control) { return control->m_id == part; }));
        EXPECT_TRUE(WaitForRequests());
        EXPECT_TRUE(WaitForScreen(screenClass));
        return TopPage();
    }
    // The blog photo viewer on top with its photo, which follows its page or the post's picture.
    void WaitForBlogPhoto()
    {
        RunClockUntil([this] {
            auto* viewer = dynamic_cast<CBlogPhotoViewerScreen*>(TopPage());
            return viewer != nullptr && viewer->GetPhoto() != nullptr;
        });
    }
    // The blog photo viewer left with the back button of its top bar.
    void LeaveBlogPhoto()
    {
        auto* viewer = dynamic_cast<CContainer*>(TopPage());
        ASSERT_NE(viewer, nullptr);
        auto* bar = dynamic_cast<CViewerBar*>(viewer->FindChild(CBlogPhotoViewerScreen::ID_TOP_BAR));
        ASSERT_NE(bar, nullptr);
        Tap(bar->FindButton(CBlogPhotoViewerScreen::ID_BACK_BUTTON));
        ASSERT_TRUE(WaitForRequests());
        Pump();
    }

    CImage m_decoratedPhoto; // the decoration screen's caller's photo
};

TEST_F(ResultOpeners, EachChildLeftWithoutAChoiceShowsItsOpenerTakingThePen)
{
    const SRow rows[] = {
        {"photo upload / album folder", [this] { return OpenPhotoUpload(); },
         [this] { TapControl(CPhotoUploadScreen::ID_FOLDER_ROW); }, u"CAlbumFolderScreen"},
        {"photo upload / title input", [this] { return OpenPhotoUpload(); },
         [this] { TapControl(CPhotoUploadScreen::ID_TITLE_ROW); }, u"CLineInputScreen"},
        {"diary write / diary folder", [this] { return OpenDiaryWrite(EDiaryWriteMode::Typed); },
         [this] { TapControl(CDiaryWriteScreen::ID_FOLDER_ROW); }, u"CDiaryFolderScreen"},
        {"diary write / content input", [this] { return OpenDiaryWrite(EDiaryWriteMode::Typed); },
         [this] { TapControl(CDiaryWriteScreen::ID_CONTENT_ROW); }, u"CTextInputScreen"},
        {"touch diary write / composer", [this] { return OpenDiaryWrite(EDiaryWriteMode::Handwriting); },
         [this] { TapControl(CDiaryWriteScreen::ID_CONTENT_ROW); }, u"CComposeViewScreen"},
        {"blog write / menu picker", [this] { return OpenBlogWrite(); },
         [this] { TapControl(CBlogWriteScreen::ID_MENU_FIELD); }, u"CBlogMenuPickerScreen"},
        {"blog write / folder picker", [this] { return OpenBlogWrite(); },
         [this] { TapControl(CBlogWriteScreen::ID_FOLDER_FIELD); }, u"CBlogFolderPickerScreen"},
        {"blog write / title input", [this] { return OpenBlogWrite(); },
         [this] { TapControl(CBlogWriteScreen::ID_TITLE_FIELD); }, u"CTextInputScreen"},
        {"blog write / phone album", [this] { return OpenBlogWrite(); },
         [this] {
             TapControl(CBlogWriteScreen::ID_PHOTO_BUTTON);
             Tap(FindByText(u"폰앨범"));
             Pump();
         },
         u"CPhotoPickerScreen"},
        {"composer / background picker", [this] { return OpenComposeView(); },
         [this] { TapControl(CComposeViewScreen::kBackgroundId); }, u"CBackgroundPicker"},
        {"composer / sticker picker", [this] { return OpenComposeView(); },
         [this] { TapControl(CComposeViewScreen::kStickerId); }, u"CStickerPicker"},
        {"composer / page writer", [this] { return OpenComposeView(); },
         [this] { TapTab(CComposeViewScreen::kTabBarId, CComposeViewScreen::TAB_WRITE); },
         u"CComposeWriteScreen"},
        {"album list / album folder", [this] { return OpenAlbumList(u"minji"); },
         [this] { TapShown(FindAnywhere(CAlbumListScreen::ID_FOLDER_BUTTON)); }, u"CAlbumFolderScreen"},
        {"diary list / diary folder", [this] { return OpenDiaryList(u"minji"); },
         [this] { TapShown(FindAnywhere(CDiaryListScreen::ID_FOLDER_FIELD)); }, u"CDiaryFolderScreen"},
        {"diary list / diary write", [this] { return OpenDiaryList(u"minji"); },
         [this] {
             TapTitleRight();
             Tap(FindByText(u"일반 다이어리"));
             Pump();
         },
         u"CDiaryWriteScreen"},
        {"diary list / comment input", [this] { return OpenDiaryList(u"jiwoo"); },
         [this] {
             auto* row = dynamic_cast<CDiaryTextRow*>(FindWithin(TopPage(), [](CControl* control) {
                 auto* entry = dynamic_cast<CDiaryTextRow*>(control);
                 return entry != nullptr && entry->m_commentCount == 0;
             }));
             ASSERT_NE(row, nullptr) << "no entry without comments";
             TapShown(row->m_created.FindById(CDiaryTextRow::kCountId));
         },
         u"CTextInputScreen"},
        {"guestbook / write input", [this] { return OpenGuestbook(u"jiwoo"); }, [this] { TapTitleRight(); },
         u"CTextInputScreen"},
        {"photo item / comment input", [this] { return OpenPhotoItem(); },
         [this] { TapShown(FindAnywhere(CPhotoItemScreen::ID_BADGE)); }, u"CTextInputScreen"},
        {"album list / photo item", [this] { return OpenAlbumList(u"jiwoo", u"5", kJiwoo); },
         [this] { TapFirstPhoto(); }, u"CPhotoItemScreen"},
        {"photo item / comments", [this] { return OpenPhotoItem(u"7"); },
         [this] { TapShown(FindAnywhere(CPhotoItemScreen::ID_BADGE)); }, u"CPhotoCommentsScreen"},
        {"photo comments / photo item", [this] { return OpenPhotoComments(); },
         [this] { TapShown(FindAnywhere(CPhotoCommentsScreen::ID_HEADER_BUTTON)); }, u"CPhotoItemScreen"},
        {"photo comments / delete mode", [this] { return OpenPhotoComments(); },
         [this] {
             CPage* comments = TopPage();
             TapTab(CPhotoCommentsScreen::ID_TAB_BAR, 3);
             auto* menu = dynamic_cast<CPopupMenu*>(TopPage());
             ASSERT_NE(menu, nullptr);
             // Its first entry, "댓글 삭제".
             Tap(FindWithin(menu, [](CControl* control) { return control->m_id == kFirstPopupRowId; }));
             Pump();
             ExpectAnotherOnTop(comments, u"CPhotoCommentsScreen");
         },
         u"CPhotoCommentsScreen"},
        {"friends' updates / photo item", [this] { return OpenUpdatesWithAPhoto(); },
         [this] {
             TapShown(FindPhotoUpdate());
             ASSERT_TRUE(WaitForRequests());
         },
         u"CPhotoItemScreen"},
        {"home page / photo by id",
         [this] {
             return OpenUnder(kMinji, NewScreen(SHomeOpening{.kind = EHomeKind::ById, .ownerId = u"junho"}));
         },
         [this] {
             // The photo story's first picture: its access asked for, then the photo opened.
             CControl* story = FindAnywhere(CHomeScreen::kStoryPanelId);
             ASSERT_NE(story, nullptr);
             TapShown(FindWithin(story, [](CControl* control) { return control->m_id == 1; }));
             ASSERT_TRUE(WaitForRequests());
         },
         u"CPhotoItemScreen"},
        {"diary item / comment input", [this] { return OpenDiaryItem(); }, [this] { TapTitleRight(); },
         u"CTextInputScreen"},
        {"blog guestbook / write input", [this] { return OpenBlogGuestbook(); }, [this] { TapTitleRight(); },
         u"CTextInputScreen"},
        {"blog post list / comment input", [this] { return OpenBlogPostList(u"aseoyeon", u"5"); },
         [this] { TapShown(FindAnywhere(CBlogPostTextRow::kBadgeId)); }, u"CTextInputScreen"},
        {"blog post list / blog folder", [this] { return OpenBlogPostList(u"ajunho", u"3"); },
         [this] { TapShown(FindAnywhere(CBlogPostListScreen::ID_FOLDER_ARROW)); }, u"CBlogFolderScreen"},
        {"blog post / comment input", [this] { return OpenBlogPost(); },
         [this] { TapShown(FindAnywhere(CBlogPostScreen::ID_BADGE)); }, u"CTextInputScreen"},
        {"blog thumbnails / menu picker", [this] { return OpenBlogThumbnails(); },
         [this] { TapShown(FindAnywhere(CBlogThumbnailScreen::ID_MENU_BUTTON)); }, u"CBlogMenuPickerScreen"},
        {"diary write / date picker", [this] { return OpenDiaryWrite(EDiaryWriteMode::Typed); },
         [this] { TapControl(CDiaryWriteScreen::ID_DATE_ROW); }, u"CDatePickerScreen"},
        {"diary write / phone album", [this] { return OpenDiaryWrite(EDiaryWriteMode::Typed); },
         [this] { OpenPhoneAlbumFrom(CDiaryWriteScreen::ID_PHOTO_ROW); }, u"CPhotoPickerScreen",
         [this] { CancelSourceBox(); }},
        {"touch diary write / touch content", [this] { return OpenDiaryWithPage(); },
         [this] {
             auto* preview = dynamic_cast<CImagePreviewRow*>(FindAnywhere(CDiaryWriteScreen::ID_CONTENT_ROW));
             ASSERT_NE(preview, nullptr);
             Tap(&preview->GetPictureButton());
             Pump();
         },
         u"CTouchContentScreen"},
        {"photo upload / phone album", [this] { return OpenPhotoUpload(); },
         [this] { OpenPhoneAlbumFrom(CPhotoUploadScreen::ID_PHOTO_ROW); }, u"CPhotoPickerScreen",
         [this] { CancelSourceBox(); }},
        {"composer / phone album", [this] { return OpenComposeView(); },
         [this] {
             TapControl(CComposeViewScreen::kBackgroundId);
             ASSERT_TRUE(WaitForScreen(u"CBackgroundPicker"));
             auto* picker = dynamic_cast<CBackgroundPicker*>(TopPage());
             ASSERT_NE(picker, nullptr);
             TapShown(picker->GetGrid()->GetPhotoButton());
         },
         u"CPhoneAlbumPicker"},
        {"photo decoration / sticker picker", [this] { return OpenPhotoDecorate(); },
         [this] { TapTab(PHOTO_DECORATE_TAB_BAR, 0); }, u"CStickerPicker"},
        {"input form / address picker", [this] { return OpenAddressInput(); },
         [this] { TapControl(CInputFormScreen::kAddressButtonId); }, u"CAddressPickerScreen"},
        {"address picker / domain input", [this] { return OpenAddressPicker(); },
         [this] {
             auto* picker = dynamic_cast<CAddressPickerScreen*>(TopPage());
             ASSERT_NE(picker, nullptr);
             Tap(picker->GetTabBar()->GetTab(0));
             Pump();
         },
         u"CTextInputScreen"},
        {"guestbook news / reply input",
         [this] { return OpenUnder(kMinji, NewScreen(SGuestbookNewsOpening{})); },
         [this] {
             auto* entry = dynamic_cast<CGuestbookEntryRow*>(FindWithin(TopPage(), [](CControl* control) {
                 return dynamic_cast<CGuestbookEntryRow*>(control) != nullptr;
             }));
             ASSERT_NE(entry, nullptr) << "no entry";
             Tap(&entry->m_replyButton);
             Pump();
         },
         u"CTextInputScreen"},
        {"photo item / slideshow",
         [this] { return OpenPhotoItem(); },
         [this] {
             TapTab(CPhotoItemScreen::ID_TAB_BAR, CPhotoItemScreen::TAB_SLIDESHOW);
             // The show's first picture comes on the clock.
             ASSERT_TRUE(WaitFor([this] {
                 m_driver.AdvanceClock(100);
                 auto* show = dynamic_cast<CSlideshowScreen*>(TopPage());
                 return Manager().IsIdle() && show != nullptr && show->GetPicture() != nullptr;
             })) << "on top: "
                 << TopPageName();
         },
         u"CSlideshowScreen",
         {},
         // The show has no back button: its list button, the only way back, hands back the photo
         // shown, which the photo item then shows.
         [this] {
             CControl* bar = FindAnywhere(CSlideshowScreen::kBottomBarId);
             ASSERT_NE(bar, nullptr);
             Tap(FindWithin(
                 bar, [](CControl* control) { return control->m_id == CSlideshowBottomBar::kSelectId; }));
             ASSERT_TRUE(WaitForRequests());
             Pump();
         }},
        // The blog photo viewer has no title bar: its top bar's back button hands the photo list
        // its page, and a post its picture's post, which each shows again.
        {"blog thumbnails / photo viewer",
         [this] { return OpenBlogThumbnails(); },
         [this] {
             auto* grid = dynamic_cast<CWebImageGrid*>(FindAnywhere(CBlogThumbnailScreen::ID_GRID));
             ASSERT_NE(grid, nullptr);
             TapShown(grid->GetCell(0));
             WaitForBlogPhoto();
         },
         u"CBlogPhotoViewerScreen",
         {},
         [this] { LeaveBlogPhoto(); }},
        {"blog post / photo viewer",
         [this] {
             // 박서연's one post of her menu 6, with one picture.
             OpenBlogPostList(u"aseoyeon", u"6");
             return TapPostRow(TopPage(), CBlogPostTextRow::kTitleButtonId, u"CBlogPostScreen");
         },
         [this] {
             // The picture comes into the post's body after the post.
             const auto picture = [this] {
                 return FindWithin(
                     FindWithin(
                         TopPage(),
                         [](CControl* control) { return dynamic_cast<CScrollView*>(control) != nullptr; }),
                     [](CControl* control) { return control->m_id == CBlogPostScreen::ID_FIRST_PICTURE; });
             };
             RunClockUntil([this, &picture] {
                 auto* post = dynamic_cast<CBlogPostScreen*>(TopPage());
                 return post != nullptr && !post->HasPicturesToCome() && picture() != nullptr;
             });
             TapShown(picture());
             WaitForBlogPhoto();
         },
         u"CBlogPhotoViewerScreen",
         {},
         [this] { LeaveBlogPhoto(); }},
        // The comments of 이준호's brunch, where 김민지 has a comment of her own to delete: the
        // delete mode, another comments screen, comes from the options menu, and its back button
        // hands the list its page.
        {"blog comments / delete mode",
         [this] {
             OpenBlogPostList(u"ajunho", u"3");
             // The post's frame: its title over its row.
             CControl* frame = FindWithin(TopPage(), [](CControl* control) {
                 return control->m_id >= CBlogPostListScreen::ID_FIRST_ROW &&
                        FindWithin(control, [](CControl* inside) {
                            return GetControlText(inside) == u"성수동 브런치 카페";
                        }) != nullptr;
             });
             return TapPostRow(frame, CBlogPostTextRow::kBadgeId, u"CBlogCommentsScreen");
         },
         [this] {
             CPage* list = TopPage();
             TapTab(CBlogCommentsScreen::ID_TAB_BAR, 3);
             ASSERT_TRUE(WaitForRequests());
             CControl* entry = FindWithin(
                 TopPage(), [](CControl* control) { return GetControlText(control) == u"  댓글 삭제"; });
             ASSERT_NE(entry, nullptr) << "on top: " << TopPageName();
             Tap(entry);
             ASSERT_TRUE(WaitFor([this, list] {
                 auto* comments = dynamic_cast<CBlogCommentsScreen*>(TopPage());
                 return Manager().IsIdle() && comments != nullptr && comments != list &&
                        comments->IsDeleteMode();
             })) << "on top: "
                 << TopPageName();
         },
         u"CBlogCommentsScreen"},
        // 이준호's blog guestbook from his blog home's guestbook button, and from his profile's
        // guestbook row: their back buttons hand the blog home's opening back (from the profile),
        // or nothing (from the blog home's year).
        {"blog home / guestbook", [this] { return OpenJunhosBlogHome(); },
         [this] { TapBlogHomeButton<CBlogMenuButton>(CBlogHomeScreen::ID_FIRST_MENU); },
         u"CBlogGuestbookScreen"},
        {"blog profile / guestbook",
         [this] {
             return OpenUnder(kMinji,
                              NewScreen(SBlogProfileOpening{
                                  .blogId = u"ajunho", .ownerName = u"이준호", .ownerHomeId = u"junho"}));
         },
         [this] {
             auto* view = dynamic_cast<CScrollView*>(FindAnywhere(CONTACT_SCROLL_VIEW));
             ASSERT_NE(view, nullptr);
             TapShown(FindWithin(view->m_content,
                                 [](CControl* control) { return control->m_id == CONTACT_GUESTBOOK; }));
             ASSERT_TRUE(WaitForRequests());
         },
         u"CBlogGuestbookScreen",
         // Shown again, the profile loads its calls one after another on its timers.
         [this] { RunClockUntil([] { return true; }); }},
        // A recent comment of 이준호's blog home opens its post's comments after the post's call;
        // their back button hands the blog home its blog again.
        {"blog home / comments", [this] { return OpenJunhosBlogHome(); },
         [this] { TapBlogHomeButton<CImageButton>(CBlogHomeScreen::ID_FIRST_COMMENT_ROW); },
         u"CBlogCommentsScreen"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        CPage* opener = row.openOpener();
        ASSERT_NE(opener, nullptr);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first" : "again, the opener taking the pen");
            row.openChild();
            ASSERT_TRUE(WaitForScreen(row.childClass)) << "on top: " << TopPageName();
            if (row.leave) {
                row.leave();
            } else {
                LeaveWithoutChoice();
            }
            if (row.closeFollowUp) {
                row.closeFollowUp();
            }
            ExpectOpenerBack(opener);
        }
    }
}

} // namespace
