/*
 * Supplies the scope text of a diary row, for the member's own folders only.
 */
#include "screens/writing/forms/DiaryFolderItem.h"

#include "screens/writing/forms/FolderOwner.h"

CString CDiaryFolderItem::GetScopeText() const
{
    // The name is tested, not the folder number, so the named "전체보기" row also gets a scope text on
    // the member's own diary.
    if (m_entry.m_name.IsEmpty() || !IsOwnFolder(m_entry.m_ownerId)) {
        return CString();
    }
    return GetHomeScopeText(m_entry.m_openScope, false);
}
