// CDiaryFolderItem: a diary folder row of a folder list. On the member's own diary it shows who
// may read the folder; it does not follow the press.
#pragma once

#include "screens/writing/forms/DiaryFolderEntry.h"
#include "screens/writing/forms/FolderRow.h"

class CDiaryFolderItem : public CFolderRow
{
public:
    static constexpr int kNameMargin = 48;

    explicit CDiaryFolderItem(const CDiaryFolderEntry& entry) : m_entry(entry) {}
    ~CDiaryFolderItem() override = default;

    const CFolderEntry* GetEntry() const override { return &m_entry; }

protected:
    int TakeButtonId() override { return NextId(s_buttonCounter); }
    CString GetName() const override { return m_entry.m_name; }
    CString GetScopeText() const override;
    bool IsShowAll() const override { return m_entry.m_folderNo.IsEmpty(); }
    int GetNameMargin() const override { return kNameMargin; }
    bool FollowsPress() const override { return false; }

private:
    CDiaryFolderEntry m_entry;
    inline static int s_buttonCounter = 0;
};
