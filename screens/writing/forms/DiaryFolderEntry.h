// CDiaryFolderEntry: one diary folder as a folder list row shows it and hands it over.
#pragma once

#include "screens/writing/forms/FolderEntry.h"

#include "platform/CString.h"

class CDiaryFolderEntry : public CFolderEntry
{
public:
    CDiaryFolderEntry() = default;
    CDiaryFolderEntry(const CString& ownerId, const CString& folderNo, const CString& name, int newIcon,
                      int secret, int openScope)
        : m_ownerId(ownerId), m_folderNo(folderNo), m_name(name), m_newIcon(newIcon), m_secret(secret),
          m_openScope(openScope)
    {}

    CString m_ownerId;
    CString m_folderNo; // empty: every folder ("전체보기")
    CString m_name;
    int m_newIcon = 0;
    int m_secret = 0;
    int m_openScope = 0;
};
