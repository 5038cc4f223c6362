// The photo-album launch's screens against the local service: the entry screen, the folder picker
// and the photo list opened over a page that stands for the launch's beginning (registered as the
// receiver of its end), and what the test reads of them.
#pragma once

#include "screens/CallRecords.h"
#include "screens/ResultReceiverPage.h"
#include "screens/ScreenTest.h"

#include "screens/album/AlbumEntryScreen.h"
#include "screens/album/PhotoDetailScreen.h"
#include "screens/album/PhotoFolderPickerScreen.h"
#include "screens/album/PhotoListScreen.h"
#include "screens/common/ScreenFactory.h"
#include "screens/writing/WritingOpenings.h"
#include "screens/writing/compose/PhotoPathResult.h"
#include "shell/ScreenManager.h"
#include "ui/TitleBar.h"
#include "ui/WebImageGrid.h"

#include <string>
#include <vector>

class CAlbumLaunchFixture : public CScreenTest
{
protected:
    // Logged in as the member, over a page that takes the launch's end.
    void BeginLaunch(const SMember& member)
    {
        LogInAs(member);
        m_caller = new CResultReceiverPage;
        m_caller->Keep<SPhotoPath>();
        ASSERT_TRUE(OpenAndSettle(m_caller, nullptr));
        Manager().RegisterReturnTarget(m_caller, kPhotoSelectionReceiverId);
    }
    // The picker of the member's album (or blog) once its folders are shown.
    CPhotoFolderPickerScreen* OpenPicker(ELaunchPhotoSource mode, const char16_t* ownerId)
    {
        EXPECT_TRUE(
            OpenAndSettle(new CPhotoFolderPickerScreen({.source = mode, .ownerId = ownerId}), nullptr));
        return dynamic_cast<CPhotoFolderPickerScreen*>(TopPage());
    }
    CPhotoListScreen* OpenAlbumList(const char16_t* folderNo, const char16_t* folderName, int page = 1)
    {
        EXPECT_TRUE(OpenAndSettle(new CPhotoListScreen({.source = ELaunchPhotoSource::Album,
                                                        .ownerId = u"minji",
                                                        .folderNo = folderNo,
                                                        .name = folderName,
                                                        .page = page}),
                                  nullptr));
        return List();
    }
    CPhotoListScreen* OpenBlogList(const char16_t* menuNo, const char16_t* menuName, int page = 1)
    {
        EXPECT_TRUE(OpenAndSettle(
            new CPhotoListScreen(
                {.source = ELaunchPhotoSource::Blog, .menuNo = menuNo, .name = menuName, .page = page}),
            nullptr));
        return List();
    }
    CPhotoListScreen* List() { return dynamic_cast<CPhotoListScreen*>(TopPage()); }
    CPhotoFolderPickerScreen* Picker() { return dynamic_cast<CPhotoFolderPickerScreen*>(TopPage()); }
    CTitleBar* TitleBar() { return dynamic_cast<CTitleBar*>(FindById(1)); }
    // A control of the list's scrolled panel.
    CControl* InPanel(int id)
    {
        return FindWithin(TopPage(), [id](CControl* control) { return control->m_id == id; });
    }
    CWebImageGrid* Grid() { return dynamic_cast<CWebImageGrid*>(InPanel(CPhotoListScreen::kGridId)); }
    CControl* Panel() { return InPanel(CPhotoListScreen::kPanelId); }
    CControl* Row(const std::u16string& name)
    {
        return FindWithin(TopPage(), [&name](CControl* control) { return GetControlText(control) == name; });
    }
    void TapBack() { Tap(&TitleBar()->m_leftButton); }

    std::vector<std::string> ServiceCalls() const { return callrecords::ServiceCalls(ReceivedCallRecords()); }
    std::vector<std::string> CallsSince(std::size_t count) const
    {
        return callrecords::CallsSince(ServiceCalls(), count);
    }

    CResultReceiverPage* m_caller = nullptr; // not owned: the navigation manager's
};
