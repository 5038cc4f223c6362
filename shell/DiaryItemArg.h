// CDiaryItemArg: one diary entry, as a notification line names it and as the entry's whole list
// hands it back to its comment page. With a diary date the sender already knows the entry (the
// comment page, the date, the codes and the content are taken as they are) and only the comments
// are fetched; without one the entry itself is fetched first. Clear keeps the kind.
#pragma once

#include "ui/NavArg.h"

#include "platform/CString.h"

class CDiaryItemArg : public CNavArg
{
public:
    CDiaryItemArg() = default;
    ~CDiaryItemArg() override = default;

    void Clear() override
    {
        m_ownerId.Empty();
        m_folderNo.Empty();
        m_itemNo.Empty();
        m_commentPage.Empty();
        m_ownerName.Empty();
        m_diaryDate.Empty();
        m_faceCode = 0;
        m_weatherCode = 0;
        m_content.Empty();
    }

    CString m_ownerId;
    CString m_folderNo;
    CString m_itemNo;
    CString m_commentPage; // decimal, "0" for the first page
    CString m_ownerName;
    CString m_diaryDate; // empty when the opener does not know the entry
    int m_faceCode = 0;
    int m_weatherCode = 0;
    CString m_content; // the entry's text
};
