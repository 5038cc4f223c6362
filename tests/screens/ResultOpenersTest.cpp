// Every screen opened for its result, left without a choice: for each opener and child, the child
// is opened from its opener as the member opens it, left with its title bar's back button (cancel
// on the input screens), and the opener is on top again, at rest, and takes the pen: the same
// control opens the child once more, which is left again. A child that stayed on top, a change left
// pending or a result no screen took (the fixture fails on its debug line) fails its row.
#include "screens/ScreenTest.h"

#include "screens/album/AlbumOpenings.h"
#include "screens/album/DiaryWriteScreen.h"
#include "screens/album/PhotoUploadScreen.h"
#include "screens/blog/BlogOpenings.h"
#include "screens/blog/BlogWriteScreen.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/ComposeViewScreen.h"
#include "ui/EditFieldRow.h"
#include "ui/TabBar.h"
#include "ui/TitleBar.h"
#include "ui/harness/PhotoFolder.h"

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
        return OpenOver(kMinji, NewScreen(SDiaryWriteOpening{.ownerId = u"minji", .mode = mode}));
    }
    CPage* OpenBlogWrite() { return OpenOver(kSora, NewScreen(SBlogWriteOpening{.ownerId = u"asora"})); }
    CPage* OpenComposeView() { return OpenOver(kMinji, NewScreen(SComposeViewOpening{})); }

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
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        CPage* opener = row.openOpener();
        ASSERT_NE(opener, nullptr);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first" : "again, the opener taking the pen");
            row.openChild();
            ASSERT_TRUE(WaitForScreen(row.childClass)) << "on top: " << TopPageName();
            LeaveWithoutChoice();
            ExpectOpenerBack(opener);
        }
    }
}

} // namespace
