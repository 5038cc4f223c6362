// CAlbumFolderEntry: one photo album folder as a folder list row shows it and hands it over.
#pragma once

#include "screens/writing/forms/FolderEntry.h"

#include "platform/CString.h"

class CAlbumFolderEntry : public CFolderEntry
{
public:
    CAlbumFolderEntry() = default;
    CAlbumFolderEntry(const CString& ownerId, const CString& boardNo, const CString& name, int photoCount,
                      int newCount, int openScope, int isGroup, int groupNo, int isLine)
        : m_ownerId(ownerId), m_boardNo(boardNo), m_name(name), m_photoCount(photoCount),
          m_newCount(newCount), m_openScope(openScope), m_isGroup(isGroup), m_groupNo(groupNo),
          m_isLine(isLine)
    {}

    CString m_ownerId;
    CString m_boardNo; // empty: every folder ("전체보기")
    CString m_name;
    int m_photoCount = 0;
    int m_newCount = 0;
    int m_openScope = 0;
    int m_isGroup = 0; // 1: a group header, not a folder
    int m_groupNo = 0;
    int m_isLine = 0;
};
