// CAlbumFolderScreen: the member picks one of an owner's photo album folders ("폴더선택"), led by
// the "전체보기" row where the album allows it. Opened for an owner, by the album list
// (EAlbumFolderKind::FromAlbumList) to choose which folder to show, or by the photo upload screen
// (EAlbumFolderKind::ForUpload) to choose where to upload. The chosen folder goes back as a
// CBoardItemArg of kind EAlbumFolderResultKind::Chosen; a folder without photos is refused while
// browsing. Leaving with the back button hands the upload screen its owner back, the album list
// nothing.
#pragma once

#include "screens/common/ScreenCalls.h"
#include "screens/common/ScreenFactory.h"
#include "screens/common/TypedOpening.h"
#include "screens/writing/forms/FolderList.h"
#include "shell/BoardItemArg.h"
#include "shell/NavKinds.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "service/api/AlbumFolderListRequest.h"

#include "platform/CString.h"

class CAlbumFolderScreen : public CScreen, public CTypedOpening<SAlbumFolderOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kFolderListId = 2;

    explicit CAlbumFolderScreen(SAlbumFolderOpening opening);
    ~CAlbumFolderScreen() override = default;

    void Release() override;
    void OnArgs(CNavArg* argument) override;
    void OnCommand(CControl* sender, int code, std::intptr_t a, std::intptr_t b) override;
    void OnFolders();

    int GetArgKind() const { return NavKind(GetOpening().kind); }

private:
    void BuildPage();
    void ChooseFolder(std::intptr_t value);
    void LeaveWithoutChoice();
    bool IsForUpload() const { return GetOpening().kind == EAlbumFolderKind::ForUpload; }

    CAlbumFolderListRequest m_request;
    CTitleBar m_titleBar;
    CLabel m_prompt;
    CFolderList m_folderList;
    CBoardItemArg m_answer;
    CScreenCalls<CAlbumFolderScreen> m_calls{*this};
};
