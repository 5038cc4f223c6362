// CBlogFolderScreen: the member picks which folder of a blog menu the post list shows ("폴더선택"):
// "전체보기" (the whole menu) first, then the menu's folders. Opened by the post list with the blog
// and the menu; it hands the choice back as an SBlogFolderChosen (the folder "0" for the whole
// menu), or goes back with nothing when the member leaves. Until the folders are in, its opening stays
// pending; a call that fails ends the opening with the notice over the post list, or (a blocked member) shows
// the screen and opens the service-blocked screen over it.
#pragma once

#include "screens/blog/BlogOpenings.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "screens/writing/forms/FolderList.h"
#include "ui/Label.h"
#include "ui/Screen.h"
#include "ui/TitleBar.h"

#include "service/api/BlogFolderListRequest.h"

#include "platform/CString.h"

// What the folder selection hands back: the board chosen, as the post list shows it (page 1).
struct SBlogFolderChosen
{
    SBlogPostListOpening board;
};

class CBlogFolderScreen : public CTypedScreen<CScreen, SBlogFolderOpening>
{
public:
    static constexpr const char16_t* kPrompt = u"게시물 보기 할 폴더를 선택해 주세요.";

    explicit CBlogFolderScreen(SBlogFolderOpening opening) : CTypedScreen(std::move(opening)) {}
    ~CBlogFolderScreen() override = default;

    void Release() override;
    void OnFolders();

protected:
    void OnOpening(const SBlogFolderOpening& opening) override;
    void OnShownAgain() override;

private:
    void RequestFolders();
    void ChooseFolder(const CFolderEntry& entry);

    CBlogFolderListRequest m_request;
    CTitleBar m_titleBar;
    CLabel m_prompt;
    CFolderList m_folderList;
    CScreenCalls<CBlogFolderScreen> m_calls{*this};
};
