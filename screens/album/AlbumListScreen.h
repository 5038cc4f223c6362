// CAlbumListScreen: one member's photo album ("사진첩"), a page of thumbnails at a time, three to a
// row, under the folder field, with the page navigator, the tab bar and the options menu. The
// folder field opens the album folder screen; a thumbnail opens the photo item screen. On the
// member's own album the title bar's right button (and the empty album's button) offers a new
// photo from the phone album or from the camera.
//
// Opened with its opening, whose kind says which folder and page to show; shown again with what to
// show by the folder screen (the folder chosen), the photo item (its photo's list) and the upload
// screen (an album list opening). A page change replaces
// the screen by a new one. Without a folder number the album's folders are
// asked for first and the folder to show chosen from them. A closed album (403, 503) shows that it
// is closed.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ContentScreen.h"
#include "screens/common/KitOpenings.h"
#include "screens/common/LoopStep.h"
#include "screens/common/PhotoBackResult.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/TextStyle.h"
#include "ui/TitleBar.h"

#include "service/api/AlbumFolderListRequest.h"
#include "service/api/AlbumListRequest.h"

#include "platform/CString.h"

struct SAlbumFolderChosen;
struct SPhotoBackResult;
class CTitleBar;
class CVerticalPanel;
class CWebImageGrid;

// The folder an album opens on when none was asked for: none (every photo) when the answer says
// so, else the first open folder that is not a group header, or on the member's own album a
// closed group folder; the number stays as given when one was, and only its name is looked up.
struct SShownFolder
{
    CString number;
    CString name;
};
SShownFolder ChooseShownFolder(const CAlbumFolderListResult& folders, const SShownFolder& current,
                               bool ownAlbum);

class CAlbumListScreen : public CTypedScreen<CContentScreen, TAlbumListOpening>
{
public:
    enum EControlId
    {
        ID_TITLE_BAR = 1,
        ID_TAB_BAR = 2,
        ID_PANEL = 3,
        ID_SCROLL_VIEW = 5,
        ID_FOLDER_ARROW = 8,
        ID_FOLDER_BUTTON = 9,
        ID_GRID = 17,
        ID_NAVIGATOR = 18,
        ID_CAMERA_BUTTON = 19,
        ID_CLOSED_TEXT = 21,
    };
    // The news as the only screen; the member's own main home on top (a home page by id, a blog as
    // a blog); the friend list as the only screen, without an argument; the options menu. The own
    // home's tab shows selected on the member's own album, the friends' on another's.
    static constexpr SMemberTabBar kAlbumTabBar{
        .tabs = {{ETabAction::News},
                 {ETabAction::OwnMainHome, EHomeKind::ById, EBlogHomeKind::Blog},
                 {ETabAction::FriendList},
                 {ETabAction::ScreensOwn}},
    };
    static constexpr const char16_t* kAllFolders = u"전체보기";

    // An album list of a kind that hands its opener nothing, or of one that does.
    explicit CAlbumListScreen(SAlbumListOpening opening);
    template <EAlbumListKind kKind>
    explicit CAlbumListScreen(SAlbumListFor<kKind> opening)
        : CAlbumListScreen(TAlbumListOpening(std::move(opening)))
    {}
    ~CAlbumListScreen() override;

    void Release() override;

    EAlbumListKind GetKind() const { return m_kind; }
    const CString& GetFolderNo() const { return m_folderNo; }
    const CString& GetFolderName() const { return m_folderName; }
    int GetPage() const { return m_page; }
    int GetSelectedTab() const override;

protected:
    // The kind the screen was opened with stays; what a child hands back only says what to show.
    void OnOpening(const TAlbumListOpening& opening) override;
    // Shown again: the list as it was, asked for anew.
    void OnShownAgain() override;
    void OnActivated(bool active) override;

private:
    explicit CAlbumListScreen(TAlbumListOpening opening);

    // The calls.
    void RequestFolders();
    void RequestList();
    void OnFolders(EAnswerStep step);
    void OnList(EAnswerStep step);
    bool ShowIfClosed(EAnswerStep step);

    // Opening.
    // The owner, and the folder and page the kind says, of an opening or of what a child hands back.
    void TakeShown(const SAlbumListOpening& shown);
    // The list the photo handed back was opened from.
    void TakePhotoBack(const SPhotoBackResult& photo);
    void TakeFolder(const SAlbumFolderChosen& folder);
    // The list shown, or the change ends when it names nobody's album.
    void Show();
    void Load();

    // Commands.
    void GoBack();
    void GoBackFor(const SAlbumListOpening& opening);
    void GoBackFor(const SAlbumListFor<EAlbumListKind::ById>& opening);
    void GoBackFor(const SAlbumListFor<EAlbumListKind::FromContent>& opening);
    void GoBackFor(const SAlbumListFor<EAlbumListKind::FromDiary>& opening);
    void ReopenOnPage(int page);
    void OpenFolders();
    void OpenPhoto(int index);
    void AskForNewPhoto();
    void OpenPhonePicker();
    void TakeCameraPicture();

    // The content frame.
    const SMemberTabBar& GetTabBar() const override { return kAlbumTabBar; }
    const SLogoutTexts& GetLogoutTexts() const override { return kAutoLoginOffLogout; }
    std::span<const SOwnerEntry> GetOwnerEntries() const override;
    int GetPlannedMenuRows() const override;

    // The page (AlbumListScreenPage.cpp).
    void ClearPage();
    void BuildList();
    void BuildClosed();
    void AddTitleBar(const CString& title, bool ownRightButton);
    CVerticalPanel* AddPanel(int bottomGap);
    void AddFolderField(CVerticalPanel& panel);
    void AddEmptyAlbum(CVerticalPanel& panel);
    void AddGrid(CVerticalPanel& panel);
    void AddTabBar();

    CAlbumListRequest m_listRequest;
    CAlbumFolderListRequest m_folderRequest;

    CControlList m_controls; // owned: every control of the page
    CTextStyle m_buttonStyle;
    CTitleBar* m_titleBar = nullptr; // not owned: in m_controls
    CWebImageGrid* m_grid = nullptr; // not owned: in m_controls

    EAlbumListKind m_kind{}; // the opening's
    CString m_folderNo;
    CString m_folderName{kAllFolders};
    int m_page = 1;

    CLoopStep m_listStep; // the list call after the folders' answer, from the loop
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CAlbumListScreen> m_calls{*this};
};
