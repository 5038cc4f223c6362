// CBlogFolderEntry: one folder of a blog menu as a folder list row shows it and hands it over.
#pragma once

#include "screens/writing/forms/FolderEntry.h"

#include "platform/CString.h"

class CBlogFolderEntry : public CFolderEntry
{
public:
    CBlogFolderEntry() = default;
    CBlogFolderEntry(int number, const CString& name, int openScope, const CString& menuType)
        : m_number(number), m_name(name), m_openScope(openScope), m_menuType(menuType)
    {}

    int m_number = 0; // 0: every folder of the menu ("전체보기")
    CString m_name;
    int m_openScope = 0;
    CString m_menuType;
};
