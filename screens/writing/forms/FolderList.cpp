/*
 * Turns one service answer into a scrolling column of folder rows. SetEntries checks the answer's
 * type and keeps a pointer to it in the one source field that fits; OnCreate then runs all four
 * builders, and those whose source is null return at once. Each builder copies the answer's fields
 * into entries and passes the rows to AddRow, which wires the tap, creates the row, lends it to
 * the panel and keeps ownership in m_rows.
 */
#include "screens/writing/forms/FolderList.h"

#include "screens/writing/forms/AlbumFolderItem.h"
#include "screens/writing/forms/BlogFolderItem.h"
#include "screens/writing/forms/BlogMenuItem.h"
#include "screens/writing/forms/DiaryFolderItem.h"

#include "service/xml/AlbumFolderListResult.h"
#include "service/xml/BlogFolderListResult.h"
#include "service/xml/BlogMenuListResult.h"
#include "service/xml/DiaryFolderListResult.h"

#include <algorithm>

namespace {

const CString kShowAll(u"전체보기");

// How many of the answer's entries the list shows: the count it announces, no more than it holds.
int CountShown(int announced, int held)
{
    // The announced count is not relied on for indexing: 12 announced with 10 held gives 10, 5
    // with 8 gives 5, and -1 gives 0.
    return std::clamp(announced, 0, held);
}

} // namespace

CFolderList::~CFolderList()
{
    // The panel holds only raw pointers to the rows; they are deleted here, before the panel
    // member is destroyed.
    m_rows.clear();
}

int CFolderList::SetMode(EFolderListMode mode)
{
    // Album rows take the mode when they are built, so a change after creation does not reach
    // existing rows.
    m_mode = mode;
    return 1;
}

void CFolderList::ForgetSources()
{
    m_diarySource = nullptr;
    m_albumSource = nullptr;
    m_blogFolderSource = nullptr;
    m_blogMenuSource = nullptr;
}

int CFolderList::SetEntries(EFolderListKind kind, const CApiRecord* source, const CString& ownerId)
{
    // A null answer returns before anything is touched, so an earlier answer stays in force.
    if (source == nullptr) {
        return 0;
    }
    m_kind = kind;
    m_ownerId = ownerId;
    // Clearing all four first keeps at most one source set, which is what lets OnCreate call every
    // builder. If the cast below fails, none is set and the list comes up empty, though the kind
    // and owner id are already the new ones.
    ForgetSources();
    switch (kind) {
    case FOLDERLIST_DIARY:
        // The pointer is kept, not the answer's contents, and it is not cleared after creation:
        // creating the list again reads the answer again.
        m_diarySource = dynamic_cast<const CDiaryFolderListResult*>(source);
        return m_diarySource != nullptr ? 1 : 0;
    case FOLDERLIST_ALBUM:
        m_albumSource = dynamic_cast<const CAlbumFolderListResult*>(source);
        return m_albumSource != nullptr ? 1 : 0;
    case FOLDERLIST_BLOG_FOLDER:
        m_blogFolderSource = dynamic_cast<const CBlogFolderListResult*>(source);
        return m_blogFolderSource != nullptr ? 1 : 0;
    case FOLDERLIST_BLOG_MENU:
        m_blogMenuSource = dynamic_cast<const CBlogMenuListResult*>(source);
        return m_blogMenuSource != nullptr ? 1 : 0;
    default:
        return 0;
    }
}

CFolderRow* CFolderList::GetRow(int index) const
{
    // Any index outside the rows, negative ones included, gives null.
    return index >= 0 && index < GetRowCount() ? m_rows[index].get() : nullptr;
}

bool CFolderList::OnCreate()
{
    m_paintMode = PAINT_OVER_COPY;
    // Creating the list again starts from no rows, so the old ones are not kept beside the new.
    m_rows.clear();
    m_panel.CreateAutoId(0, 0, GetWidth(), GetHeight());
    SetContent(&m_panel);
    BuildDiaryRows();
    BuildAlbumRows();
    BuildBlogFolderRows();
    BuildBlogMenuRows();
    return true;
}

void CFolderList::Release()
{
    // The scroll view is released while the rows still exist, because its content panel refers to
    // them by raw pointer.
    CScrollView::Release();
    m_rows.clear();
}

void CFolderList::AddRow(std::unique_ptr<CFolderRow> row, int height)
{
    // The lambda looks m_folderChosen up at the tap, so the owner may set it after the rows are
    // built. Capturing this is sound because the list owns the rows.
    row->m_tapped.Set([this](const CFolderEntry& entry) { m_folderChosen.Call(entry); });
    row->CreateAutoId(0, 0, CFolderRow::kWidth, height);
    // The raw pointer is taken before the move below empties the local one; the row itself stays
    // at the same address.
    m_panel.AppendChild(row.get());
    m_rows.push_back(std::move(row));
}

void CFolderList::BuildDiaryRows()
{
    if (m_diarySource == nullptr) {
        return;
    }
    const CDiaryFolderListResult& source = *m_diarySource;
    if (source.total_view != 0) {
        AddRow(std::make_unique<CDiaryFolderItem>(CDiaryFolderEntry(m_ownerId, CString(), kShowAll, 0, 0, 1)),
               CFolderRow::kHeight);
    }
    const int count = CountShown(source.folder_cnt, source.folders.GetSize());
    for (int i = 0; i < count; ++i) {
        const CDiaryFolderListItem& folder = source.folders[i];
        AddRow(std::make_unique<CDiaryFolderItem>(
                   CDiaryFolderEntry(m_ownerId, folder.folder_no, folder.folder_nm, folder.newicon,
                                     folder.secret_folder, folder.folder_bopen)),
               CFolderRow::kHeight);
    }
}

void CFolderList::BuildAlbumRows()
{
    if (m_albumSource == nullptr) {
        return;
    }
    const CAlbumFolderListResult& source = *m_albumSource;
    if (source.tot_view == u"1") {
        AddRow(std::make_unique<CAlbumFolderItem>(
                   CAlbumFolderEntry(m_ownerId, CString(), kShowAll, 1, 0, 1, 0, 0, 0), m_mode),
               CFolderRow::kHeight);
    }
    const int count = CountShown(source.board_cnt, source.folders.GetSize());
    for (int i = 0; i < count; ++i) {
        const CAlbumFolderListItem& folder = source.folders[i];
        // Line entries get no row but still use up the count: 5 announced with one line among them
        // makes 4 rows. A row's index can therefore differ from its index in the answer.
        if (folder.board_isline == 1) {
            continue;
        }
        // The height must match the kind of row: a group header creates its label 39 pixels high,
        // a folder uses the full row height.
        AddRow(std::make_unique<CAlbumFolderItem>(
                   CAlbumFolderEntry(m_ownerId, folder.board_no, folder.board_nm, folder.board_item_cnt,
                                     folder.board_new_cnt, folder.board_bopen, folder.board_isgroup,
                                     folder.board_groupno, folder.board_isline),
                   m_mode),
               folder.board_isgroup == 1 ? CAlbumFolderItem::kGroupHeight : CFolderRow::kHeight);
    }
}

void CFolderList::BuildBlogFolderRows()
{
    if (m_blogFolderSource == nullptr) {
        return;
    }
    const CBlogFolderListResult& source = *m_blogFolderSource;
    // Added whatever the answer holds, so even an answer without folders shows this row. Number 0
    // is what marks it for CBlogFolderItem.
    AddRow(std::make_unique<CBlogFolderItem>(CBlogFolderEntry(0, kShowAll, 0, CString())),
           CFolderRow::kHeight);
    const int count = CountShown(source.totalcount, source.folders.GetSize());
    for (int i = 0; i < count; ++i) {
        const CBlogFolderRecord& folder = source.folders[i];
        // Entries of menu type "1" are left out, though they count towards the total like the
        // album's lines.
        if (folder.menu_type == u"1") {
            continue;
        }
        AddRow(std::make_unique<CBlogFolderItem>(
                   CBlogFolderEntry(folder.smenu_seq, folder.menu_nm, folder.open, folder.menu_type)),
               CFolderRow::kHeight);
    }
}

void CFolderList::BuildBlogMenuRows()
{
    if (m_blogMenuSource == nullptr) {
        return;
    }
    const CSimpleArray<CBlogMenuRecord>& menus = m_blogMenuSource->menus;
    // An answer without menus shows no rows, not even "전체보기".
    if (menus.GetSize() > 0 && menus[0].require_type == 0) {
        AddRow(std::make_unique<CBlogMenuItem>(CBlogMenuEntry(0, kShowAll, 0, 0)), CFolderRow::kHeight);
    }
    // This answer's own size bounds the loop; no announced count is consulted here.
    for (int i = 0; i < menus.GetSize(); ++i) {
        const CBlogMenuRecord& menu = menus[i];
        if (menu.require_type == 0) {
            AddRow(std::make_unique<CBlogMenuItem>(
                       CBlogMenuEntry(menu.lmenu_seq, menu.menu_nm, menu.require_type, menu.totalview_yn)),
                   CFolderRow::kHeight);
        }
    }
}
