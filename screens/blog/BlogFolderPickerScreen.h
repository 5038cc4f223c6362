// CBlogFolderPickerScreen ("폴더"): the folders of one blog menu under the menu's own row, one
// touchable row for each folder but the guestbook and the folders kept out of pickers, with its
// scope; the folder chosen so far is shown pressed. It shows its page at once and adds the rows
// when the folders come; a failed folder list leaves the page without rows and says so. It
// hands back an SBlogFolderPickerResult: the folder touched, or none (the back button).
#pragma once

#include "screens/blog/BlogFolderPickerResult.h"
#include "screens/common/ScreenCalls.h"
#include "screens/common/TypedScreen.h"
#include "ui/ControlList.h"
#include "ui/Screen.h"

#include "service/api/BlogFolderListRequest.h"
#include "service/xml/BlogMenuRecord.h"

#include "platform/CString.h"

#include <vector>

class CVerticalPanel;

// The menu whose folders are shown, the blog, and the folder chosen so far.
struct SBlogFolderPickerOpening
{
    CBlogMenuRecord menu{};
    CString ownerId{};
    CString currentFolderName{};

    using TResults = SResultList<SBlogFolderPickerResult>;
};

class CBlogFolderPickerScreen : public CTypedScreen<CScreen, SBlogFolderPickerOpening>
{
public:
    explicit CBlogFolderPickerScreen(SBlogFolderPickerOpening opening);
    ~CBlogFolderPickerScreen() override;

    void Release() override;

    int GetRowCount() const { return static_cast<int>(m_rowFolders.size()); }
    // The label of a folder's scope.
    static const char16_t* LabelScope(int open);

protected:
    void OnOpening(const SBlogFolderPickerOpening& opening) override;
    void OnShownAgain() override;

private:
    void OnFolders();
    void BuildFrame();
    void AddRows();
    void LeaveUnchosen();
    void ChooseFolder(std::size_t row);

    CString m_ownerId;
    CBlogMenuRecord m_menu;
    CString m_currentFolderName;
    std::vector<CBlogFolderRecord> m_rowFolders; // the folder of each row, in row order
    CControlList m_controls;                     // owned: every control of the page
    CVerticalPanel* m_panel = nullptr;           // not owned: in m_controls
    CBlogFolderListRequest m_folderRequest;
    // After the requests: its destructor cancels a call still running.
    CScreenCalls<CBlogFolderPickerScreen> m_calls{*this};
};
