/*
 * Translates a blog folder's open scope into the text shown with its name.
 */
#include "screens/writing/forms/BlogFolderItem.h"

CString CBlogFolderItem::GetScopeText() const
{
    // Must come before the switch: the "전체보기" row carries scope 0 and would otherwise read
    // "(비공개)". Scopes other than 0, 1 and 4 give no text.
    if (m_entry.m_number == 0) {
        return CString();
    }
    switch (m_entry.m_openScope) {
    case 0:
        return CString(u"(비공개)");
    case 1:
        return CString(u"(이음공개)");
    case 4:
        return CString(u"(전체공개)");
    default:
        return CString();
    }
}
