// CAlbumFolderScreen: the member picks one of an owner's photo album folders ("폴더선택"), led by
// the "전체보기" row where the album allows it. Opened for an owner, by the album list
// (EAlbumFolderKind::FromAlbumList) to choose which folder to show, or by the photo upload screen
// (EAlbumFolderKind::ForUpload) to choose where to upload. The chosen folder goes back as an
// SAlbumFolderChosen; a folder without photos is refused while browsing. Leaving with the back
// button hands the upload screen its owner back (SAlbumFolderLeft), the album list nothing.
#pragma once

#include "screens/album/AlbumOpenings.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/writing/forms/FolderList.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "service/api/AlbumFolderListRequest.h"

#include "platform/CString.h"

// The folder the member chose: the album list shows it under the owner's name; the upload screen,
// whose opening names no owner's name, uploads into it.
struct SAlbumFolderChosen
{
    CString ownerId;
    CString ownerName; // empty for the upload screen
    CString folderNo;  // empty: every photo ("전체보기")
    CString folderName;
};
// The upload screen's folder screen left without a choice: its owner alone.
struct SAlbumFolderLeft
{
    CString ownerId;
};

class CAlbumFolderScreen : public CTypedScreen<CScreen, SAlbumFolderOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kFolderListId = 2;

    explicit CAlbumFolderScreen(SAlbumFolderOpening opening);
    ~CAlbumFolderScreen() override = default;

    void Release() override;
    void OnFolders();

    EAlbumFolderKind GetKind() const { return GetOpening().kind; }

protected:
    void OnOpening(const SAlbumFolderOpening& opening) override;
    void OnShownAgain() override;

private:
    void BuildPage();
    void ChooseFolder(const CFolderEntry& entry);
    void LeaveWithoutChoice();
    bool IsForUpload() const { return GetOpening().kind == EAlbumFolderKind::ForUpload; }

    CAlbumFolderListRequest m_request;
    CTitleBar m_titleBar;
    CLabel m_prompt;
    CFolderList m_folderList;
    CScreenCalls<CAlbumFolderScreen> m_calls{*this};
};
