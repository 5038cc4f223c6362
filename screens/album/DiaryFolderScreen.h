// CDiaryFolderScreen: the member picks one of an owner's diary folders ("폴더선택"). Opened with
// the owner (SDiaryFolderOpening); it hands the tapped folder back to its opener as an
// SDiaryFolderChosen (owner, folder number and name, the folder's new-icon, secret and scope
// values), or goes back with nothing when the member leaves. Until the folders
// are in, its opening stays pending; a call that fails ends the opening and shows nothing, or
// (a blocked member) shows the screen and opens the service-blocked screen over it.
#pragma once

#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/writing/forms/FolderList.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "service/api/DiaryFolderListRequest.h"

#include "platform/CString.h"

// What the screen hands back: the folder chosen.
struct SDiaryFolderChosen
{
    CString ownerId;
    CString ownerName;
    CString folderNo;
    CString folderName;
    int newIcon = 0;
    int secret = 0;
    int openScope = 0;
};

// Whose folders the screen shows.
struct SDiaryFolderOpening
{
    CString ownerId{};
    CString ownerName{};

    using TResults = SResultList<SDiaryFolderChosen>;
};

class CDiaryFolderScreen : public CTypedScreen<CScreen, SDiaryFolderOpening>
{
public:
    static constexpr int kTitleBarId = 1;
    static constexpr int kFolderListId = 2;
    static constexpr int kPromptHeight = 75;

    explicit CDiaryFolderScreen(SDiaryFolderOpening opening);
    ~CDiaryFolderScreen() override = default;

    void Release() override;
    void OnFolders();

protected:
    void OnOpening(const SDiaryFolderOpening& opening) override;
    void OnShownAgain() override;

private:
    void RequestFolders();
    void BuildPage();
    void ChooseFolder(const CFolderEntry& entry);

    CDiaryFolderListRequest m_request;
    CTitleBar m_titleBar;
    CLabel m_prompt;
    CFolderList m_folderList;
    CString m_ownerId;
    CString m_ownerName;
    CScreenCalls<CDiaryFolderScreen> m_calls{*this};
};
