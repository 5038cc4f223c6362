// CFolderList: the scrolling list from which the member picks a folder: diary folders, photo
// album folders, the folders of a blog menu or a blog's menus, one 480 x 71 row each (album group
// headers 39), led by a "전체보기" row where the answer allows it.
//
// The owner hands the list the service's answer with SetEntries before creating it; creation
// builds the rows, each keeping a copy of its folder. A tapped row's record goes to the owner's
// m_folderChosen; the owner reads it with ReadFolderChoice as the kind it asked for (valid while
// the list lives).
#pragma once

#include "screens/writing/forms/FolderRow.h"

#include "ui/ScrollView.h"
#include "ui/VerticalPanel.h"

#include "platform/CString.h"

#include <memory>
#include <vector>

class CApiRecord;
class CAlbumFolderListResult;
class CBlogFolderListResult;
class CBlogMenuListResult;
class CDiaryFolderListResult;

enum EFolderListKind
{
    FOLDERLIST_NONE = 0,
    FOLDERLIST_DIARY = 1,       // CDiaryFolderListResult
    FOLDERLIST_ALBUM = 2,       // CAlbumFolderListResult
    FOLDERLIST_BLOG_FOLDER = 3, // CBlogFolderListResult
    FOLDERLIST_BLOG_MENU = 4,   // CBlogMenuListResult
};
// The option word the owner may hand to the list's album rows, which keep it (it changes nothing
// they show): none, or the photo folder picker's.
enum EFolderListMode
{
    FOLDERLIST_MODE_NONE = 0,
    FOLDERLIST_MODE_PICKER = 1,
};

class CFolderList : public CScrollView
{
public:
    CFolderList() = default;
    ~CFolderList() override;

    // Builds the rows into the inner panel, which becomes the content.
    bool OnCreate() override;
    // The scroll view's release; the rows are deleted.
    void Release() override;

    // The answer of that kind and the id of the folders' owner. 0, with nothing changed, for a
    // null answer; 0, with every answer forgotten, for an unknown kind or an answer that is not
    // of the kind's type. The answer is read when the list is created and must live until then.
    int SetEntries(EFolderListKind kind, const CApiRecord* source, const CString& ownerId);
    // The option word handed to every album row; 1.
    int SetMode(EFolderListMode mode);

    EFolderListKind GetKind() const { return m_kind; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    CFolderRow* GetRow(int index) const;
    CVerticalPanel& GetPanel() { return m_panel; }

    // Set by the owner: a tapped row calls it with the row's record.
    CCommandCallback<const CFolderEntry&> m_folderChosen;

private:
    void ForgetSources();
    void AddRow(std::unique_ptr<CFolderRow> row, int height);
    void BuildDiaryRows();
    void BuildAlbumRows();
    void BuildBlogFolderRows();
    void BuildBlogMenuRows();

    CVerticalPanel m_panel;
    const CDiaryFolderListResult* m_diarySource = nullptr;     // not owned
    const CAlbumFolderListResult* m_albumSource = nullptr;     // not owned
    const CBlogFolderListResult* m_blogFolderSource = nullptr; // not owned
    const CBlogMenuListResult* m_blogMenuSource = nullptr;     // not owned
    EFolderListKind m_kind = FOLDERLIST_NONE;
    EFolderListMode m_mode = FOLDERLIST_MODE_NONE;
    CString m_ownerId;
    std::vector<std::unique_ptr<CFolderRow>> m_rows; // owned
};
