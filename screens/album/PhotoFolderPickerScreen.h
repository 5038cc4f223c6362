// CPhotoFolderPickerScreen: the photo-album launch's choice of where the photos come from: the
// folders of the member's home-page album ("홈뜰 사진첩") or the menus of the member's blog ("오리보
// 블로그"), in the folder list under the prompt. A tapped folder or menu opens its photo list; a
// folder without photos is refused before any call. The back button ends the album launch: it
// goes back, with no picture, to the screen that began it (registered under
// kPhotoSelectionReceiverId), or back one screen when nobody began it.
//
// A failed call ends in a notice whose closing goes back one screen.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/writing/forms/FolderList.h"
#include "ui/ControlList.h"
#include "ui/NavArg.h"
#include "ui/Screen.h"

#include "service/api/AlbumFolderListRequest.h"
#include "service/api/BlogMenuListRequest.h"

#include "platform/CString.h"

class CTitleBar;

class CPhotoFolderPickerScreen : public CTypedScreen<CScreen, SPhotoFolderPickerOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kPromptId = 2;
    static constexpr int kFolderListId = 3;

    // The owner whose folders (album) or menus (blog) are shown.
    explicit CPhotoFolderPickerScreen(SPhotoFolderPickerOpening opening);
    ~CPhotoFolderPickerScreen() override;

    void Release() override;
    void OnFolders();

    ELaunchPhotoSource GetMode() const { return m_mode; }
    const CString& GetOwnerId() const { return m_ownerId; }

protected:
    void OnOpening(const SPhotoFolderPickerOpening& opening) override;
    void OnShownAgain() override;

private:
    void BuildPage();
    void OpenAlbumFolder(const CFolderEntry& entry);
    void OpenBlogMenu(const CFolderEntry& entry);
    void EndLaunch();

    ELaunchPhotoSource m_mode;
    CString m_ownerId;
    CControlList m_controls;
    CTitleBar* m_titleBar = nullptr; // not owned: kept in m_controls
    CFolderList m_folderList;
    CAlbumFolderListRequest m_folderRequest;
    CBlogMenuListRequest m_menuRequest;
    // After the requests: its destructor cancels a call still under way.
    CScreenCalls<CPhotoFolderPickerScreen> m_calls{*this};
};
