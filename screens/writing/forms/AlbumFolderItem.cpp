/*
 * Gives album rows their two special cases: a group entry becomes a plain coloured label instead
 * of a folder row, and a folder of the member's own gets its photo count and scope as text.
 */
#include "screens/writing/forms/AlbumFolderItem.h"

#include "screens/writing/forms/FolderOwner.h"

#include "ui/FontTable.h"
#include "ui/Palette.h"
#include "ui/RowParts.h"
#include "ui/TextFormats.h"

bool CAlbumFolderItem::OnCreate()
{
    if (!IsGroup()) {
        return CFolderRow::OnCreate();
    }
    // The base OnCreate is skipped for a group, so this label is the only child made here.
    m_backgroundLabel.CreateAutoId(0, 0, kWidth, kGroupHeight);
    m_backgroundLabel.m_text = CString(u"   ") + m_entry.m_name;
    m_backgroundLabel.SetStyle(GetTableFont(&CFontTable::GetFont20), kWhiteText, kLeftLine, 0, 0, 0, 0);
    m_backgroundLabel.m_backgroundColor = kGroupColor;
    AddChild(&m_backgroundLabel);
    return true;
}

CString CAlbumFolderItem::GetScopeText() const
{
    // An empty board number marks the "전체보기" row, whose photo count is only a filler and must not
    // be shown.
    if (m_entry.m_boardNo.IsEmpty() || !IsOwnFolder(m_entry.m_ownerId)) {
        return CString();
    }
    CString text;
    text.Format(u"(%d)", m_entry.m_photoCount);
    return text + GetHomeScopeText(m_entry.m_openScope, true);
}
